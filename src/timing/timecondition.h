// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TIMECONDITION_H
#define SVGSTAGE_TIMECONDITION_H

#include "smilclock.h"
#include <QString>
#include <QStringView>

#include <vector>

/// One value of a begin or end list: "2s", "a.end-1s", "a.repeat(2)",
/// "indefinite", or a value that never yields a time here (events, access
/// keys, wall-clock times).
struct TimeCondition
{
    enum Kind {
        Offset, ///< a fixed time: offset
        SyncBegin, ///< begin of each interval of element id, plus offset
        SyncEnd, ///< active end of each interval of element id, plus offset
        Repeat, ///< start of repetition `iteration` of each interval of id, plus offset
        Indefinite, ///< "indefinite"
        Unresolvable ///< events, access keys, wall-clock values: never fire
    };
    Kind kind = Unresolvable;
    QString id;
    qint64 iteration = 0;
    SmilClock::Time offset = 0;

    /// At most this many values of one list are read; the rest are ignored,
    /// so that a hostile list costs a bounded amount of work.
    static constexpr int MaxValues = 4096;

    bool operator==(const TimeCondition &other) const
    {
        return kind == other.kind && iteration == other.iteration && offset == other.offset
            && id == other.id;
    }

    /// Reads a ";"-separated list. Values with a syntax error are left out;
    /// \a readable (if given) tells whether at least one value was readable.
    static std::vector<TimeCondition> parseList(QStringView text, bool *readable = nullptr);
    /// Reads one value; nothing on a syntax error.
    static std::optional<TimeCondition> parse(QStringView text);
};

#endif // SVGSTAGE_TIMECONDITION_H
