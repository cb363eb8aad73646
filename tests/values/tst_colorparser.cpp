// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "colorparser.h"

#include <QtTest>

class tst_ColorParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseCompatible_data();
    void parseCompatible();
    void mentionsCurrentColor_data();
    void mentionsCurrentColor();
};

void tst_ColorParser::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rgb"); // empty: not a colour
    QTest::addColumn<int>("alpha");

    QTest::newRow("#rgb") << "#c06"
                          << "#cc0066" << 255;
    QTest::newRow("#RGB upper case") << "#C06"
                                     << "#cc0066" << 255;
    QTest::newRow("#rrggbb") << "#cc0066"
                             << "#cc0066" << 255;
    QTest::newRow("#rgba, alpha last") << "#c068"
                                       << "#cc0066" << 0x88;
    QTest::newRow("#rrggbbaa, alpha last") << "#cc006680"
                                           << "#cc0066" << 0x80;
    QTest::newRow("rgb() numbers") << "rgb(204,0,102)"
                                   << "#cc0066" << 255;
    QTest::newRow("rgb() with spaces") << " rgb( 204 , 0 ,102 ) "
                                       << "#cc0066" << 255;
    QTest::newRow("rgb() percentages") << "rgb(80%, 0%, 40%)"
                                       << "#cc0066" << 255;
    QTest::newRow("rgb() fractional percentage") << "rgb(50%,0%,0%)"
                                                 << "#800000" << 255;
    QTest::newRow("rgb() space separated") << "rgb(204 0 102)"
                                           << "#cc0066" << 255;
    QTest::newRow("rgb() space, slash alpha") << "rgb(204 0 102 / 50%)"
                                              << "#cc0066" << 128;
    QTest::newRow("rgb() in capitals") << "RGB(204,0,102)"
                                       << "#cc0066" << 255;
    QTest::newRow("rgb() clamps") << "rgb(300,-5,0)"
                                  << "#ff0000" << 255;
    QTest::newRow("rgba()") << "rgba(255,0,0,0.5)"
                            << "#ff0000" << 128;
    QTest::newRow("rgb() with alpha") << "rgb(255,0,0,0.25)"
                                      << "#ff0000" << 64;
    QTest::newRow("hsl()") << "hsl(120, 100%, 50%)"
                           << "#00ff00" << 255;
    QTest::newRow("hsl() hue wraps") << "hsl(-120, 100%, 25%)"
                                     << "#000080" << 255;
    QTest::newRow("hsl() turn") << "hsl(0.5turn 100% 50%)"
                                << "#00ffff" << 255;
    QTest::newRow("hsla()") << "hsla(0,100%,50%,0.2)"
                            << "#ff0000" << 51;
    QTest::newRow("keyword") << "crimson"
                             << "#dc143c" << 255;
    QTest::newRow("keyword in capitals") << "Red"
                                         << "#ff0000" << 255;
    QTest::newRow("transparent") << "transparent"
                                 << "#000000" << 0;
    QTest::newRow("currentColor") << "currentColor"
                                  << "#123456" << 255;
    QTest::newRow("currentcolor in lower case") << "currentcolor"
                                                << "#123456" << 255;
    QTest::newRow("none") << "none"
                          << "" << 0;
    QTest::newRow("url") << "url(#g)"
                         << "" << 0;
    QTest::newRow("two components") << "rgb(1,2)"
                                    << "" << 0;
    QTest::newRow("unclosed") << "rgb(1,2,3"
                              << "" << 0;
    QTest::newRow("mixed separators") << "rgb(1,2 3)"
                                      << "" << 0;
    QTest::newRow("trailing comma") << "rgb(1,2,3,)"
                                    << "" << 0;
    QTest::newRow("two hex digits") << "#12"
                                    << "" << 0;
    QTest::newRow("not hex") << "#ggg"
                             << "" << 0;
    QTest::newRow("unknown word") << "nonsense"
                                  << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void tst_ColorParser::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, rgb);
    QFETCH(int, alpha);
    const QColor color = ColorParser::parse(text, QColor(0x12, 0x34, 0x56));
    QCOMPARE(color.isValid(), !rgb.isEmpty());
    if (!rgb.isEmpty()) {
        QCOMPARE(color.name(), rgb);
        QCOMPARE(color.alpha(), alpha);
    }
}

void tst_ColorParser::parseCompatible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rgb");

    // What QColor reads keeps QColor's reading: its eight digits hold alpha first.
    QTest::newRow("QColor's #aarrggbb") << "#80ff0000"
                                        << "#ff0000";
    QTest::newRow("keyword") << "blue"
                             << "#0000ff";
    QTest::newRow("rgb() is gained") << "rgb(204,0,102)"
                                     << "#cc0066";
    QTest::newRow("percentages are gained") << "rgb(80%,0%,40%)"
                                            << "#cc0066";
    QTest::newRow("hsl() is gained") << "hsl(240,100%,50%)"
                                     << "#0000ff";
    QTest::newRow("still no colour") << "none"
                                     << "";
}

void tst_ColorParser::parseCompatible()
{
    QFETCH(QString, text);
    QFETCH(QString, rgb);
    const QColor color = ColorParser::parseCompatible(text);
    QCOMPARE(color.isValid(), !rgb.isEmpty());
    if (!rgb.isEmpty())
        QCOMPARE(color.name(), rgb);
}

void tst_ColorParser::mentionsCurrentColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mentions");

    QTest::newRow("colours only") << "#cc3333;#33cc33;#3333cc" << false;
    QTest::newRow("among values") << "#cc3333; currentColor ;red" << true;
    QTest::newRow("any letter case") << "CURRENTCOLOR" << true;
    QTest::newRow("at the end") << "red;currentcolor" << true;
    QTest::newRow("cut short") << "red;currentColo" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ColorParser::mentionsCurrentColor()
{
    QFETCH(QString, text);
    QFETCH(bool, mentions);
    QCOMPARE(ColorParser::mentionsCurrentColor(text), mentions);
}

QTEST_GUILESS_MAIN(tst_ColorParser)
#include "tst_colorparser.moc"
