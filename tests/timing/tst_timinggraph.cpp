// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "timecondition.h"
#include "timinggraph.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <random>

class tst_TimingGraph : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void seekingBackwards_data();
    void seekingBackwards();
    void aloneTimingsPlayAsTheirOwn_data();
    void aloneTimingsPlayAsTheirOwn();
    void latestFiniteEnd_data();
    void latestFiniteEnd();
    void priorityRank_data();
    void priorityRank();
    void validity();
    void longChain_data();
    void longChain();
    void longCycle();
    void hostileBeginList();
    void hostileReferenceList();
    void manyDependents();
    void firstBegin_data();
    void firstBegin();
    void lastChange_data();
    void lastChange();
    void repetitionFarAway_data();
    void repetitionFarAway();
};

namespace {

// "a: begin="0;b.end" dur="1s" | b: begin="a.end"": one element per "|"-part,
// named by the word before the colon, which is also its id unless an id
// attribute says otherwise.
std::vector<TimingSpec> specsFrom(const QString &text, QStringList *names)
{
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    std::vector<TimingSpec> specs;
    for (const QString &part : text.split(QLatin1Char('|'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        const QString name = part.left(colon).trimmed();
        TimingSpec spec;
        spec.id = name;
        auto it = attribute.globalMatch(part.mid(colon + 1));
        while (it.hasNext()) {
            const auto match = it.next();
            const QString key = match.captured(1);
            const QString value = match.captured(2);
            if (key == QLatin1String("id"))
                spec.id = value;
            else if (key == QLatin1String("begin"))
                spec.begin = value;
            else if (key == QLatin1String("end"))
                spec.end = value;
            else if (key == QLatin1String("dur"))
                spec.dur = value;
            else if (key == QLatin1String("repeatCount"))
                spec.repeatCount = value;
            else if (key == QLatin1String("repeatDur"))
                spec.repeatDur = value;
            else if (key == QLatin1String("min"))
                spec.min = value;
            else if (key == QLatin1String("max"))
                spec.max = value;
            else if (key == QLatin1String("restart"))
                spec.restart = value;
            else if (key == QLatin1String("fill"))
                spec.fill = value;
        }
        names->append(name);
        specs.push_back(spec);
    }
    return specs;
}

QString describe(const TimedState &s)
{
    if (s.phase == TimedState::Idle)
        return QStringLiteral("I");
    return QStringLiteral("%1%2/%3^%4")
        .arg(s.phase == TimedState::Active ? QLatin1Char('A') : QLatin1Char('F'))
        .arg(s.iteration)
        .arg(s.simpleTime)
        .arg(s.intervalBegin);
}

// Checks "a@1500=A1/500^0 b@200=I ...": name@time=phase, then for Active and
// Frozen iteration/simpleTime, and optionally ^intervalBegin.
void checkStates(const QString &elements, const QString &probes)
{
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    static const QRegularExpression probe(
        QStringLiteral("^(\\w+)@(-?[\\d.]+)=(I|([AF])(\\d+)/([\\d.]+)(\\^(-?[\\d.]+))?)$"));
    for (const QString &text : probes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = probe.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const int index = names.indexOf(m.captured(1));
        QVERIFY2(index >= 0, qPrintable(text));
        const TimedState state = graph.stateAt(index, m.captured(2).toDouble());
        const QString actual = describe(state);
        const QString message = text + QStringLiteral(" but got ") + actual;
        if (m.captured(3) == QLatin1String("I")) {
            QVERIFY2(state.phase == TimedState::Idle, qPrintable(message));
            continue;
        }
        const auto phase =
            m.captured(4) == QLatin1String("A") ? TimedState::Active : TimedState::Frozen;
        QVERIFY2(state.phase == phase, qPrintable(message));
        QVERIFY2(state.iteration == m.captured(5).toLongLong(), qPrintable(message));
        QVERIFY2(qAbs(state.simpleTime - m.captured(6).toDouble()) < 1e-6, qPrintable(message));
        if (!m.captured(8).isEmpty())
            QVERIFY2(qAbs(state.intervalBegin - m.captured(8).toDouble()) < 1e-6,
                     qPrintable(message));
    }
}

} // namespace

void tst_TimingGraph::states_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("probes");

    // Begin lists.
    QTest::newRow("begin absent is 0") << R"~(a: dur="1s")~"
                                       << "a@0=A0/0^0 a@500=A0/500 a@999=A0/999 a@1000=I a@-1=I";
    QTest::newRow("offset") << R"~(a: begin="2s" dur="1s")~"
                            << "a@1999=I a@2000=A0/0^2000 a@2500=A0/500 a@3000=I";
    QTest::newRow("list, unsorted")
        << R"~(a: begin="5s; 0 ;2s" dur="1s")~"
        << "a@500=A0/500^0 a@1500=I a@2500=A0/500^2000 a@5500=A0/500^5000 a@6500=I";
    QTest::newRow("event never fires, offset does") << R"~(a: begin="r.click;1s" dur="1s")~"
                                                    << "a@500=I a@1500=A0/500^1000";
    QTest::newRow("events only") << R"~(a: begin="click; accessKey(a)" dur="1s")~"
                                 << "a@0=I a@500=I";
    QTest::newRow("wall clock never fires")
        << R"~(a: begin="wallclock(2001-01-01T12:00Z)" dur="1s")~"
        << "a@0=I a@500=I";
    QTest::newRow("indefinite") << R"~(a: begin="indefinite" dur="1s")~"
                                << "a@0=I a@500=I";
    QTest::newRow("negative begin") << R"~(a: begin="-0.5s" dur="1s")~"
                                    << "a@0=A0/500^-500 a@400=A0/900 a@600=I";
    QTest::newRow("over before the document begins") << R"~(a: begin="-2s" dur="1s")~"
                                                     << "a@0=I";

    // dur and its repeats.
    QTest::newRow("freeze") << R"~(a: dur="1s" fill="freeze")~"
                            << "a@999=A0/999 a@1000=F0/1000^0";
    QTest::newRow("no dur: indefinite") << R"~(a: begin="1s")~"
                                        << "a@500=I a@3601000=A0/3600000^1000";
    QTest::newRow("invalid dur: indefinite") << R"~(a: dur="-1s" fill="freeze")~"
                                             << "a@5000=A0/5000";
    QTest::newRow("fractional repeat count, frozen inside the last iteration")
        << R"~(a: dur="1s" repeatCount="2.5" fill="freeze")~"
        << "a@1200=A1/200 a@2499=A2/499 a@2600=F2/500 a@99999=F2/500";
    QTest::newRow("whole repeat count, frozen at the end of the last iteration")
        << R"~(a: dur="1s" repeatCount="2" fill="freeze")~"
        << "a@1999=A1/999 a@2500=F1/1000";
    QTest::newRow("endless repeats") << R"~(a: dur="1s" repeatCount="indefinite")~"
                                     << "a@1500=A1/500 a@3600500=A3600/500^0";
    QTest::newRow("repeatDur, frozen inside an iteration")
        << R"~(a: dur="1s" repeatDur="2.5s" fill="freeze")~"
        << "a@2000=A2/0 a@3000=F2/500";
    QTest::newRow("the shorter of repeatCount and repeatDur")
        << R"~(a: dur="1s" repeatCount="3" repeatDur="1.5s" fill="freeze")~"
        << "a@2000=F1/500";
    QTest::newRow("repeatDur indefinite") << R"~(a: dur="1s" repeatDur="indefinite")~"
                                          << "a@5500=A5/500";
    QTest::newRow("remove after the repeats") << R"~(a: dur="1s" repeatCount="2.5")~"
                                              << "a@2400=A2/400 a@2500=I";

    // min and max.
    QTest::newRow("min extends with the fill: freeze")
        << R"~(a: dur="1s" min="2s" fill="freeze")~"
        << "a@500=A0/500 a@1500=F0/1000 a@2500=F0/1000";
    QTest::newRow("min extends with the fill: remove") << R"~(a: dur="1s" min="2s")~"
                                                       << "a@500=A0/500 a@1500=I a@2500=I";
    QTest::newRow("min after fractional repeats")
        << R"~(a: dur="1s" repeatCount="1.5" min="3s" fill="freeze")~"
        << "a@1200=A1/200 a@1700=F1/500 a@3500=F1/500";
    QTest::newRow("min extends an end: repeats go on")
        << R"~(a: dur="1s" repeatCount="indefinite" end="1.5s" min="3s" fill="freeze")~"
        << "a@1700=A1/700 a@2500=A2/500 a@3500=F2/1000";
    QTest::newRow("max cuts") << R"~(a: dur="3s" max="1.5s" fill="freeze")~"
                              << "a@1000=A0/1000 a@2000=F0/1500";
    QTest::newRow("min above max: both ignored")
        << R"~(a: dur="1s" min="3s" max="2s" fill="freeze")~"
        << "a@500=A0/500 a@1500=F0/1000";

    // End lists.
    QTest::newRow("end cuts the active duration") << R"~(a: dur="3s" end="1s" fill="freeze")~"
                                                  << "a@500=A0/500 a@2000=F0/1000";
    QTest::newRow("every end before the begin: no interval")
        << R"~(a: begin="2s" end="1s" dur="1s")~"
        << "a@0=I a@2500=I";
    QTest::newRow("an event in the end list leaves the end open")
        << R"~(a: begin="2s" end="1s;click" dur="1s" fill="freeze")~"
        << "a@2500=A0/500 a@3500=F0/1000";
    QTest::newRow("end of events only is no end") << R"~(a: end="click" dur="1s")~"
                                                  << "a@500=A0/500 a@1500=I";
    QTest::newRow("end indefinite") << R"~(a: end="indefinite" dur="1s")~"
                                    << "a@500=A0/500 a@1500=I";
    QTest::newRow("end without dur") << R"~(a: end="2s")~"
                                     << "a@1500=A0/1500 a@2500=I";
    QTest::newRow("begin and end lists pair up")
        << R"~(a: begin="0;2s" end="1s;3s" dur="10s")~"
        << "a@500=A0/500^0 a@1500=I a@2500=A0/500^2000 a@3500=I";
    QTest::newRow("zero-length interval, then the same begin again")
        << R"~(a: begin="0;1s" end="0;1s;2s" dur="5s")~"
        << "a@0=A0/0^0 a@500=A0/500^0 a@1500=A0/500^1000 a@2500=I";

    // restart.
    QTest::newRow("restart always") << R"~(a: begin="0;1s" dur="3s")~"
                                    << "a@500=A0/500^0 a@1500=A0/500^1000 a@3500=A0/2500 a@4500=I";
    QTest::newRow("restart whenNotActive ignores begins while active")
        << R"~(a: begin="0;1s" dur="3s" restart="whenNotActive")~"
        << "a@1500=A0/1500^0 a@3500=I";
    QTest::newRow("restart whenNotActive begins again when inactive")
        << R"~(a: begin="0;4s" dur="3s" restart="whenNotActive")~"
        << "a@3500=I a@4500=A0/500^4000";
    QTest::newRow("restart never") << R"~(a: begin="0;5s" dur="1s" restart="never")~"
                                   << "a@500=A0/500 a@5500=I";
    QTest::newRow("restart by its own begin")
        << R"~(a: begin="0;a.begin+1s" dur="3s")~"
        << "a@500=A0/500^0 a@1500=A0/500^1000 a@7250=A0/250^7000";
    // The end its restart cut short does not come back to move the restart:
    // a change that returns to the element it started from stops there.
    QTest::newRow("restart by its own end, earlier")
        << R"~(a: begin="0;a.end-0.25s" dur="1s")~"
        << "a@250=A0/250^0 a@900=A0/150^750 a@1600=A0/100^1500 a@3300=A0/300^3000";

    // Syncbase and repeat values.
    QTest::newRow("begin after an end") << R"~(a: dur="1s" | b: begin="a.end" dur="1s")~"
                                        << "b@999=I b@1500=A0/500^1000 b@2500=I";
    QTest::newRow("begin after a begin, with offset")
        << R"~(a: begin="1s" dur="1s" | b: begin="a.begin+500ms" dur="1s")~"
        << "b@1400=I b@1600=A0/100^1500";
    QTest::newRow("end includes the repeats")
        << R"~(a: dur="1s" repeatCount="3" | b: begin="a.end" dur="1s")~"
        << "b@2900=I b@3500=A0/500^3000";
    QTest::newRow("negative offsets along a chain")
        << R"~(a: dur="2s" | b: begin="a.end-1s" dur="2s" | c: begin="b.begin-500ms" dur="1s")~"
        << "c@400=I c@600=A0/100^500 b@1200=A0/200^1000 c@1600=I";
    QTest::newRow("a begin that becomes known late plays the rest of its interval")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.begin-300ms" dur="500ms" fill="freeze")~"
        << "b@500=F0/500^-300 b@950=F0/500^-300 b@1050=A0/350^700 b@1250=F0/500^700";
    QTest::newRow("an interval known only after it ended is not played")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.begin-300ms" dur="200ms" fill="freeze")~"
        << "b@500=I b@950=I b@1050=I b@2050=I";
    QTest::newRow("end by a syncbase") << R"~(a: dur="10s" end="b.begin" | b: begin="2s" dur="1s")~"
                                       << "a@1500=A0/1500 a@2500=I b@2500=A0/500";
    QTest::newRow("repeat values")
        << R"~(a: dur="1s" repeatCount="3" | b: begin="a.repeat(2)" dur="1s" | c: begin="a.repeat(3)" dur="1s" | d: begin="a.repeat(1)+250ms" dur="1s")~"
        << "b@1900=I b@2500=A0/500^2000 c@3500=I d@1500=A0/250^1250";
    QTest::newRow("unknown id") << R"~(a: begin="nothing.end" dur="1s")~"
                                << "a@0=I a@500=I";
    QTest::newRow("first of two equal ids")
        << R"~(a: begin="1s" dur="1s" | x: id="a" begin="5s" dur="1s" | b: begin="a.begin" dur="1s")~"
        << "b@1500=A0/500^1000 b@5500=I";

    // Loops and cycles.
    QTest::newRow("loop on its own end")
        << R"~(a: begin="0;a.end" dur="1s")~"
        << "a@500=A0/500^0 a@1500=A0/500^1000 a@3600500=A0/500^3600000";
    QTest::newRow("two elements starting each other")
        << R"~(a: begin="0;b.end" dur="1s" | b: begin="a.end" dur="500ms")~"
        << "a@1200=I b@1200=A0/200^1000 a@1700=A0/200^1500 b@1700=I a@4700=A0/200^4500 "
           "a@3600100=A0/100^3600000";
    QTest::newRow("overlapping loop")
        << R"~(a: begin="0;b.end-250ms" dur="1s" | b: begin="a.end-250ms" dur="1s")~"
        << "a@600=A0/600 b@600=I b@900=A0/150^750 a@1600=A0/100^1500 b@1600=A0/850 b@2000=I";
    QTest::newRow("cycle without a start never begins")
        << R"~(a: begin="b.end" dur="1s" | b: begin="a.end" dur="1s")~"
        << "a@500=I b@500=I";
    QTest::newRow("reference to itself only") << R"~(a: begin="a.end" dur="1s")~"
                                              << "a@0=I a@500=I";
    QTest::newRow("elements that run for ever beside a loop, months later")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.begin+200ms" restart="whenNotActive" | c: begin="a.begin" dur="300ms" repeatCount="indefinite" restart="never")~"
        << "a@10000000500=A0/500^10000000000 b@10000000500=A0/10000000300^200 "
           "c@10000000650=A33333335/150^0 b@100=I c@100=A0/100^0";
    QTest::newRow("restarting every microsecond") << R"~(a: begin="0;a.begin+0.001ms" dur="1s")~"
                                                  << "a@500=A0/0^500 a@3600000=A0/0^3600000";
    QTest::newRow("a cycle with a start and a negative offset")
        << R"~(a: begin="0;b.begin-1s" dur="1s" | b: begin="a.begin+500ms" dur="1s")~"
        << "a@250=A0/250^0 b@250=I a@750=A0/750^0 b@750=A0/250^500 a@1500=I b@1600=I";
    QTest::newRow("begins of a cycle with a start")
        << R"~(a: begin="0;b.begin" dur="1s" | b: begin="a.begin" dur="1s")~"
        << "a@500=A0/500^0 b@500=A0/500^0 b@1500=I";
}

void tst_TimingGraph::states()
{
    QFETCH(QString, elements);
    QFETCH(QString, probes);
    checkStates(elements, probes);
}

void tst_TimingGraph::seekingBackwards_data()
{
    QTest::addColumn<QString>("elements");

    QTest::newRow("loop pair") << R"~(a: begin="0;b.end" dur="1s" | b: begin="a.end" dur="500ms")~";
    QTest::newRow("overlapping loop")
        << R"~(a: begin="0;b.end-250ms" dur="1s" fill="freeze" | b: begin="a.end-250ms" dur="1s")~";
    QTest::newRow("ends by syncbase")
        << R"~(a: begin="0;3s" dur="10s" end="b.begin;b.end" fill="freeze" | b: begin="1s;a.begin+2s" dur="700ms")~";
    QTest::newRow("restart by own begin") << R"~(a: begin="0;a.begin+900ms" dur="3s")~";
    QTest::newRow("instantaneous feedback")
        << R"~(a: begin="5s;b.begin-1s" dur="1s" | b: begin="5s;a.begin-1s" dur="1s")~";
    QTest::newRow("ends at each other's begin")
        << R"~(a: end="b.begin" dur="1s" | b: end="a.begin" dur="1s")~";
    QTest::newRow("negative offsets into the past")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.begin-300ms" dur="200ms" fill="freeze")~";
}

void tst_TimingGraph::seekingBackwards()
{
    // One graph is played forward, another asked at the same times in a
    // shuffled order: every state must agree.
    QFETCH(QString, elements);
    QStringList names;
    const TimingGraph forward(specsFrom(elements, &names));
    const TimingGraph shuffled(specsFrom(elements, &names));
    std::vector<double> times;
    for (int i = 0; i <= 200; ++i)
        times.push_back(i * 37.5);
    std::vector<double> order = times;
    std::mt19937 random(7);
    std::shuffle(order.begin(), order.end(), random);
    std::vector<QString> expected;
    for (const double t : times) {
        for (int e = 0; e < forward.count(); ++e)
            expected.push_back(describe(forward.stateAt(e, t)));
    }
    for (const double t : order) {
        const size_t row = size_t(std::find(times.cbegin(), times.cend(), t) - times.cbegin());
        for (int e = 0; e < shuffled.count(); ++e)
            QCOMPARE(describe(shuffled.stateAt(e, t)),
                     expected[row * size_t(forward.count()) + size_t(e)]);
    }
    // Far ahead and back again.
    const QString far = describe(shuffled.stateAt(0, 3600000.0 + 123));
    QCOMPARE(describe(shuffled.stateAt(0, times[17])), expected[17 * size_t(forward.count())]);
    QCOMPARE(describe(forward.stateAt(0, 3600000.0 + 123)), far);
}

void tst_TimingGraph::aloneTimingsPlayAsTheirOwn_data()
{
    // Elements that refer to no other may share what they play when their
    // timings read alike: each row differs in one attribute, or in none.
    QTest::addColumn<QString>("elements");

    // b is a with one attribute replaced, added or taken out.
    const QString a = QStringLiteral(
        R"~(begin="200ms;2s" end="5s" dur="1s" repeatCount="2.5" min="1s" fill="freeze")~");
    const auto pair = [&a](const char *name, const QString &from, const QString &to) {
        QString b = a;
        QTest::newRow(name) << QStringLiteral("a: ") + a + QStringLiteral(" | b: ")
                + (from.isEmpty() ? b + QLatin1Char(' ') + to : b.replace(from, to));
    };
    pair("alike", QString(), QString());
    pair("begin", QStringLiteral("200ms;2s"), QStringLiteral("300ms;2s"));
    pair("end", QStringLiteral(R"(end="5s")"), QStringLiteral(R"(end="4s")"));
    pair("dur", QStringLiteral(R"(dur="1s")"), QStringLiteral(R"(dur="1.5s")"));
    pair("repeatCount", QStringLiteral("2.5"), QStringLiteral("1.5"));
    pair("min", QStringLiteral(R"(min="1s")"), QStringLiteral(R"(min="4s")"));
    pair("fill", QStringLiteral(R"(fill="freeze")"), QString());
    pair("restart", QString(), QStringLiteral(R"(restart="never")"));
    QTest::newRow("max and repeatDur")
        << R"~(a: dur="1s" repeatDur="3s" max="2.5s" | b: dur="1s" repeatDur="3s" | c: dur="1s" max="2.5s")~";
    QTest::newRow("indefinite repeats")
        << R"~(a: dur="1s" repeatCount="indefinite" | b: dur="1s" repeatDur="indefinite" | c: dur="1s")~";
    QTest::newRow("references nobody resolves")
        << R"~(a: begin="x.end" dur="1s" | b: begin="y.end" dur="1s" | c: begin="x.end;1s" dur="1s")~";
}

void tst_TimingGraph::aloneTimingsPlayAsTheirOwn()
{
    // Asked in turn at shuffled times, each element must play as it does in
    // a graph of its own.
    QFETCH(QString, elements);
    QStringList names;
    const std::vector<TimingSpec> specs = specsFrom(elements, &names);
    const TimingGraph together(specs);
    std::vector<double> times;
    for (int i = 0; i <= 160; ++i)
        times.push_back(i * 43.75);
    std::mt19937 random(11);
    std::shuffle(times.begin(), times.end(), random);
    double latestEnd = 0;
    double lastChange = 0;
    for (int e = 0; e < together.count(); ++e) {
        const TimingGraph alone({specs[size_t(e)]});
        latestEnd = std::max(latestEnd, alone.latestFiniteEnd());
        lastChange = std::max(lastChange, alone.lastChange());
        for (const double t : times) {
            for (int other = 0; other < together.count(); ++other)
                together.stateAt(other, t + 1);
            QCOMPARE(describe(together.stateAt(e, t)), describe(alone.stateAt(0, t)));
        }
    }
    QCOMPARE(together.latestFiniteEnd(), latestEnd);
    QCOMPARE(together.lastChange(), lastChange);
}

void tst_TimingGraph::latestFiniteEnd_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<double>("end");

