// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "drawutils.h"

#include "stylingobject.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace DrawUtils {

void paintFrame(QPainter *painter, const QRectF &rect, StylingObject *style, bool cosmetic)
{
    if (!painter || !painter->isActive())
        return;
    const QRectF frame = rect.normalized();
    if (frame.isEmpty() || !std::isfinite(frame.width()) || !std::isfinite(frame.height()))
        return;

    QColor color = style ? style->frameColor() : StylingObject::defaultFrameColor();
    if (!color.isValid())
        color = StylingObject::defaultFrameColor();
    const qreal width = style ? style->frameWidth() : StylingObject::defaultFrameWidth();
    const Qt::PenStyle penStyle =
        style ? style->framePenStyle() : StylingObject::defaultFramePenStyle();
    if (penStyle == Qt::NoPen)
        return;

    // A zero-width pen is a one-pixel hairline, so half a pixel keeps it inside.
    qreal inset = (width > 0 ? width : 1.0) / 2;
    if (cosmetic) {
        // Turn half the width in device pixels into the painter's units.
        const qreal scale = std::sqrt(std::abs(painter->combinedTransform().determinant()));
        if (scale > 0 && std::isfinite(scale))
            inset /= scale;
    }

    QPen pen(color, width, penStyle, Qt::SquareCap, Qt::MiterJoin);
    pen.setCosmetic(cosmetic);
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (2 * inset >= frame.width() || 2 * inset >= frame.height()) {
        // Too narrow for a hollow frame: the frame closes up into a bar
        // rather than spill over the rectangle's edges.
        painter->fillRect(frame, color);
    } else {
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame.adjusted(inset, inset, -inset, -inset));
    }
    painter->restore();
}

} // namespace DrawUtils
