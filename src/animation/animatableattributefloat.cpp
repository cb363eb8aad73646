// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributefloat.h"

#include "numeric.h"

#include <cmath>
#include <utility>

AnimatableAttributeFloat::AnimatableAttributeFloat(const AnimationTarget &target,
                                                   const QDomNode &root, QString attributeName,
                                                   QStringList values)
    : AnimatableAttribute(target, root, std::move(attributeName))
{
    m_values.reserve(values.size());
    for (const QString &value : qAsConst(values)) {
        bool ok = false;
        const double number = Numeric::toDouble(QStringView(value).trimmed(), &ok);
        // toDouble also reads "inf" and "nan"; they would blend into "nan"
        // texts, so they count as unreadable like any other non-number.
        m_values.append(ok && std::isfinite(number) ? number : 0.0);
    }
    m_valueCount = m_values.size();
}

AnimatableAttributeFloat::~AnimatableAttributeFloat() = default;

QString AnimatableAttributeFloat::valueForTime(int t) const
{
    return blendValues(m_values, t, [](double a, double b, double fraction) {
        // Written in the C locale, as setNum writes, so the text reads the
        // same under any process locale.
        return Numeric::threeDecimals((b - a) * fraction + a);
    });
}
