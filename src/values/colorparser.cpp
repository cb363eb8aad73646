// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "colorparser.h"

#include "valuesyntax.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QColor parseHex(QStringView digits)
{
    const int size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return QColor();
    int values[8] = {};
    for (int i = 0; i < size; ++i) {
        values[i] = hexDigit(digits.at(i));
        if (values[i] < 0)
            return QColor();
    }
    // CSS puts the alpha last ("#rrggbbaa"), unlike QColor's "#aarrggbb".
    if (size <= 4) {
        const int alpha = size == 4 ? values[3] * 17 : 255;
        return QColor(values[0] * 17, values[1] * 17, values[2] * 17, alpha);
    }
    const int alpha = size == 8 ? values[6] * 16 + values[7] : 255;
    return QColor(values[0] * 16 + values[1], values[2] * 16 + values[3],
                  values[4] * 16 + values[5], alpha);
}

struct Component
{
    double value = 0;
    bool percent = false;
    bool none = false;
};

// The arguments of a colour function: three components and an optional alpha,
// either all separated by commas, or by white space with "/" before the alpha.
bool readComponents(QStringView text, Component (&components)[4], int &count)
{
    count = 0;
    int pos = 0;
    bool commas = false;
    bool slash = false;
    ValueSyntax::skipSpace(text, pos);
    while (pos < text.size()) {
        if (count == 4)
            return false;
        Component &component = components[count];
        if (text.mid(pos, 4).compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
            component.none = true;
            pos += 4;
        } else {
            if (!ValueSyntax::readNumber(text, pos, component.value))
                return false;
            if (pos < text.size() && text.at(pos) == QLatin1Char('%')) {
                component.percent = true;
                ++pos;
            } else {
                // Hue angles may carry a unit; "deg" is the only one meant here
                // besides the plain number.
                const QStringView rest = text.mid(pos);
                if (rest.startsWith(QLatin1String("deg"), Qt::CaseInsensitive))
                    pos += 3;
                else if (rest.startsWith(QLatin1String("turn"), Qt::CaseInsensitive)) {
                    component.value *= 360.0;
                    pos += 4;
                } else if (rest.startsWith(QLatin1String("rad"), Qt::CaseInsensitive)) {
                    component.value *= 180.0 / 3.14159265358979323846;
                    pos += 3;
                }
            }
        }
        ++count;
        ValueSyntax::skipSpace(text, pos);
        if (pos == text.size())
            break;
        const QChar c = text.at(pos);
        if (c == QLatin1Char(',')) {
            if (count == 1)
                commas = true;
            else if (!commas)
                return false;
            ++pos;
        } else if (c == QLatin1Char('/')) {
            if (commas || slash || count != 3)
                return false;
            slash = true;
            ++pos;
        } else if (commas) {
            return false;
        }
        ValueSyntax::skipSpace(text, pos);
        if (pos == text.size())
            return false;
    }
    if (slash && count != 4)
        return false;
    if (!slash && !commas && count == 4)
        return false;
    return count == 3 || count == 4;
}

double clamped(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

int alphaOf(const Component (&components)[4], int count)
{
    if (count < 4 || components[3].none)
        return 255;
    const double alpha = components[3].percent ? components[3].value / 100.0 : components[3].value;
    return int(std::lround(clamped(alpha, 0.0, 1.0) * 255.0));
}

QColor rgbFunction(QStringView arguments)
{
    Component components[4];
    int count = 0;
    if (!readComponents(arguments, components, count))
        return QColor();
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const Component &c = components[i];
        const double value = c.none ? 0.0 : c.percent ? c.value * 255.0 / 100.0 : c.value;
        channels[i] = int(std::lround(clamped(value, 0.0, 255.0)));
    }
    return QColor(channels[0], channels[1], channels[2], alphaOf(components, count));
}

double hueToChannel(double m1, double m2, double h)
{
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

QColor hslFunction(QStringView arguments)
{
    Component components[4];
    int count = 0;
    if (!readComponents(arguments, components, count))
        return QColor();
    // Saturation and lightness are percentages; browsers also take plain numbers
    // in the space-separated form.
    if (components[0].percent)
        return QColor();
    double hue = components[0].none ? 0.0 : std::fmod(components[0].value, 360.0);
    if (hue < 0)
        hue += 360.0;
    const double s = components[1].none ? 0.0 : clamped(components[1].value / 100.0, 0.0, 1.0);
    const double l = components[2].none ? 0.0 : clamped(components[2].value / 100.0, 0.0, 1.0);
    const double h = hue / 360.0;
    const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
    const double m1 = l * 2 - m2;
    const auto channel = [](double v) {
        return int(std::lround(clamped(v, 0.0, 1.0) * 255.0));
    };
    return QColor(channel(hueToChannel(m1, m2, h + 1.0 / 3.0)), channel(hueToChannel(m1, m2, h)),
                  channel(hueToChannel(m1, m2, h - 1.0 / 3.0)), alphaOf(components, count));
}

// "name(arguments)" with the name compared in any letter case.
bool functionArguments(QStringView text, QLatin1String name, QStringView &arguments)
{
    if (!text.startsWith(name, Qt::CaseInsensitive))
        return false;
    int pos = name.size();
    ValueSyntax::skipSpace(text, pos);
    if (pos >= text.size() || text.at(pos) != QLatin1Char('(') || !text.endsWith(QLatin1Char(')')))
        return false;
    arguments = text.mid(pos + 1, text.size() - pos - 2);
    return true;
}

} // namespace

bool ColorParser::isCurrentColor(QStringView text)
{
    return text.trimmed().compare(QLatin1String("currentColor"), Qt::CaseInsensitive) == 0;
}

bool ColorParser::mentionsCurrentColor(QStringView text)
{
    // Cheaper than a case-insensitive search, which folds every character:
    // only where a "c" stands are the letters compared.
    const QLatin1String keyword("currentColor");
    for (qsizetype at = 0; at + keyword.size() <= text.size(); ++at) {
        const QChar c = text.at(at);
        if ((c == QLatin1Char('c') || c == QLatin1Char('C'))
            && text.mid(at, keyword.size()).compare(keyword, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QColor ColorParser::parse(QStringView text, const QColor &currentColor)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QColor();
    if (trimmed.at(0) == QLatin1Char('#'))
        return parseHex(trimmed.mid(1));
    QStringView arguments;
    if (functionArguments(trimmed, QLatin1String("rgba"), arguments)
        || functionArguments(trimmed, QLatin1String("rgb"), arguments))
        return rgbFunction(arguments);
    if (functionArguments(trimmed, QLatin1String("hsla"), arguments)
        || functionArguments(trimmed, QLatin1String("hsl"), arguments))
        return hslFunction(arguments);
    if (isCurrentColor(trimmed))
        return currentColor;
    if (trimmed.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return QColor(0, 0, 0, 0);
    // The keywords are QColor's SVG colour names; only letters may reach it,
    // so that none of its own hexadecimal forms is read a second time.
    const bool letters = std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (!letters)
        return QColor();
    QColor color;
    color.setNamedColor(trimmed.toString().toLower());
    return color;
}

QColor ColorParser::parseCompatible(const QString &text, const QColor &currentColor)
{
    QColor color;
    color.setNamedColor(text);
    if (color.isValid())
        return color;
    return parse(text, currentColor);
}
