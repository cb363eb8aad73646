// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattribute.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

#include <limits>

namespace {
// The smallest concrete animation: a value count of its own choosing and the
// progress as its text.
class Probe : public AnimatableAttribute
{
public:
    Probe(const QDomNode &target, const QDomNode &root, int valueCount)
        : AnimatableAttribute(target, root, QStringLiteral("fill"))
    {
        m_valueCount = valueCount;
    }
    QString valueForTime(int t) const override { return QString::number(progress(t)); }
    double progressAt(int t) const { return progress(t); }
};

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

struct Fixture
{
    Fixture()
    {
        document.setContent(QStringLiteral(R"(<svg><g/><rect fill="red"/></svg>)"));
        root = document.documentElement();
        target = root.lastChildElement();
    }
    QDomDocument document;
    QDomElement root;
    QDomElement target;
};
} // namespace

Q_DECLARE_METATYPE(AnimatableAttribute::CalcModes)

class tst_AnimatableAttribute : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setParamsStoresUnchanged();
    void applicability_data();
    void applicability();
    void calculateValues_data();
    void calculateValues();
    void staysWithinValueList();
};

void tst_AnimatableAttribute::defaults()
{
    const Fixture fixture;
    const Probe probe(fixture.target, fixture.root, 2);
    QVERIFY(probe.freezes());
    QCOMPARE(probe.repeatCount(), 1);
    QCOMPARE(probe.calcMode(), AnimatableAttribute::Linear);
    QCOMPARE(probe.beginTime(), 0);
    QCOMPARE(probe.endTime(), 0);
    QCOMPARE(int(AnimatableAttribute::Discrete), 0);
    QCOMPARE(int(AnimatableAttribute::Linear), 1);

    // The adjustable part: the default is captured, the node id is always empty.
    QCOMPARE(probe.defaultValue(), QStringLiteral("red"));
    QVERIFY(probe.nodeId().isEmpty());
    QCOMPARE(probe.id(), QStringLiteral("1fill"));
}

void tst_AnimatableAttribute::setParamsStoresUnchanged()
{
    const Fixture fixture;
    Probe probe(fixture.target, fixture.root, 2);
    probe.setParams(3000, 1000, -7, false, AnimatableAttribute::Discrete);
    QCOMPARE(probe.beginTime(), 3000);
    QCOMPARE(probe.endTime(), 1000);
    QCOMPARE(probe.repeatCount(), -7);
    QVERIFY(!probe.freezes());
    QCOMPARE(probe.calcMode(), AnimatableAttribute::Discrete);

    // What a wrapping animation does: hand its timing on to another object.
    Probe copy(fixture.target, fixture.root, 2);
    copy.setParams(probe.beginTime(), probe.endTime(), probe.repeatCount(), probe.freezes(),
                   probe.calcMode());
    for (int t : {0, 999, 1000, 2000, 3000, 5000}) {
        QCOMPARE(copy.isApplicable(t), probe.isApplicable(t));
        QCOMPARE(copy.isApplicableFrozen(t), probe.isApplicableFrozen(t));
        QCOMPARE(copy.valueForTime(t), probe.valueForTime(t));
    }
}

void tst_AnimatableAttribute::applicability_data()
{
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("holding");

    QTest::newRow("before") << true << 999 << false << false;
    QTest::newRow("begin") << true << 1000 << true << false;
    QTest::newRow("last ms") << true << 2999 << true << false;
    QTest::newRow("end") << true << 3000 << false << true;
    QTest::newRow("later") << true << 5000 << false << true;
    QTest::newRow("long before") << true << 500 << false << false;
    QTest::newRow("no freeze, begin") << false << 1000 << true << false;
    QTest::newRow("no freeze, end") << false << 3000 << false << false;
    QTest::newRow("no freeze, later") << false << 5000 << false << false;
}

void tst_AnimatableAttribute::applicability()
{
    QFETCH(bool, freeze);
    QFETCH(int, t);
    QFETCH(bool, active);
    QFETCH(bool, holding);

    const Fixture fixture;
    Probe probe(fixture.target, fixture.root, 2);
    probe.setParams(1000, 3000, 1, freeze, AnimatableAttribute::Linear);
    QCOMPARE(probe.isApplicable(t), active);
    QCOMPARE(probe.isApplicableFrozen(t), holding);
}

