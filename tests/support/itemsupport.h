// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ITEMSUPPORT_H
#define SVGSTAGE_ITEMSUPPORT_H

#include <QImage>
#include <QMetaType>
#include <QPointF>
#include <QSize>
#include <QStyle>

#include <memory>

class QGraphicsItem;
class QGraphicsSceneMouseEvent;

// Hover and selection rows in _data() tables carry the style state.
Q_DECLARE_METATYPE(QStyle::State)

/// Driving graphics items in tests the way a scene would.
namespace TestSupport {

/// \a item painted into a transparent image of \a size, its origin at
/// \a offset, with an option in \a state whose rectangle is the item's bounds.
/// The default size holds the 100 by 100 pictures of the item tests at one
/// picture unit per pixel.
QImage paintItem(QGraphicsItem &item, const QSize &size = QSize(100, 100),
                 QStyle::State state = QStyle::State_None, const QPointF &offset = QPointF());

/// The release of \a button that was pressed at \a press and is let go at
/// \a release, both in scene coordinates.
std::unique_ptr<QGraphicsSceneMouseEvent> mouseRelease(Qt::MouseButton button, const QPointF &press,
                                                       const QPointF &release);

/// \a Item with its release handler opened to the test.
template<typename Item>
class ReleasableItem : public Item
{
public:
    using Item::Item;
    using Item::mouseReleaseEvent;
};

} // namespace TestSupport

#endif // SVGSTAGE_ITEMSUPPORT_H