    QTest::newRow("one interval") << R"~(a: begin="1s" dur="2s")~" << 3000.0;
    QTest::newRow("repeats") << R"~(a: dur="1s" repeatCount="2.5")~" << 2500.0;
    QTest::newRow("last of a list") << R"~(a: begin="0;4s" dur="1s")~" << 5000.0;
    QTest::newRow("indefinite ignored")
        << R"~(a: dur="1s" repeatCount="indefinite" | b: begin="1s" dur="2s")~" << 3000.0;
    QTest::newRow("chain")
        << R"~(a: dur="1s" | b: begin="a.end" dur="1s" | c: begin="b.end+1s" dur="1s")~" << 4000.0;
    QTest::newRow("endless loop ignored")
        << R"~(a: begin="0;a.end" dur="1s" | b: dur="1.5s")~" << 1500.0;
    QTest::newRow("nothing ends") << R"~(a: begin="click" dur="1s")~" << 0.0;
    QTest::newRow("restart cut") << R"~(a: begin="0;1s" dur="3s")~" << 4000.0;
}

void tst_TimingGraph::latestFiniteEnd()
{
    QFETCH(QString, elements);
    QFETCH(double, end);
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    QCOMPARE(graph.latestFiniteEnd(), end);
}

void tst_TimingGraph::priorityRank_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("order"); // names from lowest to highest rank

    QTest::newRow("document order") << R"~(a: dur="1s" | b: dur="1s" | c: dur="1s")~"
                                    << "a b c";
    QTest::newRow("dependent after its base")
        << R"~(b: begin="a.begin" dur="1s" | a: dur="1s" | c: dur="1s")~"
        << "a b c";
    QTest::newRow("chain against document order")
        << R"~(c: begin="b.begin" | b: begin="a.end" | a: dur="1s")~"
        << "a b c";
    QTest::newRow("end lists do not order") << R"~(b: end="a.begin" | a: dur="1s")~"
                                            << "b a";
    QTest::newRow("cycle broken at its first element")
        << R"~(x: dur="1s" | b: begin="a.begin" | a: begin="0;b.begin")~"
        << "x b a";
}

