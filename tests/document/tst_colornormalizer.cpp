// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "colornormalizer.h"
#include "goldenpairs.h"

#include <QFile>
#include <QtTest>

class tst_ColorNormalizer : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void textWithoutColorsUnchanged_data();
    void textWithoutColorsUnchanged();
    void manyColors();
};

static QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void tst_ColorNormalizer::golden_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString folder = QFINDTESTDATA("../data/document/colors");
    QVERIFY2(!folder.isEmpty(), "colour test data not found");
    const int rows = TestSupport::addGoldenRows(folder);
    QVERIFY(rows > 0);
}

void tst_ColorNormalizer::golden()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QByteArray data = readFile(input);
    const QByteArray wanted = readFile(expected);
    QVERIFY2(!data.isEmpty(), qPrintable(input));
    QVERIFY2(!wanted.isEmpty(), qPrintable(expected));

    ColorNormalizer::normalize(data);
    QCOMPARE(data, wanted);
}

void tst_ColorNormalizer::textWithoutColorsUnchanged_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("hex colours") << QByteArray(
        R"x(<svg><rect fill="#ff0000" stroke="rgb(1,2,3)"/></svg>)x");
    QTest::newRow("style and single quotes")
        << QByteArray(R"x(<svg><rect style="fill:rgba(0,0,0,0.5)" fill='rgba(1,2,3,1)'/></svg>)x");
    QTest::newRow("upper case") << QByteArray(R"x(<svg><rect fill="RGBA(1,2,3,1)"/></svg>)x");
    static const char binary[] = "rgba(\0\"rgb\xff\x80)\"";
    QTest::newRow("binary bytes") << QByteArray(binary, sizeof(binary) - 1);
}

void tst_ColorNormalizer::textWithoutColorsUnchanged()
{
    QFETCH(QByteArray, text);

    QByteArray data = text;
    ColorNormalizer::normalize(data);
    QCOMPARE(data.size(), text.size());
    QVERIFY(data == text);
}

void tst_ColorNormalizer::manyColors()
{
    // A large text must be rewritten completely; this also guards against a
    // rewrite that rescans the text once per value.
    const int count = 100000;
    QByteArray data("<svg>");
    QByteArray wanted("<svg>");
    for (int i = 0; i < count; ++i) {
        const int red = i % 256;
        const int blue = (i / 256) % 256;
        data += "<rect fill=\"rgba(" + QByteArray::number(red) + ", 7, " + QByteArray::number(blue)
            + ", 0.5)\"/>";
        wanted += "<rect fill=\"#" + QByteArray::number(red, 16).rightJustified(2, '0') + "07"
            + QByteArray::number(blue, 16).rightJustified(2, '0') + "\"/>";
    }
    data += "</svg>";
    wanted += "</svg>";

    ColorNormalizer::normalize(data);
    QCOMPARE(data.size(), wanted.size());
    QVERIFY(data == wanted);
}

QTEST_GUILESS_MAIN(tst_ColorNormalizer)
#include "tst_colornormalizer.moc"