void tst_AnimatableAttribute::calculateValues_data()
{
    QTest::addColumn<int>("valueCount");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<AnimatableAttribute::CalcModes>("mode");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("fraction");

    const auto linear = AnimatableAttribute::Linear;
    const auto discrete = AnimatableAttribute::Discrete;

    // Three values: two segments of 500 ms.
    QTest::newRow("3 linear, start") << 3 << 0 << 1000 << 1 << linear << 0 << 0 << 0 << 0.0;
    QTest::newRow("3 linear, 250") << 3 << 0 << 1000 << 1 << linear << 250 << 0 << 1 << 0.5;
    QTest::newRow("3 linear, middle value")
        << 3 << 0 << 1000 << 1 << linear << 500 << 1 << 1 << 1.0;
    QTest::newRow("3 linear, 750") << 3 << 0 << 1000 << 1 << linear << 750 << 1 << 2 << 0.5;
    QTest::newRow("3 linear, 999") << 3 << 0 << 1000 << 1 << linear << 999 << 1 << 2 << 0.998;
    QTest::newRow("3 linear, offset begin")
        << 3 << 1000 << 2000 << 1 << linear << 1250 << 0 << 1 << 0.5;
    QTest::newRow("3 discrete, half way")
        << 3 << 0 << 1000 << 1 << discrete << 250 << 0 << 1 << 0.0;
    QTest::newRow("3 discrete, after half")
        << 3 << 0 << 1000 << 1 << discrete << 251 << 0 << 1 << 1.0;
    QTest::newRow("3 discrete, 750") << 3 << 0 << 1000 << 1 << discrete << 750 << 1 << 2 << 0.0;
    QTest::newRow("3 discrete, 751") << 3 << 0 << 1000 << 1 << discrete << 751 << 1 << 2 << 1.0;

    // Holding: the repeat count decides what is shown after the end.
    QTest::newRow("repeat 1, end") << 3 << 0 << 1000 << 1 << linear << 1000 << 2 << 2 << 0.0;
    QTest::newRow("repeat 1, held") << 3 << 0 << 1000 << 1 << linear << 5000 << 2 << 2 << 0.0;
    QTest::newRow("repeat 1, held, 2 values")
        << 2 << 0 << 1000 << 1 << linear << 5000 << 1 << 1 << 1.0;
    QTest::newRow("repeat 3, second iteration")
        << 2 << 0 << 1000 << 3 << linear << 1500 << 0 << 1 << 0.5;
    QTest::newRow("repeat 3, third iteration")
        << 2 << 0 << 1000 << 3 << linear << 2250 << 0 << 1 << 0.25;
    QTest::newRow("repeat 3, after all") << 2 << 0 << 1000 << 3 << linear << 3000 << 0 << 0 << 0.0;
    QTest::newRow("repeat 3, long after")
        << 2 << 0 << 1000 << 3 << linear << 90000 << 0 << 0 << 0.0;
    QTest::newRow("repeat 3, discrete") << 2 << 0 << 1000 << 3 << discrete << 1600 << 0 << 1 << 1.0;
    QTest::newRow("indefinite") << 2 << 0 << 1000 << -1 << linear << 10250 << 0 << 1 << 0.25;
    QTest::newRow("indefinite, whole iteration")
        << 2 << 0 << 1000 << -1 << linear << 2000 << 0 << 0 << 0.0;
    QTest::newRow("repeat 0, active") << 2 << 0 << 1000 << 0 << linear << 500 << 0 << 0 << 0.0;
    QTest::newRow("repeat 0, held") << 2 << 0 << 1000 << 0 << linear << 5000 << 0 << 0 << 0.0;
    QTest::newRow("one value, active") << 1 << 0 << 1000 << 1 << linear << 500 << 0 << 0 << 0.0;
    QTest::newRow("one value, held") << 1 << 0 << 1000 << 1 << linear << 5000 << 0 << 0 << 0.0;

    // Windows without length and times before the begin.
    QTest::newRow("before begin") << 3 << 1000 << 2000 << 1 << linear << 500 << 0 << 0 << 0.0;
    QTest::newRow("zero window, held") << 3 << 1000 << 1000 << 1 << linear << 1000 << 2 << 2 << 0.0;
    QTest::newRow("zero window, later")
        << 2 << 1000 << 1000 << 3 << linear << 9000 << 1 << 1 << 1.0;
    QTest::newRow("zero window, discrete")
        << 2 << 1000 << 1000 << 1 << discrete << 1000 << 1 << 1 << 1.0;
    QTest::newRow("zero window, before")
        << 3 << 1000 << 1000 << 1 << linear << 999 << 0 << 0 << 0.0;
    QTest::newRow("zero window, repeat 0")
        << 3 << 1000 << 1000 << 0 << linear << 1000 << 0 << 0 << 0.0;
    QTest::newRow("backwards window, held before begin")
        << 3 << 1000 << 500 << 1 << linear << 700 << 0 << 0 << 0.0;
    QTest::newRow("backwards window, after begin")
        << 3 << 1000 << 500 << 1 << linear << 2000 << 2 << 2 << 0.0;
    QTest::newRow("no values") << 0 << 0 << 1000 << 1 << linear << 500 << 0 << 0 << 0.0;
    QTest::newRow("no values, held") << 0 << 0 << 1000 << 1 << linear << 5000 << 0 << 0 << 0.0;

    // Differences beyond the int range must not overflow.
    QTest::newRow("full int window") << 2 << IntMin << IntMax << 1 << linear << -1 << 0 << 1 << 0.5;
}

