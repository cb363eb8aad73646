// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "smilanimations.h"

#include "adjustablepointnames.h"
#include "animatedvalue.h"
#include "animationfunction.h"
#include "colorparser.h"
#include "locationresolver.h"
#include "nodeidentity.h"
#include "numeric.h"
#include "smildetector.h"
#include "smilproperties.h"
#include "sourceattributes.h"
#include "svgelement.h"
#include "timedstate.h"
#include "timinggraph.h"
#include "timingspec.h"
#include "usereferences.h"
#include "valuekind.h"

#include <QColor>
#include <QDomDocument>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace {

const QString MOTION = QStringLiteral("animateMotion");
const QString TRANSFORM_ELEMENT = QStringLiteral("animateTransform");
const QString COLOR_ELEMENT = QStringLiteral("animateColor");
const QString VISIBILITY = QStringLiteral("visibility");
const QString STYLE = QStringLiteral("style");
const QString CONCLUSION = QStringLiteral("CONCLUSION");

bool isTransformAttribute(const QString &name)
{
    return name == QLatin1String("transform") || name == QLatin1String("gradientTransform")
        || name == QLatin1String("patternTransform");
}

// The attributes an animation element's timing and function read.
enum class Said {
    Id,
    Begin,
    End,
    Dur,
    RepeatCount,
    RepeatDur,
    Min,
    Max,
    Restart,
    Fill,
    AttributeName,
    Values,
    From,
    To,
    By,
    CalcMode,
    KeyTimes,
    KeySplines,
    KeyPoints,
    Additive,
    Accumulate,
    Type,
    Rotate,
    Count
};

// An animation element's attributes by name, sorted out in one pass: two
// dozen look-ups in the list would compare every name with each of them. A
// missing name gives a null text, as QDomElement::attribute() does; of a
// repeated name the first counts, as in the list.
class AttributeTable
{
public:
    explicit AttributeTable(const SmilDetector::Attributes &attributes)
    {
        static const QLatin1String names[] = {QLatin1String("id"),
                                              QLatin1String("begin"),
                                              QLatin1String("end"),
                                              QLatin1String("dur"),
                                              QLatin1String("repeatCount"),
                                              QLatin1String("repeatDur"),
                                              QLatin1String("min"),
                                              QLatin1String("max"),
                                              QLatin1String("restart"),
                                              QLatin1String("fill"),
                                              QLatin1String("attributeName"),
                                              QLatin1String("values"),
                                              QLatin1String("from"),
                                              QLatin1String("to"),
                                              QLatin1String("by"),
                                              QLatin1String("calcMode"),
                                              QLatin1String("keyTimes"),
                                              QLatin1String("keySplines"),
                                              QLatin1String("keyPoints"),
                                              QLatin1String("additive"),
                                              QLatin1String("accumulate"),
                                              QLatin1String("type"),
                                              QLatin1String("rotate")};
        static_assert(std::size(names) == size_t(Said::Count), "one name for each");
        for (const auto &[name, value] : attributes) {
            for (size_t i = 0; i < std::size(names); ++i) {
                if (name == names[i]) {
                    if (!m_found[i]) {
                        m_values[i] = value;
                        m_found[i] = true;
                    }
                    break;
                }
            }
        }
    }

    const QString &value(Said name) const { return m_values[size_t(name)]; }

private:
    QString m_values[size_t(Said::Count)];
    bool m_found[size_t(Said::Count)] = {};
};

TimingSpec timingSpecOf(const AttributeTable &attributes)
{
    TimingSpec spec;
    spec.id = attributes.value(Said::Id);
    spec.begin = attributes.value(Said::Begin);
    spec.end = attributes.value(Said::End);
    spec.dur = attributes.value(Said::Dur);
    spec.repeatCount = attributes.value(Said::RepeatCount);
    spec.repeatDur = attributes.value(Said::RepeatDur);
    spec.min = attributes.value(Said::Min);
    spec.max = attributes.value(Said::Max);
    spec.restart = attributes.value(Said::Restart);
    spec.fill = attributes.value(Said::Fill);
    return spec;
}