void tst_TimingGraph::priorityRank()
{
    QFETCH(QString, elements);
    QFETCH(QString, order);
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    QStringList actual = names;
    std::sort(actual.begin(), actual.end(), [&](const QString &x, const QString &y) {
        return graph.priorityRank(int(names.indexOf(x)))
            < graph.priorityRank(int(names.indexOf(y)));
    });
    QCOMPARE(actual.join(QLatin1Char(' ')), order);
    QCOMPARE(graph.priorityRank(-1), -1);
    QCOMPARE(graph.priorityRank(graph.count()), -1);
}

void tst_TimingGraph::validity()
{
    QStringList names;
    const TimingGraph graph(
        specsFrom(R"~(a: begin="a.end+x" dur="1s" | b: begin="click" | c: dur="x")~", &names));
    QVERIFY(!graph.isValid(0));
    QCOMPARE(graph.stateAt(0, 0).phase, TimedState::Idle);
    QVERIFY(graph.isValid(1));
    QVERIFY(graph.isValid(2));
    QVERIFY(!graph.isValid(-1));
    QVERIFY(!graph.isValid(3));
    QCOMPARE(graph.stateAt(3, 0).phase, TimedState::Idle);
    QCOMPARE(graph.stateAt(-1, 0).phase, TimedState::Idle);
    const TimingGraph empty({});
    QCOMPARE(empty.count(), 0);
    QCOMPARE(empty.latestFiniteEnd(), 0.0);
}

