// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationfunction.h"

#include "colorparser.h"
#include "pathdata.h"
#include "transformlist.h"
#include "valuesyntax.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

bool isPresent(const QString &text)
{
    return !QStringView(text).trimmed().isEmpty();
}

// Paint values that are no colour: a colour animation shows them in steps.
bool isPaintKeyword(const QString &text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    return trimmed == QLatin1String("none") || trimmed == QLatin1String("inherit")
        || trimmed == QLatin1String("context-fill") || trimmed == QLatin1String("context-stroke")
        || trimmed.startsWith(QLatin1String("url("));
}

// A ";" list of numbers within [0, 1]; false for anything else.
bool readFractions(const QString &text, std::vector<double> &fractions)
{
    fractions.clear();
    bool ok = false;
    const QStringList entries = ValueSyntax::splitList(text, &ok);
    if (!ok)
        return false;
    fractions.reserve(size_t(entries.size()));
    for (const QString &entry : entries) {
        int pos = 0;
        double value = 0;
        if (!ValueSyntax::readNumber(entry, pos, value) || pos != entry.size() || value < 0
            || value > 1)
            return false;
        fractions.push_back(value);
    }
    return true;
}

AnimationFunction::CalcMode calcModeFor(const AnimationFunctionSpec &spec)
{
    const QStringView mode = QStringView(spec.calcMode).trimmed();
    if (mode == QLatin1String("discrete"))
        return AnimationFunction::CalcMode::Discrete;
    if (mode == QLatin1String("linear"))
        return AnimationFunction::CalcMode::Linear;
    if (mode == QLatin1String("paced"))
        return AnimationFunction::CalcMode::Paced;
    if (mode == QLatin1String("spline"))
        return AnimationFunction::CalcMode::Spline;
    // Absent or unknown: the element's default.
    return spec.elementName == QLatin1String("animateMotion") ? AnimationFunction::CalcMode::Paced
                                                              : AnimationFunction::CalcMode::Linear;
}

QPointF pointOf(const AnimatedValue &motion)
{
    const std::vector<double> &n = motion.numbers();
    return n.size() >= 2 ? QPointF(n[0], n[1]) : QPointF();
}

double directionOf(const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    if (d.isNull())
        return 0;
    return std::atan2(d.y(), d.x()) * 180.0 / PI;
}

} // namespace

AnimationFunction::AnimationFunction(const AnimationFunctionSpec &spec, ValueKind kind)
    : m_kind(kind)
{
    m_calcMode = calcModeFor(spec);
    if (spec.elementName == QLatin1String("animateTransform")) {
        m_transformType = spec.type.trimmed();
        if (m_transformType.isEmpty())
            m_transformType = QStringLiteral("translate");
        if (!TransformList::typeLetter(m_transformType))
            return;
    }
    bool read = kind == ValueKind::Motion ? readMotion(spec) : readValues(spec);
    if (!read && kind == ValueKind::Length) {
        // x, y, dx and dy of text hold a list of lengths.
        *this = AnimationFunction(spec, ValueKind::NumberList);
        return;
    }
    if (!read)
        return;

    // Texts have no sum; everything else adds, also in discrete steps.
    const bool canAdd = isInterpolable(m_kind);
    const bool sum = QStringView(spec.additive).trimmed() == QLatin1String("sum");
    m_additive = canAdd && m_form != Form::To && m_form != Form::Set && (sum || m_form == Form::By);
    m_accumulate = canAdd && m_form != Form::To && m_form != Form::Set
        && QStringView(spec.accumulate).trimmed() == QLatin1String("sum");
    m_valid = true;
}

AnimatedValue AnimationFunction::parseValue(const QString &text, const QColor &currentColor,
                                            bool &ok, bool &stepOnly) const
{
    if (!m_transformType.isEmpty())
        return AnimatedValue::parseTransform(m_transformType, text, &ok);
    AnimatedValue value = AnimatedValue::parse(m_kind, text, &ok, currentColor);
    if (!ok && m_kind == ValueKind::Color && isPaintKeyword(text)) {
        ok = true;
        stepOnly = true;
    }
    return value;
}