bool mayNameCurrentColor(const AnimationFunctionSpec &spec)
{
    for (const QString *text : {&spec.values, &spec.from, &spec.to, &spec.by}) {
        if (ColorParser::mentionsCurrentColor(*text))
            return true;
    }
    return false;
}

AnimationFunctionSpec functionSpecOf(const SmilDetector::Found &found,
                                     const AttributeTable &attributes)
{
    AnimationFunctionSpec spec;
    spec.elementName = found.name;
    spec.attributeName = attributes.value(Said::AttributeName);
    spec.values = attributes.value(Said::Values);
    spec.from = attributes.value(Said::From);
    spec.to = attributes.value(Said::To);
    spec.by = attributes.value(Said::By);
    spec.calcMode = attributes.value(Said::CalcMode);
    spec.keyTimes = attributes.value(Said::KeyTimes);
    spec.keySplines = attributes.value(Said::KeySplines);
    spec.keyPoints = attributes.value(Said::KeyPoints);
    spec.additive = attributes.value(Said::Additive);
    spec.accumulate = attributes.value(Said::Accumulate);
    spec.type = attributes.value(Said::Type);
    spec.path = found.motionPath;
    spec.rotate = attributes.value(Said::Rotate);
    // Finding the target's colour walks up to the root; only a value that
    // names it needs it.
    if (!found.target.isNull() && mayNameCurrentColor(spec)) {
        const QColor color(SmilProperties::baseValue(found.target, QStringLiteral("color")));
        if (color.isValid())
            spec.currentColor = color;
    }
    return spec;
}

// The value texts that adjustable point tokens may stand in; const when the
// animation's function spec is const.
template<typename Spec>
auto valueTexts(Spec &spec, int index) -> decltype(&spec.values)
{
    decltype(&spec.values) texts[] = {&spec.values, &spec.from, &spec.to, &spec.by, &spec.path};
    return index < int(std::size(texts)) ? texts[index] : nullptr;
}

// What the text tells of a target: its id and the values of the attributes
// its slots animate, read in one visit, so that the tree is not asked: a
// look-up in a large tree costs several cache misses.
struct TargetText
{
    bool read = false;
    QString id;
    // By slot; nothing where the text cannot tell or a style attribute may
    // outrank the value.
    std::vector<std::optional<QString>> bases;
};

TargetText readTarget(const SourceAttributes *source, int number, const QStringList &attributes)
{
    TargetText text;
    text.bases.resize(size_t(attributes.size()));
    if (!source || number < 0)
        return text;
    // A target has one or two slots: nothing here needs the heap.
    QVarLengthArray<QByteArray, 4> spelled;
    QVarLengthArray<QLatin1String, 6> names = {QLatin1String("id"), QLatin1String("style")};
    QVarLengthArray<int, 4> nameOf;
    for (int i = 0; i < attributes.size(); ++i) {
        spelled.append(SourceAttributes::spelling(attributes.at(i)));
        nameOf.append(-1);
        if (spelled.back().isNull())
            continue;
        const QLatin1String name(spelled.back().constData(), spelled.back().size());
        // A motion and its transform name one attribute; a name is read once.
        const auto known = std::find(names.cbegin(), names.cend(), name);
        nameOf.back() = int(known - names.cbegin());
        if (known == names.cend())
            names.append(name);
    }
    QVarLengthArray<QString, 6> values(names.size());
    QVarLengthArray<bool, 6> present(names.size());
    std::fill(present.begin(), present.end(), false);
    if (!source->read(number, names.data(), int(names.size()), values.data(), present.data()))
        return text;
    text.read = true;
    text.id = present[0] ? values[0] : QString();
    if (present[1])
        return text;
    for (int i = 0; i < nameOf.size(); ++i) {
        if (nameOf[i] >= 0) {
            const int n = nameOf[i];
            // Copied: two slots may share a name.
            text.bases[size_t(i)] = present[n] ? values[n] : QString();
        }
    }
    return text;
}

