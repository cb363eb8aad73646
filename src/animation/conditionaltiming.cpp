// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "conditionaltiming.h"

#include "clockvalue.h"

#include "domwalk.h"
#include "textsearch.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

const QLatin1String BEGIN_REFERENCE(".begin");
const QLatin1String END_REFERENCE(".end");

// Only these take part, in this order, which also decides which of several
// elements with one id a reference means. animateMotion is left out on purpose.
const QLatin1String ANIMATION_NAMES[] = {QLatin1String("animate"), QLatin1String("animateColor"),
                                         QLatin1String("animateTransform")};
const int ANIMATION_NAME_COUNT = 3;

// The timing of one animation element as the resolver sees it.
struct NodeTimeParams
{
    // An explicit state instead of a begin of -1 as the mark: a plain begin
    // of "-1ms" is a valid time, and Resolving lets the resolver spot cycles.
    enum class State { Unresolved, Resolving, Resolved };

    QDomElement node;
    QString refId;
    bool refersToBegin = false;
    qint64 offset = 0;
    int begin = 0;
    int end = 0;
    int duration = 0;
    State state = State::Resolved;
};

using NodeTimeParamsPtr = std::shared_ptr<NodeTimeParams>;

int clampToInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The offset follows the reference itself, so an id that contains a sign
// ("x-y.end-1s") does not lend it the offset.
qint64 readOffset(const QString &tail)
{
    const int plus = tail.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        return ClockValue::toMilliseconds(tail.mid(plus + 1));
    const int minus = tail.indexOf(QLatin1Char('-'));
    if (minus >= 0)
        return -static_cast<qint64>(ClockValue::toMilliseconds(tail.mid(minus + 1)));
    return 0;
}

NodeTimeParamsPtr readTimeParams(const QDomElement &element)
{
    auto params = std::make_shared<NodeTimeParams>();
    params->node = element;
    params->duration =
        ClockValue::toMilliseconds(element.attribute(QStringLiteral("dur")).trimmed());

    const QString begin = element.attribute(QStringLiteral("begin")).trimmed();
    int tailStart = -1;
    int index = begin.indexOf(BEGIN_REFERENCE);
    if (index >= 0) {
        params->refersToBegin = true;
        params->refId = begin.left(index);
        tailStart = index + BEGIN_REFERENCE.size();
    } else {
        index = begin.indexOf(END_REFERENCE);
        if (index >= 0) {
            params->refId = begin.left(index);
            tailStart = index + END_REFERENCE.size();
        }
    }

    if (params->refId.isEmpty()) {
        // No reference, or nothing before the dot (".end"): a plain time.
        params->begin = ClockValue::toMilliseconds(begin);
        params->end = clampToInt(qint64(params->begin) + params->duration);
        return params;
    }
    params->offset = readOffset(begin.mid(tailStart));
    params->state = NodeTimeParams::State::Unresolved;
    return params;
}

// Collects the animation elements in document order, one list per name.
// Walking siblings avoids indexed QDomNodeList access, which is slow for long
// lists.
void collectAnimations(const QDomDocument &dom,
                       std::vector<QDomElement> (&groups)[ANIMATION_NAME_COUNT])
{
    DomWalk::preOrder(dom, [&](const QDomNode &node) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            const QString name = element.tagName();
            for (int i = 0; i < ANIMATION_NAME_COUNT; ++i) {
                if (name == ANIMATION_NAMES[i]) {
                    groups[i].push_back(element);
                    break;
                }
            }
        }
    });
}

void writeBegin(NodeTimeParams &params, qint64 begin)
{
    params.node.setAttribute(QStringLiteral("begin"),
                             QString(QString::number(begin) + QLatin1String("ms")));
    // What a later reader of the rewritten attribute sees.
    params.begin = clampToInt(begin);
    params.end = clampToInt(qint64(params.begin) + params.duration);
    params.state = NodeTimeParams::State::Resolved;
}

} // namespace

bool ConditionalTiming::mayApply(const QByteArray &text)
{
    // A reference is spelt out in the text, or stands behind a character or
    // entity reference, which the DOM reads expanded.
    return TextSearch::contains(text, BEGIN_REFERENCE.latin1())
        || TextSearch::contains(text, END_REFERENCE.latin1()) || TextSearch::contains(text, "&#")
        || TextSearch::contains(text, "<!ENTITY");
}

bool ConditionalTiming::resolve(QDomDocument &dom, WrittenAttributes *written)
{
    std::vector<QDomElement> groups[ANIMATION_NAME_COUNT];
    collectAnimations(dom, groups);

    std::vector<NodeTimeParamsPtr> pending;
    std::map<QString, NodeTimeParamsPtr> idTable;
    for (const auto &group : groups) {
        for (const QDomElement &element : group) {
            NodeTimeParamsPtr params = readTimeParams(element);
            if (params->state == NodeTimeParams::State::Unresolved)
                pending.push_back(params);
            const QString id = element.attribute(QStringLiteral("id"));
            if (!id.isEmpty())
                idTable.emplace(id, params); // the first element with an id keeps it
        }
    }

    // Each chain of references is resolved from its far end. The chain is kept
    // on an explicit stack rather than the call stack, as pictures may chain
    // any number of animations.
    std::vector<NodeTimeParamsPtr> chain;
    for (const NodeTimeParamsPtr &start : pending) {
        if (start->state != NodeTimeParams::State::Unresolved)
            continue;
        start->state = NodeTimeParams::State::Resolving;
        chain.push_back(start);
        while (!chain.empty()) {
            NodeTimeParams &current = *chain.back();
            const auto found = idTable.find(current.refId);
            const NodeTimeParamsPtr referenced =
                found == idTable.end() ? NodeTimeParamsPtr() : found->second;
            if (referenced && referenced->state == NodeTimeParams::State::Unresolved) {
                referenced->state = NodeTimeParams::State::Resolving;
                chain.push_back(referenced);
                continue;
            }
            // A missing id, and the reference that closes a cycle (its target
            // is still being resolved further down the chain), count as an
            // animation that begins and ends at 0.
            qint64 referenceTime = 0;
            if (referenced && referenced->state == NodeTimeParams::State::Resolved)
                referenceTime = current.refersToBegin ? referenced->begin : referenced->end;
            writeBegin(current, referenceTime + current.offset);
            if (written)
                written->push_back({current.node, QStringLiteral("begin")});
            chain.pop_back();
        }
    }
    return !pending.empty();
}
