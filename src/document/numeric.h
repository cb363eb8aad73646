// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_NUMERIC_H
#define SVGSTAGE_NUMERIC_H

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Numeric {

/// Truncates toward zero like a cast to int, but saturates at the int limits
/// and maps NaN to 0 where the cast would be undefined.
inline int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

namespace Detail {

// A decimal of at most 15 significant digits and as many as 22 after the
// point is an integer below 2^53 over a power of ten, both exact as doubles,
// and one IEEE division rounds their quotient correctly: every correctly
// rounding reader gives that double, QLocale's included, at a fraction of
// its cost. False for any other text, "1." and ".5" among them.
inline bool readPlainDecimal(QStringView text, double *value)
{
    constexpr int MAX_DIGITS = 15;
    constexpr int MAX_FRACTION = 22;
    constexpr double POWERS[MAX_FRACTION + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype at = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++at;
    std::int64_t mantissa = 0;
    int digits = 0;
    int fraction = -1;
    bool sawDigit = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c == u'.' && fraction < 0 && sawDigit) {
            fraction = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return false;
        if ((mantissa != 0 || c != u'0') && ++digits > MAX_DIGITS)
            return false;
        mantissa = mantissa * 10 + (c - u'0');
        if (fraction >= 0)
            ++fraction;
        sawDigit = true;
    }
    if (!sawDigit || fraction == 0 || fraction > MAX_FRACTION)
        return false;
    const double magnitude = double(mantissa) / POWERS[fraction < 0 ? 0 : fraction];
    *value = negative ? -magnitude : magnitude;
    return true;
}

// The double is m * 2^e with an integer m below 2^53, so m * 1000 fits in
// 64 bits and its shift by -e is the value in thousandths, truncated; the
// bits shifted out round it exactly, halves away from zero as Qt rounds them.
inline bool writeThreeDecimals(double value, char *out, int *length)
{
    constexpr double LIMIT = 4503599627370496.0; // 2^52: below it, e < 0
    if (!(std::fabs(value) < LIMIT))
        return false;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    const std::uint64_t scaled = mantissa * 1000;
    std::uint64_t thousandths = 0;
    if (shift < 64) {
        thousandths = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t(1) << shift) - 1);
        if (rest >= std::uint64_t(1) << (shift - 1))
            ++thousandths;
    }
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + thousandths % 10);
        thousandths /= 10;
    } while (thousandths != 0 || count < 4);
    int at = 0;
    // Qt writes the sign of a negative value that rounds to zero, but not
    // that of a negative zero.
    if (value < 0)
        out[at++] = '-';
    while (count > 3)
        out[at++] = digits[--count];
    out[at++] = '.';
    while (count > 0)
        out[at++] = digits[--count];
    *length = at;
    return true;
}

} // namespace Detail

/// Appends QString::number(\a value, 'f', 3) to \a text, character for
/// character; a frame writes thousands of these, and Qt's general formatter
/// costs several times this.
inline void appendThreeDecimals(QString &text, double value)
{
    char buffer[32];
    int length = 0;
    if (Detail::writeThreeDecimals(value, buffer, &length))
        text.append(QLatin1String(buffer, length));
    else
        text.append(QString::number(value, 'f', 3));
}

/// QString::number(\a value, 'f', 3).
inline QString threeDecimals(double value)
{
    QString text;
    appendThreeDecimals(text, value);
    return text;
}

/// QString::toDouble() of \a text, without the copy a QString of it costs.
inline double toDouble(QStringView text, bool *ok)
{
    double plain = 0;
    if (Detail::readPlainDecimal(text, &plain)) {
        if (ok)
            *ok = true;
        return plain;
    }
    // The C locale QString::toDouble() reads with, and its one option.
    static const QLocale cLocale = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    return cLocale.toDouble(text, ok);
}

} // namespace Numeric

#endif // SVGSTAGE_NUMERIC_H
