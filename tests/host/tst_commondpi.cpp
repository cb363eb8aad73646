// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "commondpi.h"

#include <QImage>
#include <QtTest>

class tst_CommonDpi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void setsNinetySixDpi();
};

void tst_CommonDpi::setsNinetySixDpi()
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    image.setDotsPerMeterX(1000);
    image.setDotsPerMeterY(5000);
    applyCommonDPI(image);
    QCOMPARE(image.dotsPerMeterX(), 3780);
    QCOMPARE(image.dotsPerMeterY(), 3780);
    QCOMPARE(image.logicalDpiX(), 96);
    QCOMPARE(image.logicalDpiY(), 96);
    // Only the resolution changes.
    QCOMPARE(image.size(), QSize(10, 10));
    QCOMPARE(image.pixel(5, 5), QColor(Qt::red).rgb());

    QImage null;
    applyCommonDPI(null);
    QVERIFY(null.isNull());
}

QTEST_GUILESS_MAIN(tst_CommonDpi)
#include "tst_commondpi.moc"