bool mentionsPoint(const AnimationFunctionSpec &spec)
{
    for (int i = 0; const QString *text = valueTexts(spec, i); ++i) {
        if (AdjustablePointNames::namesCoordinate(*text))
            return true;
    }
    return false;
}

} // namespace

QStringList SmilAnimations::allElementNames()
{
    return {QStringLiteral("animate"), QStringLiteral("set"), COLOR_ELEMENT, TRANSFORM_ELEMENT,
            MOTION};
}

QStringList SmilAnimations::clockElementNames()
{
    return {TRANSFORM_ELEMENT, COLOR_ELEMENT, MOTION};
}

SmilAnimations::SmilAnimations(QDomDocument &dom, const QStringList &elementNames,
                               TreeChanges *changes)
{
    build(dom, elementNames, changes);
}

SmilAnimations::SmilAnimations(QDomDocument &dom, const std::vector<SmilDetector::Found> &found,
                               TreeChanges *changes, const SourceAttributes *source)
{
    const QDomElement root = dom.documentElement();
    if (root.isNull() || found.empty())
        return;
    m_changedDom = true;
    build(root, found, changes, source);
}

SmilAnimations::~SmilAnimations() = default;

void SmilAnimations::build(QDomDocument &dom, const QStringList &names, TreeChanges *changes)
{
    const QDomElement root = dom.documentElement();
    if (root.isNull())
        return;
    const std::vector<SmilDetector::Found> found = SmilDetector::find(root, names);
    if (found.empty())
        return;
    SmilDetector::remove(found);
    m_changedDom = true;
    if (changes) {
        changes->removed.reserve(found.size());
        for (const SmilDetector::Found &entry : found)
            changes->removed.push_back(entry.animation);
    }
    build(root, found, changes);
}

