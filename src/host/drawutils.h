// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DRAWUTILS_H
#define SVGSTAGE_DRAWUTILS_H

#include "svgstagehost_export.h"

class QPainter;
class QRectF;
class StylingObject;

/// Decorations the items draw over their pictures.
namespace DrawUtils {

/// Draws a frame along the edges of \a rect (normalised first, as
/// QPainter::drawRect does), entirely inside it so an item's update of its
/// bounding rectangle removes it again. \a style gives colour, width and dash
/// pattern and is not owned; null draws StylingObject's defaults. With
/// \a cosmetic true the width is in device pixels, so the frame keeps its
/// thickness however far the view zooms; with false it is in \a painter's
/// current coordinates and scales with them. A rectangle narrower than two
/// frame widths is filled instead. The painter's state is restored. A null or
/// inactive painter or a rectangle without area draws nothing.
SVGSTAGEHOST_EXPORT void paintFrame(QPainter *painter, const QRectF &rect, StylingObject *style,
                                    bool cosmetic);

} // namespace DrawUtils

#endif // SVGSTAGE_DRAWUTILS_H
