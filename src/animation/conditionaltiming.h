// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_CONDITIONALTIMING_H
#define SVGSTAGE_CONDITIONALTIMING_H

#include "writtenattributes.h"

class QByteArray;
class QDomDocument;

/// Turns begins that refer to other animations ("fadeIn.end+1s",
/// "move.begin") into the plain times they denote, such as "2500ms", because
/// neither the animation detection nor the renderer reads references.
class ConditionalTiming
{
public:
    /// Rewrites in \a dom the "begin" attribute of every "animate",
    /// "animateColor" and "animateTransform" element whose begin names the
    /// ".begin" or ".end" of another such element. A reference to an id no such
    /// element has, and the reference that closes a cycle, count as time 0 plus
    /// the offset. Returns true when at least one begin was a reference, that is
    /// when \a dom was changed and needs to be written back. The rewritten
    /// begins are appended to \a written when it is not null.
    static bool resolve(QDomDocument &dom, WrittenAttributes *written = nullptr);
    /// Whether a DOM parsed from \a text may hold a begin that resolve()
    /// rewrites; when not, resolve() would change nothing.
    static bool mayApply(const QByteArray &text);
};

#endif // SVGSTAGE_CONDITIONALTIMING_H