void tst_TimingGraph::longChain_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::newRow("in document order") << false;
    QTest::newRow("against document order") << true;
}

void tst_TimingGraph::longChain()
{
    // 100 000 elements, each beginning when the one before it ends.
    QFETCH(bool, reversed);
    constexpr int n = 100000;
    std::vector<TimingSpec> specs(n);
    for (int k = 0; k < n; ++k) {
        TimingSpec &spec = specs[size_t(reversed ? n - 1 - k : k)];
        spec.id = QStringLiteral("e%1").arg(k);
        spec.begin = k == 0 ? QStringLiteral("0") : QStringLiteral("e%1.end").arg(k - 1);
        spec.dur = QStringLiteral("10ms");
    }
    const TimingGraph graph(std::move(specs));
    const int last = reversed ? 0 : n - 1;
    const TimedState state = graph.stateAt(last, (n - 1) * 10.0 + 5);
    QCOMPARE(state.phase, TimedState::Active);
    QCOMPARE(state.intervalBegin, (n - 1) * 10.0);
    QCOMPARE(graph.stateAt(last, (n - 1) * 10.0 - 1).phase, TimedState::Idle);
    QCOMPARE(graph.latestFiniteEnd(), n * 10.0);
}

void tst_TimingGraph::longCycle()
{
    // 10 000 elements in a ring of references with no start: none begins.
    constexpr int n = 10000;
    std::vector<TimingSpec> specs(n);
    for (int k = 0; k < n; ++k) {
        specs[size_t(k)].id = QStringLiteral("e%1").arg(k);
        specs[size_t(k)].begin = QStringLiteral("e%1.end").arg((k + 1) % n);
        specs[size_t(k)].dur = QStringLiteral("1s");
    }
    const TimingGraph graph(std::move(specs));
    QCOMPARE(graph.stateAt(0, 500).phase, TimedState::Idle);
    QCOMPARE(graph.stateAt(n - 1, 3600000).phase, TimedState::Idle);
    QCOMPARE(graph.latestFiniteEnd(), 0.0);
}

