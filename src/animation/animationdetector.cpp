// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationdetector.h"
#include "adjustablepointnames.h"

#include "animatableattributeadjustablepoint.h"
#include "animatableattributecolor.h"
#include "animatableattributefloat.h"
#include "animatableattributefloatlist.h"
#include "animatableattributepath.h"
#include "animatableattributetext.h"
#include "clockvalue.h"
#include "colorparser.h"
#include "numeric.h"
#include "underlyingvalue.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>

#include <algorithm>

namespace {

bool mentionsPoint(const QStringList &values)
{
    return std::any_of(values.cbegin(), values.cend(), [](const QString &value) {
        return AdjustablePointNames::namesCoordinate(value);
    });
}

bool isNumber(const QString &text)
{
    bool ok = false;
    Numeric::toDouble(text, &ok);
    return ok;
}

bool isWord(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The kind is decided by the first entry alone (trimmed), except that a point
// token anywhere binds the animation to the points.
std::shared_ptr<AnimatableAttribute> createAnimation(const QDomElement &animation,
                                                     const QDomNode &target, const QDomNode &root,
                                                     const QString &attributeName,
                                                     const QStringList &values)
{
    if (mentionsPoint(values)) {
        return std::make_shared<AnimatableAttributeAdjustablePoint>(target, root, attributeName,
                                                                    animation);
    }
    const QString first = values.value(0).trimmed();
    // Any colour syntax decides for a colour ("rgb(204,0,102)" too); with no
    // colour property to stand for, "currentColor" alone does not.
    if (ColorParser::parseCompatible(first).isValid())
        return std::make_shared<AnimatableAttributeColor>(target, root, attributeName, values);
    if (isNumber(first))
        return std::make_shared<AnimatableAttributeFloat>(target, root, attributeName, values);
    if (isWord(first))
        return std::make_shared<AnimatableAttributeText>(target, root, attributeName, values);
    // Path data whose entries spell their commands differently ("L" and "l")
    // would blend number by number into the wrong shape.
    if (attributeName == QLatin1String("d") && AnimatableAttributePath::isPathList(values))
        return std::make_shared<AnimatableAttributePath>(target, root, attributeName, values);
    return std::make_shared<AnimatableAttributeFloatList>(target, root, attributeName, values);
}

int readRepeatCount(const QString &text)
{
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (ok)
        return count;
    // "indefinite", but also fractional counts, repeat without limit.
    return text.isEmpty() ? 1 : -1;
}

} // namespace

int AnimationDetector::detect(const QDomDocument &dom,
                              std::vector<std::shared_ptr<AnimatableAttribute>> &animations)
{
    int totalDuration = 0;
    const QDomNode root = dom.documentElement();
    // The DOM is not changed while the list is read, so item() stays cheap.
    const QDomNodeList elements = dom.elementsByTagName(QStringLiteral("animate"));
    const int count = elements.length();
    for (int i = 0; i < count; ++i) {
        const QDomElement animation = elements.item(i).toElement();
        if (animation.isNull() || !animation.hasAttribute(QStringLiteral("attributeName")))
            continue;
        const QDomNode target = animation.parentNode();
        // Only an element can carry the animated attribute; the parent of a
        // document element that is itself an `animate` is the document.
        if (!target.isElement())
            continue;

        const int begin = ClockValue::toMilliseconds(animation.attribute(QStringLiteral("begin")));
        const int duration = ClockValue::toMilliseconds(animation.attribute(QStringLiteral("dur")));
        // Widened so that two saturated times cannot overflow.
        const int end = Numeric::truncatedToInt(double(qint64(begin) + duration));

        std::shared_ptr<AnimatableAttribute> object = createAnimation(
            animation, target, root, animation.attribute(QStringLiteral("attributeName")),
            valueList(animation));
        const bool freeze = animation.attribute(QStringLiteral("fill")) == QLatin1String("freeze");
        const AnimatableAttribute::CalcModes mode =
            animation.attribute(QStringLiteral("calcMode")) == QLatin1String("discrete")
            ? AnimatableAttribute::Discrete
            : AnimatableAttribute::Linear;
        object->setParams(begin, end,
                          readRepeatCount(animation.attribute(QStringLiteral("repeatCount"))),
                          freeze, mode);

        totalDuration = std::max(totalDuration, end);
        animations.push_back(std::move(object));
    }
    return totalDuration;
}

QStringList AnimationDetector::valueList(const QDomElement &animation)
{
    const QString values = animation.attribute(QStringLiteral("values"));
    if (!values.isEmpty())
        return values.split(QLatin1Char(';'));
    const QString from = animation.attribute(QStringLiteral("from"));
    const QString to = animation.attribute(QStringLiteral("to"));
    const QString attributeName = animation.attribute(QStringLiteral("attributeName"));
    const QDomElement target = animation.parentNode().toElement();
    // A to-only animation runs from the value the attribute has without it.
    if (from.isEmpty() && !to.isEmpty() && !attributeName.isEmpty() && !target.isNull())
        return {UnderlyingValue::read(target, attributeName), to};
    return {from, to};
}
