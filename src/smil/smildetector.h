// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SMILDETECTOR_H
#define SVGSTAGE_SMILDETECTOR_H

#include <QDomElement>
#include <QString>
#include <QStringList>

#include <vector>

/// Finds the animation elements of a picture and the elements they animate.
class SmilDetector
{
public:
    struct Found
    {
        /// The animation element.
        QDomElement animation;
        /// What it animates: the element its `href` (or else `xlink:href`)
        /// names with "#id", or else its parent; null when that is no element
        /// of the picture or is an animation element itself.
        QDomElement target;
        /// For `animateMotion`: the `d` of the path its `mpath` child names,
        /// else its own `path` attribute; null when it has neither.
        QString motionPath;
    };

    /// The elements named in \a elementNames below \a root (and \a root
    /// itself), in document order.
    static std::vector<Found> find(const QDomElement &root, const QStringList &elementNames);

    /// Takes every found animation element, with what it contains, out of
    /// the tree; character data on both sides of one becomes one node, as in
    /// a tree parsed from the text without it. The elements stay readable
    /// through \a found.
    static void remove(const std::vector<Found> &found);

    /// The id of a same-document reference "#id"; null for anything else.
    static QString localReference(const QString &reference);
    /// The reference an element makes: `href`, else `xlink:href`.
    static QString reference(const QDomElement &element);
};

#endif // SVGSTAGE_SMILDETECTOR_H
