// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "gradientadjuster.h"

#include "adjustableattribute.h"
#include "colorparser.h"
#include "locationresolver.h"
#include "sourceattributes.h"
#include "svgelement.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

namespace {

const QString STOP_COLOR = QStringLiteral("stop-color");

int clampedChannel(int value)
{
    return qBound(0, value, 255);
}

} // namespace

GradientAdjuster::Registry GradientAdjuster::detect(const QDomDocument &dom,
                                                    const SourceAttributes *source)
{
    Registry registry;
    const QDomNode root = dom.documentElement();
    for (const QDomElement &gradient :
         SourceAttributes::elementsNamed(dom, u"linearGradient", source)) {
        const QString gradientId = gradient.attribute(QStringLiteral("id"));
        if (gradientId.contains(QLatin1String("retain"), Qt::CaseInsensitive))
            continue;

        QColor previous;
        const QDomNodeList stops = gradient.elementsByTagName(QStringLiteral("stop"));
        const int stopCount = stops.length();
        for (int j = 0; j < stopCount; ++j) {
            const QDomElement stop = stops.item(j).toElement();
            if (stop.isNull() || !stop.hasAttribute(STOP_COLOR))
                continue;
            // Every colour syntax reads ("rgb(204,0,102)" too); what QColor
            // knows keeps QColor's reading.
            const QColor color = ColorParser::parseCompatible(stop.attribute(STOP_COLOR));
            // An unreadable colour reads as black, spelt out rather than left
            // to what an invalid QColor happens to report.
            const int red = color.isValid() ? color.red() : 0;
            const int green = color.isValid() ? color.green() : 0;
            const int blue = color.isValid() ? color.blue() : 0;
            std::vector<int> steps {0, 0, 0};
            if (previous.isValid())
                steps = {red - previous.red(), green - previous.green(), blue - previous.blue()};
            registry.emplace(
                std::make_shared<AdjustableAttribute>(stop, root, STOP_COLOR, gradientId),
                std::move(steps));
            previous = color;
        }
    }
    return registry;
}

void GradientAdjuster::apply(const Registry &registry, const QDomNode &root, const QColor &color,
                             WrittenAttributes *written)
{
    // All stops are found in one walk; looking each up from the root would
    // walk the same sibling lists again for every stop.
    std::vector<const SvgElement *> handles;
    handles.reserve(registry.size());
    for (const auto &entry : registry)
        handles.push_back(&entry.first->element());
    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, handles);

    size_t index = 0;
    for (const auto &entry : registry) {
        QDomElement stop = nodes[index++].toElement();
        const std::vector<int> &steps = entry.second;
        if (steps.size() != 3 || stop.isNull())
            continue;
        QColor stopColor;
        stopColor.setRgb(clampedChannel(color.red() + steps[0]),
                         clampedChannel(color.green() + steps[1]),
                         clampedChannel(color.blue() + steps[2]));
        stop.setAttribute(entry.first->attributeName(), stopColor.name());
        if (written)
            written->push_back({stop, entry.first->attributeName()});
    }
}
