// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"
#include "itemsupport.h"
#include "stylingobject.h"
#include "svgitem.h"
#include "svgrenderer.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::paintedPixels;
using ReleasableItem = TestSupport::ReleasableItem<SvgItem>;

namespace {

const QString PICTURE =
    QStringLiteral(R"(<svg viewBox="0 0 100 50"><rect width="100" height="50"/></svg>)");

// Counts who listens to repaintNeeded(); QObject::receivers() is protected.
class ObservedRenderer : public SvgRenderer
{
public:
    ObservedRenderer() : SvgRenderer(PICTURE) { }
    int repaintListeners() const { return receivers(SIGNAL(repaintNeeded())); }
};

// The item painted with \a state at an offset of (20, 20) into a transparent image.
QImage paintItem(SvgItem &item, QStyle::State state)
{
    return TestSupport::paintItem(item, QSize(50, 50), state, QPointF(20, 20));
}

} // namespace

class tst_SvgItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getSetCheck();
    void metaObjectInterface();
    void ownRendererDiesWithItem();
    void deletedRendererReadsNull();
    void replacingRendererDisconnectsOldOne();
    void cacheTypeWithoutDrawer();
    void hoverFrame_data();
    void hoverFrame();
    void setSizeWithoutBoundsChangesNothing();
    void itemMoved_data();
    void itemMoved();
};

void tst_SvgItem::getSetCheck()
{
    SvgItem item(PICTURE);
    QVERIFY(item.svgRenderer());
    QCOMPARE(item.type(), 65536);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, -1, -1));
    QVERIFY(item.acceptHoverEvents());
    QVERIFY(!item.parentItem());

    QVERIFY(!item.highlighted());
    item.setHighlight(true);
    QVERIFY(item.highlighted());
    item.setHighlight(false);
    QVERIFY(!item.highlighted());

    QVERIFY(!item.stylingObject());
    auto *style = new StylingObject;
    item.setStylingObject(style);
    QCOMPARE(item.stylingObject(), style);
    delete style;
    QVERIFY(!item.stylingObject());

    QCOMPARE(item.cacheType(), CacheType::ItemCache);
    item.setCacheType(CacheType::NoCache);
    QCOMPARE(item.cacheType(), CacheType::NoCache);
    QVERIFY(item.setProperty("cacheType", QVariant::fromValue(CacheType::ItemCache)));
    QCOMPARE(item.property("cacheType").value<CacheType>(), CacheType::ItemCache);

    SvgItem fromRenderer(static_cast<SvgRenderer *>(nullptr));
    QVERIFY(fromRenderer.acceptHoverEvents());
    QVERIFY(!fromRenderer.svgRenderer());
    QCOMPARE(fromRenderer.boundingRect(), QRectF(0, 0, -1, -1));
}

void tst_SvgItem::metaObjectInterface()
{
    const QMetaObject &meta = SvgItem::staticMetaObject;
    QVERIFY(meta.indexOfSignal("geometryChanged()") >= 0);
    QVERIFY(meta.indexOfSignal("itemMoved()") >= 0);
    QVERIFY(meta.indexOfSlot("setSize(QSizeF)") >= 0);
    QVERIFY(meta.indexOfSlot("setHighlight(bool)") >= 0);
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 4);
    const QMetaProperty cacheType = meta.property(meta.indexOfProperty("cacheType"));
    QVERIFY(cacheType.isValid());
    QCOMPARE(cacheType.typeName(), "CacheType");
    QVERIFY(!cacheType.hasNotifySignal());
}

void tst_SvgItem::ownRendererDiesWithItem()
{
    auto *item = new SvgItem(PICTURE);
    QPointer<SvgRenderer> renderer = item->svgRenderer();
    QCOMPARE(renderer->parent(), item);
    delete item;
    QVERIFY(renderer.isNull());
}

void tst_SvgItem::deletedRendererReadsNull()
{
    auto *renderer = new SvgRenderer(PICTURE);
    SvgItem item(renderer);
    QCOMPARE(item.svgRenderer(), renderer);
    QVERIFY(!renderer->parent());
    delete renderer;
    QVERIFY(!item.svgRenderer());
    QCOMPARE(item.boundingRect(), QRectF(0, 0, -1, -1));
    // The drawer outlives the renderer and draws nothing.
    QCOMPARE(paintedPixels(paintItem(item, QStyle::State_None)), 0);
}

void tst_SvgItem::replacingRendererDisconnectsOldOne()
{
    ObservedRenderer first;
    ObservedRenderer second;
    SvgItem item(&first);
    QCOMPARE(first.repaintListeners(), 1);

    item.setSvgRenderer(&second);
    QCOMPARE(item.svgRenderer(), &second);
    QCOMPARE(first.repaintListeners(), 0);
    QCOMPARE(second.repaintListeners(), 1);
    // Setting the same renderer again does not connect it twice.
    item.setSvgRenderer(&second);
    QCOMPARE(second.repaintListeners(), 1);
    Q_EMIT second.repaintNeeded();

    item.setSvgRenderer(nullptr);
    QVERIFY(!item.svgRenderer());
    QCOMPARE(second.repaintListeners(), 0);
}

