// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_COLORPARSER_H
#define SVGSTAGE_COLORPARSER_H

#include <QColor>
#include <QStringView>

/// Reads colours in every syntax SVG and the CSS colour module allow, the way
/// browsers read them: "#rgb", "#rrggbb", "#rgba", "#rrggbbaa", rgb()/rgba()
/// with numbers or percentages (commas or the space-and-slash form), hsl()/hsla(),
/// the colour keywords, "transparent" and "currentColor".
class ColorParser
{
public:
    /// The colour \a text names, surrounding white space ignored; keywords and
    /// function names in any letter case. "currentColor" gives \a currentColor,
    /// which is invalid unless given: then it is no colour.
    /// An invalid QColor for anything that is not a colour ("none", "url(#g)").
    /// Channels beyond their range are clamped, as CSS does; alpha is kept.
    static QColor parse(QStringView text, const QColor &currentColor = QColor());

    /// Whether \a text is the keyword "currentColor" (any letter case).
    static bool isCurrentColor(QStringView text);
    /// Whether the keyword "currentColor" (any letter case) stands anywhere
    /// in \a text, a list of values say.
    static bool mentionsCurrentColor(QStringView text);

    /// Reads \a text as QColor::setNamedColor() does and, for what it refuses,
    /// as parse() does. For code that must keep QColor's reading of the forms
    /// it knows ("#aarrggbb" has its alpha first there) and only gain the rest.
    static QColor parseCompatible(const QString &text, const QColor &currentColor = QColor());
};

#endif // SVGSTAGE_COLORPARSER_H
