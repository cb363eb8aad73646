// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "locationresolver.h"

#include "svgelement.h"

#include <algorithm>
#include <list>
#include <numeric>

namespace {

// One step of the current descent: the node reached at some depth and its
// index among its siblings.
struct Level
{
    QDomNode node;
    int index = 0;
};

// Moves from \a node, the child number \a from, on to the child number \a to.
QDomNode advance(QDomNode node, int from, int to)
{
    for (int i = from; i < to && !node.isNull(); ++i)
        node = node.nextSibling();
    return node;
}

} // namespace

std::vector<QDomNode> LocationResolver::resolve(const QDomNode &root,
                                                const std::vector<const SvgElement *> &elements)
{
    std::vector<QDomNode> nodes(elements.size());
    if (root.isNull())
        return nodes;

    std::vector<size_t> order;
    order.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i] && !elements[i]->isNull())
            order.push_back(i);
    }
    // In lexicographic order of the paths, a path shares its longest common
    // prefix with its predecessor, and below that prefix it continues to the
    // right of where the predecessor went: no sibling list is walked twice.
    std::sort(order.begin(), order.end(), [&elements](size_t a, size_t b) {
        return elements[a]->location() < elements[b]->location();
    });

    // levels[k] is the node at depth k + 1 of the previous path; a null node
    // ends the list, and everything to the right of it is missing as well.
    std::vector<Level> levels;
    const std::list<int> *previous = nullptr;
    for (const size_t i : order) {
        const std::list<int> &path = elements[i]->location();
        size_t common = 0;
        auto step = path.cbegin();
        if (previous) {
            auto before = previous->cbegin();
            while (step != path.cend() && before != previous->cend() && *step == *before) {
                ++step;
                ++before;
                ++common;
            }
        }
        previous = &path;

        if (levels.size() < common || (common > 0 && levels[common - 1].node.isNull()))
            continue;

        QDomNode current = common == 0 ? root : levels[common - 1].node;
        size_t depth = common;
        for (; step != path.cend(); ++step, ++depth) {
            const int index = *step;
            QDomNode next;
            if (depth == common && levels.size() > depth && levels[depth].index <= index)
                next = advance(levels[depth].node, levels[depth].index, index);
            else
                next = advance(current.firstChild(), 0, index);
            levels.resize(depth);
            levels.push_back(Level {next, index});
            current = next;
            if (current.isNull())
                break;
        }
        if (step == path.cend())
            nodes[i] = current;
    }
    return nodes;
}