void tst_AnimatableAttribute::calculateValues()
{
    QFETCH(int, valueCount);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, repeatCount);
    QFETCH(AnimatableAttribute::CalcModes, mode);
    QFETCH(int, t);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, fraction);

    const Fixture fixture;
    Probe probe(fixture.target, fixture.root, valueCount);
    probe.setParams(begin, end, repeatCount, true, mode);
    int actualFrom = -1;
    int actualTo = -1;
    double actualFraction = -1.0;
    probe.calculateValues(t, actualFrom, actualTo, actualFraction);
    QCOMPARE(actualFrom, from);
    QCOMPARE(actualTo, to);
    QVERIFY2(qAbs(actualFraction - fraction) < 1e-9, qPrintable(QString::number(actualFraction)));
}

void tst_AnimatableAttribute::staysWithinValueList()
{
    // Whatever the timing, the indices stay within the values and the
    // fraction and progress within [0, 1].
    const Fixture fixture;
    const QList<QPair<int, int>> windows {{0, 1000},        {1000, 3000},        {1000, 1000},
                                          {1000, 0},        {-500, 500},         {IntMin, IntMax},
                                          {IntMax, IntMin}, {IntMax - 1, IntMax}};
    const QList<int> times {IntMin, -1000, -1,   0,    1,    499,     500,
                            501,    999,   1000, 2999, 3000, 1000000, IntMax};
    for (int valueCount = 0; valueCount <= 5; ++valueCount) {
        Probe probe(fixture.target, fixture.root, valueCount);
        const int last = qMax(valueCount - 1, 0);
        for (const auto &window : windows) {
            for (int repeatCount : {-5, -1, 0, 1, 2, 3, 1000000}) {
                for (auto mode : {AnimatableAttribute::Discrete, AnimatableAttribute::Linear}) {
                    probe.setParams(window.first, window.second, repeatCount, true, mode);
                    for (int t : times) {
                        int from = -1;
                        int to = -1;
                        double fraction = -1.0;
                        probe.calculateValues(t, from, to, fraction);
                        const QByteArray where = QStringLiteral("n=%1 window %2..%3 repeat %4 t=%5")
                                                     .arg(valueCount)
                                                     .arg(window.first)
                                                     .arg(window.second)
                                                     .arg(repeatCount)
                                                     .arg(t)
                                                     .toLatin1();
                        QVERIFY2(0 <= from && from <= to && to <= last, where.constData());
                        QVERIFY2(to - from <= 1, where.constData());
                        QVERIFY2(0.0 <= fraction && fraction <= 1.0, where.constData());
                        const double p = probe.progressAt(t);
                        QVERIFY2(0.0 <= p && p <= 1.0, where.constData());
                    }
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_AnimatableAttribute)
#include "tst_animatableattribute.moc"
