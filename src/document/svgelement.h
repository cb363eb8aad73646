// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SVGELEMENT_H
#define SVGSTAGE_SVGELEMENT_H

#include "svgstage_export.h"

#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <list>
#include <vector>

/// A handle of one element that survives re-parsing of the document text: it
/// records the path of child indices (counting every node kind) from the
/// document element down to the element and finds the element again in any
/// tree of the same structure. A default-constructed handle is null and finds
/// nothing.
class SVGSTAGE_EXPORT SvgElement
{
public:
    /// While a scope lives, handles made one after another on the same tree
    /// count their sibling positions from the handle made before instead of
    /// from the first sibling, which keeps detection linear on flat pictures.
    /// The tree must not gain or lose nodes while the scope lives.
    class SVGSTAGE_EXPORT BatchScope
    {
    public:
        BatchScope();
        ~BatchScope();
        BatchScope(const BatchScope &) = delete;
        BatchScope &operator=(const BatchScope &) = delete;

    private:
        bool m_owner = false;
    };

    SvgElement() = default;
    /// \a root is the document element of the tree that holds \a node. A null
    /// \a node gives a null handle.
    SvgElement(const QDomNode &node, const QDomNode &root);
    /// The same for a caller that has read the element's "id" already:
    /// \a svgId, null when the element has none.
    SvgElement(const QDomNode &node, const QDomNode &root, QString svgId);

    /// Records the path of \a node below \a root and the two ancestor flags,
    /// replacing what was recorded before.
    void calculateNodeLocation(const QDomNode &node, const QDomNode &root);
    /// The node at the recorded path below \a root; a null node when the tree
    /// has none there or the handle is null.
    QDomNode findNode(const QDomNode &root) const;
    /// Sets "visibility" to "visible" or "hidden", unless an ancestor had a
    /// visibility of its own when the handle was made. Returns the element it
    /// wrote on, a null element when it wrote nothing.
    QDomElement show(const QDomNode &root, bool visible) const;

    /// Whether the handle was made from no element (a default-made handle or a null node).
    bool isNull() const { return m_isNull; }
    /// The path as decimal indices joined without separator ("031"); empty for
    /// the document element. Different paths can give the same text.
    QString id() const { return m_locationText; }
    /// The path itself, unambiguous where id() is not.
    const std::list<int> &location() const { return m_location; }
    /// The element's "id" attribute when the handle was made; null when it had none.
    QString svgId() const { return m_svgId; }
    /// Whether an ancestor is a "defs" element.
    bool isDefinition() const { return m_isDefinition; }

    /// These do nothing when the path leads to no element below \a root.
    void setAttribute(const QDomNode &root, const QString &name, const QString &value) const;
    /// Removes the attribute \a name from the element; see setAttribute().
    void removeAttribute(const QDomNode &root, const QString &name);
    /// The attribute's value, or an empty string when the element or the attribute is missing.
    QString attribute(const QDomNode &root, const QString &name) const;

private:
    std::list<int> m_location;
    QString m_locationText;
    QString m_svgId;
    bool m_ancestorHasVisibility = false;
    bool m_isDefinition = false;
    // The empty path is the document element, so nullness needs a flag of its own.
    bool m_isNull = true;
};

#endif // SVGSTAGE_SVGELEMENT_H
