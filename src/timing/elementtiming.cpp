// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "elementtiming.h"

#include "timingspec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

void mix(std::size_t &hash, quint64 value)
{
    hash = (hash ^ std::size_t(value)) * std::size_t(1099511628211ULL);
}

void mix(std::size_t &hash, const std::vector<TimeCondition> &conditions)
{
    mix(hash, conditions.size());
    for (const TimeCondition &c : conditions) {
        mix(hash, quint64(c.kind));
        mix(hash, quint64(c.offset));
        mix(hash, quint64(c.iteration));
    }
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

bool ElementTiming::operator==(const ElementTiming &other) const
{
    return m_begin == other.m_begin && m_end == other.m_end
        && m_simpleDuration == other.m_simpleDuration && m_repeatCount == other.m_repeatCount
        && m_repeatCountIndefinite == other.m_repeatCountIndefinite
        && m_repeatDur == other.m_repeatDur && m_min == other.m_min && m_max == other.m_max
        && m_restart == other.m_restart && m_freeze == other.m_freeze && m_valid == other.m_valid
        && m_endHasUnresolvable == other.m_endHasUnresolvable;
}

std::size_t ElementTiming::hash() const
{
    // Syncbase ids, rare in timings that play alone, are left to the comparison.
    std::size_t hash = std::size_t(14695981039346656037ULL);
    mix(hash, m_begin);
    mix(hash, m_end);
    mix(hash, quint64(m_simpleDuration));
    quint64 count = 0;
    static_assert(sizeof count == sizeof m_repeatCount, "a double's bits fit");
    std::memcpy(&count, &m_repeatCount, sizeof count);
    mix(hash, count);
    mix(hash, quint64(m_repeatDur));
    mix(hash, quint64(m_min));
    mix(hash, quint64(m_max));
    mix(hash,
        quint64(m_restart) << 5 | quint64(m_repeatCountIndefinite) << 4 | quint64(m_freeze) << 3
            | quint64(m_valid) << 2 | quint64(m_endHasUnresolvable) << 1);
    return hash;
}
