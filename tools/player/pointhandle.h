// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_POINTHANDLE_H
#define SVGSTAGE_POINTHANDLE_H

#include <QGraphicsObject>

/// A round handle the user drags to move one adjustable point of a picture.
/// It is a child of the picture's item, so its position is in picture
/// coordinates, and it keeps its size on screen at any zoom. It does not move
/// itself: it asks for a position through dragged() and the owner places it
/// where the point ended up.
class PointHandle : public QGraphicsObject
{
    Q_OBJECT
public:
    enum { Type = UserType + 100 };

    /// The handle of point \a index, named \a name; limited to \a limits
    /// (picture coordinates, normalised here). A handle of a point without
    /// a name cannot be dragged.
    PointHandle(int index, const QString &name, const QRectF &limits, QGraphicsItem *parent);

    int index() const;
    QString name() const;
    /// The rectangle the handle is kept in, normalised.
    QRectF limits() const;
    bool isMovable() const;
    bool isDragging() const;
    /// The nearest position inside limits() to \a pos.
    QPointF clampedToLimits(const QPointF &pos) const;

    /// Places the handle at \a pos (picture coordinates) without emitting dragged().
    void place(const QPointF &pos);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    int type() const override;

Q_SIGNALS:
    void dragStarted(int index);
    /// The user dragged the handle to \a pos, already clamped to limits().
    void dragged(int index, const QPointF &pos);
    void dragFinished(int index);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QPointF pointerPosition(const QGraphicsSceneMouseEvent *event) const;
    void updateToolTip();

    int m_index;
    QString m_name;
    QRectF m_limits;
    bool m_dragging = false;
    bool m_hovered = false;
    // From the pointer to the handle's centre, so a grab off-centre does not jump.
    QPointF m_grabOffset;
};

#endif // SVGSTAGE_POINTHANDLE_H
