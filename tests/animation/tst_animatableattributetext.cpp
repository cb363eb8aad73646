// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributetext.h"
#include "animatedelement.h"

#include <QtTest>

Q_DECLARE_METATYPE(AnimatableAttribute::CalcModes)

using AnimatedRect = TestSupport::AnimatedElement<AnimatableAttributeText>;

class tst_AnimatableAttributeText : public QObject
{
    Q_OBJECT

private slots:
    void valueForTime_data();
    void valueForTime();
    void emptyValueList();
};

void tst_AnimatableAttributeText::valueForTime_data()
{
    QTest::addColumn<QString>("values"); // entries separated by ";"
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<AnimatableAttribute::CalcModes>("mode");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("expected");

    const auto linear = AnimatableAttribute::Linear;
    const auto discrete = AnimatableAttribute::Discrete;

    // As many steps as values, in either mode: the switch is at half way.
    for (auto mode : {linear, discrete}) {
        const char *name = mode == linear ? "linear" : "discrete";
        QTest::addRow("%s, start", name)
            << "hidden;visible" << 0 << 1000 << 1 << mode << 0 << "hidden";
        QTest::addRow("%s, before half", name)
            << "hidden;visible" << 0 << 1000 << 1 << mode << 499 << "hidden";
        QTest::addRow("%s, half", name)
            << "hidden;visible" << 0 << 1000 << 1 << mode << 500 << "visible";
        QTest::addRow("%s, last ms", name)
            << "hidden;visible" << 0 << 1000 << 1 << mode << 999 << "visible";
        QTest::addRow("%s, held", name)
            << "hidden;visible" << 0 << 1000 << 1 << mode << 5000 << "visible";
    }

    QTest::newRow("three, first") << "a;b;c" << 0 << 900 << 1 << linear << 299 << "a";
    QTest::newRow("three, second") << "a;b;c" << 0 << 900 << 1 << linear << 300 << "b";
    QTest::newRow("three, second end") << "a;b;c" << 0 << 900 << 1 << linear << 599 << "b";
    QTest::newRow("three, third") << "a;b;c" << 0 << 900 << 1 << linear << 600 << "c";
    QTest::newRow("three, held") << "a;b;c" << 0 << 900 << 1 << linear << 900 << "c";
    QTest::newRow("trimmed") << " a ; b " << 0 << 1000 << 1 << linear << 0 << "a";
    QTest::newRow("trimmed second") << " a ; b " << 0 << 1000 << 1 << linear << 500 << "b";
    QTest::newRow("empty entry") << "x;" << 0 << 1000 << 1 << linear << 500 << "";
    QTest::newRow("one value") << "inline" << 0 << 1000 << 1 << linear << 999 << "inline";
    QTest::newRow("offset window")
        << "hidden;visible" << 1000 << 2000 << 1 << linear << 1500 << "visible";
    QTest::newRow("before begin") << "hidden;visible" << 1000 << 2000 << 1 << linear << 0
                                  << "hidden";
    QTest::newRow("repeat 3, second iteration")
        << "hidden;visible" << 0 << 1000 << 3 << linear << 1250 << "hidden";
    QTest::newRow("repeat 3, second half")
        << "hidden;visible" << 0 << 1000 << 3 << linear << 1750 << "visible";
    QTest::newRow("repeat 3, after all")
        << "hidden;visible" << 0 << 1000 << 3 << linear << 3000 << "hidden";
    QTest::newRow("repeat 0") << "hidden;visible" << 0 << 1000 << 0 << linear << 5000 << "hidden";
    QTest::newRow("zero window, held")
        << "hidden;visible" << 1000 << 1000 << 1 << linear << 1000 << "visible";
}

void tst_AnimatableAttributeText::valueForTime()
{
    QFETCH(QString, values);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, repeatCount);
    QFETCH(AnimatableAttribute::CalcModes, mode);
    QFETCH(int, t);
    QFETCH(QString, expected);

    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("visibility"),
                      values.split(QLatin1Char(';')));
    rect.animation.setParams(begin, end, repeatCount, true, mode);
    QCOMPARE(rect.animation.valueForTime(t), expected);
}

void tst_AnimatableAttributeText::emptyValueList()
{
    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("visibility"), QStringList());
    rect.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    for (int t : {-1, 0, 500, 1000, 5000})
        QVERIFY(rect.animation.valueForTime(t).isEmpty());
}

QTEST_GUILESS_MAIN(tst_AnimatableAttributeText)
#include "tst_animatableattributetext.moc"