void SmilAnimations::build(const QDomElement &root, const std::vector<SmilDetector::Found> &found,
                           TreeChanges *changes, const SourceAttributes *source)
{
    // An animation whose target does not exist is not timed at all, as in
    // browsers: it never begins, so nothing that waits for it begins either,
    // and its end does not count for the picture. One that names no
    // attribute it can animate is timed all the same.
    std::vector<Slot::Kind> kinds(found.size(), Slot::Value);
    std::vector<QString> attributes(found.size());
    std::vector<char> targeted(found.size(), 0);
    std::vector<TimingSpec> timingSpecs;
    std::vector<QString> ids;
    timingSpecs.reserve(found.size());
    m_animations.resize(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        const SmilDetector::Found &entry = found[i];
        const AttributeTable table(entry.attributes);
        m_animations[i].spec = functionSpecOf(entry, table);
        const QString &elementName = m_animations[i].spec.elementName;
        attributes[i] = m_animations[i].spec.attributeName;
        if (elementName == MOTION) {
            kinds[i] = Slot::Motion;
            attributes[i] = QStringLiteral("transform");
            targeted[i] = true;
        } else if (elementName == TRANSFORM_ELEMENT) {
            kinds[i] = Slot::Transform;
            targeted[i] = isTransformAttribute(attributes[i]);
        } else {
            // Transforms are animateTransform's alone, as in browsers.
            targeted[i] = !attributes[i].isEmpty() && !isTransformAttribute(attributes[i]);
        }
        targeted[i] = targeted[i] && !entry.target.isNull();
        // Made while the animation's value texts are at hand: in a large
        // picture they are not once the timing graph is built.
        if (targeted[i])
            makeFunction(m_animations[i], kinds[i], attributes[i]);
        timingSpecs.push_back(timingSpecOf(table));
        ids.push_back(timingSpecs.back().id);
        if (entry.target.isNull())
            timingSpecs.back().begin = QStringLiteral("indefinite");
    }
    m_timing = std::make_unique<TimingGraph>(std::move(timingSpecs));

    // Handles are made after the animation elements are gone, so that their
    // paths hold in the text the renderer reads; made in document order, the
    // batch keeps this linear.
    const SvgElement::BatchScope batch;
    // By node: a handle is made once for each target, and a look-up compares
    // no paths.
    std::unordered_map<const void *, int> targetIndex;
    // The slots of each target: one or two, searched in place of a map.
    std::vector<std::vector<int>> targetSlots;
    const auto slotOf = [&](int target, const QString &attribute, Slot::Kind kind) {
        for (const int slot : targetSlots[size_t(target)]) {
            if (m_slots[size_t(slot)].kind == kind && m_slots[size_t(slot)].attribute == attribute)
                return slot;
        }
        return -1;
    };
    const auto addSlot = [&](int target, const QString &attribute, Slot::Kind kind,
                             ValueKind valueKind) {
        Slot created;
        created.kind = kind;
        created.target = target;
        created.attribute = attribute;
        created.valueKind = valueKind;
        targetSlots[size_t(target)].push_back(int(m_slots.size()));
        m_slots.push_back(created);
        return int(m_slots.size()) - 1;
    };
    std::vector<QDomElement> targetElements;
    std::vector<int> targetNumbers;
    targetElements.reserve(found.size());
    targetNumbers.reserve(found.size());
    m_targets.reserve(found.size());
    m_slots.reserve(found.size());
    for (size_t i = 0; i < found.size(); ++i) {
        const SmilDetector::Found &entry = found[i];
        Animation &animation = m_animations[i];
        animation.rank = m_timing->priorityRank(int(i));
        animation.id = ids[i];
        if (!targeted[i])
            continue;
        if (!m_timing->isValid(int(i))) {
            // Never timed, so never evaluated.
            animation.function.reset();
            animation.kind = ValueKind::Text;
            animation.mentionsPoint = false;
            continue;
        }
        const Slot::Kind kind = kinds[i];
        const QString &attribute = attributes[i];
        // Values with adjustable point tokens read only once the tokens are
        // replaced (updateValueTexts).
        if (!animation.function->isValid() && !animation.mentionsPoint)
            continue;

        const void *const identity = NodeIdentity::of(entry.target);
        auto target = targetIndex.find(identity);
        if (target == targetIndex.end()) {
            target = targetIndex.emplace(identity, int(targetElements.size())).first;
            targetElements.push_back(entry.target);
            targetNumbers.push_back(entry.targetNumber);
            targetSlots.emplace_back();
        }
        int slot = slotOf(target->second, attribute, kind);
        if (slot < 0)
            slot = addSlot(target->second, attribute, kind, animation.kind);
        animation.slot = slot;
        m_slots[size_t(slot)].animations.push_back(int(i));
    }

    // A motion writes the element's transform, so it needs the transform's
    // slot to compose with, even when nothing else animates it.
    for (size_t s = 0, count = m_slots.size(); s < count; ++s) {
        if (m_slots[s].kind != Slot::Motion)
            continue;
        const int target = m_slots[s].target;
        const QString attribute = m_slots[s].attribute;
        int transform = slotOf(target, attribute, Slot::Transform);
        if (transform < 0)
            transform = addSlot(target, attribute, Slot::Transform, ValueKind::Transform);
        m_slots[size_t(transform)].motion = int(s);
    }

    std::vector<std::optional<QString>> bases(m_slots.size());
    m_targets.reserve(targetElements.size());
    for (size_t t = 0; t < targetElements.size(); ++t) {
        QStringList attributes;
        for (const int slot : targetSlots[t])
            attributes.append(m_slots[size_t(slot)].attribute);
        TargetText text = readTarget(source, targetNumbers[t], attributes);
        // Read where the handle's walk visits the node anyway.
        m_targetNames.push_back(targetElements[t].tagName());
        m_targets.push_back(text.read ? SvgElement(targetElements[t], root, std::move(text.id))
                                      : SvgElement(targetElements[t], root));
        for (size_t k = 0; k < targetSlots[t].size(); ++k)
            bases[size_t(targetSlots[t][k])] = std::move(text.bases[k]);
    }
    for (Slot &slot : m_slots) {
        std::sort(slot.animations.begin(), slot.animations.end(),
                  [this](int a, int b) { return m_animations[a].rank < m_animations[b].rank; });
        readBase(slot, targetElements[slot.target], changes ? &changes->written : nullptr,
                 bases[size_t(&slot - m_slots.data())]);
        const SvgElement &target = m_targets[slot.target];
        if (slot.attribute == VISIBILITY && target.isDefinition() && !target.svgId().isEmpty()) {
            slot.routedToUses = true;
            slot.definitionId = target.svgId();
        }
    }
}

