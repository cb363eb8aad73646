// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "stylingobject.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

class tst_StylingObject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void getSetCheck();
    void sanitisesWidth_data();
    void sanitisesWidth();
    void properties();
};

void tst_StylingObject::getSetCheck()
{
    StylingObject style;
    QCOMPARE(style.frameColor(), StylingObject::defaultFrameColor());
    QCOMPARE(style.frameWidth(), StylingObject::defaultFrameWidth());
    QCOMPARE(style.framePenStyle(), StylingObject::defaultFramePenStyle());
    QVERIFY(StylingObject::defaultFrameColor().isValid());
    QVERIFY(StylingObject::defaultFrameWidth() > 0);
    QVERIFY(StylingObject::defaultFramePenStyle() != Qt::NoPen);

    QSignalSpy colorSpy(&style, &StylingObject::frameColorChanged);
    QSignalSpy widthSpy(&style, &StylingObject::frameWidthChanged);
    QSignalSpy styleSpy(&style, &StylingObject::framePenStyleChanged);

    style.setFrameColor(QColor(10, 20, 30, 40));
    style.setFrameColor(QColor(10, 20, 30, 40));
    QCOMPARE(style.frameColor(), QColor(10, 20, 30, 40));
    QCOMPARE(colorSpy.count(), 1);
    QCOMPARE(colorSpy.at(0).at(0).value<QColor>(), QColor(10, 20, 30, 40));

    style.setFrameWidth(3.5);
    style.setFrameWidth(3.5);
    QCOMPARE(style.frameWidth(), 3.5);
    QCOMPARE(widthSpy.count(), 1);
    QCOMPARE(widthSpy.at(0).at(0).toReal(), 3.5);

    style.setFramePenStyle(Qt::DashLine);
    style.setFramePenStyle(Qt::DashLine);
    QCOMPARE(style.framePenStyle(), Qt::DashLine);
    QCOMPARE(styleSpy.count(), 1);
}

void tst_StylingObject::sanitisesWidth_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("stored");
    QTest::newRow("positive") << 1.25 << 1.25;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -3.0 << 0.0;
    QTest::newRow("nan") << std::numeric_limits<qreal>::quiet_NaN() << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity() << 0.0;
}

void tst_StylingObject::sanitisesWidth()
{
    QFETCH(qreal, width);
    QFETCH(qreal, stored);
    StylingObject style;
    style.setFrameWidth(width);
    QCOMPARE(style.frameWidth(), stored);
}

void tst_StylingObject::properties()
{
    StylingObject style;
    QVERIFY(style.setProperty("frameColor", QColor(Qt::green)));
    QVERIFY(style.setProperty("frameWidth", 4.0));
    QVERIFY(style.setProperty("framePenStyle", QVariant::fromValue(Qt::DotLine)));
    QCOMPARE(style.frameColor(), QColor(Qt::green));
    QCOMPARE(style.frameWidth(), 4.0);
    QCOMPARE(style.framePenStyle(), Qt::DotLine);
    QCOMPARE(style.property("frameWidth").toReal(), 4.0);
}

QTEST_GUILESS_MAIN(tst_StylingObject)
#include "tst_stylingobject.moc"
