// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributepath.h"

#include "pathdata.h"

#include <algorithm>
#include <utility>

// Parses the entries once, in the constructor, and blends the stored paths for each requested
// time. isPathList() is the test to run on a list beforehand: AnimationDetector builds this kind
// only for a `d` attribute whose values pass it.
AnimatableAttributePath::AnimatableAttributePath(const AnimationTarget &target,
                                                 const QDomNode &root, QString attributeName,
                                                 const QStringList &values)
    : AnimatableAttribute(target, root, std::move(attributeName))
{
    m_paths.reserve(values.size());
    for (const QString &value : values) {
        PathData path;
        // One unreadable entry drops them all, so the count set below is 0 and valueForTime()
        // gives the empty text.
        if (!PathData::parse(value, path)) {
            m_paths.clear();
            break;
        }
        m_paths.append(AnimatedValue::fromPath(path));
    }
    m_valueCount = m_paths.size();
}

AnimatableAttributePath::~AnimatableAttributePath() = default;

bool AnimatableAttributePath::isPathList(const QStringList &values)
{
    if (values.isEmpty())
        return false;
    std::vector<std::string> commands;
    commands.reserve(size_t(values.size()));
    for (const QString &value : values) {
        PathData path;
        if (!PathData::parse(value, path) || path.isEmpty())
            return false;
        commands.push_back(path.commands());
    }
    // Comparing with the first entry is enough: if none differs from it, all are alike. "M0 0L5 5"
    // with "M0 0l5 5" gives true; a single entry meets only itself and gives false.
    return std::any_of(commands.cbegin(), commands.cend(),
                       [&commands](const std::string &c) { return c != commands.front(); });
}

QString AnimatableAttributePath::valueForTime(int t) const
{
    // The compatible fraction (snapped in discrete mode) drives the shared
    // blend, which switches at one half where the paths do not match.
    return blendValues(m_paths, t,
                       [](const AnimatedValue &a, const AnimatedValue &b, double fraction) {
                           return AnimatedValue::interpolate(a, b, fraction).toString();
                       });
}