void SmilAnimations::makeFunction(Animation &animation, Slot::Kind kind, const QString &attribute)
{
    const QString &elementName = animation.spec.elementName;
    animation.mentionsPoint = mentionsPoint(animation.spec);
    if (kind == Slot::Motion)
        animation.kind = ValueKind::Motion;
    else if (kind == Slot::Transform)
        animation.kind = ValueKind::Transform;
    else if (elementName == COLOR_ELEMENT)
        animation.kind = ValueKind::Color;
    else
        animation.kind = kindForAttribute(
            attribute, elementName,
            animation.spec.values.isEmpty()
                ? QStringList {animation.spec.from, animation.spec.to, animation.spec.by}
                : animation.spec.values.split(QLatin1Char(';')));
    animation.function = std::make_unique<AnimationFunction>(animation.spec, animation.kind);
}

void SmilAnimations::readBase(Slot &slot, QDomElement target, WrittenAttributes *written,
                              const std::optional<QString> &fromText)
{
    if (slot.kind == Slot::Motion)
        return;
    const QString &name = slot.attribute;
    if (fromText) {
        slot.base = *fromText;
    } else {
        if (SmilProperties::isPresentationAttribute(name) && target.hasAttribute(STYLE)) {
            // The style's declaration outranks the attribute; it moves into the
            // attribute, where the animated value then replaces it.
            const QString style = target.attribute(STYLE);
            const QString declared = SmilProperties::styleProperty(style, name);
            if (!declared.isNull()) {
                const QString rest = SmilProperties::withoutStyleProperty(style, name);
                if (rest.isEmpty())
                    target.removeAttribute(STYLE);
                else
                    target.setAttribute(STYLE, rest);
                target.setAttribute(name, declared);
                if (written) {
                    written->emplace_back(target, STYLE);
                    written->emplace_back(target, name);
                }
            }
        }
        const QDomAttr attribute = target.attributeNode(name);
        slot.base = attribute.isNull() ? QString() : attribute.value();
    }
    slot.written = slot.base;
    const QString below = slot.base.isNull() ? SmilProperties::baseValue(target, name) : slot.base;
    bool ok = false;
    // Only a base of currentColor reads the colour; finding it walks up to
    // the root.
    QColor currentColor = Qt::black;
    if (slot.valueKind == ValueKind::Color && ColorParser::isCurrentColor(below)) {
        const QColor inherited(SmilProperties::baseValue(target, QStringLiteral("color")));
        if (inherited.isValid())
            currentColor = inherited;
    }
    slot.underlying = AnimatedValue::parse(slot.valueKind, below, &ok, currentColor);
    if (!ok && slot.kind == Slot::Transform)
        slot.underlying = AnimatedValue();
}

std::vector<QDomElement> &SmilAnimations::resolve(const QDomNode &root)
{
    // A parse of the text gives new nodes; until then the ones found stay valid.
    if (!m_resolvedRoot.isNull() && m_resolvedRoot == root)
        return m_targetNodes;
    std::vector<const SvgElement *> handles;
    handles.reserve(m_targets.size());
    for (const SvgElement &target : m_targets)
        handles.push_back(&target);
    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, handles);
    m_targetNodes.clear();
    m_targetNodes.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        QDomElement element = nodes[i].toElement();
        // A tree that no longer has the element there (or another one) is
        // left alone.
        if (!element.isNull() && element.tagName() != m_targetNames[i])
            element = QDomElement();
        m_targetNodes.push_back(element);
    }
    m_resolvedRoot = root;
    return m_targetNodes;
}

