// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributecolor.h"
#include "animatedelement.h"

#include <QtTest>

Q_DECLARE_METATYPE(AnimatableAttribute::CalcModes)

using AnimatedRect = TestSupport::AnimatedElement<AnimatableAttributeColor>;

class tst_AnimatableAttributeColor : public QObject
{
    Q_OBJECT

private slots:
    void valueForTime_data();
    void valueForTime();
    void emptyValueList();
    void currentColorIsTheColourProperty();
};

void tst_AnimatableAttributeColor::valueForTime_data()
{
    QTest::addColumn<QString>("values"); // entries separated by ";"
    QTest::addColumn<int>("end"); // the window begins at 0
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<AnimatableAttribute::CalcModes>("mode");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("expected");

    const auto linear = AnimatableAttribute::Linear;
    const auto discrete = AnimatableAttribute::Discrete;

    // Channels are truncated: 127.5 gives 127, 191.25 gives 191, 63.75 gives 63.
    QTest::newRow("black to white, half")
        << "#000000;#ffffff" << 1000 << 1 << linear << 500 << "#7f7f7f";
    QTest::newRow("red to blue, quarter")
        << "#ff0000;#0000ff" << 1000 << 1 << linear << 250 << "#bf003f";
    QTest::newRow("start") << "#000000;#ffffff" << 1000 << 1 << linear << 0 << "#000000";
    QTest::newRow("held") << "#000000;#ffffff" << 1000 << 1 << linear << 5000 << "#ffffff";
    QTest::newRow("trimmed keyword") << " red ;blue" << 1000 << 1 << linear << 0 << "#ff0000";
    QTest::newRow("short hex") << "#FFF;#000" << 1000 << 1 << linear << 0 << "#ffffff";
    QTest::newRow("alpha dropped")
        << "#80ff0000;#80ff0000" << 1000 << 1 << linear << 500 << "#ff0000";
    QTest::newRow("unreadable is black")
        << "red;nonsense" << 1000 << 1 << linear << 500 << "#7f0000";
    QTest::newRow("empty entry is black") << "red;" << 1000 << 1 << linear << 500 << "#7f0000";
    QTest::newRow("only unreadable") << "nonsense" << 1000 << 1 << linear << 500 << "#000000";
    QTest::newRow("one value") << "#123456" << 1000 << 1 << linear << 700 << "#123456";
    QTest::newRow("one value, held") << "#123456" << 1000 << 1 << linear << 5000 << "#123456";
    QTest::newRow("three values, middle")
        << "red;lime;blue" << 1000 << 1 << linear << 500 << "#00ff00";
    QTest::newRow("three values, 750")
        << "red;lime;blue" << 1000 << 1 << linear << 750 << "#007f7f";

    // Discrete: exactly half way the earlier value wins.
    QTest::newRow("discrete, start") << "red;blue" << 1000 << 1 << discrete << 0 << "#ff0000";
    QTest::newRow("discrete, half way") << "red;blue" << 1000 << 1 << discrete << 500 << "#ff0000";
    QTest::newRow("discrete, after half")
        << "red;blue" << 1000 << 1 << discrete << 501 << "#0000ff";
    QTest::newRow("discrete, held") << "red;blue" << 1000 << 1 << discrete << 5000 << "#0000ff";

    // Every colour syntax reads, not only those QColor knows.
    QTest::newRow("rgb() numbers")
        << "rgb(204,0,102);#ccc" << 1000 << 1 << linear << 0 << "#cc0066";
    QTest::newRow("rgb() numbers, held")
        << "rgb(204,0,102);#ccc" << 1000 << 1 << linear << 5000 << "#cccccc";
    QTest::newRow("rgb() percentages")
        << "rgb(100%, 0%, 40%);#000000" << 1000 << 1 << linear << 0 << "#ff0066";
    QTest::newRow("rgb() space separated")
        << "rgb(0 0 255);red" << 1000 << 1 << linear << 0 << "#0000ff";
    QTest::newRow("hsl()") << "hsl(120,100%,25%);red" << 1000 << 1 << linear << 0 << "#008000";
    QTest::newRow("rgb() blends") << "rgb(0,0,0);rgb(255,255,255)" << 1000 << 1 << linear << 500
                                  << "#7f7f7f";

    QTest::newRow("repeat 3, second iteration")
        << "#000000;#ffffff" << 1000 << 3 << linear << 1500 << "#7f7f7f";
    QTest::newRow("zero window, held") << "red;blue" << 0 << 1 << linear << 0 << "#0000ff";
}

void tst_AnimatableAttributeColor::valueForTime()
{
    QFETCH(QString, values);
    QFETCH(int, end);
    QFETCH(int, repeatCount);
    QFETCH(AnimatableAttribute::CalcModes, mode);
    QFETCH(int, t);
    QFETCH(QString, expected);

    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("fill"),
                      values.split(QLatin1Char(';')));
    rect.animation.setParams(0, end, repeatCount, true, mode);
    QCOMPARE(rect.animation.valueForTime(t), expected);
}

void tst_AnimatableAttributeColor::emptyValueList()
{
    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("fill"), QStringList());
    rect.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    for (int t : {-1, 0, 500, 1000, 5000})
        QVERIFY(rect.animation.valueForTime(t).isEmpty());
}

void tst_AnimatableAttributeColor::currentColorIsTheColourProperty()
{
    AnimatedRect rect(QStringLiteral(R"~(g color="rgb(0,255,0)"><rect/></g)~"),
                      QStringLiteral("fill"), QStringList {"currentColor", "#000000"});
    // The animated element is the g here; its colour property is its own.
    rect.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    QCOMPARE(rect.animation.valueForTime(0), QStringLiteral("#00ff00"));
    AnimatedRect last(QStringLiteral(R"~(g color="rgb(0,255,0)"><rect/></g)~"),
                      QStringLiteral("fill"), QStringList {"#000000", " currentColor "});
    last.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    QCOMPARE(last.animation.valueForTime(1000), QStringLiteral("#00ff00"));
    AnimatedRect bare(QStringLiteral("rect"), QStringLiteral("fill"),
                      QStringList {"currentColor", "#ffffff"});
    bare.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    // Without a colour property, currentColor is the initial black.
    QCOMPARE(bare.animation.valueForTime(0), QStringLiteral("#000000"));
}

QTEST_GUILESS_MAIN(tst_AnimatableAttributeColor)
#include "tst_animatableattributecolor.moc"
