// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_CONCLUSIONTIME_H
#define SVGSTAGE_CONCLUSIONTIME_H

class QDomDocument;
class SourceAttributes;

/// Finds the closing phase of a picture, marked by the animation element with
/// the id "CONCLUSION".
class ConclusionTime
{
public:
    /// The length in ms from the begin of the marker to \a totalDuration (ms),
    /// negative when the marker begins later. Markers are looked for on
    /// "animate", then "animateMotion", "animateColor" and "animateTransform"
    /// elements; one whose begin is not a positive plain time is passed over.
    /// 0 when there is no usable marker. With a \a source that lists the
    /// tree's elements, the markers are looked for in the text.
    static int find(const QDomDocument &dom, int totalDuration,
                    const SourceAttributes *source = nullptr);
};

#endif // SVGSTAGE_CONCLUSIONTIME_H
