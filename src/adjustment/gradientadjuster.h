// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_GRADIENTADJUSTER_H
#define SVGSTAGE_GRADIENTADJUSTER_H

#include "writtenattributes.h"

#include <map>
#include <memory>
#include <vector>

class AdjustableAttribute;
class QColor;
class QDomDocument;
class QDomNode;
class SourceAttributes;

/// Recolours the stops of linear gradients so that a gradient follows a chosen
/// colour while keeping the colour steps between its stops.
class GradientAdjuster
{
public:
    /// Per stop, its "stop-color" attribute and the red, green and blue steps
    /// (-255 to 255) from the previous stop of its gradient.
    using Registry = std::map<std::shared_ptr<AdjustableAttribute>, std::vector<int>>;

    /// The "stop-color" attributes of the stops of every "linearGradient" in
    /// \a dom, each tagged with its gradient's "id". Gradients whose id holds
    /// "retain" in any letter case are left out. A stop colour that is no
    /// colour in any syntax counts as black, and the stop after it starts afresh with no step.
    /// The gradients are found in the text with a \a source that lists the
    /// tree's elements.
    static Registry detect(const QDomDocument &dom, const SourceAttributes *source = nullptr);

    /// Writes into every stop of \a registry the chosen \a color plus the
    /// stop's steps, each channel clamped to 0..255, as "#rrggbb". The DOM
    /// below \a root is changed; the document text is not. The stops written
    /// are appended to \a written when it is not null.
    static void apply(const Registry &registry, const QDomNode &root, const QColor &color,
                      WrittenAttributes *written = nullptr);
};

#endif // SVGSTAGE_GRADIENTADJUSTER_H
