// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"
#include "itemsupport.h"
#include "stylingobject.h"
#include "tinysvgitem.h"
#include "tinysvgitemtestaccess.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <limits>

using TestSupport::paintedPixels;
using TestSupport::paintItem;
using TestSupport::transparentImage;
using ReleasableItem = TestSupport::ReleasableItem<TinySvgItem>;

namespace {

// Animation total 3000 ms, of which the last 1000 ms are the conclusion. The
// red square moves from x 0 to x 90 during the first two seconds (QtSvg plays
// animateTransform itself, so no animate playback is involved).
const QString TIMED = QStringLiteral(R"(<svg viewBox="0 0 100 100">
 <rect id="mover" width="10" height="10" fill="#ff0000">
  <animateTransform attributeName="transform" type="translate" from="0 0" to="90 0" dur="2s" fill="freeze"/>
 </rect>
 <rect id="closer" y="90" width="10" height="10" fill="#0000ff">
  <animateColor id="CONCLUSION" attributeName="fill" from="#0000ff" to="#00ff00" begin="2s" dur="1s" fill="freeze"/>
 </rect>
</svg>)");

const QString STILL = QStringLiteral(
    R"(<svg viewBox="0 0 100 100"><rect id="r" width="100" height="100" fill="#ff0000"/></svg>)");

const QString CLIPPED = QStringLiteral(R"(<svg viewBox="0 0 100 100">
 <defs><clipPath id="hole"><rect x="40" y="40" width="20" height="20"/></clipPath></defs>
 <rect width="100" height="100" fill="#ff0000"/>
</svg>)");

// The document times the item draws at while painted at each item time.
QVector<int> drawsAt(TinySvgItem &item, const QVector<int> &itemTimes)
{
    QVector<int> times;
    TinySvgItemTestAccess::recordDraws(item, &times);
    for (const int itemTime : itemTimes) {
        item.setCurrentTime(itemTime);
        paintItem(item);
    }
    return times;
}

// QVariant cannot compare the host's enumeration by itself.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.userType() == qMetaTypeId<CacheType>() || b.userType() == qMetaTypeId<CacheType>())
        return qvariant_cast<CacheType>(a) == qvariant_cast<CacheType>(b);
    if (a.userType() == qMetaTypeId<TimingModel>() || b.userType() == qMetaTypeId<TimingModel>())
        return qvariant_cast<TimingModel>(a) == qvariant_cast<TimingModel>(b);
    return a == b;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 50 && qBlue(pixel) < 50 && qAlpha(pixel) > 200;
}

} // namespace

class tst_TinySvgItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getSetCheck();
    void metaObjectInterface();
    void propertyChangeSignals_data();
    void propertyChangeSignals();
    void resetSignalsOnlyChangedStyle();
    void timeMapping_data();
    void timeMapping();
    void pictureWithoutAnimation_data();
    void pictureWithoutAnimation();
    void repaintAtTheSameTimeIsCached_data();
    void repaintAtTheSameTimeIsCached();
    void heldFrameAfterSeek();
    void speedWithoutTimeline_data();
    void speedWithoutTimeline();
    void clipPathCutsHole();
    void offscreenImageReusedForFractionalBounds();
    void zoomedClipStaysSharp();
    void absurdBoundsDrawNothing();
    void resetToPictureWithoutClipping();
    void resetUpdatesScene();
    void rootStyle_data();
    void rootStyle();
    void rootStyleAfterLongPrologue_data();
    void rootStyleAfterLongPrologue();
    void cacheTypeSurvivesReset();
    void setSize();
    void setSizeWithoutBoundsChangesNothing();
    void hoverFrame_data();
    void hoverFrame();
    void itemMoved_data();
    void itemMoved();
    void paintsInScene();
    void status_data();
    void status();
    void statusFollowsReset();
};

