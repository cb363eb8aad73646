// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"
#include "svgrenderer.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QtTest>

class tst_SvgRenderer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reportsUnsupported_data();
    void reportsUnsupported();
    void renderLeavesDeviceUnchanged();
    void diesWithParent();
};

void tst_SvgRenderer::reportsUnsupported_data()
{
    QTest::addColumn<QString>("svgText");
    QTest::newRow("picture") << QStringLiteral(
        R"(<svg viewBox="0 0 100 50"><rect width="10" height="10"/></svg>)");
    QTest::newRow("empty") << QString();
    QTest::newRow("garbage") << QStringLiteral("<<not svg");
}

void tst_SvgRenderer::reportsUnsupported()
{
    QFETCH(QString, svgText);
    QVERIFY(!SvgRenderer::isSupported());

    SvgRenderer renderer(svgText);
    QVERIFY(!renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(-1, -1));
    QVERIFY(!renderer.defaultSize().isValid());
    QVERIFY(renderer.toSvgContent().isNull());
    QCOMPARE(renderer.errorMessage(), QStringLiteral("SVG 1.1 rendering is unsupported"));
    QVERIFY(!renderer.resetSvgContent(svgText));
    QVERIFY(!renderer.isValid());
    QVERIFY(renderer.toSvgContent().isNull());

    renderer.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QCOMPARE(renderer.renderHints(), QPainter::RenderHints());

    // No slots and no properties of its own; one signal.
    const QMetaObject *meta = renderer.metaObject();
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 1);
    QCOMPARE(meta->method(meta->methodOffset()).methodSignature(), QByteArray("repaintNeeded()"));
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
}

void tst_SvgRenderer::renderLeavesDeviceUnchanged()
{
    QImage image = TestSupport::transparentImage(QSize(40, 40));
    {
        QPainter painter(&image);
        painter.fillRect(QRect(5, 5, 10, 10), Qt::blue);
    }
    const QImage before = image;
    SvgRenderer renderer(
        QStringLiteral(R"(<svg viewBox="0 0 40 40"><rect width="40" height="40"/></svg>)"));
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 40, 40));
    }
    QCOMPARE(image, before);
    renderer.render(nullptr, QRectF());
}

void tst_SvgRenderer::diesWithParent()
{
    auto *parent = new QObject;
    QPointer<SvgRenderer> renderer = new SvgRenderer(QStringLiteral("<svg/>"), parent);
    QCOMPARE(renderer->parent(), parent);
    delete parent;
    QVERIFY(renderer.isNull());
}

QTEST_MAIN(tst_SvgRenderer)
#include "tst_svgrenderer.moc"
