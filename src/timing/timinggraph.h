// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TIMINGGRAPH_H
#define SVGSTAGE_TIMINGGRAPH_H

#include "elementtiming.h"
#include "timedstate.h"
#include "timingsimulation.h"
#include "timingspec.h"

#include <memory>
#include <vector>

/// The SMIL timing of all timed elements of one document: begin and end
/// lists with offsets, syncbase and repeat values, dur, repeatCount,
/// repeatDur, min, max, restart and fill, and every interval these make.
/// Pure data: element i is specs[i] of the constructor, times are
/// milliseconds of document time (kept to whole microseconds). Events,
/// access keys and wall-clock values never occur.
///
/// Intervals are found on demand by playing the document forward and are
/// remembered; the state at a time is what playing up to that time shows,
/// whatever was asked before, so seeking back shows what playing showed. As
/// in a player, a syncbase time is known once the interval it comes from is
/// resolved: an interval known only after it has ended is not played. A loop
/// that repeats is recognised, so that a time hours later costs what an
/// early one costs. References that never resolve (cycles without a start,
/// unknown ids) leave their elements never beginning. Bounds for hostile
/// input: TimeCondition::MaxValues values per list, and
/// TimingSimulation::MaxIntervals intervals per group of elements that
/// refer to each other and do not repeat (beyond that they make no new
/// intervals). Not thread-safe: queries fill internal caches.
class TimingGraph
{
public:
    /// \a specs in document order; the first element with an id is the one a
    /// syncbase value with that id names.
    explicit TimingGraph(std::vector<TimingSpec> specs);
    ~TimingGraph();
    TimingGraph(const TimingGraph &) = delete;
    TimingGraph &operator=(const TimingGraph &) = delete;

    int count() const { return int(m_timings.size()); }

    /// False when element \a index does not exist or its begin list has no
    /// readable value: it never begins.
    bool isValid(int index) const;

    /// Where element \a index stands at time \a t (milliseconds); Idle for an
    /// index that does not exist.
    TimedState stateAt(int index, double t) const;

    /// The latest finite end of an interval of any element, in milliseconds;
    /// 0 when there is none. Indefinite ends, and elements that go on making
    /// intervals for ever, do not count.
    double latestFiniteEnd() const;

    /// The begin of the first interval of element \a index in milliseconds;
    /// infinity when it never begins or does not exist.
    double firstBegin(int index) const;

    /// The last time (ms) at which the state of any element changes, other
    /// than by the simple time growing within an indefinite simple duration
    /// (which changes no value): after it every frame is the same. Infinity
    /// when some element repeats or begins new intervals for ever; 0 when
    /// nothing ever begins.
    double lastChange() const;

    /// The sandwich order of elements whose current intervals begin at the
    /// same time: lower ranks lie below higher ones. Ranks follow document
    /// order, except that an element whose begin list refers to another
    /// (syncbase or repeat value) ranks above it; within a cycle of such
    /// references document order decides. A permutation of 0..count()-1.
    int priorityRank(int index) const;

private:
    struct Placement
    {
        int group = -1;
        int member = 0;
    };
    TimingSimulation &simulation(int group) const;
    void shareAloneTimings();

    // Never resized after construction: simulations point into it.
    std::vector<ElementTiming> m_timings;
    std::vector<Placement> m_placement;
    // The elements of group g are m_members[m_groupStart[g]] up to, not
    // including, m_members[m_groupStart[g + 1]].
    std::vector<int> m_members;
    std::vector<int> m_groupStart;
    std::vector<std::vector<TimingSimulation::Dependent>> m_dependents;
    std::vector<int> m_rank;
    // The simulation each group plays in, and the group each simulation is
    // made of; simulations are made when first asked for.
    std::vector<int> m_simulationOf;
    std::vector<int> m_simulationGroup;
    mutable std::vector<std::unique_ptr<TimingSimulation>> m_simulations;
    mutable bool m_hasLatestEnd = false;
    mutable double m_latestEnd = 0;
};

#endif // SVGSTAGE_TIMINGGRAPH_H
