// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "smilproperties.h"

#include <QDomElement>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

struct Property
{
    const char *name;
    bool inherited;
    const char *initial;
};

// SVG 1.1's presentation attributes, sorted by name for the binary search.
const Property PROPERTIES[] = {
    {"alignment-baseline", false, "auto"},
    {"baseline-shift", false, "baseline"},
    {"clip", false, "auto"},
    {"clip-path", false, "none"},
    {"clip-rule", true, "nonzero"},
    {"color", true, "#000000"},
    {"color-interpolation", true, "sRGB"},
    {"color-interpolation-filters", true, "linearRGB"},
    {"color-profile", true, "auto"},
    {"color-rendering", true, "auto"},
    {"cursor", true, "auto"},
    {"direction", true, "ltr"},
    {"display", false, "inline"},
    {"dominant-baseline", false, "auto"},
    {"enable-background", false, "accumulate"},
    {"fill", true, "#000000"},
    {"fill-opacity", true, "1"},
    {"fill-rule", true, "nonzero"},
    {"filter", false, "none"},
    {"flood-color", false, "#000000"},
    {"flood-opacity", false, "1"},
    {"font-family", true, ""},
    {"font-size", true, "16"},
    {"font-size-adjust", true, "none"},
    {"font-stretch", true, "normal"},
    {"font-style", true, "normal"},
    {"font-variant", true, "normal"},
    {"font-weight", true, "normal"},
    {"glyph-orientation-horizontal", true, "0deg"},
    {"glyph-orientation-vertical", true, "auto"},
    {"image-rendering", true, "auto"},
    {"kerning", true, "auto"},
    {"letter-spacing", true, "normal"},
    {"lighting-color", false, "#ffffff"},
    {"marker-end", true, "none"},
    {"marker-mid", true, "none"},
    {"marker-start", true, "none"},
    {"mask", false, "none"},
    {"opacity", false, "1"},
    {"overflow", false, "visible"},
    {"pointer-events", true, "visiblePainted"},
    {"shape-rendering", true, "auto"},
    {"stop-color", false, "#000000"},
    {"stop-opacity", false, "1"},
    {"stroke", true, "none"},
    {"stroke-dasharray", true, "none"},
    {"stroke-dashoffset", true, "0"},
    {"stroke-linecap", true, "butt"},
    {"stroke-linejoin", true, "miter"},
    {"stroke-miterlimit", true, "4"},
    {"stroke-opacity", true, "1"},
    {"stroke-width", true, "1"},
    {"text-anchor", true, "start"},
    {"text-decoration", false, "none"},
    {"text-rendering", true, "auto"},
    {"unicode-bidi", false, "normal"},
    {"visibility", true, "visible"},
    {"word-spacing", true, "normal"},
    {"writing-mode", true, "lr-tb"},
};

// Geometry and other plain attributes that SVG lets default to zero.
const char *const ZERO_ATTRIBUTES[] = {"cx",     "cy",     "dx", "dy", "fx", "fy",
                                       "height", "offset", "r",  "rx", "ry", "width",
                                       "x",      "x1",     "x2", "y",  "y1", "y2"};

// Compared without converting the name: the look-up runs for every animated
// attribute at load.
const Property *findProperty(const QString &name)
{
    const auto end = std::end(PROPERTIES);
    const auto found = std::lower_bound(std::begin(PROPERTIES), end, name,
                                        [](const Property &property, const QString &wanted) {
                                            return wanted.compare(QLatin1String(property.name)) > 0;
                                        });
    if (found == end || name != QLatin1String(found->name))
        return nullptr;
    return found;
}

} // namespace

bool SmilProperties::isPresentationAttribute(const QString &name)
{
    return findProperty(name) != nullptr;
}

bool SmilProperties::isInherited(const QString &name)
{
    const Property *property = findProperty(name);
    return property && property->inherited;
}

QString SmilProperties::initialValue(const QString &name)
{
    if (const Property *property = findProperty(name))
        return QString::fromLatin1(property->initial);
    for (const char *zero : ZERO_ATTRIBUTES) {
        if (name == QLatin1String(zero))
            return QStringLiteral("0");
    }
    return QString();
}

QString SmilProperties::baseValue(const QDomElement &element, const QString &name)
{
    const bool property = isPresentationAttribute(name);
    const bool inherited = property && isInherited(name);
    const QString style = QStringLiteral("style");
    const QString inherit = QStringLiteral("inherit");
    // Bounded by the depth of the tree; each step goes one level up.
    for (QDomElement current = element; !current.isNull();
         current = current.parentNode().toElement()) {
        QString value;
        if (property)
            value = styleProperty(current.attribute(style), name);
        if (value.isNull() && current.hasAttribute(name))
            value = current.attribute(name);
        if (!value.isNull() && value.trimmed() != inherit)
            return value;
        if (!inherited && !(value.trimmed() == inherit))
            break;
    }
    return initialValue(name);
}

QString SmilProperties::styleProperty(const QString &style, const QString &name)
{
    QString found;
    // A later declaration overrides an earlier one, as in CSS.
    for (const QString &declaration : style.split(QLatin1Char(';'))) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        if (declaration.left(colon).trimmed() == name)
            found = declaration.mid(colon + 1).trimmed();
    }
    return found;
}

QString SmilProperties::withoutStyleProperty(const QString &style, const QString &name)
{
    QStringList kept;
    for (const QString &declaration : style.split(QLatin1Char(';'))) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon >= 0 && declaration.left(colon).trimmed() == name)
            continue;
        if (!declaration.trimmed().isEmpty())
            kept.append(declaration.trimmed());
    }
    return kept.join(QLatin1Char(';'));
}
