// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ADJUSTABLEPOINTNAMES_H
#define SVGSTAGE_ADJUSTABLEPOINTNAMES_H

#include <QString>
#include <QStringView>

/// The names of the adjustable point convention, which the layers that find
/// points, replace their tokens and bind animations to them all read.
/// Functions rather than constants, so that no static initialisation order
/// across files is involved (SvgDocument's public constants are made from them).
namespace AdjustablePointNames {

/// "adjustablePoint": the element that declares a point.
inline QString element()
{
    return QStringLiteral("adjustablePoint");
}

/// "posX": the point's x coordinate, and the suffix of its x token ("p1.posX").
inline QString posX()
{
    return QStringLiteral("posX");
}

/// "posY": the point's y coordinate, and the suffix of its y token.
inline QString posY()
{
    return QStringLiteral("posY");
}

/// Whether \a text names a coordinate ("posX" or "posY"), as a token does.
/// One pass for both: the value texts of every animation are asked at load.
inline bool namesCoordinate(QStringView text)
{
    const QLatin1String stem("pos");
    for (qsizetype at = text.indexOf(stem); at >= 0 && at + 3 < text.size();
         at = text.indexOf(stem, at + 1)) {
        const QChar axis = text.at(at + 3);
        if (axis == QLatin1Char('X') || axis == QLatin1Char('Y'))
            return true;
    }
    return false;
}

} // namespace AdjustablePointNames

#endif // SVGSTAGE_ADJUSTABLEPOINTNAMES_H
