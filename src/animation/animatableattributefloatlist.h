// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTEFLOATLIST_H
#define SVGSTAGE_ANIMATABLEATTRIBUTEFLOATLIST_H

#include "animatableattribute.h"
#include "svgstage_export.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

/// Animates any text with numbers in it (point lists, view boxes, transforms,
/// path data, lengths with units) without knowing its syntax: the numbers are
/// blended slot by slot and written into the text pieces of the first entry.
/// A number is a run of digits, "-" and "."; everything else separates.
class SVGSTAGE_EXPORT AnimatableAttributeFloatList : public AnimatableAttribute
{
public:
    /// Values with a run that is not one number ("10-20"), with entries of
    /// different numbers of numbers, or with an empty first entry give an
    /// animation without values.
    AnimatableAttributeFloatList(const AnimationTarget &target, const QDomNode &root,
                                 QString attributeName, QStringList values);
    ~AnimatableAttributeFloatList() override;

    /// The first entry's text with the blended numbers, each with three
    /// decimals and "."; the empty text when the animation has no values.
    QString valueForTime(int t) const override;

private:
    /// The first entry's text with the numbers of \a a and \a b blended by \a fraction.
    QString blended(const std::vector<double> &a, const std::vector<double> &b,
                    double fraction) const;

    QList<std::vector<double>> m_values;
    std::vector<QString> m_separators;
    bool m_startsWithNumber = false;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTEFLOATLIST_H
