// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DRAWCONTEXTSVG_H
#define SVGSTAGE_DRAWCONTEXTSVG_H

#include "drawcontext.h"

/// A DrawContext that also carries the time to draw a picture at, in
/// milliseconds of the picture's own animation.
class SVGSTAGEHOST_EXPORT DrawContextSVG : public DrawContext
{
public:
    DrawContextSVG(QPainter *painter, const QRectF &rect, const QTransform &transform, int time);

    int time() const;

    std::unique_ptr<DrawContext> cloneWithPainter(QPainter *painter) const override;

private:
    int m_time;
};

#endif // SVGSTAGE_DRAWCONTEXTSVG_H
