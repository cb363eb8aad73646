// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatedvalue.h"

#include <QTransform>
#include <QtTest>

Q_DECLARE_METATYPE(ValueKind)

class tst_AnimatedValue : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void interpolate_data();
    void interpolate();
    void add_data();
    void add();
    void distance_data();
    void distance();
    void transformMatrix();
    void colorTextIsQColorName();
};

void tst_AnimatedValue::parse_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("written");

    QTest::newRow("number") << ValueKind::Number << " 1.50 " << true << "1.5";
    QTest::newRow("number with unit") << ValueKind::Number << "1px" << false << "1px";
    QTest::newRow("length, px") << ValueKind::Length << "10px" << true << "10px";
    QTest::newRow("length, unit case") << ValueKind::Length << "2MM" << true << "2mm";
    QTest::newRow("length, percent") << ValueKind::Length << "50%" << true << "50%";
    QTest::newRow("length, em") << ValueKind::Length << "1.5em" << true << "1.5em";
    QTest::newRow("length, bare") << ValueKind::Length << "3" << true << "3";
    QTest::newRow("length, junk") << ValueKind::Length << "3p x" << false << "3p x";
    QTest::newRow("colour, rgb()") << ValueKind::Color << "rgb(204,0,102)" << true << "#cc0066";
    QTest::newRow("colour, alpha dropped") << ValueKind::Color << "#ff000080" << true << "#ff0000";
    QTest::newRow("colour, none stays text") << ValueKind::Color << "none" << false << "none";
    QTest::newRow("number list") << ValueKind::NumberList << "1, 2 3" << true << "1 2 3";
    QTest::newRow("points") << ValueKind::Points << "0,0 10 20" << true << "0,0 10,20";
    QTest::newRow("points, odd") << ValueKind::Points << "0,0 10" << false << "0,0 10";
    QTest::newRow("viewBox") << ValueKind::ViewBox << "0,0,100,50" << true << "0 0 100 50";
    QTest::newRow("viewBox, three") << ValueKind::ViewBox << "0 0 100" << false << "0 0 100";
    QTest::newRow("path, made absolute")
        << ValueKind::PathData << "m5 5 h10" << true << "M 5,5 H 15";
    QTest::newRow("transform list")
        << ValueKind::Transform << "translate(3) scale(2)" << true << "translate(3,0) scale(2,2)";
    QTest::newRow("motion point") << ValueKind::Motion << "10,20" << true
                                  << "translate(10,20) rotate(0,0,0)";
    QTest::newRow("text") << ValueKind::Text << " hidden " << true << "hidden";
}

void tst_AnimatedValue::parse()
{
    QFETCH(ValueKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, written);
    bool read = !ok;
    const AnimatedValue value = AnimatedValue::parse(kind, text, &read);
    QCOMPARE(read, ok);
    QCOMPARE(value.kind(), ok ? kind : ValueKind::Text);
    QCOMPARE(value.toString(), written);
}

void tst_AnimatedValue::interpolate_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<QString>("expected");

    QTest::newRow("numbers") << ValueKind::Number << "10"
                             << "-10" << 0.25 << true << "5";
    QTest::newRow("same unit") << ValueKind::Length << "1em"
                               << "3em" << 0.5 << true << "2em";
    QTest::newRow("absolute units") << ValueKind::Length << "1in"
                                    << "0cm" << 0.5 << true << "48";
    QTest::newRow("px and bare") << ValueKind::Length << "10px"
                                 << "20" << 0.5 << true << "15";
    QTest::newRow("relative and absolute") << ValueKind::Length << "10%"
                                           << "5px" << 0.49 << false << "10%";
    QTest::newRow("colours round") << ValueKind::Color << "#000000"
                                   << "#ffffff" << 0.5 << true << "#808080";
    QTest::newRow("lists") << ValueKind::NumberList << "0 10"
                           << "10 20" << 0.5 << true << "5 15";
    QTest::newRow("lists of other lengths") << ValueKind::NumberList << "0 10"
                                            << "10" << 0.5 << false << "10";
    QTest::newRow("paths of one structure") << ValueKind::PathData << "M0 0 l10 10"
                                            << "M10 10 L0 0" << 0.5 << true << "M 5,5 L 5,5";
    QTest::newRow("paths of two structures") << ValueKind::PathData << "M0 0 L10 0"
                                             << "M0 0 H10" << 0.5 << false << "M 0,0 H 10";
    QTest::newRow("transforms of one type")
        << ValueKind::Transform << "rotate(0 5 5)"
        << "rotate(90 15 5)" << 0.5 << true << "rotate(45,10,5)";
    QTest::newRow("transforms of two types") << ValueKind::Transform << "rotate(10)"
                                             << "scale(2)" << 0.25 << false << "rotate(10,0,0)";
    QTest::newRow("texts") << ValueKind::Text << "a"
                           << "b" << 0.5 << false << "b";
}

void tst_AnimatedValue::interpolate()
{
    QFETCH(ValueKind, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, fraction);
    QFETCH(bool, compatible);
    QFETCH(QString, expected);
    const AnimatedValue from = AnimatedValue::parse(kind, a);
    const AnimatedValue to = AnimatedValue::parse(kind, b);
    QCOMPARE(AnimatedValue::isCompatible(from, to), compatible);
    QCOMPARE(AnimatedValue::interpolate(from, to, fraction).toString(), expected);
}

