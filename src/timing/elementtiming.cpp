// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "elementtiming.h"

#include "timingspec.h"

#include <algorithm>
#include <cmath>

namespace {

using Time = SmilClock::Time;

// A positive clock value, "indefinite" (when allowed) or nothing.
std::optional<Time> positiveDuration(const QString &text, bool indefiniteAllowed)
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (indefiniteAllowed && trimmed == QLatin1String("indefinite"))
        return SmilClock::Indefinite;
    const auto time = SmilClock::parse(trimmed);
    if (!time || *time <= 0)
        return std::nullopt;
    return time;
}

} // namespace

ElementTiming::ElementTiming(const TimingSpec &spec)
{
    if (spec.begin.isNull() || QStringView(spec.begin).trimmed().isEmpty()) {
        m_begin.push_back(TimeCondition {TimeCondition::Offset, QString(), 0, 0});
    } else {
        m_begin = TimeCondition::parseList(spec.begin, &m_valid);
    }
    if (!QStringView(spec.end).trimmed().isEmpty()) {
        bool readable = false;
        m_end = TimeCondition::parseList(spec.end, &readable);
        // Values that cannot be read cannot fail the end either: they count as
        // values that never yield a time.
        m_endHasUnresolvable = !readable
            || std::any_of(m_end.cbegin(), m_end.cend(),
                           [](const auto &c) { return c.kind == TimeCondition::Unresolvable; });
        if (m_end.empty())
            m_end.push_back(TimeCondition {});
    }

    // "media" has no media to measure here: indefinite, like an unreadable dur.
    if (const auto dur = positiveDuration(spec.dur, true))
        m_simpleDuration = *dur;

    // Browsers read repeatCount as a bare number: no white space around it.
    const QStringView count(spec.repeatCount);
    if (count == QLatin1String("indefinite")) {
        m_repeatCountIndefinite = true;
    } else if (!count.isEmpty() && !count.front().isSpace() && !count.back().isSpace()) {
        bool ok = false;
        const double value = count.toDouble(&ok);
        if (ok && std::isfinite(value) && value > 0)
            m_repeatCount = value;
    }
    if (const auto repeatDur = positiveDuration(spec.repeatDur, true))
        m_repeatDur = *repeatDur;

    if (const auto min = SmilClock::parse(spec.min); min && *min >= 0)
        m_min = *min;
    if (const auto max = positiveDuration(spec.max, true))
        m_max = *max;

    const QStringView restart = QStringView(spec.restart).trimmed();
    if (restart == QLatin1String("whenNotActive"))
        m_restart = Restart::WhenNotActive;
    else if (restart == QLatin1String("never"))
        m_restart = Restart::Never;
    m_freeze = QStringView(spec.fill).trimmed() == QLatin1String("freeze");
}

Time ElementTiming::repeatingDuration() const
{
    const Time d = m_simpleDuration;
    if (!m_repeatCountIndefinite && m_repeatCount <= 0 && m_repeatDur == SmilClock::Unresolved)
        return d;
    Time byCount = SmilClock::Unresolved;
    if (m_repeatCountIndefinite || (m_repeatCount > 0 && !SmilClock::isFinite(d))) {
        byCount = SmilClock::Indefinite;
    } else if (m_repeatCount > 0) {
        const double us = std::round(double(d) * m_repeatCount);
        byCount = us >= double(SmilClock::Limit) ? SmilClock::Limit : std::max(Time(1), Time(us));
    }
    return std::min(byCount, m_repeatDur);
}

Time ElementTiming::activeEnd(Time begin, Time end) const
{
    const Time repeating = repeatingDuration();
    const Time preliminary =
        SmilClock::isFinite(end) ? std::min(repeating, std::max(Time(0), end - begin)) : repeating;
    Time min = m_min;
    Time max = m_max;
    // SMIL ignores both when they contradict each other.
    if (min > max) {
        min = 0;
        max = SmilClock::Indefinite;
    }
    const Time active = std::min(max, std::max(min, preliminary));
    if (!SmilClock::isFinite(active))
        return SmilClock::Indefinite;
    return SmilClock::add(begin, active);
}
