// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "iteminteraction.h"

#include "drawutils.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

bool isPositiveFinite(qreal value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

void ItemInteraction::paintHoverFrame(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                      const QRectF &bounds, StylingObject *style)
{
    if (!painter || !option)
        return;
    // A selected item shows the view's selection instead of the hover frame.
    if ((option->state & QStyle::State_MouseOver) && !(option->state & QStyle::State_Selected))
        DrawUtils::paintFrame(painter, bounds, style, true);
}

bool ItemInteraction::isMoveRelease(const QGraphicsSceneMouseEvent *event,
                                    const QGraphicsItem *item)
{
    if (!event || !item)
        return false;
    if (event->button() != Qt::LeftButton || !(item->flags() & QGraphicsItem::ItemIsMovable))
        return false;
    // QPointF's comparison is fuzzy: a release a rounding error away from the
    // press is a click, not a move.
    return event->buttonDownScenePos(Qt::LeftButton) != event->scenePos();
}

std::optional<QTransform> ItemInteraction::resizedTransform(const QTransform &current,
                                                            const QRectF &bounds,
                                                            const QSizeF &size, ScaleOrder order)
{
    if (!isPositiveFinite(bounds.width()) || !isPositiveFinite(bounds.height())
        || !isPositiveFinite(size.width()) || !isPositiveFinite(size.height()))
        return std::nullopt;
    const qreal scaleX = size.width() / bounds.width();
    const qreal scaleY = size.height() / bounds.height();
    // Extreme ratios overflow or underflow.
    if (!isPositiveFinite(scaleX) || !isPositiveFinite(scaleY))
        return std::nullopt;
    const QTransform scale = QTransform::fromScale(scaleX, scaleY);
    return order == ScaleOrder::AfterTransform ? current * scale : scale * current;
}
