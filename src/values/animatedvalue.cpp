// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatedvalue.h"

#include "colorparser.h"
#include "pathdata.h"
#include "transformlist.h"
#include "valuesyntax.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// User units per unit, for the units whose size does not depend on the
// element's context; -1 for the others (%, em, ex, ...).
double unitFactor(const QString &unit)
{
    if (unit.isEmpty() || unit == QLatin1String("px"))
        return 1;
    if (unit == QLatin1String("in"))
        return 96;
    if (unit == QLatin1String("cm"))
        return 96 / 2.54;
    if (unit == QLatin1String("mm"))
        return 96 / 25.4;
    if (unit == QLatin1String("q"))
        return 96 / 101.6;
    if (unit == QLatin1String("pt"))
        return 96.0 / 72.0;
    if (unit == QLatin1String("pc"))
        return 16;
    return -1;
}

bool readLength(QStringView text, double &value, QString &unit)
{
    int pos = 0;
    const QStringView trimmed = text.trimmed();
    if (!ValueSyntax::readNumber(trimmed, pos, value))
        return false;
    const QStringView rest = trimmed.mid(pos);
    if (rest == QLatin1String("%")) {
        unit = QStringLiteral("%");
        return true;
    }
    const bool letters = std::all_of(rest.cbegin(), rest.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (!letters)
        return false;
    unit = rest.toString().toLower();
    return true;
}

// Two lengths in one unit: the shared unit, or user units when both convert.
bool commonUnit(const AnimatedValue &a, const AnimatedValue &b, double &factorA, double &factorB,
                QString &unit)
{
    if (a.unit() == b.unit()) {
        factorA = factorB = 1;
        unit = a.unit();
        return true;
    }
    factorA = unitFactor(a.unit());
    factorB = unitFactor(b.unit());
    unit.clear();
    return factorA > 0 && factorB > 0;
}

} // namespace

AnimatedValue AnimatedValue::fromText(const QString &text)
{
    AnimatedValue value;
    value.m_null = false;
    value.m_kind = ValueKind::Text;
    value.m_text = text;
    return value;
}

AnimatedValue AnimatedValue::fromNumber(double number)
{
    return fromNumbers(ValueKind::Number, {number});
}

AnimatedValue AnimatedValue::fromLength(double number, const QString &unit)
{
    AnimatedValue value = fromNumbers(ValueKind::Length, {number});
    value.m_text = unit;
    return value;
}

AnimatedValue AnimatedValue::fromColor(const QColor &color)
{
    return fromNumbers(ValueKind::Color,
                       {double(color.red()), double(color.green()), double(color.blue())});
}

AnimatedValue AnimatedValue::fromNumbers(ValueKind kind, std::vector<double> numbers)
{
    AnimatedValue value;
    value.m_null = false;
    value.m_kind = kind;
    value.m_numbers = std::move(numbers);
    return value;
}

AnimatedValue AnimatedValue::fromPath(const PathData &path)
{
    const PathData absolute = path.toAbsolute();
    AnimatedValue value = fromNumbers(ValueKind::PathData, absolute.arguments());
    value.m_structure = absolute.commands();
    return value;
}

AnimatedValue AnimatedValue::fromTransform(const TransformList &list)
{
    AnimatedValue value = fromNumbers(ValueKind::Transform, list.parameters());
    value.m_structure = list.types();
    return value;
}

AnimatedValue AnimatedValue::fromMotion(double x, double y, double angle)
{
    AnimatedValue value = fromNumbers(ValueKind::Motion, {x, y, angle, 0, 0});
    value.m_structure = "tr";
    return value;
}