AnimatedValue SmilAnimations::evaluate(const Slot &slot)
{
    m_layers.clear();
    for (const int index : slot.animations) {
        const TimedState &state = m_states[index];
        if (state.phase != TimedState::Idle)
            m_layers.push_back(index);
    }
    if (m_layers.empty())
        return AnimatedValue();
    // Ordered by rank already: a stable sort by begin keeps that among equal
    // begins. Most slots have one layer, and the sort would still ask for a
    // buffer.
    if (m_layers.size() > 1) {
        std::stable_sort(m_layers.begin(), m_layers.end(), [this](int a, int b) {
            return m_states[a].intervalBegin < m_states[b].intervalBegin;
        });
    }
    AnimatedValue value;
    const AnimatedValue *below = &slot.underlying;
    for (const int layer : m_layers) {
        const TimedState &state = m_states[layer];
        double fraction = 0;
        if (std::isfinite(state.simpleDuration) && state.simpleDuration > 0)
            fraction = std::clamp(state.simpleTime / state.simpleDuration, 0.0, 1.0);
        value = m_animations[layer].function->valueAt(fraction, state.iteration, *below);
        below = &value;
    }
    return value;
}

bool SmilAnimations::write(Slot &slot, int index, QDomElement &element, const QString &text,
                           bool absent, const QDomNode &root, const UseMap &uses,
                           WrittenAttributes *written, bool treeMayLag)
{
    if (slot.routedToUses) {
        const bool visible = absent || text.isEmpty() || text == QLatin1String("visible");
        UseReferences::show(root, uses, slot.definitionId, visible, written);
        return true;
    }
    // The slot knows the attribute (apply() has just read it, or only the
    // playback wrote it since): the tree is not asked again, since a look-up
    // in a large tree costs a cache miss or more.
    if (absent) {
        if (!slot.present)
            return false;
        element.removeAttribute(slot.attribute);
        slot.node = QDomAttr();
        slot.written = QString();
        slot.present = false;
        slot.waiting = false;
        if (written)
            written->emplace_back(&element, slot.attribute, index, false, QString());
        return true;
    }
    if (slot.present && slot.written == text)
        return false;
    // Writing a QDom attribute makes a text node and frees one, and most
    // frames are drawn from the text alone.
    if (slot.present && treeMayLag) {
        if (!slot.waiting)
            m_waiting.push_back(index);
        slot.waiting = true;
    } else if (slot.present) {
        slot.node.setValue(text);
    } else {
        element.setAttribute(slot.attribute, text);
        slot.node = element.attributeNode(slot.attribute);
    }
    slot.written = text;
    slot.present = true;
    if (written)
        written->emplace_back(&element, slot.attribute, index, true, text);
    return true;
}

