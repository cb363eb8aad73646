// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationplayer.h"

#include "animatableattribute.h"
#include "locationresolver.h"
#include "svgelement.h"

#include <QDomElement>

#include <algorithm>
#include <numeric>

namespace {

// Animations of the same attribute of the same element share a slot. The
// attribute is named by the location path itself: its text form joins the
// indices without separator, so different paths (1, 12 and 11, 2) can give
// the same text.
bool keyLess(const AnimatableAttribute &a, const AnimatableAttribute &b)
{
    const SvgElement &ea = a.element();
    const SvgElement &eb = b.element();
    if (ea.isNull() != eb.isNull())
        return ea.isNull();
    if (ea.location() != eb.location())
        return ea.location() < eb.location();
    return a.attributeName() < b.attributeName();
}

bool sameKey(const AnimatableAttribute &a, const AnimatableAttribute &b)
{
    return !keyLess(a, b) && !keyLess(b, a);
}

// The writes of AdjustableAttribute::apply and restoreDefaultValue, but on a
// node found beforehand, so that a frame does not look every target up again.
void write(const QDomNode &node, const QString &name, const QString &value)
{
    QDomElement element = node.toElement();
    if (!element.isNull())
        element.setAttribute(name, value);
}

void restore(const QDomNode &node, const AnimatableAttribute &animation)
{
    QDomElement element = node.toElement();
    if (element.isNull())
        return;
    const QString value = animation.defaultValue();
    if (value.isEmpty())
        element.removeAttribute(animation.attributeName());
    else
        element.setAttribute(animation.attributeName(), value);
}

} // namespace

bool AnimationPlayer::apply(const Animations &animations, const QDomNode &root, int time,
                            const ValueHandler &handler)
{
    const size_t count = animations.size();
    if (count == 0)
        return false;

    // Group the registry by attribute; the stable sort keeps registry order
    // inside each group, and the groups come out in key order.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&animations](size_t a, size_t b) {
        return keyLess(*animations[a], *animations[b]);
    });
    std::vector<size_t> slotOf(count);
    std::vector<size_t> lastOfSlot;
    std::vector<const SvgElement *> targets;
    for (size_t k = 0; k < count; ++k) {
        const size_t i = order[k];
        if (k == 0 || !sameKey(*animations[order[k - 1]], *animations[i])) {
            targets.push_back(&animations[i]->element());
            lastOfSlot.push_back(i);
        }
        slotOf[i] = targets.size() - 1;
        lastOfSlot.back() = std::max(lastOfSlot.back(), i);
    }
    const size_t slots = targets.size();
    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, targets);

    // Selection, in registry order: the last active animation governs; when
    // none is active, the holding one with the latest end, the earliest
    // registered among equal ends.
    const size_t none = count;
    std::vector<size_t> chosen(slots, none);
    std::vector<char> active(count);
    for (size_t i = 0; i < count; ++i) {
        const AnimatableAttribute &animation = *animations[i];
        active[i] = animation.isApplicable(time);
        const bool holding = animation.isApplicableFrozen(time);
        size_t &current = chosen[slotOf[i]];
        if (current == none) {
            if (active[i] || holding)
                current = i;
        } else if (active[i]) {
            current = i;
        } else if (holding && !active[current]
                   && animations[current]->endTime() < animation.endTime()) {
            current = i;
        }
    }

    for (size_t i = 0; i < count; ++i) {
        const size_t slot = slotOf[i];
        if (chosen[slot] != i)
            continue;
        const std::shared_ptr<AnimatableAttribute> &animation = animations[i];
        const QString value = animation->valueForTime(time);
        if (!handler || !handler(root, animation, value))
            write(nodes[slot], animation->attributeName(), value);
    }

    // Every attribute that nothing governs goes back to its load-time text, so
    // the DOM after a frame depends on the time alone, not on earlier frames.
    for (size_t slot = 0; slot < slots; ++slot) {
        if (chosen[slot] != none)
            continue;
        const std::shared_ptr<AnimatableAttribute> &animation = animations[lastOfSlot[slot]];
        if (!handler || !handler(root, animation, animation->defaultValue()))
            restore(nodes[slot], *animation);
    }
    return true;
}
