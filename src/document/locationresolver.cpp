// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "locationresolver.h"

#include "svgelement.h"

#include <algorithm>
#include <list>

namespace {

// One step of the current descent: the node reached at some depth and its
// index among its siblings.
struct Level
{
    QDomNode node;
    int index = 0;
};

// One handle's path as a range of the shared array of indices.
struct Path
{
    size_t element;
    size_t begin;
    size_t size;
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

    // The paths are copied into one array: comparing linked lists scattered
    // over the heap would cost more than the walk itself.
    std::vector<int> pool;
    std::vector<Path> paths;
    paths.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i] || elements[i]->isNull())
            continue;
        const std::list<int> &location = elements[i]->location();
        paths.push_back(Path {i, pool.size(), location.size()});
        pool.insert(pool.end(), location.cbegin(), location.cend());
    }
    const auto less = [&pool](const Path &a, const Path &b) {
        return std::lexicographical_compare(
            pool.cbegin() + a.begin, pool.cbegin() + a.begin + a.size, pool.cbegin() + b.begin,
            pool.cbegin() + b.begin + b.size);
    };
    // In lexicographic order of the paths, a path shares its longest common
    // prefix with its predecessor, and below that prefix it continues to the
    // right of where the predecessor went: no sibling list is walked twice.
    // Callers often pass their handles sorted already.
    if (!std::is_sorted(paths.cbegin(), paths.cend(), less))
        std::sort(paths.begin(), paths.end(), less);

    // levels[k] is the node at depth k + 1 of the previous path; a null node
    // ends the list, and everything to the right of it is missing as well.
    std::vector<Level> levels;
    const Path *previous = nullptr;
    for (const Path &path : paths) {
        const int *steps = pool.data() + path.begin;
        size_t common = 0;
        if (previous) {
            const int *before = pool.data() + previous->begin;
            while (common < path.size && common < previous->size && steps[common] == before[common])
                ++common;
        }
        previous = &path;

        if (levels.size() < common || (common > 0 && levels[common - 1].node.isNull()))
            continue;

        QDomNode current = common == 0 ? root : levels[common - 1].node;
        size_t depth = common;
        for (; depth < path.size; ++depth) {
            const int index = steps[depth];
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
        if (depth == path.size)
            nodes[path.element] = current;
    }
    return nodes;
}
