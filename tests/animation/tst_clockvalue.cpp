// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "clockvalue.h"

#include <QtTest>

#include <limits>

class tst_ClockValue : public QObject
{
    Q_OBJECT

private slots:
    void toMilliseconds_data();
    void toMilliseconds();
};

void tst_ClockValue::toMilliseconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms");

    constexpr int IntMax = std::numeric_limits<int>::max();
    constexpr int IntMin = std::numeric_limits<int>::min();

    QTest::newRow("seconds") << "1.5s" << 1500;
    QTest::newRow("milliseconds") << "500ms" << 500;
    QTest::newRow("no unit is seconds") << "2" << 2000;
    QTest::newRow("no unit, fraction") << "0.5" << 500;
    QTest::newRow("surrounding space") << " 3s " << 3000;
    QTest::newRow("space before unit") << "1.5 s" << 1500;
    QTest::newRow("space before ms") << "20 ms" << 20;
    QTest::newRow("negative") << "-1s" << -1000;
    QTest::newRow("plus sign") << "+2s" << 2000;
    QTest::newRow("exponent") << "1e3ms" << 1000;
    QTest::newRow("leading point") << ".25s" << 250;

    // Truncation toward zero, never rounding or flooring.
    QTest::newRow("truncated ms") << "1.5ms" << 1;
    QTest::newRow("truncated s") << "0.0015s" << 1;
    QTest::newRow("almost 2ms") << "1.9999ms" << 1;
    QTest::newRow("negative ms toward zero") << "-1.7ms" << -1;
    QTest::newRow("negative s toward zero") << "-0.0019s" << -1;

    // Unreadable texts.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank") << "   " << 0;
    QTest::newRow("indefinite") << "indefinite" << 0;
    QTest::newRow("upper-case s") << "1S" << 0;
    QTest::newRow("upper-case ms") << "2MS" << 0;
    QTest::newRow("minutes") << "2min" << 0;
    QTest::newRow("clock form") << "00:00:01" << 0;
    QTest::newRow("unit only s") << "s" << 0;
    QTest::newRow("unit only ms") << "ms" << 0;
    QTest::newRow("doubled s") << "10mss" << 0;
    QTest::newRow("unit inside") << "1s5" << 0;
    QTest::newRow("decimal comma") << "1,5s" << 0;
    QTest::newRow("syncbase") << "a.end+1s" << 0;
    QTest::newRow("inf") << "inf" << 0;
    QTest::newRow("nan") << "nan" << 0;
    QTest::newRow("tiny underflow") << "1e-400s" << 0;

    // Beyond the int range the time saturates.
    QTest::newRow("largest int") << "2147483647ms" << IntMax;
    QTest::newRow("smallest int") << "-2147483648ms" << IntMin;
    QTest::newRow("just beyond") << "2147483648ms" << IntMax;
    QTest::newRow("just below") << "-2147483649ms" << IntMin;
    QTest::newRow("25 days") << "2160000s" << IntMax;
    QTest::newRow("infinite") << "1e400" << IntMax;
    QTest::newRow("infinite ms") << "1e400ms" << IntMax;
    QTest::newRow("negative infinite") << "-1e400" << IntMin;
}

void tst_ClockValue::toMilliseconds()
{
    QFETCH(QString, text);
    QFETCH(int, ms);

    QCOMPARE(ClockValue::toMilliseconds(text), ms);
}

QTEST_GUILESS_MAIN(tst_ClockValue)
#include "tst_clockvalue.moc"
