// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "drawcontext.h"
#include "drawcontextsvg.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class tst_DrawContext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void values();
    void cloneKeepsKindAndValues();
};

void tst_DrawContext::values()
{
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QRectF rect(1, 2, 3, 4);
    const QTransform transform = QTransform::fromTranslate(5, 6).scale(2, 3);

    const DrawContext context(&painter, rect, transform);
    QCOMPARE(context.painter(), &painter);
    QCOMPARE(context.rect(), rect);
    QCOMPARE(context.transform(), transform);

    const DrawContextSVG svgContext(&painter, rect, transform, -250);
    QCOMPARE(svgContext.painter(), &painter);
    QCOMPARE(svgContext.rect(), rect);
    QCOMPARE(svgContext.transform(), transform);
    QCOMPARE(svgContext.time(), -250);
}

void tst_DrawContext::cloneKeepsKindAndValues()
{
    QImage first(4, 4, QImage::Format_ARGB32_Premultiplied);
    QImage second(4, 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&first);
    QPainter other(&second);
    const QRectF rect(0, 0, 10, 20);
    const QTransform transform = QTransform().rotate(45);

    const DrawContext plain(&painter, rect, transform);
    const std::unique_ptr<DrawContext> plainClone = plain.cloneWithPainter(&other);
    QCOMPARE(plainClone->painter(), &other);
    QCOMPARE(plainClone->rect(), rect);
    QCOMPARE(plainClone->transform(), transform);
    QVERIFY(!dynamic_cast<DrawContextSVG *>(plainClone.get()));

    const DrawContextSVG svg(&painter, rect, transform, 4321);
    const DrawContext &base = svg;
    const std::unique_ptr<DrawContext> svgClone = base.cloneWithPainter(&other);
    const auto *svgCloneSvg = dynamic_cast<DrawContextSVG *>(svgClone.get());
    QVERIFY(svgCloneSvg);
    QCOMPARE(svgCloneSvg->time(), 4321);
    QCOMPARE(svgCloneSvg->painter(), &other);
    QCOMPARE(svgCloneSvg->rect(), rect);
    QCOMPARE(svgCloneSvg->transform(), transform);
    // The original keeps its painter.
    QCOMPARE(svg.painter(), &painter);
}

QTEST_GUILESS_MAIN(tst_DrawContext)
#include "tst_drawcontext.moc"
