// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "timinggraph.h"

#include "elementtiming.h"
#include "timingsimulation.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>
#include <unordered_map>

namespace {

// Union-find without recursion, so that a chain of any length is safe.
int findRoot(std::vector<int> &parent, int i)
{
    int root = i;
    while (parent[size_t(root)] != root)
        root = parent[size_t(root)];
    while (parent[size_t(i)] != root) {
        const int next = parent[size_t(i)];
        parent[size_t(i)] = root;
        i = next;
    }
    return root;
}

struct Reference
{
    int source;
    TimingSimulation::Dependent dependent; // member holds the global index here
};

} // namespace

TimingGraph::TimingGraph(std::vector<TimingSpec> specs)
{
    const int n = int(specs.size());
    m_timings.reserve(specs.size());
    QHash<QString, int> ids;
    for (int i = 0; i < n; ++i) {
        m_timings.emplace_back(specs[size_t(i)]);
        if (!specs[size_t(i)].id.isEmpty() && !ids.contains(specs[size_t(i)].id))
            ids.insert(specs[size_t(i)].id, i);
    }

    // Every syncbase and repeat value that names an existing element.
    std::vector<Reference> references;
    for (int i = 0; i < n; ++i) {
        for (const bool inEnd : {false, true}) {
            const auto &conditions = inEnd ? m_timings[size_t(i)].endConditions()
                                           : m_timings[size_t(i)].beginConditions();
            for (int c = 0; c < int(conditions.size()); ++c) {
                const TimeCondition &condition = conditions[size_t(c)];
                if (condition.kind != TimeCondition::SyncBegin
                    && condition.kind != TimeCondition::SyncEnd
                    && condition.kind != TimeCondition::Repeat)
                    continue;
                const auto source = ids.constFind(condition.id);
                if (source == ids.constEnd())
                    continue;
                references.push_back(Reference {
                    source.value(),
                    TimingSimulation::Dependent {i, inEnd, c, condition.kind, condition.iteration,
                                                 condition.offset}});
            }
        }
    }

    // Elements that refer to each other, directly or not, are played together.
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (const Reference &r : references) {
        const int a = findRoot(parent, r.source);
        const int b = findRoot(parent, r.dependent.member);
        if (a != b)
            parent[size_t(std::max(a, b))] = std::min(a, b);
    }
    // Groups in the order of their first elements, their members one after
    // another in document order.
    m_placement.resize(size_t(n));
    std::vector<int> groupOfRoot(size_t(n), -1);
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i) {
        const int root = findRoot(parent, i);
        if (groupOfRoot[size_t(root)] < 0) {
            groupOfRoot[size_t(root)] = int(sizes.size());
            sizes.push_back(0);
        }
        const int group = groupOfRoot[size_t(root)];
        m_placement[size_t(i)] = Placement {group, sizes[size_t(group)]++};
    }
    m_groupStart.assign(sizes.size() + 1, 0);
    std::partial_sum(sizes.cbegin(), sizes.cend(), m_groupStart.begin() + 1);
    m_members.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const Placement &placement = m_placement[size_t(i)];
        m_members[size_t(m_groupStart[size_t(placement.group)] + placement.member)] = i;
    }
    m_dependents.resize(size_t(n));
    for (Reference r : references) {
        r.dependent.member = m_placement[size_t(r.dependent.member)].member;
        m_dependents[size_t(r.source)].push_back(r.dependent);
    }
    shareAloneTimings();

    // Sandwich ranks: document order, each element after the elements its
    // begin list refers to; cycles are broken at their first element.
    std::vector<std::vector<int>> later(static_cast<size_t>(n));
    std::vector<int> waiting(size_t(n), 0);
    for (const Reference &r : references) {
        if (r.dependent.inEndList || r.source == r.dependent.member)
            continue;
        later[size_t(r.source)].push_back(r.dependent.member);
        ++waiting[size_t(r.dependent.member)];
    }
    m_rank.assign(size_t(n), -1);
    std::priority_queue<int, std::vector<int>, std::greater<int>> ready;
    for (int i = 0; i < n; ++i) {
        if (waiting[size_t(i)] == 0)
            ready.push(i);
    }
    int next = 0;
    int cycleScan = 0;
    while (next < n) {
        if (ready.empty()) {
            while (m_rank[size_t(cycleScan)] >= 0)
                ++cycleScan;
            waiting[size_t(cycleScan)] = 0;
            ready.push(cycleScan);
        }
        const int i = ready.top();
        ready.pop();
        if (m_rank[size_t(i)] >= 0)
            continue;
        m_rank[size_t(i)] = next++;
        for (const int j : later[size_t(i)]) {
            if (m_rank[size_t(j)] < 0 && --waiting[size_t(j)] == 0)
                ready.push(j);
        }
    }
}

