// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTEADJUSTABLEPOINT_H
#define SVGSTAGE_ANIMATABLEATTRIBUTEADJUSTABLEPOINT_H

#include "animatableattribute.h"
#include "svgelement.h"
#include "svgstage_export.h"

#include <QString>
#include <QStringList>

#include <memory>

/// An animation whose values name adjustable points ("p1.posX;p2.posX"). It
/// computes nothing itself: update() builds a number or number-list animation
/// from the values with the point tokens replaced, and the values come from
/// that. Until the first update() every value is the empty text.
class SVGSTAGE_EXPORT AnimatableAttributeAdjustablePoint : public AnimatableAttribute
{
public:
    /// \a node is the animated element, \a root the document element and
    /// \a animationNode the `animate` element that holds the values.
    AnimatableAttributeAdjustablePoint(const AnimationTarget &node, const QDomNode &root,
                                       QString attributeName, const QDomNode &animationNode);
    ~AnimatableAttributeAdjustablePoint() override;

    /// The value animation's text at \a time (ms); empty before the first update().
    QString valueForTime(int time) const override;
    /// Rebuilds the value animation from the `animate` element below \a root,
    /// the document element of a DOM whose point tokens have been replaced.
    /// The timing stays the one set on this object.
    void update(const QDomNode &root) override;
    /// Rebuilds the value animation from \a values, the values of the
    /// `animate` element with the point tokens replaced; \a target is the
    /// animated element below \a root. The timing stays the one set on this
    /// object.
    void rebuild(const QDomNode &target, const QDomNode &root, const QStringList &values);
    /// The `animate` element that holds the values.
    const SvgElement &animationElement() const { return m_animationElement; }

private:
    std::shared_ptr<AnimatableAttribute> m_valueAnimation;
    SvgElement m_animationElement;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTEADJUSTABLEPOINT_H
