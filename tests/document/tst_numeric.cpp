// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "numeric.h"

#include <QtTest>

#include <cstring>

// toDouble() must answer as QString::toDouble() does, which it replaces.
class tst_Numeric : public QObject
{
    Q_OBJECT

private slots:
    void toDouble_data();
    void toDouble();
    void toDoubleOfManyDecimals();
    void toDoubleUnderAnotherLocale();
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

QTEST_APPLESS_MAIN(tst_Numeric)
#include "tst_numeric.moc"
