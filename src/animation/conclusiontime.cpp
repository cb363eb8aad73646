// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "conclusiontime.h"

#include "clockvalue.h"
#include "domwalk.h"
#include "sourceattributes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringView>

#include <limits>

namespace {

const QLatin1String MARKER_ID("CONCLUSION");

// The search order: a marker on an earlier name wins over any on a later one.
const QStringView MARKER_NAMES[] = {u"animate", u"animateMotion", u"animateColor",
                                    u"animateTransform"};
const int MARKER_NAME_COUNT = 4;
const QLatin1String MARKER_ATTRIBUTES[] = {QLatin1String("id"), QLatin1String("begin")};

// Keeps the begin of the first marker of each name.
void takeMarker(int name, const QString &id, const QString &begin, int *markerBegin)
{
    if (id == MARKER_ID && markerBegin[name] <= 0)
        markerBegin[name] = ClockValue::toMilliseconds(begin);
}

// The markers of the elements the text lists: only the animation elements
// are read, and from the tree only where the text cannot tell.
void findInText(const SourceAttributes &source, int *markerBegin)
{
    for (int number = 0; number < source.elementCount(); ++number) {
        int name = 0;
        while (name < MARKER_NAME_COUNT && !source.isNamed(number, MARKER_NAMES[name]))
            ++name;
        if (name == MARKER_NAME_COUNT)
            continue;
        const QDomElement &element = source.element(number);
        if (element.isNull())
            continue;
        QString values[2];
        bool present[2];
        if (source.read(number, MARKER_ATTRIBUTES, 2, values, present))
            takeMarker(name, values[0], values[1], markerBegin);
        else
            takeMarker(name, element.attribute(MARKER_ATTRIBUTES[0]),
                       element.attribute(MARKER_ATTRIBUTES[1]), markerBegin);
    }
}

void findInTree(const QDomDocument &dom, int *markerBegin)
{
    DomWalk::preOrder(dom, [&](const QDomNode &node) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            if (element.attribute(QStringLiteral("id")) == MARKER_ID) {
                const QString name = element.tagName();
                for (int i = 0; i < MARKER_NAME_COUNT; ++i) {
                    if (name == MARKER_NAMES[i]) {
                        takeMarker(i, MARKER_ID, element.attribute(QStringLiteral("begin")),
                                   markerBegin);
                        break;
                    }
                }
            }
        }
    });
}

} // namespace

int ConclusionTime::find(const QDomDocument &dom, int totalDuration, const SourceAttributes *source)
{
    // Only the first marker with a positive begin of each name counts, so one
    // pass over the elements finds all of them.
    int markerBegin[MARKER_NAME_COUNT] = {};
    if (source && source->listsTheTree())
        findInText(*source, markerBegin);
    else
        findInTree(dom, markerBegin);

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