AnimatedValue AnimatedValue::parse(ValueKind kind, const QString &text, bool *ok,
                                   const QColor &currentColor)
{
    const QString trimmed = text.trimmed();
    AnimatedValue value;
    bool read = false;
    switch (kind) {
    case ValueKind::Number: {
        int pos = 0;
        double number = 0;
        read = ValueSyntax::readNumber(trimmed, pos, number) && pos == trimmed.size();
        if (read)
            value = fromNumber(number);
        break;
    }
    case ValueKind::Length: {
        double number = 0;
        QString unit;
        read = readLength(trimmed, number, unit);
        if (read)
            value = fromLength(number, unit);
        break;
    }
    case ValueKind::Color: {
        const QColor color = ColorParser::parse(trimmed, currentColor);
        read = color.isValid();
        if (read)
            value = fromColor(color);
        break;
    }
    case ValueKind::NumberList:
    case ValueKind::Points:
    case ValueKind::ViewBox:
    case ValueKind::Motion: {
        std::vector<double> numbers;
        read = ValueSyntax::readNumberList(trimmed, numbers);
        if (kind == ValueKind::Points)
            read = read && numbers.size() % 2 == 0;
        else if (kind == ValueKind::ViewBox)
            read = read && numbers.size() == 4;
        else if (kind == ValueKind::Motion)
            read = read && numbers.size() == 2;
        if (read) {
            value = kind == ValueKind::Motion ? fromMotion(numbers[0], numbers[1], 0)
                                              : fromNumbers(kind, std::move(numbers));
        }
        break;
    }
    case ValueKind::PathData: {
        PathData path;
        read = PathData::parse(trimmed, path);
        if (read)
            value = fromPath(path);
        break;
    }
    case ValueKind::Transform: {
        TransformList list;
        read = TransformList::parse(trimmed, list);
        if (read)
            value = fromTransform(list);
        break;
    }
    case ValueKind::Text:
        read = true;
        value = fromText(trimmed);
        break;
    }
    if (!read)
        value = fromText(trimmed);
    if (ok)
        *ok = read;
    return value;
}

AnimatedValue AnimatedValue::parseTransform(const QString &type, const QString &text, bool *ok)
{
    TransformList list;
    const bool read = TransformList::parseValue(type, text, list);
    if (ok)
        *ok = read;
    return read ? fromTransform(list) : AnimatedValue();
}

double AnimatedValue::number() const
{
    if ((m_kind == ValueKind::Number || m_kind == ValueKind::Length) && !m_numbers.empty())
        return m_numbers.front();
    return 0;
}

QString AnimatedValue::unit() const
{
    return m_kind == ValueKind::Length ? m_text : QString();
}

