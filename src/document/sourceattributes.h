// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SOURCEATTRIBUTES_H
#define SVGSTAGE_SOURCEATTRIBUTES_H

#include <QDomElement>
#include <QString>
#include <QStringView>

#include <vector>

class DomWriteBack;
class QByteArray;
class QDomDocument;
class TextSplicer;

/// Reads a tree's elements, their names and attributes from the text the tree
/// was parsed from. In a large tree each visit to an element and each look-up
/// by name misses the cache, while the text of one element lies in a few
/// lines of it and the text's elements lie in one array.
class SourceAttributes
{
public:
    /// \a text is the text the tree was parsed from, its elements paired with
    /// the tree's by \a pairing; both must outlive the reader.
    SourceAttributes(const TextSplicer &text, const DomWriteBack &pairing);

    /// Whether a tree parsed from \a source without error can hold only the
    /// attributes its text spells: no declared default adds one, and no
    /// entity makes an element the pairing could take for another.
    static bool spellsTheTree(const QByteArray &source);

    /// \a name as the bytes of the text spell it, for read(): null for a
    /// name beyond ASCII, whose UTF-8 bytes Latin-1 names cannot match.
    static QByteArray spelling(const QString &name);

    /// For each of the \a count attributes of \a names, whether \a element
    /// has it in the tree and its value there. False when the text cannot
    /// tell: the element has no place in it, one of its attributes was
    /// changed since, or a value may read otherwise (see
    /// TextSplicer::readAttributes()).
    bool read(const QDomNode &element, const QLatin1String *names, int count, QString *values,
              bool *present) const;
    /// The same for element \a number of the text.
    bool read(int number, const QLatin1String *names, int count, QString *values,
              bool *present) const;

    /// Whether the text has an element for each element of the tree, in the
    /// tree's document order, so that the tree's elements can be listed by
    /// their numbers in the text.
    bool listsTheTree() const;
    /// One more than the highest element number.
    int elementCount() const;
    /// The tree's element of \a number; null when the tree has none, as for
    /// an element taken out of both. A reference, since copying a handle
    /// writes to its node, which in a large tree is rarely in the cache.
    const QDomElement &element(int number) const;
    /// Whether element \a number of the text is called \a name.
    bool isNamed(int number, QStringView name) const;
    /// The number of the element that holds element \a number, -1 for none.
    int parentElement(int number) const;

    /// The elements of \a dom called \a name, in document order: found in the
    /// text when \a source lists the tree's elements, else in the tree.
    static std::vector<QDomElement> elementsNamed(const QDomDocument &dom, QStringView name,
                                                  const SourceAttributes *source);

private:
    const TextSplicer &m_text;
    const DomWriteBack &m_pairing;
};

#endif // SVGSTAGE_SOURCEATTRIBUTES_H
