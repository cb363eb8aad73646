// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_XMLGUARD_H
#define SVGSTAGE_XMLGUARD_H

#include "svgstage_export.h"

#include <QByteArray>

/// Decides whether a text may be handed to QDom at all. QDom recurses once per
/// nesting level (its serialiser overflows the stack at about 6,000 levels) and
/// expands internal entities without any limit, so hostile text is refused
/// before it reaches it.
class SVGSTAGE_EXPORT XmlGuard
{
public:
    /// Deepest element nesting accepted; QtSvg itself refuses more open elements.
    static constexpr int MaximumDepth = 2048;

    /// False when the text nests deeper than MaximumDepth, declares entities
    /// that the streaming reader refuses, or would expand its entities beyond a
    /// small multiple of its own size.
    static bool isSafe(const QByteArray &text);
};

#endif // SVGSTAGE_XMLGUARD_H
