// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributeadjustablepoint.h"

#include "animatableattributefloat.h"
#include "animatableattributefloatlist.h"
#include "animationdetector.h"

#include <QDomElement>

#include <utility>

// Forwards each value request to an inner animation that every rebuild replaces. update() finds
// the animated element and the `animate` element again below the root it is given, reads the value
// list there and hands it to rebuild(), which can also be called directly with ready values.
AnimatableAttributeAdjustablePoint::AnimatableAttributeAdjustablePoint(
    const AnimationTarget &node, const QDomNode &root, QString attributeName,
    const QDomNode &animationNode)
    : AnimatableAttribute(node, root, std::move(attributeName))
    , m_animationElement(animationNode, root)
{ }

AnimatableAttributeAdjustablePoint::~AnimatableAttributeAdjustablePoint() = default;

QString AnimatableAttributeAdjustablePoint::valueForTime(int time) const
{
    if (!m_valueAnimation)
        return QString();
    return m_valueAnimation->valueForTime(time);
}

void AnimatableAttributeAdjustablePoint::update(const QDomNode &root)
{
    // For a to-only animation, valueList() reads the start value from the parent of the `animate`
    // element below this root, so it is read anew here.
    rebuild(element().findNode(root), root,
            AnimationDetector::valueList(m_animationElement.findNode(root).toElement()));
}

void AnimatableAttributeAdjustablePoint::rebuild(const QDomNode &target, const QDomNode &root,
                                                 const QStringList &values)
{
    bool isNumber = false;
    // The first entry alone picks the kind: "12" gives a number, "12 30" a number list. An empty
    // list reads as empty text and takes the list branch.
    values.value(0).trimmed().toDouble(&isNumber);
    if (isNumber) {
        m_valueAnimation =
            std::make_shared<AnimatableAttributeFloat>(target, root, attributeName(), values);
    } else {
        m_valueAnimation =
            std::make_shared<AnimatableAttributeFloatList>(target, root, attributeName(), values);
    }
    // The points move the values only; the timing read at load stays.
    m_valueAnimation->setParams(beginTime(), endTime(), repeatCount(), freezes(), calcMode());
}
