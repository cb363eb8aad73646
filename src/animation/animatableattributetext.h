// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTETEXT_H
#define SVGSTAGE_ANIMATABLEATTRIBUTETEXT_H

#include "animatableattribute.h"
#include "svgstage_export.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Animates a text in as many equal steps as it has values, whatever the
/// calculation mode.
class SVGSTAGE_EXPORT AnimatableAttributeText : public AnimatableAttribute
{
public:
    /// Animates \a attributeName of \a target, below the document element \a root,
    /// through \a values: texts, shown one after another.
    AnimatableAttributeText(const AnimationTarget &target, const QDomNode &root,
                            QString attributeName, QStringList values);
    ~AnimatableAttributeText() override;

    /// One of the trimmed entries; the empty text when there are no values.
    QString valueForTime(int t) const override;

private:
    QList<QString> m_values;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTETEXT_H