void tst_TimingGraph::hostileBeginList()
{
    // 100 000 begin times: the first MaxValues of them count.
    QStringList values;
    for (int i = 0; i < 100000; ++i)
        values << QStringLiteral("%1s").arg(i);
    TimingSpec spec;
    spec.begin = values.join(QLatin1Char(';'));
    spec.dur = QStringLiteral("500ms");
    const TimingGraph graph({spec});
    constexpr double last = (TimeCondition::MaxValues - 1) * 1000.0;
    QCOMPARE(graph.stateAt(0, last + 250).phase, TimedState::Active);
    QCOMPARE(graph.stateAt(0, last + 250).intervalBegin, last);
    QCOMPARE(graph.stateAt(0, last + 1250).phase, TimedState::Idle);
    QCOMPARE(graph.stateAt(0, 1250).intervalBegin, 1000.0);
    QCOMPARE(graph.latestFiniteEnd(), last + 500);
}

void tst_TimingGraph::hostileReferenceList()
{
    // 100 000 references to a loop in one begin list: the first MaxValues
    // count, and each round of the loop still starts one interval.
    TimingSpec loop;
    loop.id = QStringLiteral("a");
    loop.begin = QStringLiteral("0;a.end");
    loop.dur = QStringLiteral("1s");
    TimingSpec follower;
    QStringList references;
    for (int i = 0; i < 100000; ++i)
        references << QStringLiteral("a.begin+%1ms").arg(i % 2);
    follower.begin = references.join(QLatin1Char(';'));
    follower.dur = QStringLiteral("100ms");
    const TimingGraph graph({loop, follower});
    const TimedState state = graph.stateAt(1, 3600000.0 + 50);
    QCOMPARE(state.phase, TimedState::Active);
    QCOMPARE(state.intervalBegin, 3600001.0);
    QCOMPARE(state.simpleTime, 49.0);
}