bool AnimationFunction::readValues(const AnimationFunctionSpec &spec)
{
    bool ok = true;
    bool stepOnly = !isInterpolable(m_kind);
    const auto parse = [&](const QString &text) {
        bool read = false;
        AnimatedValue value = parseValue(text, spec.currentColor, read, stepOnly);
        ok = ok && read;
        return value;
    };

    if (spec.elementName == QLatin1String("set")) {
        if (!isPresent(spec.to))
            return false;
        m_form = Form::Set;
        m_values = {parse(spec.to)};
        m_calcMode = CalcMode::Discrete;
        return ok;
    }

    if (isPresent(spec.values)) {
        m_form = Form::Values;
        const QStringList entries = ValueSyntax::splitList(spec.values, &ok);
        if (!ok)
            return false;
        m_values.reserve(size_t(entries.size()));
        for (const QString &entry : entries)
            m_values.push_back(parse(entry));
    } else if (isPresent(spec.from) && isPresent(spec.to)) {
        m_form = Form::FromTo;
        m_values = {parse(spec.from), parse(spec.to)};
    } else if (isPresent(spec.from) && isPresent(spec.by)) {
        m_form = Form::FromBy;
        const AnimatedValue from = parse(spec.from);
        const AnimatedValue by = parse(spec.by);
        if (!ok || stepOnly || !AnimatedValue::isCompatible(from, by))
            return false;
        m_values = {from, AnimatedValue::accumulate(from, by, 1)};
    } else if (isPresent(spec.by)) {
        m_form = Form::By;
        const AnimatedValue by = parse(spec.by);
        if (!ok || stepOnly)
            return false;
        m_values = {by.zero(), by};
    } else if (isPresent(spec.to)) {
        m_form = Form::To;
        m_values = {AnimatedValue(), parse(spec.to)};
    } else {
        return false;
    }
    if (!ok)
        return false;
    if (stepOnly)
        m_calcMode = CalcMode::Discrete;
    return readTiming(spec, int(m_values.size()));
}

bool AnimationFunction::readTiming(const AnimationFunctionSpec &spec, int count)
{
    if (count < 1)
        return false;
    // Spline timing needs its curves even when the values cannot use them.
    const CalcMode declared = calcModeFor(spec);
    if (declared == CalcMode::Spline) {
        if (!KeySpline::parseList(spec.keySplines, m_splines) && count > 1)
            return false;
        if (int(m_splines.size()) != count - 1)
            return false;
    }
    if (declared != CalcMode::Paced && isPresent(spec.keyTimes)) {
        if (!readFractions(spec.keyTimes, m_keyTimes) || int(m_keyTimes.size()) != count)
            return false;
        if (m_keyTimes.front() != 0)
            return false;
        if (declared != CalcMode::Discrete && count > 1 && m_keyTimes.back() != 1)
            return false;
        if (!std::is_sorted(m_keyTimes.cbegin(), m_keyTimes.cend()))
            return false;
    }
    if (m_calcMode == CalcMode::Paced)
        pace();
    return true;
}

void AnimationFunction::pace()
{
    // Paced timing spreads the duration by the distance between the values;
    // where the kind has no distance it is linear, as SMIL says.
    m_keyTimes.clear();
    const size_t count = m_values.size();
    if (count < 3 || m_form != Form::Values) {
        m_calcMode = CalcMode::Linear;
        return;
    }
    std::vector<double> lengths(count, 0.0);
    for (size_t i = 1; i < count; ++i) {
        const double d = AnimatedValue::distance(m_values[i - 1], m_values[i]);
        if (d < 0) {
            m_calcMode = CalcMode::Linear;
            return;
        }
        lengths[i] = lengths[i - 1] + d;
    }
    const double total = lengths.back();
    m_calcMode = CalcMode::Linear;
    if (!(total > 0))
        return;
    m_keyTimes.resize(count);
    for (size_t i = 0; i < count; ++i)
        m_keyTimes[i] = lengths[i] / total;
    m_keyTimes.back() = 1;
}