void tst_TinySvgItem::getSetCheck()
{
    TinySvgItem item(TIMED);
    QCOMPARE(item.type(), 65537);
    QCOMPARE(int(TinySvgItem::Type), 65537);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 100, 100));
    QVERIFY(item.acceptHoverEvents());
    QVERIFY(!item.parentItem());
    // The drawer is the item's only cache.
    QCOMPARE(item.cacheMode(), QGraphicsItem::NoCache);
    QCOMPARE(item.documentDuration(), 3000);
    QCOMPARE(item.documentFullViewTime(), 2000);

    QCOMPARE(item.currentTime(), 0);
    item.setCurrentTime(1234);
    QCOMPARE(item.currentTime(), 1234);
    QVERIFY(item.setProperty("currentTime", 99));
    QCOMPARE(item.property("currentTime").toInt(), 99);

    QCOMPARE(item.duration(), 0);
    item.setDuration(5000);
    QCOMPARE(item.duration(), 5000);
    QCOMPARE(item.animationSpeed(), 1.0);
    item.setAnimationSpeed(2.5);
    QCOMPARE(item.animationSpeed(), 2.5);

    QVERIFY(!item.highlighted());
    item.setHighlight(true);
    QVERIFY(item.highlighted());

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

    QCOMPARE(TinySvgItem::FILL, QStringLiteral("fill"));
    QCOMPARE(TinySvgItem::FILL_OPACITY, QStringLiteral("fill-opacity"));
    QCOMPARE(TinySvgItem::STROKE, QStringLiteral("stroke"));
    QCOMPARE(TinySvgItem::STROKE_OPACITY, QStringLiteral("stroke-opacity"));
    QCOMPARE(TinySvgItem::STROKE_WIDTH, QStringLiteral("stroke-width"));

    // Text QtSvg cannot draw leaves an empty item that paints nothing.
    TinySvgItem broken(QStringLiteral("not a picture"));
    QVERIFY(broken.boundingRect().isEmpty());
    QCOMPARE(paintedPixels(paintItem(broken)), 0);
}

void tst_TinySvgItem::metaObjectInterface()
{
    const QMetaObject &meta = TinySvgItem::staticMetaObject;
    QCOMPARE(meta.superClass(), &QGraphicsSvgItem::staticMetaObject);
    // The item's first three signals and its slots keep their order; the
    // change signals of the properties follow the signals.
    const char *const signalNames[] = {"geometryChanged()",
                                       "documentChanged()",
                                       "itemMoved()",
                                       "currentTimeChanged(int)",
                                       "cacheTypeChanged(CacheType)",
                                       "fillColorChanged(QColor)",
                                       "fillOpacityChanged(int)",
                                       "outlineColorChanged(QColor)",
                                       "outlineOpacityChanged(int)",
                                       "outlineWidthChanged(int)",
                                       "durationChanged(int)",
                                       "animationSpeedChanged(double)",
                                       "highlightedChanged(bool)",
                                       "timingModelChanged(TimingModel)"};
    const char *const slotNames[] = {"setSize(QSizeF)", "setCurrentTime(int)",
                                     "setHighlight(bool)"};
    const int signalCount = int(std::size(signalNames));
    QCOMPARE(meta.methodCount() - meta.methodOffset(), signalCount + int(std::size(slotNames)));
    for (int i = 0; i < signalCount; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), QByteArray(signalNames[i]));
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
    }
    for (int i = 0; i < int(std::size(slotNames)); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + signalCount + i);
        QCOMPARE(method.methodSignature(), QByteArray(slotNames[i]));
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
    }

    const std::pair<const char *, const char *> properties[] = {
        {"currentTime", "int"},         {"cacheType", "CacheType"},
        {"fillColor", "QColor"},        {"fillOpacity", "int"},
        {"outlineColor", "QColor"},     {"outlineOpacity", "int"},
        {"outlineWidth", "int"},        {"duration", "int"},
        {"animationSpeed", "double"},   {"highlighted", "bool"},
        {"timingModel", "TimingModel"},
    };
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(std::size(properties)));
    for (const auto &[name, type] : properties) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        QVERIFY2(property.isValid(), name);
        QCOMPARE(property.typeName(), type);
        QVERIFY(property.isWritable());
        QCOMPARE(property.notifySignal().name(), QByteArray(name) + "Changed");
    }
}

void tst_TinySvgItem::propertyChangeSignals_data()
{
    QTest::addColumn<QByteArray>("property");
    // Written first; then the value the item holds after it (clamped, made
    // opaque), written again together with another form of it; then a
    // second value.
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("held");
    QTest::addColumn<QVariant>("same");
    QTest::addColumn<QVariant>("second");

    const auto row = [](const char *property, const QVariant &first, const QVariant &held,
                        const QVariant &same, const QVariant &second) {
        QTest::newRow(property) << QByteArray(property) << first << held << same << second;
    };
    row("currentTime", 500, 500, 500, -20);
    row("cacheType", QVariant::fromValue(CacheType::NoCache),
        QVariant::fromValue(CacheType::NoCache), QVariant::fromValue(CacheType::NoCache),
        QVariant::fromValue(CacheType::ItemCache));
    row("fillColor", QColor(255, 0, 0, 128), QColor(255, 0, 0), QColor(255, 0, 0, 3),
        QColor(0, 0, 255));
    row("fillOpacity", 300, 255, 256, 10);
    row("outlineColor", QColor(0, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0, 9),
        QColor(Qt::white));
    row("outlineOpacity", -5, 0, -100, 200);
    // Set to 0 from unset is a change, though outlineWidth() read 0 before.
    row("outlineWidth", 0, 0, 0, 7);
    row("duration", 4000, 4000, 4000, 0);
    row("animationSpeed", 2.5, 2.5, 2.5, 0.5);
    row("highlighted", true, true, true, false);
    row("timingModel", QVariant::fromValue(TimingModel::Smil),
        QVariant::fromValue(TimingModel::Smil), QVariant::fromValue(TimingModel::Smil),
        QVariant::fromValue(TimingModel::Compatible));
}