TimingGraph::~TimingGraph() = default;

bool TimingGraph::isValid(int index) const
{
    return index >= 0 && index < count() && m_timings[size_t(index)].isValid();
}

// An element that refers to no other and that no other refers to plays
// alone, and exactly as every such element whose timing reads the same: they
// share one simulation. Pictures often time many elements alike.
void TimingGraph::shareAloneTimings()
{
    const auto hash = [this](int element) {
        return m_timings[size_t(element)].hash();
    };
    const auto same = [this](int a, int b) {
        return m_timings[size_t(a)] == m_timings[size_t(b)];
    };
    const size_t groups = m_groupStart.size() - 1;
    std::unordered_map<int, int, decltype(hash), decltype(same)> alike(groups, hash, same);
    m_simulationOf.reserve(groups);
    for (size_t g = 0; g < groups; ++g) {
        const int first = m_members[size_t(m_groupStart[g])];
        const int next = int(m_simulationGroup.size());
        if (m_groupStart[g + 1] - m_groupStart[g] == 1 && m_dependents[size_t(first)].empty()) {
            const auto shared = alike.emplace(first, next).first;
            if (shared->second != next) {
                m_simulationOf.push_back(shared->second);
                continue;
            }
        }
        m_simulationOf.push_back(next);
        m_simulationGroup.push_back(int(g));
    }
    m_simulations.resize(m_simulationGroup.size());
}

TimingSimulation &TimingGraph::simulation(int group) const
{
    const int index = m_simulationOf[size_t(group)];
    auto &simulation = m_simulations[size_t(index)];
    if (!simulation) {
        // The group the simulation was made for, the first of those it serves.
        const size_t made = size_t(m_simulationGroup[size_t(index)]);
        std::vector<TimingSimulation::Member> members;
        for (int m = m_groupStart[made]; m < m_groupStart[made + 1]; ++m) {
            const int i = m_members[size_t(m)];
            members.push_back(
                TimingSimulation::Member {&m_timings[size_t(i)], m_dependents[size_t(i)]});
        }
        simulation = std::make_unique<TimingSimulation>(std::move(members));
    }
    return *simulation;
}

TimedState TimingGraph::stateAt(int index, double t) const
{
    if (index < 0 || index >= count() || std::isnan(t))
        return TimedState();
    const Placement &placement = m_placement[size_t(index)];
    return simulation(placement.group).stateAt(placement.member, SmilClock::fromMilliseconds(t));
}

double TimingGraph::latestFiniteEnd() const
{
    if (!m_hasLatestEnd) {
        m_hasLatestEnd = true;
        SmilClock::Time latest = 0;
        for (const int g : m_simulationGroup) {
            for (const SmilClock::Time end : simulation(g).finiteEnds())
                latest = std::max(latest, end);
        }
        m_latestEnd = SmilClock::toMilliseconds(latest);
    }
    return m_latestEnd;
}

double TimingGraph::firstBegin(int index) const
{
    if (index < 0 || index >= count())
        return SmilClock::toMilliseconds(SmilClock::Unresolved);
    const Placement &placement = m_placement[size_t(index)];
    return SmilClock::toMilliseconds(simulation(placement.group).firstBegin(placement.member));
}

double TimingGraph::lastChange() const
{
    SmilClock::Time last = 0;
    for (const int g : m_simulationGroup)
        last = std::max(last, simulation(g).lastChange());
    return SmilClock::toMilliseconds(last);
}

int TimingGraph::priorityRank(int index) const
{
    if (index < 0 || index >= count())
        return -1;
    return m_rank[size_t(index)];
}
