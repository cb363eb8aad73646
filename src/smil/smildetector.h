// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SMILDETECTOR_H
#define SVGSTAGE_SMILDETECTOR_H

#include <QDomElement>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TextSplicer;

/// Finds the animation elements of a picture and the elements they animate.
class SmilDetector
{
public:
    using Attributes = std::vector<std::pair<QString, QString>>;

    struct Found
    {
        /// The animation element; null for one read from the text alone.
        QDomElement animation;
        /// Its name and attributes.
        QString name;
        Attributes attributes;
        /// What it animates: the element its `href` (or else `xlink:href`)
        /// names with "#id", or else its parent; null when that is no element
        /// of the picture or is an animation element itself.
        QDomElement target;
        /// For `animateMotion`: the `d` of the path its `mpath` child names,
        /// else its own `path` attribute; null when it has neither.
        QString motionPath;
        /// The target's number in the text the tree was parsed from; -1
        /// when that is not known.
        int targetNumber = -1;
    };

    /// What resolve() needs of an animation element: what it says, the
    /// references of its `mpath` children, and the element it stands in
    /// (null for none).
    struct Placed
    {
        QDomElement animation;
        QString name;
        Attributes attributes;
        QStringList motionPathReferences;
        QDomElement parent;
        int parentNumber = -1;
    };

    /// The elements named in \a elementNames below \a root (and \a root
    /// itself), in document order.
    static std::vector<Found> find(const QDomElement &root, const QStringList &elementNames);
    /// find() for animation elements the tree of \a root does not hold, each
    /// with the element of that tree it stood in: references by id look
    /// among the elements of that tree. With \a text, the text whose element
    /// numbers the entries give, a target known by number is told from an
    /// animation element there, without a visit to the tree.
    static std::vector<Found> resolve(std::vector<Placed> placed, const QDomElement &root,
                                      const TextSplicer *text = nullptr);

    /// Takes every found animation element, with what it contains, out of
    /// the tree; character data on both sides of one becomes one node, as in
    /// a tree parsed from the text without it. The elements stay readable
    /// through \a found.
    static void remove(const std::vector<Found> &found);

    /// The id of a same-document reference "#id"; null for anything else.
    static QString localReference(const QString &reference);
    /// The reference an element makes: `href`, else `xlink:href`.
    static QString reference(const QDomElement &element);
    static QString reference(const Attributes &attributes);
    /// The value of \a name among \a attributes; null when absent.
    static QString value(const Attributes &attributes, QLatin1String name);
};

#endif // SVGSTAGE_SMILDETECTOR_H