void tst_TinySvgItem::propertyChangeSignals()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, first);
    QFETCH(QVariant, held);
    QFETCH(QVariant, same);
    QFETCH(QVariant, second);
    TinySvgItem item(STILL);
    const QMetaProperty meta =
        item.metaObject()->property(item.metaObject()->indexOfProperty(property.constData()));
    QSignalSpy spy(&item, meta.notifySignal());
    QVERIFY(spy.isValid());

    QVERIFY(meta.write(&item, first));
    QCOMPARE(spy.count(), 1);
    QVERIFY(sameValue(meta.read(&item), held));
    QVERIFY(sameValue(spy.at(0).value(0), held));

    QVERIFY(meta.write(&item, held));
    QVERIFY(meta.write(&item, same));
    QCOMPARE(spy.count(), 1);

    QVERIFY(meta.write(&item, second));
    QCOMPARE(spy.count(), 2);
    QVERIFY(sameValue(meta.read(&item), second));
}

void tst_TinySvgItem::resetSignalsOnlyChangedStyle()
{
    TinySvgItem item(STILL);
    item.setFillColor(Qt::red);
    item.setOutlineWidth(2);
    QSignalSpy fill(&item, &TinySvgItem::fillColorChanged);
    QSignalSpy width(&item, &TinySvgItem::outlineWidthChanged);

    // The same style on the new root changes nothing; another one is a change.
    item.resetSvgContent(QStringLiteral(R"(<svg viewBox="0 0 10 10" fill="#ff0000"/>)"));
    QCOMPARE(fill.count(), 0);
    item.resetSvgContent(QStringLiteral(R"(<svg viewBox="0 0 10 10" fill="#0000ff"/>)"));
    QCOMPARE(fill.count(), 1);
    QCOMPARE(fill.at(0).value(0).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(width.count(), 0);
}

void tst_TinySvgItem::timeMapping_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("itemTime");
    QTest::addColumn<int>("documentTime");
    // Speed 1: fully built at 2000, held until 9000, conclusion to 10000.
    QTest::newRow("building") << 1.0 << 10000 << 500 << 500;
    QTest::newRow("start") << 1.0 << 10000 << 0 << 0;
    QTest::newRow("hold begins") << 1.0 << 10000 << 2000 << 2000;
    QTest::newRow("held") << 1.0 << 10000 << 2500 << 2000;
    QTest::newRow("hold ends") << 1.0 << 10000 << 9000 << 2000;
    QTest::newRow("concluding") << 1.0 << 10000 << 9500 << 2500;
    QTest::newRow("concluded") << 1.0 << 10000 << 10000 << 3000;
    // A duration shorter than the animation still holds for a second.
    QTest::newRow("short, held") << 1.0 << 2500 << 2500 << 2000;
    QTest::newRow("short, hold ends") << 1.0 << 2500 << 3000 << 2000;
    QTest::newRow("short, concluding") << 1.0 << 2500 << 3500 << 2500;
    QTest::newRow("no duration") << 1.0 << 0 << 3000 << 2000;
    // Speed 2: conclusion 500, fully built at item time 1000, held to 9500.
    QTest::newRow("fast, building") << 2.0 << 10000 << 400 << 800;
    QTest::newRow("fast, held") << 2.0 << 10000 << 5000 << 2000;
    QTest::newRow("fast, hold ends") << 2.0 << 10000 << 9500 << 2000;
    QTest::newRow("fast, concluding") << 2.0 << 10000 << 9750 << 2500;
    // Half speed: the times stretch; 2000 ms of document is 4000 of item.
    QTest::newRow("slow, building") << 0.5 << 10000 << 3000 << 1500;
    QTest::newRow("slow, held") << 0.5 << 10000 << 5000 << 2000;
    QTest::newRow("slow, concluding") << 0.5 << 10000 << 9000 << 2500;
    // Extreme times saturate instead of overflowing.
    const int latest = std::numeric_limits<int>::max();
    QTest::newRow("latest time") << 1.0 << 10000 << latest << latest - 7000;
    QTest::newRow("latest time, fast") << 2.0 << 10000 << latest << latest;
    QTest::newRow("earliest duration") << 1.0 << std::numeric_limits<int>::min() << 2500 << 2000;
}

void tst_TinySvgItem::timeMapping()
{
    QFETCH(double, speed);
    QFETCH(int, duration);
    QFETCH(int, itemTime);
    QFETCH(int, documentTime);

    TinySvgItem item(TIMED);
    item.setAnimationSpeed(speed);
    item.setDuration(duration);
    QCOMPARE(drawsAt(item, {itemTime}), QVector<int>({documentTime}));
}

void tst_TinySvgItem::pictureWithoutAnimation_data()
{
    QTest::addColumn<int>("duration");
    QTest::newRow("no duration") << 0;
    QTest::newRow("short") << 600;
    QTest::newRow("long") << 5000;
}

void tst_TinySvgItem::pictureWithoutAnimation()
{
    QFETCH(int, duration);
    TinySvgItem item(STILL);
    QCOMPARE(item.documentDuration(), 0);
    item.setDuration(duration);
    QVector<int> itemTimes;
    for (int time = 0; time <= qMax(duration, 1000); time += 200)
        itemTimes.append(time);
    itemTimes.append(qMax(duration, 1000));
    // The whole span is the hold phase: drawn once at document time 0, then
    // served from the cache.
    QCOMPARE(drawsAt(item, itemTimes), QVector<int>({0}));
}

void tst_TinySvgItem::repaintAtTheSameTimeIsCached_data()
{
    QTest::addColumn<int>("itemTime");
    QTest::addColumn<QVector<int>>("draws");
    QTest::newRow("building") << 500 << QVector<int>({500});
    QTest::newRow("hold begins") << 2000 << QVector<int>({2000});
    QTest::newRow("held") << 5000 << QVector<int>({2000});
    QTest::newRow("hold ends") << 9000 << QVector<int>({2000});
    QTest::newRow("concluding") << 9500 << QVector<int>({2500});
}

void tst_TinySvgItem::repaintAtTheSameTimeIsCached()
{
    QFETCH(int, itemTime);
    QFETCH(QVector<int>, draws);
    TinySvgItem item(TIMED);
    item.setDuration(10000);
    // Painted three times at the same item time: drawn once, in every phase.
    QCOMPARE(drawsAt(item, {itemTime, itemTime, itemTime}), draws);
}

void tst_TinySvgItem::heldFrameAfterSeek()
{
    TinySvgItem item(TIMED);
    item.setDuration(10000);
    QVector<int> times;
    TinySvgItemTestAccess::recordDraws(item, &times);

    item.setCurrentTime(500);
    QImage image = paintItem(item);
    QVERIFY(isRed(image.pixel(27, 5)));
    QVERIFY(!isRed(image.pixel(95, 5)));

    // A scrubbed timeline jumps into the hold: the held frame is the fully
    // built one, not the cached 500 ms frame.
    item.setCurrentTime(2500);
    image = paintItem(item);
    QVERIFY(isRed(image.pixel(95, 5)));
    QVERIFY(!isRed(image.pixel(27, 5)));
    QCOMPARE(times, QVector<int>({500, 2000}));
    // Held from the cache from now on.
    for (const int time : {2600, 5000, 9000}) {
        item.setCurrentTime(time);
        QVERIFY(isRed(paintItem(item).pixel(95, 5)));
    }
    QCOMPARE(times, QVector<int>({500, 2000}));

    // And back: the building phase draws its own frame, and the next visit
    // of the hold draws the held frame again.
    item.setCurrentTime(500);
    image = paintItem(item);
    QVERIFY(isRed(image.pixel(27, 5)));
    QVERIFY(!isRed(image.pixel(95, 5)));
    item.setCurrentTime(3000);
    QVERIFY(isRed(paintItem(item).pixel(95, 5)));
    item.setCurrentTime(4000);
    paintItem(item);
    QCOMPARE(times, QVector<int>({500, 2000, 500, 2000}));

    // The conclusion, too, leaves a frame the hold must not reuse.
    item.setCurrentTime(9500);
    paintItem(item);
    item.setCurrentTime(9000);
    paintItem(item);
    QCOMPARE(times, QVector<int>({500, 2000, 500, 2000, 2500, 2000}));
}

void tst_TinySvgItem::speedWithoutTimeline_data()
{
    QTest::addColumn<double>("speed");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void tst_TinySvgItem::speedWithoutTimeline()
{
    QFETCH(double, speed);
    TinySvgItem item(TIMED);
    item.setDuration(10000);
    item.setAnimationSpeed(speed);
    // The first frame at every item time, drawn once and then held.
    QCOMPARE(drawsAt(item, {0, 500, 2500, 9500, 20000, -300}), QVector<int>({0}));
}

void tst_TinySvgItem::clipPathCutsHole()
{
    TinySvgItem item(CLIPPED);
    QVERIFY(TinySvgItemTestAccess::clippingDocument(item));
    for (const CacheType type : {CacheType::ItemCache, CacheType::NoCache}) {
        item.setCacheType(type);
        const QImage image = paintItem(item);
        QVERIFY(isRed(image.pixel(10, 10)));
        QVERIFY(isRed(image.pixel(90, 90)));
        QVERIFY(isRed(image.pixel(35, 50)));
        // Erased where the clip path's shape lies.
        QCOMPARE(qAlpha(image.pixel(50, 50)), 0);
        QCOMPARE(qAlpha(image.pixel(41, 58)), 0);
    }
}

void tst_TinySvgItem::offscreenImageReusedForFractionalBounds()
{
    TinySvgItem item(QStringLiteral(R"(<svg viewBox="0 0 100.5 50.7">
 <defs><clipPath><rect x="40" y="10" width="20" height="20"/></clipPath></defs>
 <rect width="100.5" height="50.7" fill="#ff0000"/>
</svg>)"));
    QVERIFY(!TinySvgItemTestAccess::image(item));
    QImage image = paintItem(item);
    const QImage *offscreen = TinySvgItemTestAccess::image(item);
    QVERIFY(offscreen);
    QCOMPARE(offscreen->size(), QSize(100, 50));
    QVERIFY(isRed(image.pixel(20, 20)));
    QCOMPARE(qAlpha(image.pixel(50, 20)), 0);

    for (int i = 0; i < 3; ++i) {
        item.invalidate();
        image = paintItem(item);
        QCOMPARE(TinySvgItemTestAccess::image(item), offscreen);
    }
    QCOMPARE(qAlpha(image.pixel(50, 20)), 0);
}

void tst_TinySvgItem::zoomedClipStaysSharp()
{
    TinySvgItem item(CLIPPED);
    item.setCacheType(CacheType::NoCache);
    QImage image = transparentImage(QSize(400, 400));
    {
        QPainter painter(&image);
        painter.scale(4, 4);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    }
    // The offscreen image has one pixel per device pixel, not per picture unit.
    const QImage *offscreen = TinySvgItemTestAccess::image(item);
    QVERIFY(offscreen);
    QCOMPARE(offscreen->size(), QSize(400, 400));
    // So the hole's edge stays a sharp step at four times the size: the
    // pixels just inside and just outside differ fully.
    int softPixels = 0;
    for (int x = 0; x < 400; ++x) {
        const int alpha = qAlpha(image.pixel(x, 200));
        if (alpha > 16 && alpha < 239)
            ++softPixels;
    }
    QVERIFY2(softPixels <= 4, qPrintable(QString::number(softPixels)));
}

void tst_TinySvgItem::absurdBoundsDrawNothing()
{
    TinySvgItem item(QStringLiteral(R"(<svg viewBox="0 0 1e9 1e9">
 <defs><clipPath><rect x="40" y="40" width="20" height="20"/></clipPath></defs>
 <rect width="1e9" height="1e9" fill="#ff0000"/>
</svg>)"));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 1e9, 1e9));
    QVERIFY(TinySvgItemTestAccess::clippingDocument(item));
    for (const CacheType type : {CacheType::ItemCache, CacheType::NoCache}) {
        item.setCacheType(type);
        const QImage image = paintItem(item);
        QVERIFY(!TinySvgItemTestAccess::image(item));
        QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
    }
}

void tst_TinySvgItem::resetToPictureWithoutClipping()
{
    TinySvgItem item(CLIPPED);
    QVERIFY(TinySvgItemTestAccess::clippingDocument(item));
    QCOMPARE(qAlpha(paintItem(item).pixel(50, 50)), 0);
    SvgDocument *before = TinySvgItemTestAccess::document(item);

    item.resetSvgContent(STILL);
    QVERIFY(TinySvgItemTestAccess::document(item) != before);
    QVERIFY(!TinySvgItemTestAccess::clippingDocument(item));
    // No hole of the earlier picture cuts into the new one.
    QVERIFY(isRed(paintItem(item).pixel(50, 50)));
    QCOMPARE(item.toSvgText().contains(QLatin1String("clipPath")), false);

    item.resetSvgContent(CLIPPED);
    QVERIFY(TinySvgItemTestAccess::clippingDocument(item));
    QCOMPARE(qAlpha(paintItem(item).pixel(50, 50)), 0);
}

void tst_TinySvgItem::resetUpdatesScene()
{
    QGraphicsScene scene;
    auto *item = new TinySvgItem(
        QStringLiteral(R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)"));
    scene.addItem(item);
    // Lets the scene put the item into its index.
    QCoreApplication::processEvents();
    QCOMPARE(scene.items(QPointF(5, 5)).size(), 1);
    QVERIFY(scene.items(QPointF(150, 150)).isEmpty());
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 10, 10));

    // The scene learns of the new bounds, so the grown item can be found.
    item->resetSvgContent(
        QStringLiteral(R"(<svg viewBox="0 0 200 200"><rect width="200" height="200"/></svg>)"));
    QCoreApplication::processEvents();
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 200, 200));
    QCOMPARE(scene.items(QPointF(150, 150)).size(), 1);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 200, 200));
}

void tst_TinySvgItem::rootStyle_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("fillOpacity");
    QTest::addColumn<QColor>("stroke");
    QTest::addColumn<int>("strokeOpacity");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("exportedWidth");

    QTest::newRow("none") << QString() << QColor() << -1 << QColor() << -1 << 0 << QString();
    QTest::newRow("all") << R"(fill="#102030" fill-opacity="0.5" stroke="blue"
        stroke-opacity="1" stroke-width="3")"
                         << QColor(0x10, 0x20, 0x30) << 127 << QColor(Qt::blue) << 255 << 3 << "3";
    // A width that is not a whole number reads as 0, which the export writes.
    QTest::newRow("fractional width")
        << R"(stroke-width="2.5")" << QColor() << -1 << QColor() << -1 << 0 << "0";
    QTest::newRow("width with unit")
        << R"(stroke-width="2px")" << QColor() << -1 << QColor() << -1 << 0 << "0";
    // Wider outlines are applied, but the export keeps the source's text.
    QTest::newRow("wide") << R"(stroke-width="12")" << QColor() << -1 << QColor() << -1 << 12
                          << "12";
    QTest::newRow("special colours") << R"x(fill="none" stroke="url(#g)")x" << QColor() << -1
                                     << QColor() << -1 << 0 << QString();
    QTest::newRow("unreadable opacities") << R"(fill-opacity="half" stroke-opacity="0.2")"
                                          << QColor() << 0 << QColor() << 51 << 0 << QString();
    QTest::newRow("opacity beyond 1")
        << R"(fill-opacity="4")" << QColor() << 255 << QColor() << -1 << 0 << QString();
}

void tst_TinySvgItem::rootStyle()
{
    QFETCH(QString, attributes);
    QFETCH(QColor, fill);
    QFETCH(int, fillOpacity);
    QFETCH(QColor, stroke);
    QFETCH(int, strokeOpacity);
    QFETCH(int, width);
    QFETCH(QString, exportedWidth);

    TinySvgItem item(QStringLiteral(R"(<svg viewBox="0 0 10 10" %1><rect width="5"
        height="5"/></svg>)")
                         .arg(attributes));
    QCOMPARE(item.fillColor(), fill);
    QCOMPARE(item.fillOpacity(), fillOpacity);
    QCOMPARE(item.outlineColor(), stroke);
    QCOMPARE(item.outlineOpacity(), strokeOpacity);
    QCOMPARE(item.outlineWidth(), width);

    QDomDocument exported;
    QVERIFY(exported.setContent(item.toSvgText()));
    QCOMPARE(exported.documentElement().attribute(TinySvgItem::STROKE_WIDTH), exportedWidth);
}

void tst_TinySvgItem::rootStyleAfterLongPrologue_data()
{
    QTest::addColumn<QString>("prologue");
    QTest::addColumn<QString>("fill");

    // The root's start tag is read piece by piece: these put it, or what it
    // depends on, across the end of the first piece.
    const QString comment = QStringLiteral("<!--%1-->").arg(QString(16360, QLatin1Char('x')));
    QTest::newRow("start tag across a piece") << comment << "#102030";
    QTest::newRow("far into the text")
        << QStringLiteral("<!--%1-->").arg(QString(70000, QLatin1Char('x'))) << "#102030";
    QTest::newRow("entity declared across a piece")
        << QStringLiteral("<!DOCTYPE svg [<!--%1--><!ENTITY c \"#102030\">]>")
               .arg(QString(16360, QLatin1Char('x')))
        << "&c;";
}

void tst_TinySvgItem::rootStyleAfterLongPrologue()
{
    QFETCH(QString, prologue);
    QFETCH(QString, fill);

    TinySvgItem item(prologue
                     + QStringLiteral(R"(<svg viewBox="0 0 10 10" fill="%1" stroke-width="3">)"
                                      R"(<rect width="5" height="5"/></svg>)")
                           .arg(fill));
    QCOMPARE(item.status(), DocumentStatus::Ready);
    QCOMPARE(item.fillColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(item.outlineWidth(), 3);
}

void tst_TinySvgItem::cacheTypeSurvivesReset()
{
    TinySvgItem item(STILL);
    item.setCacheType(CacheType::NoCache);
    item.resetSvgContent(CLIPPED);
    QCOMPARE(item.cacheType(), CacheType::NoCache);
    QVERIFY(QMetaObject::invokeMethod(&item, "setCurrentTime", Q_ARG(int, 42)));
    QCOMPARE(item.currentTime(), 42);
}

void tst_TinySvgItem::setSize()
{
    TinySvgItem item(
        QStringLiteral(R"(<svg viewBox="0 0 100 50"><rect width="9" height="9"/></svg>)"));
    item.setTransform(QTransform::fromTranslate(5, 7));
    QSignalSpy spy(&item, &TinySvgItem::geometryChanged);

    item.setSize(QSizeF(200, 100));
    QCOMPARE(spy.count(), 1);
    // The scale acts before the translation, which stays as it was.
    QCOMPARE(item.transform().map(QPointF(0, 0)), QPointF(5, 7));
    QCOMPARE(item.transform().map(QPointF(100, 50)), QPointF(205, 107));
    // A second resize multiplies onto the first.
    QVERIFY(QMetaObject::invokeMethod(&item, "setSize", Q_ARG(QSizeF, QSizeF(200, 100))));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(item.transform(), QTransform(4, 0, 0, 4, 5, 7));
}

void tst_TinySvgItem::setSizeWithoutBoundsChangesNothing()
{
    // No view box: the bounds are empty and a scale would divide by zero.
    for (const QString &text :
         {QStringLiteral(R"(<svg><rect width="9" height="9"/></svg>)"),
          QStringLiteral(R"(<svg viewBox="0 0 0 40"><rect width="9" height="9"/></svg>)"),
          QStringLiteral("no picture")}) {
        TinySvgItem item(text);
        item.setTransform(QTransform::fromTranslate(5, 7));
        QSignalSpy spy(&item, &TinySvgItem::geometryChanged);
        item.setSize(QSizeF(200, 100));
        QCOMPARE(item.transform(), QTransform::fromTranslate(5, 7));
        QCOMPARE(spy.count(), 0);
    }
    // Nor does a size without area.
    TinySvgItem item(STILL);
    QSignalSpy spy(&item, &TinySvgItem::geometryChanged);
    item.setSize(QSizeF(0, 100));
    QCOMPARE(item.transform(), QTransform());
    QCOMPARE(spy.count(), 0);
}

void tst_TinySvgItem::hoverFrame_data()
{
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<bool>("framed");
    const QStyle::State hovered = QStyle::State_MouseOver | QStyle::State_Enabled;
    QTest::newRow("hovered") << hovered << true;
    QTest::newRow("not hovered") << QStyle::State(QStyle::State_Enabled) << false;
    QTest::newRow("hovered and selected") << (hovered | QStyle::State_Selected) << false;
}

void tst_TinySvgItem::hoverFrame()
{
    QFETCH(QStyle::State, state);
    QFETCH(bool, framed);
    TinySvgItem item(QStringLiteral(
        R"(<svg viewBox="0 0 100 100"><rect x="40" y="40" width="20" height="20"/></svg>)"));
    StylingObject style;
    style.setFrameColor(Qt::green);
    item.setStylingObject(&style);
    const QImage image = paintItem(item, QSize(100, 100), state);
    QCOMPARE(image.pixel(0, 0) == QColor(Qt::green).rgb(), framed);
    QCOMPARE(image.pixel(99, 50) == QColor(Qt::green).rgb(), framed);
    // The picture is drawn either way.
    QCOMPARE(qAlpha(image.pixel(50, 50)), 255);
}

void tst_TinySvgItem::itemMoved_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("emitted");
    QTest::newRow("moved") << QPointF(10, 10) << QPointF(11, 10) << true << 1;
    QTest::newRow("clicked") << QPointF(10, 10) << QPointF(10, 10) << true << 0;
    QTest::newRow("fuzzy-equal") << QPointF(10, 10) << QPointF(10 + 1e-12, 10) << true << 0;
    QTest::newRow("fuzzy-equal at 0") << QPointF(0, 5) << QPointF(1e-13, 5) << true << 0;
    QTest::newRow("not movable") << QPointF(10, 10) << QPointF(14, 10) << false << 0;
}

void tst_TinySvgItem::itemMoved()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(bool, movable);
    QFETCH(int, emitted);

    QGraphicsScene scene;
    auto *item = new ReleasableItem(STILL);
    scene.addItem(item);
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    QSignalSpy spy(item, &TinySvgItem::itemMoved);

    item->mouseReleaseEvent(TestSupport::mouseRelease(Qt::LeftButton, press, release).get());
    QCOMPARE(spy.count(), emitted);

    const auto right = TestSupport::mouseRelease(Qt::RightButton, press, release + QPointF(30, 30));
    right->setButtonDownScenePos(Qt::LeftButton, press);
    item->mouseReleaseEvent(right.get());
    QCOMPARE(spy.count(), emitted);
}

