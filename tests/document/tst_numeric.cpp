// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "numeric.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

// toDouble() must answer as QString::toDouble() does, and threeDecimals() as
// QString::number(value, 'f', 3): they replace them.
class tst_Numeric : public QObject
{
    Q_OBJECT

private slots:
    void toDouble_data();
    void toDouble();
    void toDoubleOfManyDecimals();
    void toDoubleUnderAnotherLocale();
    void threeDecimals_data();
    void threeDecimals();
    void threeDecimalsOfManyValues();
};

void tst_Numeric::toDouble_data()
{
    QTest::addColumn<QString>("text");

    const char *const texts[] = {
        "",       "0",      "12.5", "-3",    ".5",  "1.",    ".",     "-",   "--1",  "1-2",
        "1.2.3",  "+1",     " 7 ",  "\t8\n", "1,5", "1,000", "1 000", "1e5", "1E-3", "1e400",
        "-1e400", "1e-400", "inf",  "-inf",  "nan", "0x10",  "007",   "5ms", "1e",   "e1"};
    // The plain decimals read without QLocale, and texts just past them.
    const char *const decimals[] = {"-0",
                                    "-0.0",
                                    "0.000",
                                    "00012.50",
                                    "123456789012345",
                                    "1234567890123456",
                                    "0.000000000000000000001",
                                    "0.0000000000000000000001",
                                    "0.00000000000000000000001",
                                    "9007199254740993",
                                    "0.1",
                                    "-2.675",
                                    "99999999999999.9",
                                    "-.5",
                                    "1..2"};
    for (const char *text : texts)
        QTest::newRow(text) << QString::fromLatin1(text);
    for (const char *text : decimals)
        QTest::newRow(text) << QString::fromLatin1(text);
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9'));
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0661");
    QTest::newRow("full-width digit") << QStringLiteral("\uff11");
}

void tst_Numeric::toDouble()
{
    QFETCH(QString, text);

    bool expectedOk = false;
    const double expected = text.toDouble(&expectedOk);
    bool ok = !expectedOk;
    const double value = Numeric::toDouble(QStringView(text), &ok);
    QCOMPARE(ok, expectedOk);
    // Bit for bit, so that NaN and the sign of zero count too.
    QVERIFY(std::memcmp(&value, &expected, sizeof value) == 0);
}

void tst_Numeric::toDoubleOfManyDecimals()
{
    // Decimals of every length up to where the quick reading stops, and
    // past it.
    QRandomGenerator random(18);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        if (random.bounded(2))
            text += QLatin1Char('-');
        const int whole = 1 + random.bounded(12);
        for (int d = 0; d < whole; ++d)
            text += QChar(u'0' + random.bounded(10));
        const int fraction = random.bounded(14);
        if (fraction > 0)
            text += QLatin1Char('.');
        for (int d = 0; d < fraction; ++d)
            text += QChar(u'0' + random.bounded(10));
        bool expectedOk = false;
        const double expected = text.toDouble(&expectedOk);
        bool ok = false;
        const double value = Numeric::toDouble(QStringView(text), &ok);
        if (ok != expectedOk || std::memcmp(&value, &expected, sizeof value) != 0)
            QFAIL(qPrintable(QStringLiteral("differs for ") + text));
    }
}

void tst_Numeric::toDoubleUnderAnotherLocale()
{
    // QString::toDouble() ignores the default locale, and so must this.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    bool ok = false;
    const double value = Numeric::toDouble(u"1,5", &ok);
    QLocale::setDefault(previous);
    QVERIFY(!ok);
    QCOMPARE(value, 0.0);
}

void tst_Numeric::threeDecimals_data()
{
    QTest::addColumn<double>("value");

    const double limit = std::ldexp(1.0, 52);
    const double infinity = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1.0, -1.0,
                             // Halves of a thousandth, exact in binary: Qt
                             // rounds them away from zero, printf to even.
                             0.0625, -0.0625, 0.1875, 123456789.0625,
                             // Just below a half, and just above it.
                             1.0005, 0.0005, 2.675, 0.9995, -0.0004, -0.0005, 1e-5,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(), std::nextafter(limit, 0.0),
                             -std::nextafter(limit, 0.0), limit, 1e15 + 0.125, 1e300, infinity,
                             -infinity, std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        // printf, since Qt drops the sign of a negative zero.
        char name[32];
        std::snprintf(name, sizeof name, "%.17g", value);
        QTest::newRow(name) << value;
    }
}

void tst_Numeric::threeDecimals()
{
    QFETCH(double, value);

    QCOMPARE(Numeric::threeDecimals(value), QString::number(value, 'f', 3));
    QString text = QStringLiteral("x=");
    Numeric::appendThreeDecimals(text, value);
    QCOMPARE(text, QStringLiteral("x=") + QString::number(value, 'f', 3));
}

void tst_Numeric::threeDecimalsOfManyValues()
{
    // Values an animation blends, dyadic fractions (the odd sixteenths are
    // exact halves of a thousandth), and doubles of every exponent.
    QRandomGenerator random(19);
    for (int i = 0; i < 60000; ++i) {
        double value = 0;
        switch (i % 3) {
        case 0:
            value = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-4, 9));
            break;
        case 1:
            value = std::ldexp(double(qint64(random.generate64() >> 24) - (qint64(1) << 39)),
                               -random.bounded(9));
            break;
        default: {
            const quint64 bits = random.generate64();
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        }
        if (Numeric::threeDecimals(value) != QString::number(value, 'f', 3))
            QFAIL(qPrintable(QStringLiteral("differs for ") + QString::number(value, 'g', 17)));
    }
}

QTEST_APPLESS_MAIN(tst_Numeric)
#include "tst_numeric.moc"
