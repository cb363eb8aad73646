// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributefloat.h"
#include "animatedelement.h"
#include "decimalcommalocale.h"

#include <QtTest>

Q_DECLARE_METATYPE(AnimatableAttribute::CalcModes)

using AnimatedRect = TestSupport::AnimatedElement<AnimatableAttributeFloat>;

namespace {
QString valueAt(const QString &values, int end, int repeatCount,
                AnimatableAttribute::CalcModes mode, int t)
{
    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("opacity"),
                      values.split(QLatin1Char(';')));
    rect.animation.setParams(0, end, repeatCount, true, mode);
    return rect.animation.valueForTime(t);
}
} // namespace

class tst_AnimatableAttributeFloat : public QObject
{
    Q_OBJECT

private slots:
    void valueForTime_data();
    void valueForTime();
    void decimalCommaLocale_data();
    void decimalCommaLocale();
    void emptyValueList();
};

void tst_AnimatableAttributeFloat::valueForTime_data()
{
    QTest::addColumn<QString>("values"); // entries separated by ";"
    QTest::addColumn<int>("end"); // the window begins at 0
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<AnimatableAttribute::CalcModes>("mode");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("expected");

    const auto linear = AnimatableAttribute::Linear;
    const auto discrete = AnimatableAttribute::Discrete;

    QTest::newRow("quarter") << "0;1" << 1000 << 1 << linear << 250 << "0.250";
    QTest::newRow("start") << "0;1" << 1000 << 1 << linear << 0 << "0.000";
    QTest::newRow("held") << "0;1" << 1000 << 1 << linear << 5000 << "1.000";
    QTest::newRow("down, half") << "10;-10" << 1000 << 1 << linear << 500 << "0.000";
    QTest::newRow("down, quarter") << "10;-10" << 1000 << 1 << linear << 250 << "5.000";
    QTest::newRow("down, three quarters") << "10;-10" << 1000 << 1 << linear << 750 << "-5.000";
    QTest::newRow("unreadable is 0") << "1;abc" << 1000 << 1 << linear << 500 << "0.500";
    QTest::newRow("no exponent in output") << "1e3;2e3" << 1000 << 1 << linear << 500 << "1500.000";
    QTest::newRow("trailing empty, 500") << "0;1;" << 1000 << 1 << linear << 500 << "1.000";
    QTest::newRow("trailing empty, 750") << "0;1;" << 1000 << 1 << linear << 750 << "0.500";
    QTest::newRow("trimmed") << " 2.5 ;3.5" << 1000 << 1 << linear << 0 << "2.500";
    QTest::newRow("one value") << "7" << 1000 << 1 << linear << 300 << "7.000";
    QTest::newRow("discrete, half way") << "0;10" << 1000 << 1 << discrete << 500 << "0.000";
    QTest::newRow("discrete, after half") << "0;10" << 1000 << 1 << discrete << 501 << "10.000";
    QTest::newRow("repeat indefinite") << "0;1" << 1000 << -1 << linear << 10250 << "0.250";
    QTest::newRow("zero window, held") << "0;1" << 0 << 1 << linear << 0 << "1.000";
    // toDouble reads "inf" and "nan" and saturates "1e400"; none is a usable value.
    QTest::newRow("inf") << "inf;1" << 1000 << 1 << linear << 0 << "0.000";
    QTest::newRow("nan") << "nan;1" << 1000 << 1 << linear << 0 << "0.000";
    QTest::newRow("overflow") << "1e400;1" << 1000 << 1 << linear << 0 << "0.000";
}

void tst_AnimatableAttributeFloat::valueForTime()
{
    QFETCH(QString, values);
    QFETCH(int, end);
    QFETCH(int, repeatCount);
    QFETCH(AnimatableAttribute::CalcModes, mode);
    QFETCH(int, t);
    QFETCH(QString, expected);

    QCOMPARE(valueAt(values, end, repeatCount, mode, t), expected);
}

void tst_AnimatableAttributeFloat::decimalCommaLocale_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fraction") << "0.5;1.5"
                              << "1.000";
    QTest::newRow("three decimals") << "0.25;0.75"
                                    << "0.500";
    QTest::newRow("large") << "1000.5;3000.5"
                           << "2000.500";
    // Values are SVG text, never locale text: a decimal comma is unreadable.
    QTest::newRow("comma input") << "1,5;1,5"
                                 << "0.000";
}

void tst_AnimatableAttributeFloat::decimalCommaLocale()
{
    QFETCH(QString, values);
    QFETCH(QString, expected);

    const TestSupport::DecimalCommaLocale german;
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));
    QCOMPARE(valueAt(values, 1000, 1, AnimatableAttribute::Linear, 500), expected);
}

void tst_AnimatableAttributeFloat::emptyValueList()
{
    AnimatedRect rect(QStringLiteral("rect"), QStringLiteral("opacity"), QStringList());
    rect.animation.setParams(0, 1000, 1, true, AnimatableAttribute::Linear);
    for (int t : {-1, 0, 500, 1000, 5000})
        QVERIFY(rect.animation.valueForTime(t).isEmpty());
}

QTEST_GUILESS_MAIN(tst_AnimatableAttributeFloat)
#include "tst_animatableattributefloat.moc"
