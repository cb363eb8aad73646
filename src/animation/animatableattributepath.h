// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTEPATH_H
#define SVGSTAGE_ANIMATABLEATTRIBUTEPATH_H

#include "animatableattribute.h"
#include "animatedvalue.h"
#include <QStringList>
#include <QVector>

/// Animates path data whose entries do not spell their commands alike: each
/// entry is made absolute, so the same commands written in relative and
/// absolute form blend coordinate by coordinate; paths whose commands differ
/// switch half way between two values, as browsers do.
class AnimatableAttributePath : public AnimatableAttribute
{
public:
    /// \a values must all read as path data (see isPathList()).
    AnimatableAttributePath(const AnimationTarget &target, const QDomNode &root,
                            QString attributeName, const QStringList &values);
    ~AnimatableAttributePath() override;

    /// Whether every entry of \a values reads as non-empty path data and the
    /// entries do not all spell the same commands in the same case: the lists
    /// that the number-list kind would blend into the wrong shape.
    static bool isPathList(const QStringList &values);

    /// The path with absolute commands; the empty text when there are no values.
    QString valueForTime(int t) const override;

private:
    QVector<AnimatedValue> m_paths;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTEPATH_H
