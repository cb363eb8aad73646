// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TIMELINEMAPPING_H
#define SVGSTAGE_TIMELINEMAPPING_H

#include <QtGlobal>

class TinySvgItem;

/// How an animated item's timeline maps onto its picture's own time: the
/// picture plays up to its fully built frame, holds that frame, then plays its
/// conclusion. The player shows this mapping next to the slider; it is the
/// same computation the item makes when it paints. All times are
/// milliseconds; item times are on the host's timeline, document times on the
/// picture's.
class TimelineMapping
{
public:
    enum class Phase { Building, Holding, Concluding };

    /// A timeline for a picture whose animation ends at \a documentDuration,
    /// the last \a conclusionDuration of which is its conclusion, shown for
    /// \a displayDuration at \a speed. A speed that is not a positive, finite
    /// number maps every time onto document time 0.
    TimelineMapping(int documentDuration, int conclusionDuration, int displayDuration,
                    double speed);
    /// The timeline of \a item as it is set up now.
    static TimelineMapping of(const TinySvgItem &item);

    /// Item time at which the picture is fully built and the hold begins.
    qint64 holdStart() const { return m_holdStart; }
    /// Item time at which the conclusion begins (the hold ends).
    qint64 conclusionStart() const { return m_holdEnd; }
    /// Item time at which the conclusion has played to its end.
    qint64 conclusionEnd() const { return m_holdEnd + m_conclusion; }
    bool hasConclusion() const { return m_conclusion > 0; }
    /// False for a speed that is not a positive, finite number.
    bool isPlayable() const { return m_playable; }

    Phase phase(qint64 itemTime) const;
    /// The document time shown at \a itemTime, truncated toward zero.
    int documentTime(qint64 itemTime) const;

private:
    double m_speed = 0;
    bool m_playable = false;
    qint64 m_conclusion = 0;
    qint64 m_holdStart = 0;
    qint64 m_holdEnd = 0;
};

#endif // SVGSTAGE_TIMELINEMAPPING_H
