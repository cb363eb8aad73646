// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "pointhandle.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

// Screen pixels: the handle ignores the view's zoom.
constexpr qreal Radius = 7.0;
constexpr qreal HitRadius = 10.0;

} // namespace

PointHandle::PointHandle(int index, const QString &name, const QRectF &limits,
                         QGraphicsItem *parent)
    : QGraphicsObject(parent), m_index(index), m_name(name), m_limits(limits.normalized())
{
    setFlag(ItemIgnoresTransformations);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(isMovable() ? Qt::LeftButton : Qt::NoButton);
    setCursor(isMovable() ? Qt::OpenHandCursor : Qt::ForbiddenCursor);
    setZValue(1);
    updateToolTip();
}

int PointHandle::index() const
{
    return m_index;
}

QString PointHandle::name() const
{
    return m_name;
}

QRectF PointHandle::limits() const
{
    return m_limits;
}

bool PointHandle::isMovable() const
{
    return !m_name.isEmpty();
}

bool PointHandle::isDragging() const
{
    return m_dragging;
}

QPointF PointHandle::clampedToLimits(const QPointF &pos) const
{
    // Written so that a coordinate that is no number goes to the near edge
    // (qBound and std::clamp would let it through).
    auto clamp = [](qreal value, qreal low, qreal high) {
        return value >= low ? std::min(value, high) : low;
    };
    return QPointF(clamp(pos.x(), m_limits.left(), m_limits.right()),
                   clamp(pos.y(), m_limits.top(), m_limits.bottom()));
}

void PointHandle::place(const QPointF &pos)
{
    setPos(pos);
    updateToolTip();
}

QRectF PointHandle::boundingRect() const
{
    return QRectF(-HitRadius, -HitRadius, 2 * HitRadius, 2 * HitRadius);
}

QPainterPath PointHandle::shape() const
{
    QPainterPath path;
    path.addEllipse(boundingRect());
    return path;
}

void PointHandle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_dragging || m_hovered ? Radius + 1.5 : Radius;
    // A dark ring round a light disc stays visible on light and dark pictures.
    QColor fill = isMovable() ? QColor(0xff, 0xff, 0xff, 220) : QColor(0xbb, 0xbb, 0xbb, 200);
    if (m_dragging)
        fill = QColor(0xff, 0xd8, 0x4d, 235);
    else if (m_hovered && isMovable())
        fill = QColor(0xff, 0xf2, 0xc4, 235);
    painter->setPen(QPen(QColor(0x20, 0x20, 0x20), 2.0));
    painter->setBrush(fill);
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    painter->setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    painter->drawLine(QPointF(-3, 0), QPointF(3, 0));
    painter->drawLine(QPointF(0, -3), QPointF(0, 3));
}

int PointHandle::type() const
{
    return Type;
}

QPointF PointHandle::pointerPosition(const QGraphicsSceneMouseEvent *event) const
{
    // Through the scene: the handle ignores transformations, so its own
    // coordinates are screen pixels, not picture units.
    return parentItem() ? parentItem()->mapFromScene(event->scenePos()) : event->scenePos();
}

void PointHandle::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isMovable()) {
        event->ignore();
        return;
    }
    m_grabOffset = pos() - pointerPosition(event);
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    update();
    Q_EMIT dragStarted(m_index);
}

void PointHandle::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging)
        return;
    Q_EMIT dragged(m_index, clampedToLimits(pointerPosition(event) + m_grabOffset));
}

void PointHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    update();
    Q_EMIT dragFinished(m_index);
}

void PointHandle::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    update();
    QGraphicsObject::hoverEnterEvent(event);
}

void PointHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    update();
    QGraphicsObject::hoverLeaveEvent(event);
}

void PointHandle::updateToolTip()
{
    const QString position =
        QStringLiteral("(%1, %2)").arg(pos().x(), 0, 'f', 2).arg(pos().y(), 0, 'f', 2);
    setToolTip(isMovable() ? tr("Adjustable point \"%1\" at %2").arg(m_name, position)
                           : tr("Adjustable point %1 at %2 has no id and cannot be moved")
                                 .arg(m_index + 1)
                                 .arg(position));
}
