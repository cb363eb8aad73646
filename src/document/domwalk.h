// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMWALK_H
#define SVGSTAGE_DOMWALK_H

#include <QDomNode>

namespace DomWalk {

/// Calls \a visit for \a start and every node below it, each node before its
/// children and children in document order, until \a visit returns true; the
/// node it stopped at, or a null node. The walk follows sibling and parent
/// links instead of recursing, so deep trees cost no stack, and it never uses
/// indexed node lists, which are slow on long lists.
template<typename Visit>
QDomNode preOrderUntil(const QDomNode &start, Visit &&visit)
{
    QDomNode node = start;
    while (!node.isNull()) {
        if (visit(node))
            return node;
        QDomNode next = node.firstChild();
        while (next.isNull() && !node.isNull() && node != start) {
            next = node.nextSibling();
            if (next.isNull())
                node = node.parentNode();
        }
        node = next;
    }
    return QDomNode();
}

/// Calls \a visit for \a start and every node below it, in the order of
/// preOrderUntil().
template<typename Visit>
void preOrder(const QDomNode &start, Visit &&visit)
{
    preOrderUntil(start, [&visit](const QDomNode &node) {
        visit(node);
        return false;
    });
}

/// The first element named \a name in document order, as
/// elementsByTagName(name).item(0) finds it, but without listing every match
/// of the whole tree first.
inline QDomElement firstElementNamed(const QDomNode &start, const QString &name)
{
    const auto named = [&name](const QDomNode &node) {
        return node.isElement() && node.nodeName() == name;
    };
    return preOrderUntil(start, named).toElement();
}

} // namespace DomWalk

#endif // SVGSTAGE_DOMWALK_H