void tst_TinySvgItem::paintsInScene()
{
    QGraphicsScene scene(0, 0, 200, 200);
    auto *item = new TinySvgItem(CLIPPED);
    scene.addItem(item);
    item->setPos(50, 50);
    QImage image = transparentImage(QSize(200, 200));
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    }
    QVERIFY(isRed(image.pixel(60, 60)));
    QCOMPARE(qAlpha(image.pixel(100, 100)), 0);
    QCOMPARE(qAlpha(image.pixel(20, 20)), 0);
}

void tst_TinySvgItem::status_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<DocumentStatus>("status");
    QTest::addColumn<DocumentLimit>("limit");
    QTest::addColumn<QString>("reason");

    QTest::newRow("ready") << STILL << DocumentStatus::Ready << DocumentLimit::None
                           << QStringLiteral("^$");
    QTest::newRow("not well-formed")
        << QStringLiteral("<svg viewBox=\"0 0 9 9\"><g></svg>") << DocumentStatus::NotWellFormed
        << DocumentLimit::None << QStringLiteral("^not well-formed XML at line 1, column \\d+: .+");
    QTest::newRow("no svg root") << QStringLiteral("<html/>") << DocumentStatus::NoSvgRoot
                                 << DocumentLimit::None
                                 << QStringLiteral("^the document element is <html>, not <svg>$");
    QTest::newRow("no size") << QStringLiteral("<svg><rect width=\"9\" height=\"9\"/></svg>")
                             << DocumentStatus::NoSize << DocumentLimit::None
                             << QStringLiteral("^the picture has no size: .+");
    // QDom's writer recursed as deep as this definition once a strict reader
    // had stopped at the repeated attribute before it.
    QTest::newRow("deep definition shown through use")
        << QStringLiteral("<svg viewBox=\"0 0 9 9\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                          "<a b=\"\" b=\"\"/><defs><g id=\"d\">")
            + QStringLiteral("<g>").repeated(8000) + QStringLiteral("</g>").repeated(8000)
            + QStringLiteral("</g></defs><use xlink:href=\"#d\"/></svg>")
        << DocumentStatus::LimitExceeded << DocumentLimit::Depth
        << QStringLiteral("^nesting deeper than 2048 elements at line 1$");
}

