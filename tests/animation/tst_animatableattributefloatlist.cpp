// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributefloatlist.h"
#include "animatedelement.h"
#include "decimalcommalocale.h"

#include <QtTest>

Q_DECLARE_METATYPE(AnimatableAttribute::CalcModes)

using AnimatedPath = TestSupport::AnimatedElement<AnimatableAttributeFloatList>;

namespace {
QString valueAt(const QStringList &values, int end, int repeatCount,
                AnimatableAttribute::CalcModes mode, int t)
{
    AnimatedPath path(QStringLiteral("path"), QStringLiteral("d"), values);
    path.animation.setParams(0, end, repeatCount, true, mode);
    return path.animation.valueForTime(t);
}
} // namespace

class tst_AnimatableAttributeFloatList : public QObject
{
    Q_OBJECT

private slots:
    void valueForTime_data();
    void valueForTime();
    void rejected_data();
    void rejected();
    void decimalCommaLocale();
};

void tst_AnimatableAttributeFloatList::valueForTime_data()
{
    QTest::addColumn<QString>("values"); // entries separated by ";"
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<AnimatableAttribute::CalcModes>("mode");
    QTest::addColumn<int>("t"); // in the window 0 to 1000
    QTest::addColumn<QString>("expected");

    const auto linear = AnimatableAttribute::Linear;
    const auto discrete = AnimatableAttribute::Discrete;

    QTest::newRow("pair") << "0 0;10 20" << 1 << linear << 500 << "5.000 10.000";
    QTest::newRow("unit") << "10px;20px" << 1 << linear << 500 << "15.000px";
    QTest::newRow("transform") << "translate(0,0);translate(10,20)" << 1 << linear << 500
                               << "translate(5.000,10.000)";
    QTest::newRow("view box") << "0 0 100 100;0 0 50 50" << 1 << linear << 500
                              << "0.000 0.000 75.000 75.000";
    QTest::newRow("leading minus") << "-5 5;5 -5" << 1 << linear << 500 << "0.000 0.000";
    QTest::newRow("leading point") << ".5 1;1.5 2" << 1 << linear << 500 << "1.000 1.500";
    QTest::newRow("first entry's separators")
        << "10,20;30 40" << 1 << linear << 500 << "20.000,30.000";
    QTest::newRow("path") << "M 10 20 L 30 40;M 30 40 L 50 60" << 1 << linear << 500
                          << "M 20.000 30.000 L 40.000 50.000";
    QTest::newRow("exponent is two slots")
        << "1e-3 1;2e-3 1" << 1 << linear << 500 << "1.500e-3.000 1.000";
    QTest::newRow("comma separates") << "1,5;2,5" << 1 << linear << 500 << "1.500,5.000";
    QTest::newRow("trimmed") << "  1 2 ; 3 4 " << 1 << linear << 500 << "2.000 3.000";
    QTest::newRow("three entries") << "0;10;20" << 1 << linear << 750 << "15.000";
    QTest::newRow("start") << "0 0;10 20" << 1 << linear << 0 << "0.000 0.000";
    QTest::newRow("held") << "0 0;10 20" << 1 << linear << 5000 << "10.000 20.000";
    QTest::newRow("repeat 3, after all") << "0 0;10 20" << 3 << linear << 3000 << "0.000 0.000";
    QTest::newRow("discrete, half way") << "0 0;10 10" << 1 << discrete << 500 << "0.000 0.000";
    QTest::newRow("discrete, after half") << "0 0;10 10" << 1 << discrete << 501 << "10.000 10.000";
    QTest::newRow("single entry") << "5 5" << 1 << linear << 0 << "5.000 5.000";
    QTest::newRow("single entry, later") << "5 5" << 1 << linear << 700 << "5.000 5.000";
    QTest::newRow("single entry, held") << "5 5" << 1 << linear << 5000 << "5.000 5.000";
}

void tst_AnimatableAttributeFloatList::valueForTime()
{
    QFETCH(QString, values);
    QFETCH(int, repeatCount);
    QFETCH(AnimatableAttribute::CalcModes, mode);
    QFETCH(int, t);
    QFETCH(QString, expected);

    QCOMPARE(valueAt(values.split(QLatin1Char(';')), 1000, repeatCount, mode, t), expected);
}

void tst_AnimatableAttributeFloatList::rejected_data()
{
    QTest::addColumn<QStringList>("values");

    QTest::newRow("minus inside a run") << QStringList {"M10-20", "M30-40"};
    QTest::newRow("two points in a run") << QStringList {"1.2.3", "1"};
    QTest::newRow("lone minus") << QStringList {"- 1", "1 1"};
    QTest::newRow("lone point") << QStringList {"1 .", "1 1"};
    QTest::newRow("different counts") << QStringList {"0 0", "10"};
    // With the end marker "0" the second entry's last number never closes.
    QTest::newRow("unit dropped in second") << QStringList {"10px", "20"};
    QTest::newRow("trailing empty entry") << QStringList {"1 2", "3 4", ""};
    QTest::newRow("unreadable in a later entry") << QStringList {"1 2", "3 4", "5-6 7"};
    // A non-ASCII digit is a number character that toDouble cannot read.
    QTest::newRow("other script digit") << QStringList {QStringLiteral("x\u0661"), "x2"};
    QTest::newRow("overflow") << QStringList {QString(400, QLatin1Char('9')), "1"};
    QTest::newRow("no values") << QStringList();
    QTest::newRow("empty first entry") << QStringList {"", "1 2"};
    QTest::newRow("blank first entry") << QStringList {"   ", "1 2"};
    QTest::newRow("only an empty entry") << QStringList {""};
}

void tst_AnimatableAttributeFloatList::rejected()
{
    QFETCH(QStringList, values);

    // No values: the empty text at every time, also outside the window.
    for (int end : {1000, 0}) {
        for (int t : {-1, 0, 500, 999, 1000, 5000}) {
            QVERIFY(valueAt(values, end, 1, AnimatableAttribute::Linear, t).isEmpty());
            QVERIFY(valueAt(values, end, -1, AnimatableAttribute::Discrete, t).isEmpty());
        }
    }
}

void tst_AnimatableAttributeFloatList::decimalCommaLocale()
{
    const TestSupport::DecimalCommaLocale german;
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));

    // Reading and writing ignore the locale: the comma separates numbers and
    // the output always has a "." as decimal point.
    QCOMPARE(valueAt({"0,5 1.5", "1,5 2.5"}, 1000, 1, AnimatableAttribute::Linear, 500),
             QStringLiteral("0.500,5.000 2.000"));
}

QTEST_GUILESS_MAIN(tst_AnimatableAttributeFloatList)
#include "tst_animatableattributefloatlist.moc"
