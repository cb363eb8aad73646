// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "valuesyntax.h"

#include "decimalcommalocale.h"

#include <QtTest>

#include <cmath>
#include <limits>

class tst_ValueSyntax : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readNumberList_data();
    void readNumberList();
    void splitList_data();
    void splitList();
    void formatNumber_data();
    void formatNumber();
    void formatNumberOfManyValues();
};

void tst_ValueSyntax::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("end"); // where reading stops

    QTest::newRow("integer") << "42" << true << 42.0 << 2;
    QTest::newRow("signs") << "-1.5" << true << -1.5 << 4;
    QTest::newRow("plus") << "+3" << true << 3.0 << 2;
    QTest::newRow("leading point") << ".5" << true << 0.5 << 2;
    QTest::newRow("trailing point") << "5." << true << 5.0 << 2;
    QTest::newRow("exponent") << "1.5e3" << true << 1500.0 << 5;
    QTest::newRow("negative exponent") << "2E-2x" << true << 0.02 << 4;
    QTest::newRow("em is a unit") << "1em" << true << 1.0 << 1;
    QTest::newRow("next number starts with a sign") << "10-20" << true << 10.0 << 2;
    QTest::newRow("second point starts the next") << "0.5.5" << true << 0.5 << 3;
    QTest::newRow("sign alone") << "-" << false << 0.0 << 0;
    QTest::newRow("point alone") << "." << false << 0.0 << 0;
    QTest::newRow("letters") << "abc" << false << 0.0 << 0;
    QTest::newRow("too large") << "1e999" << false << 0.0 << 0;
    // What the C locale reads: exact at the edges of the range, nothing for
    // what underflows to zero.
    QTest::newRow("too small") << "1e-400" << false << 0.0 << 0;
    QTest::newRow("smallest subnormal") << "4.9e-324" << true << 4.9406564584124654e-324 << 8;
    QTest::newRow("plus before point") << "+.25" << true << 0.25 << 4;
    QTest::newRow("more digits than a buffer")
        << QString(QLatin1Char('1') + QString(69, QLatin1Char('0')) + QLatin1String(".5")) << true
        << 1e69 << 72;
}

void tst_ValueSyntax::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(int, end);
    int pos = 0;
    double read = 0;
    QCOMPARE(ValueSyntax::readNumber(text, pos, read), ok);
    QCOMPARE(pos, end);
    if (ok)
        QCOMPARE(read, value);
}

void tst_ValueSyntax::readNumberList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<double>>("numbers");

    QTest::newRow("spaces") << " 1 2  3 " << true << QVector<double> {1, 2, 3};
    QTest::newRow("commas") << "1,2 , 3" << true << QVector<double> {1, 2, 3};
    QTest::newRow("packed") << "1-2.5.5" << true << QVector<double> {1, -2.5, 0.5};
    QTest::newRow("double comma") << "1,,2" << false << QVector<double> {};
    QTest::newRow("trailing comma") << "1,2," << false << QVector<double> {};
    QTest::newRow("word") << "1 two" << false << QVector<double> {};
    QTest::newRow("empty") << "  " << false << QVector<double> {};
}

void tst_ValueSyntax::readNumberList()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QVector<double>, numbers);
    std::vector<double> read;
    QCOMPARE(ValueSyntax::readNumberList(text, read), ok);
    if (ok)
        QCOMPARE(QVector<double>(read.cbegin(), read.cend()), numbers);
}

void tst_ValueSyntax::splitList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("trimmed") << " a ; b;c " << true << QStringList {"a", "b", "c"};
    QTest::newRow("one") << "a" << true << QStringList {"a"};
    QTest::newRow("trailing semicolon") << "a;b; " << true << QStringList {"a", "b"};
    QTest::newRow("empty inside") << "a;;b" << false << QStringList {};
    QTest::newRow("two trailing") << "a;;" << false << QStringList {};
    QTest::newRow("leading") << ";a" << false << QStringList {};
    QTest::newRow("empty") << "" << false << QStringList {};
    QTest::newRow("only a semicolon") << ";" << false << QStringList {};
}

void tst_ValueSyntax::splitList()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QStringList, entries);
    bool read = !ok;
    QCOMPARE(ValueSyntax::splitList(text, &read), entries);
    QCOMPARE(read, ok);
}

void tst_ValueSyntax::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 15.0 << "15";
    QTest::newRow("fraction") << 12.5 << "12.5";
    QTest::newRow("three decimals") << 1.0 / 3.0 << "0.333";
    QTest::newRow("rounded") << 0.0006 << "0.001";
    QTest::newRow("negative") << -2.25 << "-2.25";
    QTest::newRow("no negative zero") << -0.0001 << "0";
    QTest::newRow("large, no exponent") << 1.5e7 << "15000000";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("half a thousandth, away from zero") << -0.0625 << "-0.063";
    QTest::newRow("beyond 2^52") << 1e17 << "100000000000000000";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << "0";
}

void tst_ValueSyntax::formatNumberOfManyValues()
{
    // What formatNumber() says it writes, spelled out with Qt's formatter.
    const auto expected = [](double value) {
        if (!std::isfinite(value))
            return QStringLiteral("0");
        QString text = QString::number(value, 'f', 3);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    };
    QRandomGenerator random(20);
    for (int i = 0; i < 30000; ++i) {
        const double value = i % 2
            ? (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-5, 17))
            : std::ldexp(double(qint64(random.generate64() >> 40) - (qint64(1) << 23)),
                         -random.bounded(12));
        QString appended = QStringLiteral("x");
        ValueSyntax::appendNumber(appended, value);
        if (appended != QLatin1Char('x') + expected(value))
            QFAIL(qPrintable(QStringLiteral("differs for ") + QString::number(value, 'g', 17)));
    }
}

void tst_ValueSyntax::formatNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ValueSyntax::formatNumber(value), text);
    // QtSvg reads "." whatever the process locale says.
    TestSupport::DecimalCommaLocale comma;
    QCOMPARE(ValueSyntax::formatNumber(value), text);
    int pos = 0;
    double read = 0;
    QVERIFY(ValueSyntax::readNumber(QStringLiteral("2.5"), pos, read));
    QCOMPARE(read, 2.5);
}

QTEST_GUILESS_MAIN(tst_ValueSyntax)
#include "tst_valuesyntax.moc"
