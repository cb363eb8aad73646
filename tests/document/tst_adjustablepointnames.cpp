// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "adjustablepointnames.h"

#include <QtTest>

class tst_AdjustablePointNames : public QObject
{
    Q_OBJECT

private slots:
    void namesCoordinate_data();
    void namesCoordinate();
};

void tst_AdjustablePointNames::namesCoordinate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("names");

    QTest::newRow("x token") << "p1.posX" << true;
    QTest::newRow("y token after numbers") << "10 20;p1.posY 5" << true;
    QTest::newRow("after another pos") << "position p1.posY" << true;
    QTest::newRow("another axis") << "p1.posZ" << false;
    QTest::newRow("letter case counts") << "p1.posx" << false;
    QTest::newRow("stem at the end") << "10;pos" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_AdjustablePointNames::namesCoordinate()
{
    QFETCH(QString, text);
    QFETCH(bool, names);
    QCOMPARE(AdjustablePointNames::namesCoordinate(text), names);
}

QTEST_GUILESS_MAIN(tst_AdjustablePointNames)
#include "tst_adjustablepointnames.moc"
