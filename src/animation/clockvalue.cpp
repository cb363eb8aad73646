// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "clockvalue.h"

#include "numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

int ClockValue::toMilliseconds(const QString &text)
{
    QStringView number = QStringView(text).trimmed();
    double factor = 1000.0;
    // "ms" is tested first so that "5ms" never reads as "5m" seconds.
    if (number.endsWith(QLatin1String("ms"))) {
        number.chop(2);
        factor = 1.0;
    } else if (number.endsWith(QLatin1Char('s'))) {
        number.chop(1);
    }
    // toDouble also accepts "inf" and "nan", which are no clock values; a
    // decimal number always has a digit.
    const bool hasDigit = std::any_of(number.cbegin(), number.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!hasDigit)
        return 0;
    bool ok = false;
    const double value = Numeric::toDouble(number, &ok);
    // An overflowing number such as "1e400" fails with an infinite value: it
    // saturates like any other time beyond the int range.
    if ((!ok && !std::isinf(value)) || std::isnan(value))
        return 0;
    const double ms = std::trunc(factor * value);
    // Out-of-range values saturate instead of invoking undefined behaviour.
    if (ms >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (ms <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(ms);
}
