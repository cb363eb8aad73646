// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattribute.h"

#include <cmath>
#include <utility>

namespace {

SvgElement handleOf(const AnimationTarget &target, const QDomNode &root)
{
    return target.knowsSvgId() ? SvgElement(target.node(), root, target.svgId())
                               : SvgElement(target.node(), root);
}

// A default read from the tree shares the tree's string, which writes into
// the tree (a setter's catching up with the frames) would otherwise free,
// leaving holes all over the tree's memory that the renderer's allocations
// then scatter into. But in a large tree the look-up costs several cache
// misses per animation, more than the holes cost the setters after it: the
// value the detection read from the text is taken where there is one.
QString defaultOf(const AnimationTarget &target, const QString &attributeName)
{
    if (const QString *known = target.knownValue(attributeName))
        return *known;
    // One look-up where asking first and reading after would take two.
    return target.node().toElement().attributeNode(attributeName).value();
}

} // namespace

AnimatableAttribute::AnimatableAttribute(const AnimationTarget &target, const QDomNode &root,
                                         QString attributeName)
    : AdjustableAttribute(handleOf(target, root), attributeName, QString(),
                          defaultOf(target, attributeName))
{ }

AnimatableAttribute::~AnimatableAttribute() = default;

void AnimatableAttribute::setParams(int begin, int end, int repeatCount, bool freeze,
                                    CalcModes calcMode)
{
    m_begin = begin;
    m_end = end;
    m_repeatCount = repeatCount;
    m_freeze = freeze;
    m_calcMode = calcMode;
}

bool AnimatableAttribute::isApplicable(int t) const
{
    return m_begin <= t && t < m_end;
}

bool AnimatableAttribute::isApplicableFrozen(int t) const
{
    return m_end <= t && m_freeze;
}

int AnimatableAttribute::endTime() const
{
    return m_end;
}

double AnimatableAttribute::progress(int t) const
{
    double p = 0.0;
    if (t < m_begin) {
        // Not started yet: the first value.
        p = 0.0;
    } else if (m_end <= m_begin) {
        // A window without length (no or a non-positive "dur") is over as soon
        // as it begins; holding, it shows its last value.
        p = 1.0;
    } else {
        // The differences are taken in 64 bits: times near the int limits must
        // not overflow.
        const long long elapsed = static_cast<long long>(t) - m_begin;
        const long long duration = static_cast<long long>(m_end) - m_begin;
        p = static_cast<double>(elapsed) / static_cast<double>(duration);
    }
    if (m_repeatCount >= 0 && p > m_repeatCount)
        p = m_repeatCount;
    // Only progress beyond one iteration wraps: exactly 1.0 keeps the last
    // value, whole numbers above it fall back to the first.
    if (p > 1.0)
        p -= std::trunc(p);
    return p;
}

void AnimatableAttribute::calculateValues(int t, int &from, int &to, double &fraction) const
{
    if (m_valueCount <= 0) {
        from = 0;
        to = 0;
        fraction = 0.0;
        return;
    }
    const double x = (m_valueCount - 1) * progress(t);
    from = static_cast<int>(std::floor(x));
    to = static_cast<int>(std::ceil(x));
    fraction = x;
    if (x > 1.0)
        fraction = x - std::trunc(x);
    if (m_calcMode == Discrete)
        fraction = fraction > 0.5 ? 1.0 : 0.0;
}

void AnimatableAttribute::update(const QDomNode &root)
{
    Q_UNUSED(root)
}