void tst_TimingGraph::manyDependents()
{
    // One loop drives 10 000 elements that start with each of its rounds.
    constexpr int n = 10000;
    std::vector<TimingSpec> specs(n + 1);
    specs[0].id = QStringLiteral("loop");
    specs[0].begin = QStringLiteral("0;loop.end");
    specs[0].dur = QStringLiteral("1s");
    for (int k = 1; k <= n; ++k) {
        specs[size_t(k)].begin = QStringLiteral("loop.begin+%1ms").arg(k % 500);
        specs[size_t(k)].dur = QStringLiteral("100ms");
    }
    const TimingGraph graph(std::move(specs));
    const TimedState state = graph.stateAt(n, 3600000.0 + n % 500 + 50);
    QCOMPARE(state.phase, TimedState::Active);
    QCOMPARE(state.simpleTime, 50.0);
    QCOMPARE(state.intervalBegin, 3600000.0 + n % 500);
}

void tst_TimingGraph::firstBegin_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("begin");

    QTest::newRow("offset") << R"~(a: begin="2s;1s" dur="1s")~"
                            << "a" << 1000.0;
    QTest::newRow("negative") << R"~(a: begin="-0.5s" dur="1s")~"
                              << "a" << -500.0;
    QTest::newRow("syncbase") << R"~(a: dur="1s" | b: begin="a.end+1s")~"
                              << "b" << 2000.0;
    QTest::newRow("after a loop's rounds")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.repeat(1)" dur="1s")~"
        << "b" << qInf();
    QTest::newRow("never") << R"~(a: begin="click" dur="1s")~"
                           << "a" << qInf();
    QTest::newRow("cycle") << R"~(a: begin="b.begin" | b: begin="a.begin")~"
                           << "b" << qInf();
}

