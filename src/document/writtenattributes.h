// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_WRITTENATTRIBUTES_H
#define SVGSTAGE_WRITTENATTRIBUTES_H

#include <QDomNode>
#include <QString>

#include <utility>
#include <vector>

/// One attribute an operation set or removed in a DOM. Operations that change
/// attributes list what they wrote, so that the document text can follow
/// without comparing the whole DOM with it.
struct WrittenAttribute
{
    /// The attribute \a name of \a element, to be read back from the DOM.
    WrittenAttribute(QDomNode element, QString name)
        : element(std::move(element)), name(std::move(name))
    { }
    /// The attribute numbered \a index by its writer, now \a present with
    /// \a value or absent.
    WrittenAttribute(QDomNode element, QString name, int index, bool present, QString value)
        : element(std::move(element))
        , name(std::move(name))
        , index(index)
        , known(true)
        , present(present)
        , value(std::move(value))
    { }

    /// The same as the constructor above, the element held by the writer
    /// for as long as the list is read: a frame lists thousands, and copying
    /// a handle counts a reference in its node, which in a large tree is
    /// rarely in the cache.
    WrittenAttribute(const QDomNode *keptElement, QString name, int index, bool present,
                     QString value)
        : name(std::move(name))
        , index(index)
        , known(true)
        , present(present)
        , value(std::move(value))
        , kept(keptElement)
    { }

    const QDomNode &node() const { return kept ? *kept : element; }

    QDomNode element;
    QString name;
    // The writer's own number for the attribute, the same in every call, by
    // which the attribute's place in the text is kept; -1 for none.
    int index = -1;
    // Whether the writer tells what the attribute is now (present with
    // value, or absent), which spares reading it back from the DOM.
    bool known = false;
    bool present = false;
    QString value;
    const QDomNode *kept = nullptr;
};

using WrittenAttributes = std::vector<WrittenAttribute>;

#endif // SVGSTAGE_WRITTENATTRIBUTES_H
