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
#include "sourceattributes.h"
#include "underlyingvalue.h"
#include "valuesyntax.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const QStringView ANIMATE = u"animate";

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
std::shared_ptr<AnimatableAttribute>
createAnimation(const QDomElement &animation, const AnimationTarget &target, const QDomNode &root,
                const QString &attributeName, const QStringList &values)
{
    if (mentionsPoint(values)) {
        return std::make_shared<AnimatableAttributeAdjustablePoint>(target, root, attributeName,
                                                                    animation);
    }
    const QString first = values.value(0).trimmed();
    // Any colour syntax decides for a colour ("rgb(204,0,102)" too); with no
    // colour property to stand for, "currentColor" alone does not. None begins
    // as a number does, so numbers (most animated values) are not tried.
    const bool maybeColour = !first.isEmpty() && !ValueSyntax::startsNumber(first.front());
    if (maybeColour && ColorParser::parseCompatible(first).isValid())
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

// What the detection reads of an `animate` element; a missing attribute
// reads as a null text.
struct AnimationSpec
{
    bool named = false;
    QString attributeName;
    QString begin;
    QString duration;
    QString values;
    QString from;
    QString to;
    QString fill;
    QString calcMode;
    QString repeatCount;
};

AnimationSpec specOf(const QDomElement &animation)
{
    AnimationSpec spec;
    spec.named = animation.hasAttribute(QStringLiteral("attributeName"));
    spec.attributeName = animation.attribute(QStringLiteral("attributeName"));
    spec.begin = animation.attribute(QStringLiteral("begin"));
    spec.duration = animation.attribute(QStringLiteral("dur"));
    spec.values = animation.attribute(QStringLiteral("values"));
    spec.from = animation.attribute(QStringLiteral("from"));
    spec.to = animation.attribute(QStringLiteral("to"));
    spec.fill = animation.attribute(QStringLiteral("fill"));
    spec.calcMode = animation.attribute(QStringLiteral("calcMode"));
    spec.repeatCount = animation.attribute(QStringLiteral("repeatCount"));
    return spec;
}

// The attributes of an AnimationSpec, in the order of its fields.
const QLatin1String SPEC_NAMES[] = {
    QLatin1String("attributeName"), QLatin1String("begin"),    QLatin1String("dur"),
    QLatin1String("values"),        QLatin1String("from"),     QLatin1String("to"),
    QLatin1String("fill"),          QLatin1String("calcMode"), QLatin1String("repeatCount")};
constexpr int SPEC_NAME_COUNT = int(sizeof SPEC_NAMES / sizeof SPEC_NAMES[0]);

std::optional<AnimationSpec> specFromText(const SourceAttributes &source, int number)
{
    QString texts[SPEC_NAME_COUNT];
    bool present[SPEC_NAME_COUNT];
    if (!source.read(number, SPEC_NAMES, SPEC_NAME_COUNT, texts, present))
        return std::nullopt;
    AnimationSpec spec;
    spec.named = present[0];
    QString *const fields[SPEC_NAME_COUNT] = {
        &spec.attributeName, &spec.begin,    &spec.duration,   &spec.values, &spec.from, &spec.to,
        &spec.fill,          &spec.calcMode, &spec.repeatCount};
    for (int i = 0; i < SPEC_NAME_COUNT; ++i)
        *fields[i] = std::move(texts[i]);
    return spec;
}

// The target with its id and the animated attribute's value, read from the
// text where it tells them.
AnimationTarget targetOf(const SourceAttributes &source, int number, const QDomElement &element,
                         const QString &attributeName)
{
    const QByteArray spelled = SourceAttributes::spelling(attributeName);
    const QLatin1String names[] = {QLatin1String("id"),
                                   QLatin1String(spelled.constData(), spelled.size())};
    const int count = spelled.isNull() ? 1 : 2;
    QString values[2];
    bool present[2] = {false, false};
    if (!source.read(number, names, count, values, present))
        return element;
    QString id = present[0] ? std::move(values[0]) : QString();
    if (count == 1)
        return AnimationTarget(element, std::move(id));
    return AnimationTarget(element, std::move(id), attributeName,
                           present[1] ? std::move(values[1]) : QString());
}

QStringList valuesOf(const AnimationSpec &spec, const QDomElement &target)
{
    if (!spec.values.isEmpty())
        return spec.values.split(QLatin1Char(';'));
    // A to-only animation runs from the value the attribute has without it.
    if (spec.from.isEmpty() && !spec.to.isEmpty() && !spec.attributeName.isEmpty()
        && !target.isNull())
        return {UnderlyingValue::read(target, spec.attributeName), spec.to};
    return {spec.from, spec.to};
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
                              std::vector<std::shared_ptr<AnimatableAttribute>> &animations,
                              const SourceAttributes *source)
{
    int totalDuration = 0;
    const QDomNode root = dom.documentElement();
    const auto add = [&](const QDomElement &animation, const AnimationTarget &target,
                         const AnimationSpec &spec) {
        const int begin = ClockValue::toMilliseconds(spec.begin);
        const int duration = ClockValue::toMilliseconds(spec.duration);
        // Widened so that two saturated times cannot overflow.
        const int end = Numeric::truncatedToInt(double(qint64(begin) + duration));

        std::shared_ptr<AnimatableAttribute> object = createAnimation(
            animation, target, root, spec.attributeName, valuesOf(spec, target.node().toElement()));
        const bool freeze = spec.fill == QLatin1String("freeze");
        const AnimatableAttribute::CalcModes mode = spec.calcMode == QLatin1String("discrete")
            ? AnimatableAttribute::Discrete
            : AnimatableAttribute::Linear;
        object->setParams(begin, end, readRepeatCount(spec.repeatCount), freeze, mode);

        totalDuration = std::max(totalDuration, end);
        animations.push_back(std::move(object));
    };

    if (source && source->listsTheTree()) {
        // The text lists the elements: the tree is visited only at those it names.
        for (int number = 0; number < source->elementCount(); ++number) {
            if (!source->isNamed(number, ANIMATE))
                continue;
            const QDomElement &animation = source->element(number);
            if (animation.isNull())
                continue;
            std::optional<AnimationSpec> fromText = specFromText(*source, number);
            const AnimationSpec spec = fromText ? std::move(*fromText) : specOf(animation);
            // The parent of a document element that is itself an `animate` is
            // the document, which carries no attribute.
            const QDomElement &target = source->element(source->parentElement(number));
            if (spec.named && !target.isNull())
                add(animation,
                    targetOf(*source, source->parentElement(number), target, spec.attributeName),
                    spec);
        }
        return totalDuration;
    }

    // The DOM is not changed while the list is read, so item() stays cheap.
    const QDomNodeList elements = dom.elementsByTagName(ANIMATE.toString());
    const int count = elements.length();
    for (int i = 0; i < count; ++i) {
        const QDomElement animation = elements.item(i).toElement();
        if (animation.isNull())
            continue;
        const AnimationSpec spec = specOf(animation);
        const QDomNode target = animation.parentNode();
        // Only an element can carry the animated attribute.
        if (spec.named && target.isElement())
            add(animation, target.toElement(), spec);
    }
    return totalDuration;
}

QStringList AnimationDetector::valueList(const QDomElement &animation)
{
    return valuesOf(specOf(animation), animation.parentNode().toElement());
}
