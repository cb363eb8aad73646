// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributecolor.h"

#include "colorparser.h"
#include "underlyingvalue.h"

#include <QDomElement>

#include <algorithm>
#include <utility>

namespace {
// Truncated, not rounded: half way between 0 and 255 is 127.
int blendChannel(int from, int to, double fraction)
{
    return static_cast<int>((to - from) * fraction + from);
}
} // namespace

AnimatableAttributeColor::AnimatableAttributeColor(const AnimationTarget &target,
                                                   const QDomNode &root, QString attributeName,
                                                   QStringList values)
    : AnimatableAttribute(target, root, std::move(attributeName))
{
    // Every colour syntax reads; what QColor knows keeps QColor's reading.
    // "currentColor" is the target's colour property, which is read only for
    // it: the read looks the property up on every ancestor.
    const bool readsCurrent = std::any_of(values.cbegin(), values.cend(), [](const QString &value) {
        return ColorParser::isCurrentColor(value);
    });
    const QColor current = readsCurrent ? ColorParser::parseCompatible(UnderlyingValue::read(
                               target.node().toElement(), QStringLiteral("color")))
                                        : QColor();
    m_colors.reserve(values.size());
    for (const QString &value : qAsConst(values))
        m_colors.append(ColorParser::parseCompatible(value.trimmed(), current));
    m_valueCount = m_colors.size();
}

AnimatableAttributeColor::~AnimatableAttributeColor() = default;

QString AnimatableAttributeColor::valueForTime(int t) const
{
    return blendValues(m_colors, t, [](const QColor &from, const QColor &to, double fraction) {
        // An invalid colour reads as black; say so instead of relying on what
        // an invalid QColor happens to report.
        const QColor a = from.isValid() ? from : QColor(Qt::black);
        const QColor b = to.isValid() ? to : QColor(Qt::black);
        QColor color;
        color.setRgb(blendChannel(a.red(), b.red(), fraction),
                     blendChannel(a.green(), b.green(), fraction),
                     blendChannel(a.blue(), b.blue(), fraction));
        return color.name();
    });
}