QColor AnimatedValue::color() const
{
    if (m_kind != ValueKind::Color || m_numbers.size() != 3)
        return QColor();
    const auto channel = [](double v) {
        return int(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return QColor(channel(m_numbers[0]), channel(m_numbers[1]), channel(m_numbers[2]));
}

QTransform AnimatedValue::toTransform() const
{
    if (m_kind != ValueKind::Transform && m_kind != ValueKind::Motion)
        return QTransform();
    return TransformList(m_structure, m_numbers).toTransform();
}

QString AnimatedValue::toString() const
{
    if (m_null)
        return QString();
    switch (m_kind) {
    case ValueKind::Number:
        return ValueSyntax::formatNumber(number());
    case ValueKind::Length: {
        QString text = ValueSyntax::formatNumber(number());
        text += m_text;
        return text;
    }
    case ValueKind::Color: {
        // QColor::name(), without the strings it makes on the way.
        static const char DIGITS[] = "0123456789abcdef";
        const QRgb rgb = color().rgb();
        char name[7] = {'#'};
        for (int i = 0; i < 6; ++i)
            name[1 + i] = DIGITS[(rgb >> (20 - 4 * i)) & 0xf];
        return QString::fromLatin1(name, int(sizeof name));
    }
    case ValueKind::NumberList:
    case ValueKind::ViewBox:
    case ValueKind::Points: {
        QString text;
        text.reserve(int(m_numbers.size()) * 8);
        const bool pairs = m_kind == ValueKind::Points;
        for (size_t i = 0; i < m_numbers.size(); ++i) {
            if (i > 0)
                text += pairs && i % 2 == 1 ? QLatin1Char(',') : QLatin1Char(' ');
            ValueSyntax::appendNumber(text, m_numbers[i]);
        }
        return text;
    }
    case ValueKind::PathData:
        return PathData(m_structure, m_numbers).toString();
    case ValueKind::Transform:
    case ValueKind::Motion:
        return TransformList(m_structure, m_numbers).toString();
    case ValueKind::Text:
        return m_text;
    }
    return QString();
}

bool AnimatedValue::isCompatible(const AnimatedValue &a, const AnimatedValue &b)
{
    if (a.m_null || b.m_null || a.m_kind != b.m_kind || a.m_kind == ValueKind::Text
        || a.m_structure != b.m_structure || a.m_numbers.size() != b.m_numbers.size())
        return false;
    if (a.m_kind == ValueKind::Length) {
        double factorA = 1, factorB = 1;
        QString unit;
        return commonUnit(a, b, factorA, factorB, unit);
    }
    return true;
}

AnimatedValue AnimatedValue::interpolate(const AnimatedValue &a, const AnimatedValue &b,
                                         double fraction)
{
    if (!isCompatible(a, b))
        return fraction < 0.5 ? a : b;
    AnimatedValue result = b;
    double factorA = 1, factorB = 1;
    if (a.m_kind == ValueKind::Length)
        commonUnit(a, b, factorA, factorB, result.m_text);
    for (size_t i = 0; i < result.m_numbers.size(); ++i) {
        const double from = a.m_numbers[i] * factorA;
        const double to = b.m_numbers[i] * factorB;
        result.m_numbers[i] = from + (to - from) * fraction;
    }
    return result;
}

AnimatedValue AnimatedValue::add(const AnimatedValue &underlying, const AnimatedValue &value)
{
    if (value.m_null)
        return underlying;
    if (underlying.m_null)
        return value;
    const auto isTransform = [](const AnimatedValue &v) {
        return v.m_kind == ValueKind::Transform || v.m_kind == ValueKind::Motion;
    };
    if (isTransform(underlying) && isTransform(value)) {
        AnimatedValue result = value;
        result.m_structure = underlying.m_structure + value.m_structure;
        result.m_numbers = underlying.m_numbers;
        result.m_numbers.insert(result.m_numbers.end(), value.m_numbers.cbegin(),
                                value.m_numbers.cend());
        return result;
    }
    if (!isCompatible(underlying, value))
        return value;
    return accumulate(underlying, value, 1);
}

AnimatedValue AnimatedValue::accumulate(const AnimatedValue &value, const AnimatedValue &end,
                                        double times)
{
    if (!isCompatible(value, end))
        return value;
    AnimatedValue result = value;
    double factorValue = 1, factorEnd = 1;
    if (value.m_kind == ValueKind::Length)
        commonUnit(value, end, factorValue, factorEnd, result.m_text);
    for (size_t i = 0; i < result.m_numbers.size(); ++i)
        result.m_numbers[i] =
            value.m_numbers[i] * factorValue + times * end.m_numbers[i] * factorEnd;
    return result;
}

double AnimatedValue::distance(const AnimatedValue &a, const AnimatedValue &b)
{
    if (!isCompatible(a, b))
        return -1;
    const std::vector<double> &x = a.m_numbers;
    const std::vector<double> &y = b.m_numbers;
    switch (a.m_kind) {
    case ValueKind::Number:
        return std::fabs(x[0] - y[0]);
    case ValueKind::Length: {
        double factorA = 1, factorB = 1;
        QString unit;
        commonUnit(a, b, factorA, factorB, unit);
        return std::fabs(x[0] * factorA - y[0] * factorB);
    }
    case ValueKind::Color:
        return std::sqrt((x[0] - y[0]) * (x[0] - y[0]) + (x[1] - y[1]) * (x[1] - y[1])
                         + (x[2] - y[2]) * (x[2] - y[2]));
    case ValueKind::Motion:
        return std::hypot(x[0] - y[0], x[1] - y[1]);
    case ValueKind::Transform:
        // Per transform type; the centre of a rotation does not count.
        if (a.m_structure.size() != 1)
            return -1;
        switch (a.m_structure[0]) {
        case 't':
        case 's':
            return std::hypot(x[0] - y[0], x[1] - y[1]);
        case 'r':
        case 'x':
        case 'y':
            return std::fabs(x[0] - y[0]);
        default:
            return -1;
        }
    default:
        return -1;
    }
}

AnimatedValue AnimatedValue::zero() const
{
    if (m_null || m_kind == ValueKind::Text)
        return AnimatedValue();
    AnimatedValue result = *this;
    std::fill(result.m_numbers.begin(), result.m_numbers.end(), 0.0);
    return result;
}

bool AnimatedValue::operator==(const AnimatedValue &other) const
{
    return m_null == other.m_null && m_kind == other.m_kind && m_structure == other.m_structure
        && m_numbers == other.m_numbers && m_text == other.m_text;
}
