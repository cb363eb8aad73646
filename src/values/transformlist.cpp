// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "transformlist.h"

#include "valuesyntax.h"

#include <QTransform>

#include <cmath>
#include <utility>

namespace {

constexpr double PI = 3.14159265358979323846;

struct TypeName
{
    const char *name;
    char letter;
};

const TypeName TYPE_NAMES[] = {{"matrix", 'm'}, {"translate", 't'}, {"scale", 's'},
                               {"rotate", 'r'}, {"skewX", 'x'},     {"skewY", 'y'}};

// Spells out the defaults of a transform written with \a count numbers; false
// for a count the type does not allow.
bool completeParameters(char type, std::vector<double> &numbers)
{
    const size_t count = numbers.size();
    switch (type) {
    case 't':
        if (count == 1)
            numbers.push_back(0);
        return numbers.size() == 2;
    case 's':
        if (count == 1)
            numbers.push_back(numbers[0]);
        return numbers.size() == 2;
    case 'r':
        if (count == 1) {
            numbers.push_back(0);
            numbers.push_back(0);
        }
        return numbers.size() == 3;
    case 'x':
    case 'y':
        return count == 1;
    case 'm':
        return count == 6;
    default:
        return false;
    }
}

QString typeName(char letter)
{
    for (const TypeName &type : TYPE_NAMES) {
        if (type.letter == letter)
            return QLatin1String(type.name);
    }
    return QString();
}

} // namespace

TransformList::TransformList(std::string types, std::vector<double> parameters)
    : m_types(std::move(types)), m_parameters(std::move(parameters))
{ }

char TransformList::typeLetter(const QString &type)
{
    for (const TypeName &name : TYPE_NAMES) {
        if (type == QLatin1String(name.name) && name.letter != 'm')
            return name.letter;
    }
    return 0;
}

int TransformList::parameterCount(char type)
{
    switch (type) {
    case 't':
    case 's':
        return 2;
    case 'r':
        return 3;
    case 'x':
    case 'y':
        return 1;
    case 'm':
        return 6;
    default:
        return -1;
    }
}

bool TransformList::parse(QStringView text, TransformList &list)
{
    list = TransformList();
    const QStringView trimmed = text.trimmed();
    if (trimmed == QLatin1String("none"))
        return true;
    std::string types;
    std::vector<double> parameters;
    int pos = 0;
    ValueSyntax::skipSpace(text, pos);
    while (pos < text.size()) {
        char letter = 0;
        for (const TypeName &type : TYPE_NAMES) {
            const QLatin1String name(type.name);
            if (text.mid(pos).startsWith(name)) {
                letter = type.letter;
                pos += name.size();
                break;
            }
        }
        if (!letter)
            return false;
        ValueSyntax::skipSpace(text, pos);
        if (pos >= text.size() || text.at(pos) != QLatin1Char('('))
            return false;
        const int close = text.indexOf(QLatin1Char(')'), pos);
        if (close < 0)
            return false;
        std::vector<double> numbers;
        if (!ValueSyntax::readNumberList(text.mid(pos + 1, close - pos - 1), numbers)
            || !completeParameters(letter, numbers))
            return false;
        if (parameters.size() + numbers.size() > size_t(ValueSyntax::MaximumListEntries))
            return false;
        types.push_back(letter);
        parameters.insert(parameters.end(), numbers.cbegin(), numbers.cend());
        pos = close + 1;
        ValueSyntax::skipSeparator(text, pos);
    }
    list = TransformList(std::move(types), std::move(parameters));
    return true;
}

bool TransformList::parseValue(const QString &type, QStringView text, TransformList &list)
{
    list = TransformList();
    const char letter = typeLetter(type);
    std::vector<double> numbers;
    if (!letter || !ValueSyntax::readNumberList(text, numbers)
        || !completeParameters(letter, numbers))
        return false;
    list = TransformList(std::string(1, letter), std::move(numbers));
    return true;
}

QString TransformList::toString() const
{
    QString text;
    size_t at = 0;
    for (size_t i = 0; i < m_types.size(); ++i) {
        const char type = m_types[i];
        if (i > 0)
            text += QLatin1Char(' ');
        text += typeName(type);
        text += QLatin1Char('(');
        const int count = parameterCount(type);
        for (int k = 0; k < count; ++k) {
            if (k > 0)
                text += QLatin1Char(',');
            ValueSyntax::appendNumber(text, m_parameters[at + size_t(k)]);
        }
        text += QLatin1Char(')');
        at += size_t(count);
    }
    return text;
}

QTransform TransformList::toTransform() const
{
    QTransform result;
    size_t at = 0;
    for (const char type : m_types) {
        const double *p = m_parameters.data() + at;
        at += size_t(parameterCount(type));
        QTransform item;
        switch (type) {
        case 't':
            item.translate(p[0], p[1]);
            break;
        case 's':
            item.scale(p[0], p[1]);
            break;
        case 'r':
            item.translate(p[1], p[2]);
            item.rotate(p[0]);
            item.translate(-p[1], -p[2]);
            break;
        case 'x':
            item = QTransform(1, 0, std::tan(p[0] * PI / 180.0), 1, 0, 0);
            break;
        case 'y':
            item = QTransform(1, std::tan(p[0] * PI / 180.0), 0, 1, 0, 0);
            break;
        case 'm':
            item = QTransform(p[0], p[1], p[2], p[3], p[4], p[5]);
            break;
        default:
            break;
        }
        // Qt multiplies row vectors: the later (inner) transform comes first.
        result = item * result;
    }
    return result;
}
