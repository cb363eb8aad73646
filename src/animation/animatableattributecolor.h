// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTECOLOR_H
#define SVGSTAGE_ANIMATABLEATTRIBUTECOLOR_H

#include "animatableattribute.h"
#include "svgstage_export.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

/// Animates a colour: the red, green and blue channels are blended and
/// truncated. Entries that are not colours blend as black.
class SVGSTAGE_EXPORT AnimatableAttributeColor : public AnimatableAttribute
{
public:
    /// Animates \a attributeName of \a target, below the document element \a root,
    /// through \a values: colours (any syntax SVG allows; unreadable ones count as black).
    AnimatableAttributeColor(const AnimationTarget &target, const QDomNode &root,
                             QString attributeName, QStringList values);
    ~AnimatableAttributeColor() override;

    /// The colour as "#rrggbb"; the empty text when there are no values.
    QString valueForTime(int t) const override;

private:
    QList<QColor> m_colors;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTECOLOR_H
