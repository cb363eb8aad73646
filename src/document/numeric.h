// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_NUMERIC_H
#define SVGSTAGE_NUMERIC_H

#include <QLocale>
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

} // namespace Detail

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