bool AnimationFunction::readMotion(const AnimationFunctionSpec &spec)
{
    const QString rotate = spec.rotate.trimmed();
    if (rotate == QLatin1String("auto")) {
        m_rotate = Rotate::Auto;
    } else if (rotate == QLatin1String("auto-reverse")) {
        m_rotate = Rotate::AutoReverse;
    } else if (!rotate.isEmpty()) {
        int pos = 0;
        double angle = 0;
        // An unreadable angle does not rotate.
        if (ValueSyntax::readNumber(rotate, pos, angle) && pos == rotate.size())
            m_rotateAngle = angle;
    }

    if (!isPresent(spec.path))
        return readValues(spec);

    PathData path;
    if (!PathData::parse(spec.path, path) || path.isEmpty())
        return false;
    m_form = Form::Path;
    m_path = path.toPainterPath();
    m_pathLength = m_path.length();
    // The end point of every segment: the stops of a discrete motion.
    const PathData absolute = path.toAbsolute();
    const std::vector<double> &a = absolute.arguments();
    size_t at = 0;
    QPointF current;
    QPointF start;
    for (const char command : absolute.commands()) {
        const int count = PathData::argumentCount(command);
        switch (command) {
        case 'Z':
            current = start;
            break;
        case 'H':
            current.setX(a[at]);
            break;
        case 'V':
            current.setY(a[at]);
            break;
        default:
            current = QPointF(a[at + size_t(count) - 2], a[at + size_t(count) - 1]);
        }
        if (command == 'M')
            start = current;
        m_pathVertices.push_back(current);
        at += size_t(count);
    }

    if (m_calcMode != CalcMode::Paced && isPresent(spec.keyPoints)) {
        if (!readFractions(spec.keyPoints, m_keyPoints) || !isPresent(spec.keyTimes))
            return false;
        return readTiming(spec, int(m_keyPoints.size()));
    }
    // Without keyPoints the motion runs along the path by length; keyTimes
    // and keySplines have nothing to map.
    return true;
}

AnimationFunction::Position AnimationFunction::locate(double fraction, int count) const
{
    Position position;
    if (count <= 1)
        return position;
    if (m_calcMode == CalcMode::Discrete) {
        if (!m_keyTimes.empty()) {
            const auto after = std::upper_bound(m_keyTimes.cbegin(), m_keyTimes.cend(), fraction);
            position.index = std::max(0, int(after - m_keyTimes.cbegin()) - 1);
        } else {
            position.index = std::min(int(std::floor(fraction * count)), count - 1);
        }
        return position;
    }
    if (fraction >= 1) {
        position.index = count - 1;
        return position;
    }
    if (!m_keyTimes.empty()) {
        const auto after = std::upper_bound(m_keyTimes.cbegin(), m_keyTimes.cend(), fraction);
        const int i = std::clamp(int(after - m_keyTimes.cbegin()) - 1, 0, count - 2);
        const double span = m_keyTimes[size_t(i) + 1] - m_keyTimes[size_t(i)];
        position.index = i;
        position.local =
            span > 0 ? std::clamp((fraction - m_keyTimes[size_t(i)]) / span, 0.0, 1.0) : 1.0;
    } else {
        const double x = fraction * (count - 1);
        position.index = std::min(int(std::floor(x)), count - 2);
        position.local = x - position.index;
    }
    if (m_calcMode == CalcMode::Spline && size_t(position.index) < m_splines.size())
        position.local = m_splines[size_t(position.index)].valueAt(position.local);
    return position;
}

const AnimatedValue &AnimationFunction::valueAtIndex(int index, const AnimatedValue &underlying,
                                                     AnimatedValue &made) const
{
    if (index > 0 || m_form != Form::To)
        return m_values[size_t(index)];
    const AnimatedValue &to = m_values.back();
    if (m_kind == ValueKind::Motion) {
        const QTransform below = underlying.toTransform();
        made = AnimatedValue::fromMotion(below.dx(), below.dy(), 0);
        return made;
    }
    if (underlying.isNull()) {
        if (!isInterpolable(m_kind))
            return to;
        made = to.zero();
        return made;
    }
    // A transform list below that is not one transform of this type cannot be
    // blended into it; the animation starts from the type's zero instead.
    if (m_kind == ValueKind::Transform && !AnimatedValue::isCompatible(underlying, to)) {
        made = to.zero();
        return made;
    }
    return underlying;
}