void tst_SvgItem::cacheTypeWithoutDrawer()
{
    // No renderer, so no drawer yet: the policy is kept for the drawer to come.
    SvgItem item(static_cast<SvgRenderer *>(nullptr));
    QCOMPARE(item.cacheType(), CacheType::ItemCache);
    item.setCacheType(CacheType::NoCache);
    QCOMPARE(item.cacheType(), CacheType::NoCache);

    SvgRenderer renderer(PICTURE);
    item.setSvgRenderer(&renderer);
    QCOMPARE(item.cacheType(), CacheType::NoCache);
    // A renderer set later makes a new drawer with the same policy.
    SvgRenderer other(PICTURE);
    item.setSvgRenderer(&other);
    QCOMPARE(item.cacheType(), CacheType::NoCache);
    item.setCacheType(CacheType::ItemCache);
    item.setSvgRenderer(nullptr);
    QCOMPARE(item.cacheType(), CacheType::ItemCache);
}

void tst_SvgItem::hoverFrame_data()
{
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<bool>("withStyle");
    QTest::addColumn<bool>("framed");
    const QStyle::State hovered = QStyle::State_MouseOver | QStyle::State_Enabled;
    QTest::newRow("hovered") << hovered << false << true;
    QTest::newRow("hovered, styled") << hovered << true << true;
    QTest::newRow("not hovered") << QStyle::State(QStyle::State_Enabled) << false << false;
    QTest::newRow("hovered and selected") << (hovered | QStyle::State_Selected) << false << false;
}

void tst_SvgItem::hoverFrame()
{
    QFETCH(QStyle::State, state);
    QFETCH(bool, withStyle);
    QFETCH(bool, framed);

    SvgItem item(PICTURE);
    StylingObject style;
    style.setFrameColor(Qt::green);
    if (withStyle)
        item.setStylingObject(&style);
    const QImage image = paintItem(item, state);

    if (!framed) {
        QCOMPARE(paintedPixels(image), 0);
        return;
    }
    // The bounding rectangle (0, 0, -1, -1) covers the one pixel up and left
    // of the item's origin, and the frame fills exactly that.
    const QColor color = withStyle ? QColor(Qt::green) : StylingObject::defaultFrameColor();
    QCOMPARE(image.pixel(19, 19), color.rgb());
    QCOMPARE(paintedPixels(image), 1);
}

void tst_SvgItem::setSizeWithoutBoundsChangesNothing()
{
    SvgItem item(PICTURE);
    item.setTransform(QTransform::fromTranslate(5, 7));
    QSignalSpy spy(&item, &SvgItem::geometryChanged);
    // Dividing by the (0, 0, -1, -1) rectangle would mirror the item and
    // scale it by -200.
    item.setSize(QSizeF(200, 100));
    QCOMPARE(item.transform(), QTransform::fromTranslate(5, 7));
    QCOMPARE(spy.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(&item, "setSize", Q_ARG(QSizeF, QSizeF(10, 10))));
    QCOMPARE(item.transform(), QTransform::fromTranslate(5, 7));
    QCOMPARE(spy.count(), 0);
}

void tst_SvgItem::itemMoved_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("emitted");
    QTest::newRow("dragged") << QPointF(10, 10) << QPointF(14, 10) << true << 1;
    QTest::newRow("clicked") << QPointF(10, 10) << QPointF(10, 10) << true << 0;
    QTest::newRow("fuzzy-equal") << QPointF(10, 10) << QPointF(10 + 1e-12, 10) << true << 0;
    QTest::newRow("not movable") << QPointF(10, 10) << QPointF(14, 10) << false << 0;
}

void tst_SvgItem::itemMoved()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(bool, movable);
    QFETCH(int, emitted);

    // The empty bounding rectangle cannot be hit, so a scene never delivers
    // a press to the item; the release handler is called directly.
    QGraphicsScene scene;
    auto *item = new ReleasableItem(PICTURE);
    scene.addItem(item);
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    QSignalSpy spy(item, &SvgItem::itemMoved);

    item->mouseReleaseEvent(TestSupport::mouseRelease(Qt::LeftButton, press, release).get());
    QCOMPARE(spy.count(), emitted);

    // Other buttons never count as a drag.
    const auto right = TestSupport::mouseRelease(Qt::RightButton, press, release + QPointF(30, 30));
    right->setButtonDownScenePos(Qt::LeftButton, press);
    item->mouseReleaseEvent(right.get());
    QCOMPARE(spy.count(), emitted);
}

QTEST_MAIN(tst_SvgItem)
#include "tst_svgitem.moc"
