// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"
#include "iteminteraction.h"
#include "itemsupport.h"
#include "stylingobject.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(ItemInteraction::ScaleOrder)

using TestSupport::paintedPixels;

class tst_ItemInteraction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paintsFrameOnlyWhenHovered_data();
    void paintsFrameOnlyWhenHovered();
    void recognisesMoveRelease_data();
    void recognisesMoveRelease();
    void resizesTransform_data();
    void resizesTransform();
    void secondResizeMultiplies();
    void refusesDegenerateResize_data();
    void refusesDegenerateResize();
};

void tst_ItemInteraction::paintsFrameOnlyWhenHovered_data()
{
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<bool>("framed");
    QTest::newRow("hovered") << QStyle::State(QStyle::State_MouseOver) << true;
    QTest::newRow("hovered and enabled")
        << QStyle::State(QStyle::State_MouseOver | QStyle::State_Enabled) << true;
    QTest::newRow("not hovered") << QStyle::State(QStyle::State_Enabled) << false;
    QTest::newRow("hovered but selected")
        << QStyle::State(QStyle::State_MouseOver | QStyle::State_Selected) << false;
}

void tst_ItemInteraction::paintsFrameOnlyWhenHovered()
{
    QFETCH(QStyle::State, state);
    QFETCH(bool, framed);
    StylingObject style;
    style.setFrameColor(Qt::green);

    QImage image = TestSupport::transparentImage(QSize(50, 50));
    QStyleOptionGraphicsItem option;
    option.state = state;
    QPainter painter(&image);
    ItemInteraction::paintHoverFrame(&painter, &option, QRectF(10, 10, 20, 20), &style);
    ItemInteraction::paintHoverFrame(&painter, nullptr, QRectF(0, 0, 50, 50), &style);
    painter.end();

    QCOMPARE(paintedPixels(image) > 0, framed);
    if (framed) {
        QCOMPARE(image.pixel(10, 10), QColor(Qt::green).rgb());
        QCOMPARE(image.pixel(29, 29), QColor(Qt::green).rgb());
        QCOMPARE(qAlpha(image.pixel(20, 20)), 0);
        QCOMPARE(qAlpha(image.pixel(9, 9)), 0);
    }
}

void tst_ItemInteraction::recognisesMoveRelease_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("moved");

    const int left = Qt::LeftButton;
    QTest::newRow("dragged") << QPointF(10, 10) << QPointF(11, 10) << left << true << true;
    QTest::newRow("clicked") << QPointF(10, 10) << QPointF(10, 10) << left << true << false;
    // Equal under QPointF's fuzzy comparison: relative beside non-zero values,
    // within 1e-12 beside zero.
    QTest::newRow("rounding error away")
        << QPointF(100, 100) << QPointF(100 + 1e-11, 100) << left << true << false;
    QTest::newRow("tiny step from zero")
        << QPointF(0, 0) << QPointF(0, 1e-13) << left << true << false;
    QTest::newRow("small step from zero")
        << QPointF(0, 0) << QPointF(0, 1e-11) << left << true << true;
    QTest::newRow("right button") << QPointF(10, 10) << QPointF(50, 10) << int(Qt::RightButton)
                                  << true << false;
    QTest::newRow("not movable") << QPointF(10, 10) << QPointF(50, 10) << left << false << false;
}

void tst_ItemInteraction::recognisesMoveRelease()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(int, button);
    QFETCH(bool, movable);
    QFETCH(bool, moved);

    QGraphicsRectItem item(0, 0, 10, 10);
    item.setFlag(QGraphicsItem::ItemIsMovable, movable);
    const auto event = TestSupport::mouseRelease(Qt::MouseButton(button), press, release);
    QCOMPARE(ItemInteraction::isMoveRelease(event.get(), &item), moved);
    QVERIFY(!ItemInteraction::isMoveRelease(nullptr, &item));
    QVERIFY(!ItemInteraction::isMoveRelease(event.get(), nullptr));
}

void tst_ItemInteraction::resizesTransform_data()
{
    QTest::addColumn<QTransform>("current");
    QTest::addColumn<ItemInteraction::ScaleOrder>("order");
    QTest::addColumn<QTransform>("expected");
    const QTransform moved = QTransform::fromTranslate(10, 20);
    QTest::newRow("after, identity") << QTransform() << ItemInteraction::ScaleOrder::AfterTransform
                                     << QTransform(2, 0, 0, 3, 0, 0);
    // Scaling after the transform scales its translation too.
    QTest::newRow("after, translated")
        << moved << ItemInteraction::ScaleOrder::AfterTransform << QTransform(2, 0, 0, 3, 20, 60);
    // Scaling before it leaves the translation alone.
    QTest::newRow("before, translated")
        << moved << ItemInteraction::ScaleOrder::BeforeTransform << QTransform(2, 0, 0, 3, 10, 20);
}

void tst_ItemInteraction::resizesTransform()
{
    QFETCH(QTransform, current);
    QFETCH(ItemInteraction::ScaleOrder, order);
    QFETCH(QTransform, expected);
    // 100 by 50 shown at 200 by 150: scales 2 and 3.
    const std::optional<QTransform> resized =
        ItemInteraction::resizedTransform(current, QRectF(5, 5, 100, 50), QSizeF(200, 150), order);
    QVERIFY(resized);
    QCOMPARE(*resized, expected);
}

void tst_ItemInteraction::secondResizeMultiplies()
{
    // A bounding rectangle of 100 by 50 resized to 200 by 100 twice.
    const QRectF bounds(0, 0, 100, 50);
    for (const auto order : {ItemInteraction::ScaleOrder::AfterTransform,
                             ItemInteraction::ScaleOrder::BeforeTransform}) {
        std::optional<QTransform> transform =
            ItemInteraction::resizedTransform(QTransform(), bounds, QSizeF(200, 100), order);
        QVERIFY(transform);
        transform = ItemInteraction::resizedTransform(*transform, bounds, QSizeF(200, 100), order);
        QVERIFY(transform);
        QCOMPARE(*transform, QTransform::fromScale(4, 4));
    }
}

void tst_ItemInteraction::refusesDegenerateResize_data()
{
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<QSizeF>("size");
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    QTest::newRow("invalid bounds") << QRectF(0, 0, -1, -1) << QSizeF(200, 100);
    QTest::newRow("empty bounds") << QRectF() << QSizeF(200, 100);
    QTest::newRow("flat bounds") << QRectF(0, 0, 100, 0) << QSizeF(200, 100);
    QTest::newRow("nan bounds") << QRectF(0, 0, nan, 10) << QSizeF(200, 100);
    QTest::newRow("zero size") << QRectF(0, 0, 100, 50) << QSizeF(0, 0);
    QTest::newRow("negative size") << QRectF(0, 0, 100, 50) << QSizeF(-200, 100);
    QTest::newRow("infinite size") << QRectF(0, 0, 100, 50) << QSizeF(infinity, 100);
    QTest::newRow("overflowing ratio") << QRectF(0, 0, 1e-300, 1) << QSizeF(1e300, 1);
}

void tst_ItemInteraction::refusesDegenerateResize()
{
    QFETCH(QRectF, bounds);
    QFETCH(QSizeF, size);
    QVERIFY(!ItemInteraction::resizedTransform(QTransform(), bounds, size,
                                               ItemInteraction::ScaleOrder::AfterTransform));
    QVERIFY(!ItemInteraction::resizedTransform(QTransform(), bounds, size,
                                               ItemInteraction::ScaleOrder::BeforeTransform));
}

QTEST_MAIN(tst_ItemInteraction)
#include "tst_iteminteraction.moc"