void tst_TinySvgItem::status()
{
    QFETCH(QString, svg);
    QFETCH(DocumentStatus, status);
    QFETCH(DocumentLimit, limit);
    QFETCH(QString, reason);
    TinySvgItem item(svg);
    QCOMPARE(item.status(), status);
    QCOMPARE(item.exceededLimit(), limit);
    QVERIFY2(QRegularExpression(reason).match(item.errorString()).hasMatch(),
             qPrintable(item.errorString()));
    // Every use of a picture that did not load is as safe as of one that did.
    item.setFillColor(Qt::blue);
    item.setCurrentTime(500);
    paintItem(item);
    const QString exported = item.toSvgText();
    // What was refused never reaches QDom, so there is nothing to export.
    QCOMPARE(exported.isEmpty(), status == DocumentStatus::LimitExceeded);
}

void tst_TinySvgItem::statusFollowsReset()
{
    TinySvgItem item(QStringLiteral("<html/>"));
    QCOMPARE(item.status(), DocumentStatus::NoSvgRoot);
    item.resetSvgContent(STILL);
    QCOMPARE(item.status(), DocumentStatus::Ready);
    QVERIFY(item.errorString().isEmpty());
    item.resetSvgContent(QStringLiteral("plain words"));
    QCOMPARE(item.status(), DocumentStatus::NotWellFormed);
    QVERIFY(!item.errorString().isEmpty());
}

QTEST_MAIN(tst_TinySvgItem)
#include "tst_tinysvgitem.moc"
