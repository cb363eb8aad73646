// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATIONDETECTOR_H
#define SVGSTAGE_ANIMATIONDETECTOR_H

#include <QStringList>

#include <memory>
#include <vector>

class AnimatableAttribute;
class QDomDocument;
class QDomElement;
class SourceAttributes;

/// Registers the `animate` elements of a DOM as animation objects, choosing
/// the value kind from the values and reading the timing. Other animation
/// elements are left to QtSvg.
class AnimationDetector
{
public:
    /// Appends one object per `animate` element of \a dom that names an
    /// attribute, in document order, to \a animations and returns the largest
    /// end (begin plus duration, ms) among them, at least 0. With a \a source
    /// that lists the tree's elements, the elements are found in the text and
    /// their attributes read there where it can tell.
    static int detect(const QDomDocument &dom,
                      std::vector<std::shared_ptr<AnimatableAttribute>> &animations,
                      const SourceAttributes *source = nullptr);

    /// The values of an animation element: "values" split at every ";" (empty
    /// parts kept, nothing trimmed), or the "from" and "to" texts when
    /// "values" is empty. Without "from", the first entry of a "to" animation
    /// is the attribute's underlying value on the parent element (its own
    /// value, else the inherited or initial one), as SMIL animates from it.
    static QStringList valueList(const QDomElement &animation);
};

#endif // SVGSTAGE_ANIMATIONDETECTOR_H