void tst_TimingGraph::firstBegin()
{
    QFETCH(QString, elements);
    QFETCH(QString, name);
    QFETCH(double, begin);
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    QCOMPARE(graph.firstBegin(int(names.indexOf(name))), begin);
    QCOMPARE(graph.firstBegin(-1), qInf());
}

void tst_TimingGraph::lastChange_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<double>("last");

    QTest::newRow("one interval") << R"~(a: begin="1s" dur="2s" fill="freeze")~" << 3000.0;
    QTest::newRow("indefinite simple duration only begins")
        << R"~(a: begin="1s" | b: dur="500ms")~" << 1000.0;
    QTest::newRow("endless repeats") << R"~(a: dur="1s" repeatCount="indefinite")~" << qInf();
    QTest::newRow("endless loop") << R"~(a: begin="0;a.end" dur="1s")~" << qInf();
    QTest::newRow("chain") << R"~(a: dur="1s" | b: begin="a.end" dur="1s")~" << 2000.0;
    QTest::newRow("nothing") << R"~(a: begin="click" dur="1s")~" << 0.0;
}

void tst_TimingGraph::lastChange()
{
    QFETCH(QString, elements);
    QFETCH(double, last);
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    QCOMPARE(graph.lastChange(), last);
}

void tst_TimingGraph::repetitionFarAway_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<double>("period");

    QTest::newRow("own end")
        << R"~(a: begin="0;a.end" dur="1s" | b: begin="a.begin+300ms" dur="200ms" fill="freeze")~"
        << 1000.0;
    QTest::newRow("pair") << R"~(a: begin="0;b.end" dur="1s" | b: begin="a.end" dur="500ms")~"
                          << 1500.0;
    QTest::newRow("overlapping pair")
        << R"~(a: begin="0;b.end-250ms" dur="1s" | b: begin="a.end-250ms" dur="1s")~" << 1500.0;
    QTest::newRow("after a start-up")
        << R"~(s: begin="0;0.7s;1.3s" dur="100ms" | a: begin="s.end;b.end" dur="333.333ms" | b: begin="a.end" dur="1s" restart="whenNotActive" fill="freeze")~"
        << 1333.333;
    QTest::newRow("restart by own begin")
        << R"~(a: begin="0;a.begin+700ms" dur="3s" repeatCount="2")~" << 700.0;
}

void tst_TimingGraph::repetitionFarAway()
{
    // Once the loop runs, a time many periods later shows what the same
    // place of an early period showed, shifted by whole periods.
    QFETCH(QString, elements);
    QFETCH(double, period);
    QStringList names;
    const TimingGraph graph(specsFrom(elements, &names));
    // An hour of rounds, then about two years of them: far beyond what
    // playing every round would allow.
    for (const qint64 periods : {qint64(2700), qint64(50000000)}) {
        for (int e = 0; e < graph.count(); ++e) {
            for (double t = 5000; t < 5000 + period; t += period / 7) {
                const TimedState early = graph.stateAt(e, t);
                const TimedState late = graph.stateAt(e, t + periods * period);
                QCOMPARE(late.phase, early.phase);
                QCOMPARE(late.iteration, early.iteration);
                QVERIFY(qAbs(late.simpleTime - early.simpleTime) < 1e-6);
                if (early.phase != TimedState::Idle)
                    QVERIFY(qAbs(late.intervalBegin - early.intervalBegin - periods * period)
                            < 1e-3);
            }
        }
    }
}

QTEST_GUILESS_MAIN(tst_TimingGraph)
#include "tst_timinggraph.moc"