void tst_AnimatedValue::add_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<QString>("underlying");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("times"); // for accumulate
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("accumulated");

    QTest::newRow("numbers") << ValueKind::Number << "1"
                             << "2" << 3.0 << "3"
                             << "7";
    QTest::newRow("lengths in one unit") << ValueKind::Length << "1mm"
                                         << "2mm" << 2.0 << "3mm"
                                         << "5mm";
    QTest::newRow("lengths in two units") << ValueKind::Length << "1in"
                                          << "4px" << 1.0 << "100"
                                          << "100";
    QTest::newRow("unlike lengths keep the value") << ValueKind::Length << "10%"
                                                   << "4px" << 1.0 << "4px"
                                                   << "10%";
    QTest::newRow("colours clamp at the end") << ValueKind::Color << "#800000"
                                              << "#900010" << 1.0 << "#ff0010"
                                              << "#ff0010";
    QTest::newRow("lists") << ValueKind::NumberList << "1 2"
                           << "10 20" << 2.0 << "11 22"
                           << "21 42";
    QTest::newRow("transforms compose, accumulate adds parameters")
        << ValueKind::Transform << "scale(2)"
        << "scale(3)" << 2.0 << "scale(2,2) scale(3,3)"
        << "scale(8,8)";
    QTest::newRow("path coordinates") << ValueKind::PathData << "M0 0 L5 5"
                                      << "M1 1 L1 1" << 2.0 << "M 1,1 L 6,6"
                                      << "M 2,2 L 7,7";
}

void tst_AnimatedValue::add()
{
    QFETCH(ValueKind, kind);
    QFETCH(QString, underlying);
    QFETCH(QString, value);
    QFETCH(double, times);
    QFETCH(QString, sum);
    QFETCH(QString, accumulated);
    const AnimatedValue below = AnimatedValue::parse(kind, underlying);
    const AnimatedValue above = AnimatedValue::parse(kind, value);
    QCOMPARE(AnimatedValue::add(below, above).toString(), sum);
    QCOMPARE(AnimatedValue::accumulate(below, above, times).toString(), accumulated);
    QCOMPARE(AnimatedValue::add(AnimatedValue(), above), above);
    QCOMPARE(AnimatedValue::add(below, AnimatedValue()), below);
}

void tst_AnimatedValue::distance_data()
{
    QTest::addColumn<ValueKind>("kind");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("distance"); // negative: none defined

    QTest::newRow("numbers") << ValueKind::Number << "-1"
                             << "2" << 3.0;
    QTest::newRow("lengths in two units") << ValueKind::Length << "1in"
                                          << "48px" << 48.0;
    QTest::newRow("unlike lengths") << ValueKind::Length << "1em"
                                    << "48px" << -1.0;
    QTest::newRow("colours") << ValueKind::Color << "#000000"
                             << "rgb(3,4,0)" << 5.0;
    QTest::newRow("translate") << ValueKind::Transform << "translate(0 0)"
                               << "translate(3 4)" << 5.0;
    QTest::newRow("scale") << ValueKind::Transform << "scale(1)"
                           << "scale(4 5)" << 5.0;
    QTest::newRow("rotate ignores the centre") << ValueKind::Transform << "rotate(10 0 0)"
                                               << "rotate(40 100 100)" << 30.0;
    QTest::newRow("skewY") << ValueKind::Transform << "skewY(-10)"
                           << "skewY(10)" << 20.0;
    QTest::newRow("matrix") << ValueKind::Transform << "matrix(1 0 0 1 0 0)"
                            << "matrix(2 0 0 2 0 0)" << -1.0;
    QTest::newRow("motion points") << ValueKind::Motion << "0,0"
                                   << "6,8" << 10.0;
    QTest::newRow("lists") << ValueKind::NumberList << "0 0"
                           << "3 4" << -1.0;
    QTest::newRow("paths") << ValueKind::PathData << "M0 0"
                           << "M3 4" << -1.0;
    QTest::newRow("texts") << ValueKind::Text << "a"
                           << "b" << -1.0;
}

void tst_AnimatedValue::distance()
{
    QFETCH(ValueKind, kind);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, distance);
    const double found =
        AnimatedValue::distance(AnimatedValue::parse(kind, a), AnimatedValue::parse(kind, b));
    if (distance < 0)
        QVERIFY(found < 0);
    else
        QVERIFY(qAbs(found - distance) < 1e-9);
}

void tst_AnimatedValue::transformMatrix()
{
    // Composition by add() is post-multiplication: the value acts inside the
    // underlying transform.
    const AnimatedValue below = AnimatedValue::parse(ValueKind::Transform, "translate(10 0)");
    const AnimatedValue above = AnimatedValue::parse(ValueKind::Transform, "rotate(90)");
    const QTransform matrix = AnimatedValue::add(below, above).toTransform();
    const QPointF mapped = matrix.map(QPointF(1, 0));
    QVERIFY(QLineF(mapped, QPointF(10, 1)).length() < 1e-9);
    const AnimatedValue motion = AnimatedValue::fromMotion(5, 6, 90);
    QVERIFY(QLineF(motion.toTransform().map(QPointF(1, 0)), QPointF(5, 7)).length() < 1e-9);
}

void tst_AnimatedValue::colorTextIsQColorName()
{
    // Blends land between channel values, and beyond them where keySplines
    // overshoot; the text is what QColor::name() gives for the colour.
    QRandomGenerator random(21);
    for (int i = 0; i < 2000; ++i) {
        const AnimatedValue from = AnimatedValue::fromColor(QColor(QRgb(random.generate())));
        const AnimatedValue to = AnimatedValue::fromColor(QColor(QRgb(random.generate())));
        const AnimatedValue blend =
            AnimatedValue::interpolate(from, to, random.generateDouble() * 1.4 - 0.2);
        QCOMPARE(blend.toString(), blend.color().name());
        QCOMPARE(from.toString(), from.color().name());
    }
}

QTEST_GUILESS_MAIN(tst_AnimatedValue)
#include "tst_animatedvalue.moc"
