// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "itemsupport.h"

#include "imagesupport.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace TestSupport {

QImage paintItem(QGraphicsItem &item, const QSize &size, QStyle::State state, const QPointF &offset)
{
    QImage image = transparentImage(size);
    QStyleOptionGraphicsItem option;
    option.state = state;
    option.rect = item.boundingRect().toAlignedRect();
    QPainter painter(&image);
    if (!offset.isNull())
        painter.translate(offset);
    item.paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

std::unique_ptr<QGraphicsSceneMouseEvent> mouseRelease(Qt::MouseButton button, const QPointF &press,
                                                       const QPointF &release)
{
    auto event = std::make_unique<QGraphicsSceneMouseEvent>(QEvent::GraphicsSceneMouseRelease);
    event->setButton(button);
    event->setButtonDownScenePos(button, press);
    event->setScenePos(release);
    return event;
}

} // namespace TestSupport
