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
    void toDoubleUnderAnotherLocale();
};

void tst_Numeric::toDouble_data()
{
    QTest::addColumn<QString>("text");

    const char *const texts[] = {
        "",       "0",      "12.5", "-3",    ".5",  "1.",    ".",     "-",   "--1",  "1-2",
        "1.2.3",  "+1",     " 7 ",  "\t8\n", "1,5", "1,000", "1 000", "1e5", "1E-3", "1e400",
        "-1e400", "1e-400", "inf",  "-inf",  "nan", "0x10",  "007",   "5ms", "1e",   "e1"};
    for (const char *text : texts)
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
