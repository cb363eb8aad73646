// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMWALK_H
#define SVGSTAGE_DOMWALK_H

#include <QDomNode>

namespace DomWalk {

/// Calls \a visit for \a start and every node below it, each node before its
/// children and children in document order. The walk follows sibling and
/// parent links instead of recursing, so deep trees cost no stack, and it
/// never uses indexed node lists, which are slow on long lists.
template<typename Visit>
void preOrder(const QDomNode &start, Visit &&visit)
{
    QDomNode node = start;
    while (!node.isNull()) {
        visit(node);
        QDomNode next = node.firstChild();
        while (next.isNull() && !node.isNull() && node != start) {
            next = node.nextSibling();
            if (next.isNull())
                node = node.parentNode();
        }
        node = next;
    }
}

} // namespace DomWalk

#endif // SVGSTAGE_DOMWALK_H
