// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "conclusiontime.h"

#include "clockvalue.h"

#include "domwalk.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <limits>

namespace {

const QLatin1String MARKER_ID("CONCLUSION");

// The search order: a marker on an earlier name wins over any on a later one.
const QLatin1String MARKER_NAMES[] = {QLatin1String("animate"), QLatin1String("animateMotion"),
                                      QLatin1String("animateColor"),
                                      QLatin1String("animateTransform")};
const int MARKER_NAME_COUNT = 4;

} // namespace

int ConclusionTime::find(const QDomDocument &dom, int totalDuration)
{
    // Only the first marker with a positive begin of each name counts, so one
    // walk over the tree finds all of them.
    int markerBegin[MARKER_NAME_COUNT] = {};
    DomWalk::preOrder(dom, [&](const QDomNode &node) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            if (element.attribute(QStringLiteral("id")) == MARKER_ID) {
                const QString name = element.tagName();
                for (int i = 0; i < MARKER_NAME_COUNT; ++i) {
                    if (name != MARKER_NAMES[i])
                        continue;
                    if (markerBegin[i] <= 0)
                        markerBegin[i] =
                            ClockValue::toMilliseconds(element.attribute(QStringLiteral("begin")));
                    break;
                }
            }
        }
    });

    for (const int begin : markerBegin) {
        if (begin <= 0)
            continue;
        // A marker that begins exactly at the end gives 0; a later name may
        // then still supply the phase.
        const qint64 duration = qint64(totalDuration) - begin;
        if (duration != 0) {
            if (duration < std::numeric_limits<int>::min())
                return std::numeric_limits<int>::min();
            return static_cast<int>(duration);
        }
    }
    return 0;
}
