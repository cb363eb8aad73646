// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animationplayer.h"

#include "animatableattribute.h"
#include "locationresolver.h"
#include "svgelement.h"

#include <QDomAttr>
#include <QDomElement>

#include <algorithm>
#include <list>
#include <numeric>

namespace {

// Animations of the same attribute of the same element share a slot. The
// attribute is named by the location path itself: its text form joins the
// indices without separator, so different paths (1, 12 and 11, 2) can give
// the same text. The paths are copied into one array per frame, so that
// comparisons read contiguous memory instead of linked lists.
class Keys
{
public:
    explicit Keys(const AnimationPlayer::Animations &animations)
    {
        m_keys.reserve(animations.size());
        for (const std::shared_ptr<AnimatableAttribute> &animation : animations) {
            const SvgElement &element = animation->element();
            const std::list<int> &location = element.location();
            m_keys.push_back(
                Key {m_pool.size(), location.size(), element.isNull(), animation->attributeName()});
            m_pool.insert(m_pool.end(), location.cbegin(), location.cend());
        }
    }

    // The indices of the animations ordered by element, then attribute name,
    // registry order kept among equal keys.
    std::vector<size_t> sortedOrder() const
    {
        std::vector<size_t> order(m_keys.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // The registry lists the animations in document order, so their
        // targets are nearly always in order already: the frame then costs no
        // sort. Elements with animations of several attributes only need
        // their own short runs sorted by name.
        const auto byElement = [this](size_t a, size_t b) {
            return elementLess(a, b);
        };
        if (!std::is_sorted(order.cbegin(), order.cend(), byElement))
            std::stable_sort(order.begin(), order.end(), byElement);
        const auto byName = [this](size_t a, size_t b) {
            return m_keys[a].name < m_keys[b].name;
        };
        for (auto run = order.begin(); run != order.end();) {
            auto runEnd = run + 1;
            while (runEnd != order.end() && sameElement(*run, *runEnd))
                ++runEnd;
            if (runEnd - run > 1 && !std::is_sorted(run, runEnd, byName))
                std::stable_sort(run, runEnd, byName);
            run = runEnd;
        }
        return order;
    }

    bool same(size_t a, size_t b) const
    {
        return sameElement(a, b) && m_keys[a].name == m_keys[b].name;
    }

private:
    struct Key
    {
        size_t begin;
        size_t size;
        bool isNull;
        QString name;
    };

    bool elementLess(size_t a, size_t b) const
    {
        const Key &ka = m_keys[a];
        const Key &kb = m_keys[b];
        if (ka.isNull != kb.isNull)
            return ka.isNull;
        const auto pathA = m_pool.cbegin() + ka.begin;
        const auto pathB = m_pool.cbegin() + kb.begin;
        return std::lexicographical_compare(pathA, pathA + ka.size, pathB, pathB + kb.size);
    }

    bool sameElement(size_t a, size_t b) const
    {
        const Key &ka = m_keys[a];
        const Key &kb = m_keys[b];
        const auto pathA = m_pool.cbegin() + ka.begin;
        const auto pathB = m_pool.cbegin() + kb.begin;
        return ka.isNull == kb.isNull && std::equal(pathA, pathA + ka.size, pathB, pathB + kb.size);
    }

    std::vector<int> m_pool;
    std::vector<Key> m_keys;
};

// What a slot's attribute holds: the memo of the last frame, unless \a writes
// says someone else may have written since, or there is none yet.
void recall(AnimationPlayer::Plan::Memo &memo, QDomElement &element, const QString &name,
            const TreeWrites &writes)
{
    if (memo.known && writes.holdsLastWrite(name))
        return;
    memo.node = element.attributeNode(name);
    memo.value = memo.node.isNull() ? QString() : memo.node.value();
    if (!memo.known)
        memo.original = memo.value;
    memo.known = true;
}

// The writes of AdjustableAttribute::apply and restoreDefaultValue, but on a
// node found beforehand, so that a frame does not look every target up again.
// A value the attribute has already is not written again: writing a QDom
// attribute allocates, and most attributes keep their value from frame to
// frame (before their animation begins, once it holds). An attribute that
// stays is written through its node, without a look-up by name. Returns
// whether the attribute changed. Where the tree may lag, a value for an
// attribute the element has waits in the memo: writing a QDom attribute
// makes a text node and frees one, and most frames are drawn from the text
// alone.
bool write(QDomElement &element, const QString &name, const QString &value,
           AnimationPlayer::Plan::Memo &memo, const TreeWrites &writes,
           std::vector<size_t> &waiting, size_t slot)
{
    if (element.isNull())
        return false;
    recall(memo, element, name, writes);
    if (!memo.node.isNull() && memo.value == value)
        return false;
    if (memo.node.isNull()) {
        element.setAttribute(name, value);
        memo.node = element.attributeNode(name);
    } else if (writes.treeMayLag()) {
        if (!memo.waiting)
            waiting.push_back(slot);
        memo.waiting = true;
    } else {
        memo.node.setValue(value);
    }
    memo.value = value;
    return true;
}

bool restore(QDomElement &element, const AnimatableAttribute &animation,
             AnimationPlayer::Plan::Memo &memo, const TreeWrites &writes,
             std::vector<size_t> &waiting, size_t slot)
{
    if (element.isNull())
        return false;
    const QString value = animation.defaultValue();
    if (!value.isEmpty())
        return write(element, animation.attributeName(), value, memo, writes, waiting, slot);
    recall(memo, element, animation.attributeName(), writes);
    if (memo.node.isNull())
        return false;
    element.removeAttribute(animation.attributeName());
    memo.node = QDomAttr();
    memo.value = QString();
    memo.waiting = false;
    return true;
}

} // namespace

void AnimationPlayer::Plan::catchUp()
{
    for (const size_t slot : m_waiting) {
        Memo &memo = m_memos[slot];
        if (memo.waiting && !memo.node.isNull())
            memo.node.setValue(memo.value);
        memo.waiting = false;
    }
    m_waiting.clear();
}

bool AnimationPlayer::Plan::isFor(const Animations &animations, const QDomNode &root) const
{
    return m_registry == animations.data() && m_count == animations.size() && m_root == root
        && !m_root.isNull();
}

bool AnimationPlayer::apply(const Animations &animations, const QDomNode &root, int time,
                            const ValueHandler &handler, WrittenAttributes *written, Plan *plan,
                            const TreeWrites &writes)
{
    const size_t count = animations.size();
    if (count == 0)
        return false;

    Plan local;
    if (!plan)
        plan = &local;
    // A frame that may read the tree reads it as the last frame left it.
    const bool planFits = plan->isFor(animations, root);
    if (!writes.treeMayLag() || !planFits)
        plan->catchUp();
    if (!planFits) {
        // Group the registry by attribute; registry order is kept inside
        // each group, and the groups come out in key order.
        const Keys keys(animations);
        const std::vector<size_t> order = keys.sortedOrder();
        plan->m_slotOf.assign(count, 0);
        plan->m_lastOfSlot.clear();
        std::vector<const SvgElement *> targets;
        for (size_t k = 0; k < count; ++k) {
            const size_t i = order[k];
            if (k == 0 || !keys.same(order[k - 1], i)) {
                targets.push_back(&animations[i]->element());
                plan->m_lastOfSlot.push_back(i);
            }
            plan->m_slotOf[i] = targets.size() - 1;
            plan->m_lastOfSlot.back() = std::max(plan->m_lastOfSlot.back(), i);
        }
        const std::vector<QDomNode> nodes = LocationResolver::resolve(root, targets);
        plan->m_elements.clear();
        plan->m_elements.reserve(nodes.size());
        for (const QDomNode &node : nodes)
            plan->m_elements.push_back(node.toElement());
        plan->m_memos.assign(plan->m_elements.size(), Plan::Memo());
        plan->m_registry = animations.data();
        plan->m_count = count;
        plan->m_root = root;
    }
    const std::vector<size_t> &slotOf = plan->m_slotOf;
    const std::vector<size_t> &lastOfSlot = plan->m_lastOfSlot;
    std::vector<QDomElement> &elements = plan->m_elements;
    std::vector<Plan::Memo> &memos = plan->m_memos;
    const size_t slotCount = elements.size();

    // Selection, in registry order: the last active animation governs; when
    // none is active, the holding one with the latest end, the earliest
    // registered among equal ends.
    const size_t none = count;
    std::vector<size_t> chosen(slotCount, none);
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

    // Growing the list copies its handles, each copy a write to a node that
    // in a large tree is rarely in the cache; the handles of a kept plan
    // outlive the list and are not copied at all.
    if (written)
        written->reserve(written->size() + slotCount);
    const auto record = [&](size_t slot, const QString &name, bool present, const QString &value) {
        if (plan == &local)
            written->emplace_back(elements[slot], name, int(slot), present, value);
        else
            written->emplace_back(&elements[slot], name, int(slot), present, value);
    };
    for (size_t i = 0; i < count; ++i) {
        const size_t slot = slotOf[i];
        if (chosen[slot] != i)
            continue;
        const std::shared_ptr<AnimatableAttribute> &animation = animations[i];
        if (memos[slot].known && writes.holdsThisFrame(animation->attributeName()))
            continue;
        const QString value = animation->valueForTime(time);
        if (handler && handler(root, animation, value))
            memos[slot].known = false;
        else if (write(elements[slot], animation->attributeName(), value, memos[slot], writes,
                       plan->m_waiting, slot)
                 && written)
            record(slot, animation->attributeName(), true, value);
    }

    // Every attribute that nothing governs goes back to its load-time text, so
    // the DOM after a frame depends on the time alone, not on earlier frames.
    for (size_t slot = 0; slot < slotCount; ++slot) {
        if (chosen[slot] != none)
            continue;
        const std::shared_ptr<AnimatableAttribute> &animation = animations[lastOfSlot[slot]];
        if (memos[slot].known && writes.holdsThisFrame(animation->attributeName()))
            continue;
        if (handler && handler(root, animation, animation->defaultValue())) {
            memos[slot].known = false;
        } else if (restore(elements[slot], *animation, memos[slot], writes, plan->m_waiting, slot)
                   && written) {
            const QString &value = animation->defaultValue();
            record(slot, animation->attributeName(), !value.isEmpty(), value);
        }
    }
    // A plan of this call alone keeps nothing for later.
    if (plan == &local)
        local.catchUp();
    return true;
}
