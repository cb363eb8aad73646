// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_NUMERIC_H
#define SVGSTAGE_NUMERIC_H

#include <QLocale>
#include <QStringView>

#include <cmath>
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

/// QString::toDouble() of \a text, without the copy a QString of it costs.
inline double toDouble(QStringView text, bool *ok)
{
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
