// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTEFLOAT_H
#define SVGSTAGE_ANIMATABLEATTRIBUTEFLOAT_H

#include "animatableattribute.h"
#include "svgstage_export.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Animates one number. Entries that are not numbers count as 0.
class SVGSTAGE_EXPORT AnimatableAttributeFloat : public AnimatableAttribute
{
public:
    /// Animates \a attributeName of \a target, below the document element \a root,
    /// through \a values: numbers (unreadable ones count as 0).
    AnimatableAttributeFloat(const AnimationTarget &target, const QDomNode &root,
                             QString attributeName, QStringList values);
    ~AnimatableAttributeFloat() override;

    /// The number with three decimals and "." as the decimal point, whatever
    /// the locale; the empty text when there are no values.
    QString valueForTime(int t) const override;

private:
    QList<double> m_values;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTEFLOAT_H
