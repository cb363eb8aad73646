// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_NODEIDENTITY_H
#define SVGSTAGE_NODEIDENTITY_H

#include <QDomNode>

/// QDomNode offers equality but no hash: the node's shared private object is
/// its identity. A pointer to the protected member, taken through a derived
/// class, reads it on any node without touching the node itself.
struct NodeIdentity : QDomNode
{
    static const void *of(const QDomNode &node) { return node.*(&NodeIdentity::impl); }
};

#endif // SVGSTAGE_NODEIDENTITY_H
