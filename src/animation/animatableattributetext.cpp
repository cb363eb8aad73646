// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributetext.h"

#include <cmath>
#include <utility>

AnimatableAttributeText::AnimatableAttributeText(const AnimationTarget &target,
                                                 const QDomNode &root, QString attributeName,
                                                 QStringList values)
    : AnimatableAttribute(target, root, std::move(attributeName))
{
    m_values.reserve(values.size());
    for (const QString &value : qAsConst(values))
        m_values.append(value.trimmed());
    m_valueCount = m_values.size();
}

AnimatableAttributeText::~AnimatableAttributeText() = default;

QString AnimatableAttributeText::valueForTime(int t) const
{
    if (m_values.isEmpty())
        return QString();
    // Texts cannot be blended, so the window holds one step per value rather
    // than one segment between each pair; progress 1.0 (held) is the last value.
    int k = static_cast<int>(std::floor(m_valueCount * progress(t)));
    if (k >= m_values.size())
        k = m_values.size() - 1;
    return m_values.at(k);
}
