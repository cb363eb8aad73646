// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "timelinemapping.h"

#include <svgstage/tinysvgitem.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The hold lasts at least this long, however short the display duration.
constexpr qint64 MinimumHold = 1000;

// Truncates toward zero and saturates, so absurd speeds or durations give the
// largest representable time instead of undefined behaviour.
qint64 truncated(double value)
{
    if (std::isnan(value))
        return 0;
    const double limit = double(std::numeric_limits<int>::max());
    return qint64(std::clamp(value, -limit, limit));
}

} // namespace

TimelineMapping::TimelineMapping(int documentDuration, int conclusionDuration, int displayDuration,
                                 double speed)
    : m_speed(speed), m_playable(speed > 0 && std::isfinite(speed))
{
    if (!m_playable)
        return;
    m_conclusion = truncated(conclusionDuration / speed);
    const qint64 total = truncated(documentDuration / speed);
    m_holdStart = total - m_conclusion;
    m_holdEnd = std::max(qint64(displayDuration) - m_conclusion, m_holdStart + MinimumHold);
}

TimelineMapping TimelineMapping::of(const TinySvgItem &item)
{
    return TimelineMapping(item.documentDuration(),
                           item.documentDuration() - item.documentFullViewTime(), item.duration(),
                           item.animationSpeed());
}

TimelineMapping::Phase TimelineMapping::phase(qint64 itemTime) const
{
    if (!m_playable)
        return Phase::Holding;
    if (itemTime < m_holdStart)
        return Phase::Building;
    if (itemTime <= m_holdEnd)
        return Phase::Holding;
    return Phase::Concluding;
}

int TimelineMapping::documentTime(qint64 itemTime) const
{
    if (!m_playable)
        return 0;
    qint64 time = itemTime;
    switch (phase(itemTime)) {
    case Phase::Building:
        break;
    case Phase::Holding:
        time = m_holdStart;
        break;
    case Phase::Concluding:
        time = m_holdStart + (itemTime - m_holdEnd);
        break;
    }
    return int(truncated(double(time) * m_speed));
}