AnimatedValue AnimationFunction::simpleValue(double fraction, const AnimatedValue &underlying) const
{
    const int count = int(m_values.size());
    const Position position = locate(fraction, count);
    AnimatedValue madeFrom;
    const AnimatedValue &from = valueAtIndex(position.index, underlying, madeFrom);
    if (position.local <= 0 || position.index + 1 >= count)
        return from;
    AnimatedValue madeTo;
    return AnimatedValue::interpolate(from, valueAtIndex(position.index + 1, underlying, madeTo),
                                      position.local);
}

AnimatedValue AnimationFunction::valueAt(double fraction, qint64 iteration,
                                         const AnimatedValue &underlying) const
{
    if (!m_valid)
        return underlying;
    fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    if (m_form == Form::Set)
        return m_values.front();
    AnimatedValue value;
    if (m_kind == ValueKind::Motion) {
        value = m_form == Form::Path ? pathMotionValue(fraction, iteration)
                                     : motionValue(fraction, iteration, underlying);
    } else {
        value = simpleValue(fraction, underlying);
        if (m_accumulate && iteration > 0)
            value = AnimatedValue::accumulate(value, m_values.back(), double(iteration));
    }
    if (m_additive)
        value = AnimatedValue::add(underlying, value);
    return value;
}

double AnimationFunction::rotationFor(double direction) const
{
    switch (m_rotate) {
    case Rotate::Auto:
        return direction;
    case Rotate::AutoReverse:
        return direction + 180;
    case Rotate::Angle:
        break;
    }
    return m_rotateAngle;
}

AnimatedValue AnimationFunction::motionValue(double fraction, qint64 iteration,
                                             const AnimatedValue &underlying) const
{
    const int count = int(m_values.size());
    const Position position = locate(fraction, count);
    QPointF point = pointOf(simpleValue(fraction, underlying));
    // The direction of the segment the point is on; a point held at a value
    // faces along the segment that leads to it (or away from the first).
    double direction = 0;
    if (count > 1) {
        const int segment = std::min(position.index, count - 2);
        AnimatedValue madeFrom;
        AnimatedValue madeTo;
        direction = directionOf(pointOf(valueAtIndex(segment, underlying, madeFrom)),
                                pointOf(valueAtIndex(segment + 1, underlying, madeTo)));
    }
    if (m_accumulate && iteration > 0)
        point += double(iteration) * pointOf(m_values.back());
    return AnimatedValue::fromMotion(point.x(), point.y(), rotationFor(direction));
}

AnimatedValue AnimationFunction::pathMotionValue(double fraction, qint64 iteration) const
{
    QPointF point;
    double direction = 0;
    if (!m_keyPoints.empty() || m_calcMode != CalcMode::Discrete) {
        double progress = fraction;
        if (!m_keyPoints.empty()) {
            const Position position = locate(fraction, int(m_keyPoints.size()));
            const size_t i = size_t(position.index);
            progress = m_keyPoints[i];
            if (position.local > 0 && i + 1 < m_keyPoints.size())
                progress += (m_keyPoints[i + 1] - m_keyPoints[i]) * position.local;
        }
        if (m_pathLength > 0) {
            const qreal percent = m_path.percentAtLength(progress * m_pathLength);
            point = m_path.pointAtPercent(percent);
            // Qt measures angles counter-clockwise on screen; SVG turns clockwise.
            direction = -m_path.angleAtPercent(percent);
        } else {
            point = m_pathVertices.front();
        }
    } else {
        const int count = int(m_pathVertices.size());
        const int i = std::min(int(std::floor(fraction * count)), count - 1);
        point = m_pathVertices[size_t(i)];
        if (count > 1) {
            const int segment = std::min(i, count - 2);
            direction =
                directionOf(m_pathVertices[size_t(segment)], m_pathVertices[size_t(segment) + 1]);
        }
    }
    if (m_accumulate && iteration > 0) {
        const QPointF end = m_pathLength > 0 ? m_path.pointAtPercent(1) : m_pathVertices.back();
        point += double(iteration) * end;
    }
    return AnimatedValue::fromMotion(point.x(), point.y(), rotationFor(direction));
}
