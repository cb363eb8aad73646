// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ELEMENTTIMING_H
#define SVGSTAGE_ELEMENTTIMING_H

#include "smilclock.h"
#include "timecondition.h"

#include <cstddef>
#include <vector>

struct TimingSpec;

/// The timing attributes of one element, read: what its intervals are made
/// of. Unreadable values count as absent, as SMIL's error rules say (an
/// unreadable dur makes the simple duration indefinite, an unreadable min is
/// 0, an unreadable max indefinite).
class ElementTiming
{
public:
    enum class Restart { Always, WhenNotActive, Never };
    using Time = SmilClock::Time;

    explicit ElementTiming(const TimingSpec &spec);

    /// False when a begin list is written but none of its values is readable.
    bool isValid() const { return m_valid; }

    const std::vector<TimeCondition> &beginConditions() const { return m_begin; }
    const std::vector<TimeCondition> &endConditions() const { return m_end; }
    /// Whether an end attribute with at least one readable value is present.
    bool hasEnd() const { return !m_end.empty(); }
    /// Whether the end list holds values that never yield a time (events):
    /// then a missing end time leaves the end open instead of failing.
    bool endHasUnresolvable() const { return m_endHasUnresolvable; }

    /// Indefinite when dur is absent, unreadable, not positive, "indefinite"
    /// or "media".
    Time simpleDuration() const { return m_simpleDuration; }
    Restart restart() const { return m_restart; }
    bool freezes() const { return m_freeze; }

    /// The active end of an interval that begins at \a begin and whose end
    /// list gave \a end (Unresolved when there is none), following SMIL's
    /// active duration computation: repeatCount, repeatDur, min and max.
    Time activeEnd(Time begin, Time end) const;
    /// How long the repeats of the simple duration last (repeatCount and
    /// repeatDur applied, not yet end, min and max); Indefinite when endless.
    Time repeatingDuration() const;

    /// Whether both read alike, so that they make the same intervals when
    /// neither refers to another element.
    bool operator==(const ElementTiming &other) const;
    /// A hash that agrees with operator==.
    std::size_t hash() const;

private:
    std::vector<TimeCondition> m_begin;
    std::vector<TimeCondition> m_end;
    Time m_simpleDuration = SmilClock::Indefinite;
    // repeatCount as a fraction of the simple duration; Unresolved when absent.
    double m_repeatCount = -1;
    bool m_repeatCountIndefinite = false;
    Time m_repeatDur = SmilClock::Unresolved;
    Time m_min = 0;
    Time m_max = SmilClock::Indefinite;
    Restart m_restart = Restart::Always;
    bool m_freeze = false;
    bool m_valid = true;
    bool m_endHasUnresolvable = false;
};

#endif // SVGSTAGE_ELEMENTTIMING_H
