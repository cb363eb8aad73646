// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "drawutils.h"
#include "imagesupport.h"
#include "stylingobject.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

using TestSupport::paintedPixels;

QImage transparentImage()
{
    return TestSupport::transparentImage(QSize(60, 60));
}

// Painted pixels outside \a rect.
int pixelsOutside(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += !rect.contains(x, y) && qAlpha(image.pixel(x, y)) != 0;
    return count;
}

} // namespace

class tst_DrawUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void framesRectangle_data();
    void framesRectangle();
    void usesStylingObject();
    void cosmeticWidthIgnoresZoom();
    void degenerateInput();
};

void tst_DrawUtils::framesRectangle_data()
{
    QTest::addColumn<bool>("cosmetic");
    QTest::newRow("cosmetic") << true;
    QTest::newRow("scaling") << false;
}

void tst_DrawUtils::framesRectangle()
{
    QFETCH(bool, cosmetic);
    QImage image = transparentImage();
    QPainter painter(&image);
    DrawUtils::paintFrame(&painter, QRectF(10, 10, 30, 20), nullptr, cosmetic);
    painter.end();

    // The default frame is two pixels wide along the inside of every edge,
    // and the inside stays clear.
    const QRgb color = StylingObject::defaultFrameColor().rgb();
    for (const QPoint point : {QPoint(10, 10), QPoint(11, 11), QPoint(39, 29), QPoint(38, 28),
                               QPoint(25, 10), QPoint(25, 29), QPoint(10, 20), QPoint(39, 20)})
        QCOMPARE(image.pixel(point), color);
    QCOMPARE(qAlpha(image.pixel(25, 20)), 0);
    QCOMPARE(qAlpha(image.pixel(12, 12)), 0);
    QCOMPARE(pixelsOutside(image, QRect(10, 10, 30, 20)), 0);
    QCOMPARE(paintedPixels(image), 30 * 20 - 26 * 16);
}

void tst_DrawUtils::usesStylingObject()
{
    StylingObject style;
    style.setFrameColor(Qt::green);
    style.setFrameWidth(4);
    QImage image = transparentImage();
    QPainter painter(&image);
    DrawUtils::paintFrame(&painter, QRectF(10, 10, 30, 20), &style, true);
    painter.end();
    QCOMPARE(image.pixel(13, 20), QColor(Qt::green).rgb());
    QCOMPARE(qAlpha(image.pixel(14, 20)), 0);
    QCOMPARE(pixelsOutside(image, QRect(10, 10, 30, 20)), 0);
    QCOMPARE(paintedPixels(image), 30 * 20 - 22 * 12);

    // No pen, no frame; an invalid colour falls back to the default one.
    style.setFramePenStyle(Qt::NoPen);
    QImage hidden = transparentImage();
    painter.begin(&hidden);
    DrawUtils::paintFrame(&painter, QRectF(10, 10, 30, 20), &style, true);
    painter.end();
    QCOMPARE(paintedPixels(hidden), 0);

    style.setFramePenStyle(Qt::SolidLine);
    style.setFrameColor(QColor());
    QImage fallback = transparentImage();
    painter.begin(&fallback);
    DrawUtils::paintFrame(&painter, QRectF(10, 10, 30, 20), &style, true);
    painter.end();
    QCOMPARE(fallback.pixel(10, 20), StylingObject::defaultFrameColor().rgb());
}

void tst_DrawUtils::cosmeticWidthIgnoresZoom()
{
    // At four times zoom a cosmetic frame stays two pixels wide; a scaling
    // one becomes eight.
    QImage cosmetic = transparentImage();
    QPainter painter(&cosmetic);
    painter.scale(4, 4);
    DrawUtils::paintFrame(&painter, QRectF(1, 1, 12, 12), nullptr, true);
    painter.end();
    QCOMPARE(qAlpha(cosmetic.pixel(5, 30)), 255);
    QCOMPARE(qAlpha(cosmetic.pixel(6, 30)), 0);

    QImage scaling = transparentImage();
    painter.begin(&scaling);
    painter.scale(4, 4);
    DrawUtils::paintFrame(&painter, QRectF(1, 1, 12, 12), nullptr, false);
    painter.end();
    QCOMPARE(qAlpha(scaling.pixel(11, 30)), 255);
    QCOMPARE(qAlpha(scaling.pixel(12, 30)), 0);
    QCOMPARE(pixelsOutside(scaling, QRect(4, 4, 48, 48)), 0);
}

void tst_DrawUtils::degenerateInput()
{
    DrawUtils::paintFrame(nullptr, QRectF(0, 0, 10, 10), nullptr, true);

    QImage image = transparentImage();
    QPainter painter(&image);
    DrawUtils::paintFrame(&painter, QRectF(20, 20, 0, 10), nullptr, true);
    DrawUtils::paintFrame(&painter, QRectF(), nullptr, true);
    painter.end();
    QCOMPARE(paintedPixels(image), 0);

    // A rectangle given with negative size is framed as QPainter would draw
    // it: (20, 20, -1, -1) covers the pixel at (19, 19).
    QImage flipped = transparentImage();
    painter.begin(&flipped);
    DrawUtils::paintFrame(&painter, QRectF(20, 20, -1, -1), nullptr, true);
    painter.end();
    QCOMPARE(qAlpha(flipped.pixel(19, 19)), 255);
    QCOMPARE(pixelsOutside(flipped, QRect(19, 19, 1, 1)), 0);
}

QTEST_MAIN(tst_DrawUtils)
#include "tst_drawutils.moc"
