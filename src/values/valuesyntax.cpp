// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "valuesyntax.h"

#include "numeric.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int skipDigits(QStringView text, int pos)
{
    while (pos < text.size() && isDigit(text.at(pos)))
        ++pos;
    return pos;
}

// The number the characters of \a text spell, which are those of a number
// the caller has checked: a sign, digits, a point and an exponent. Parsed
// without QLocale, which converts through a locale's digits and costs
// several times as much, for the same correctly rounded result.
bool parseChecked(QStringView text, double &value)
{
    // from_chars reads no plus sign.
    if (!text.isEmpty() && text.front() == QLatin1Char('+'))
        text = text.mid(1);
    QVarLengthArray<char, 64> bytes(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[i] = char(text.at(i).unicode());
    const char *const end = bytes.constData() + bytes.size();
    const std::from_chars_result result = std::from_chars(bytes.constData(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

bool ValueSyntax::isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

bool ValueSyntax::startsNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
        || c == QLatin1Char('+') || c == QLatin1Char('.');
}

void ValueSyntax::skipSpace(QStringView text, int &pos)
{
    while (pos < text.size() && isSpace(text.at(pos)))
        ++pos;
}

bool ValueSyntax::skipSeparator(QStringView text, int &pos)
{
    skipSpace(text, pos);
    if (pos < text.size() && text.at(pos) == QLatin1Char(',')) {
        ++pos;
        skipSpace(text, pos);
        return true;
    }
    return false;
}

bool ValueSyntax::readNumber(QStringView text, int &pos, double &value)
{
    const int size = text.size();
    int end = pos;
    if (end < size && (text.at(end) == QLatin1Char('+') || text.at(end) == QLatin1Char('-')))
        ++end;
    const int integerEnd = skipDigits(text, end);
    bool hasDigits = integerEnd > end;
    end = integerEnd;
    if (end < size && text.at(end) == QLatin1Char('.')) {
        const int fractionEnd = skipDigits(text, end + 1);
        if (fractionEnd > end + 1 || hasDigits) {
            hasDigits = hasDigits || fractionEnd > end + 1;
            end = fractionEnd;
        }
    }
    if (!hasDigits)
        return false;
    // An exponent only counts with a digit after it: "1em" is a length.
    if (end < size && (text.at(end) == QLatin1Char('e') || text.at(end) == QLatin1Char('E'))) {
        int exponent = end + 1;
        if (exponent < size
            && (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
            ++exponent;
        const int exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    double number = 0;
    if (!parseChecked(text.mid(pos, end - pos), number) || !std::isfinite(number))
        return false;
    value = number;
    pos = end;
    return true;
}

bool ValueSyntax::readNumberList(QStringView text, std::vector<double> &numbers, bool allowEmpty)
{
    numbers.clear();
    int pos = 0;
    skipSpace(text, pos);
    if (pos == text.size())
        return allowEmpty;
    while (pos < text.size()) {
        double value = 0;
        if (!readNumber(text, pos, value))
            return false;
        if (int(numbers.size()) >= MaximumListEntries)
            return false;
        numbers.push_back(value);
        const bool comma = skipSeparator(text, pos);
        if (comma && pos == text.size())
            return false;
    }
    return true;
}

QStringList ValueSyntax::splitList(const QString &text, bool *ok)
{
    QStringList entries;
    bool good = true;
    int start = 0;
    const int size = text.size();
    while (start <= size) {
        int end = text.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = size;
        const QString entry = QStringView(text).mid(start, end - start).trimmed().toString();
        const bool last = end == size;
        if (entry.isEmpty()) {
            // Only the piece after a final ";" may be empty.
            if (!last || entries.isEmpty())
                good = false;
            break;
        }
        if (entries.size() >= MaximumListEntries) {
            good = false;
            break;
        }
        entries.append(entry);
        start = end + 1;
    }
    if (ok)
        *ok = good;
    if (!good)
        entries.clear();
    return entries;
}

QString ValueSyntax::formatNumber(double value)
{
    QString text;
    appendNumber(text, value);
    return text;
}

void ValueSyntax::appendNumber(QString &text, double value)
{
    if (!std::isfinite(value)) {
        text += QLatin1Char('0');
        return;
    }
    // Three decimals always hold the point; what follows it may go.
    const auto shortened = [](const auto &digits, int end) {
        while (digits[end - 1] == '0')
            --end;
        if (digits[end - 1] == '.')
            --end;
        return end;
    };
    char buffer[32];
    int length = 0;
    if (Numeric::Detail::writeThreeDecimals(value, buffer, &length)) {
        length = shortened(buffer, length);
        if (length == 2 && buffer[0] == '-' && buffer[1] == '0')
            text += QLatin1Char('0');
        else
            text += QLatin1String(buffer, length);
        return;
    }
    // Beyond 2^52: never a fraction, but Qt writes the digits.
    QString digits = QString::number(value, 'f', 3);
    digits.truncate(shortened(digits, digits.size()));
    text += digits;
}