bool SmilAnimations::apply(const QDomNode &root, double time, const UseMap &uses,
                           WrittenAttributes *written, TreeWrites writes)
{
    if (m_slots.empty())
        return false;
    // What the slots remember holds for the tree they last wrote into.
    if (m_resolvedRoot.isNull() || m_resolvedRoot != root)
        writes = TreeWrites::unknown();
    // A frame that may read the tree reads it as the last frame left it.
    if (!writes.treeMayLag())
        catchUp();
    // Handles are used in place: copying one writes to its node, which in a
    // large tree is rarely in the cache.
    std::vector<QDomElement> &nodes = resolve(root);

    m_states.resize(m_animations.size());
    for (size_t i = 0; i < m_animations.size(); ++i) {
        if (m_animations[i].slot >= 0)
            m_states[i] = m_timing->stateAt(int(i), time);
    }

    // Growing the list copies its handles, each copy a write to a node that
    // in a large tree is rarely in the cache.
    if (written)
        written->reserve(written->size() + m_slots.size());
    bool changed = false;
    for (Slot &slot : m_slots) {
        if (slot.kind == Slot::Motion)
            continue;
        QDomElement &element = nodes[slot.target];
        if (element.isNull() || (!slot.routedToUses && writes.holdsThisFrame(slot.attribute)))
            continue;

        if (!slot.routedToUses && !writes.holdsLastWrite(slot.attribute)) {
            // Someone else (a style adjustment) wrote the attribute since the
            // last frame: that is its base from now on.
            slot.node = element.attributeNode(slot.attribute);
            slot.present = !slot.node.isNull();
            const QString current = slot.present ? slot.node.value() : QString();
            if (current != slot.written || current.isNull() != slot.written.isNull()) {
                slot.base = current;
                slot.written = current;
                if (!current.isNull()) {
                    const AnimatedValue parsed = AnimatedValue::parse(slot.valueKind, current);
                    slot.underlying = parsed;
                }
            } else if (!slot.base.isSharedWith(current) && slot.base == current) {
                // A base read from the text becomes the tree's own string,
                // which writes into the node then do not free: freed, the
                // strings of a large tree leave holes all over its memory
                // that the renderer's allocations scatter into.
                slot.base = current;
            }
        }

        AnimatedValue value = evaluate(slot);
        QString text;
        bool absent = false;
        if (slot.kind == Slot::Transform) {
            const AnimatedValue motion =
                slot.motion >= 0 ? evaluate(m_slots[slot.motion]) : AnimatedValue();
            if (value.isNull() && motion.isNull()) {
                text = slot.base;
                absent = slot.base.isNull();
            } else {
                const QString own = value.isNull() ? slot.base : value.toString();
                text = motion.isNull()
                    ? own
                    : (own.isEmpty() ? motion.toString()
                                     : motion.toString() + QLatin1Char(' ') + own);
            }
        } else if (value.isNull()) {
            text = slot.base;
            absent = slot.base.isNull();
        } else {
            text = value.toString();
        }
        const int index = int(&slot - m_slots.data());
        changed =
            write(slot, index, element, text, absent, root, uses, written, writes.treeMayLag())
            || changed;
    }
    return changed;
}

void SmilAnimations::catchUp()
{
    for (const int index : m_waiting) {
        Slot &slot = m_slots[size_t(index)];
        if (slot.waiting && slot.present)
            slot.node.setValue(slot.written);
        slot.waiting = false;
    }
    m_waiting.clear();
}

bool SmilAnimations::hasChangedDom() const
{
    return m_changedDom;
}

bool SmilAnimations::isEmpty() const
{
    return m_slots.empty();
}

int SmilAnimations::durationTotal() const
{
    if (!m_timing)
        return 0;
    return Numeric::truncatedToInt(m_timing->latestFiniteEnd());
}

int SmilAnimations::conclusionDuration(int total) const
{
    if (!m_timing)
        return 0;
    // The order of the established model: the first marker by element name,
    // then document order, decides.
    const QString names[] = {QStringLiteral("animate"), MOTION, COLOR_ELEMENT, TRANSFORM_ELEMENT,
                             QStringLiteral("set")};
    for (const QString &name : names) {
        for (size_t i = 0; i < m_animations.size(); ++i) {
            const AnimationFunctionSpec &spec = m_animations[i].spec;
            if (spec.elementName != name || m_animations[i].id != CONCLUSION)
                continue;
            const double begin = m_timing->firstBegin(int(i));
            if (!(begin > 0) || !std::isfinite(begin))
                continue;
            const int conclusion = Numeric::truncatedToInt(double(total) - std::floor(begin));
            if (conclusion != 0)
                return conclusion;
            break;
        }
    }
    return 0;
}

bool SmilAnimations::changesAfterEnd() const
{
    if (!m_timing || m_slots.empty())
        return false;
    return m_timing->lastChange() > m_timing->latestFiniteEnd();
}

void SmilAnimations::updateValueTexts(const std::function<QString(const QString &)> &replace)
{
    for (Animation &animation : m_animations) {
        if (animation.slot < 0 || !animation.mentionsPoint)
            continue;
        AnimationFunctionSpec spec = animation.spec;
        bool differs = false;
        for (int i = 0; QString *text = valueTexts(spec, i); ++i) {
            const QString replaced = replace(*text);
            if (replaced != *text) {
                *text = replaced;
                differs = true;
            }
        }
        if (!differs)
            continue;
        animation.function = std::make_unique<AnimationFunction>(spec, animation.kind);
    }
}
