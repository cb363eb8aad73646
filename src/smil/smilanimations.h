// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SMILANIMATIONS_H
#define SVGSTAGE_SMILANIMATIONS_H

#include "animatedvalue.h"
#include "animationfunction.h"
#include "smildetector.h"
#include "svgelement.h"
#include "timedstate.h"
#include "treewrites.h"
#include "valuekind.h"
#include "writtenattributes.h"

#include <QDomAttr>
#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QDomDocument;
class SourceAttributes;
class TimingGraph;

/// The animations of one picture played the way SMIL times them: it finds the
/// animation elements, takes them out of the DOM (so a renderer that reads the
/// DOM's text plays nothing by itself) and writes the picture at any time into
/// the DOM, a pure function of that time.
///
/// Per animated attribute of an element the active and frozen animations form
/// a sandwich, ordered by the begin of their current interval (document order
/// among equal begins, a syncbase-dependent one above its base): one that
/// replaces hides what lies below it, one that adds adds onto it. At the
/// bottom lies the attribute as written, or what the element inherits or
/// defaults to. `animateTransform` replaces or post-multiplies onto the
/// element's transform, and `animateMotion` adds a transform in front of it.
/// An animation whose timing, values or target cannot be read has no effect.
class SmilAnimations
{
public:
    using UseMap = std::map<QString, std::vector<std::shared_ptr<SvgElement>>>;

    /// "animate", "set", "animateColor", "animateTransform", "animateMotion".
    static QStringList allElementNames();
    /// "animateTransform", "animateColor", "animateMotion": the elements the
    /// established model leaves to QtSvg's own clock.
    static QStringList clockElementNames();

    /// What the constructor changed in the tree.
    struct TreeChanges
    {
        /// The animation elements taken out, kept alive for the caller.
        std::vector<QDomElement> removed;
        /// The style and attribute values moved out of `style`.
        WrittenAttributes written;
    };

    /// Finds the animation elements named in \a elementNames in \a dom and
    /// takes them out of it. A property an animation sets that the target's
    /// `style` also sets moves from the style into the attribute, so that the
    /// animated value wins as in browsers. What changed goes to \a changes
    /// when it is not null.
    explicit SmilAnimations(QDomDocument &dom, const QStringList &elementNames = allElementNames(),
                            TreeChanges *changes = nullptr);
    /// For animation elements \a dom never held: \a found tells them, with
    /// their targets in \a dom (SmilDetector::resolve()). Moved style values
    /// go to \a changes as above; nothing is removed. With \a source, the
    /// ids and base values of the targets the text numbers are read from the
    /// text where it can tell.
    SmilAnimations(QDomDocument &dom, const std::vector<SmilDetector::Found> &found,
                   TreeChanges *changes = nullptr, const SourceAttributes *source = nullptr);
    ~SmilAnimations();
    SmilAnimations(const SmilAnimations &) = delete;
    SmilAnimations &operator=(const SmilAnimations &) = delete;

    /// Whether the DOM was changed by the constructor.
    bool hasChangedDom() const;
    /// Whether no animation can have an effect.
    bool isEmpty() const;
    /// The latest finite end of an active duration, in ms (0 when none).
    int durationTotal() const;
    /// \a total minus the begin of the animation with the id "CONCLUSION", 0
    /// without such a marker or when it does not begin after 0.
    int conclusionDuration(int total) const;
    /// Whether something still changes after durationTotal(): an animation
    /// that repeats for ever, loops with another or begins without end.
    bool changesAfterEnd() const;

    /// Writes the picture at \a time (ms) into the DOM whose document element
    /// is \a root. The visibility of a definition that `use` elements show in
    /// \a uses goes to those `use` elements. Returns whether anything in the
    /// DOM changed; what changed is appended to \a written when it is not
    /// null, each attribute numbered by its slot. Unless \a writes says only
    /// apply() wrote since the last frame, a value written by someone else
    /// becomes its attribute's base.
    bool apply(const QDomNode &root, double time, const UseMap &uses,
               WrittenAttributes *written = nullptr, TreeWrites writes = TreeWrites::unknown());
    /// Whether values of the last frames wait to be written into the tree;
    /// where \a writes let the tree lag, apply() writes them into the text
    /// only.
    bool lags() const { return !m_waiting.empty(); }
    /// Writes the waiting values into the tree.
    void catchUp();

    /// Reads values again after \a replace has rewritten their texts (the
    /// adjustable point tokens); only animations whose texts change are built
    /// anew.
    void updateValueTexts(const std::function<QString(const QString &)> &replace);

private:
    struct Animation
    {
        int slot = -1; // -1: the animation has no effect
        int rank = 0;
        QString id;
        AnimationFunctionSpec spec;
        ValueKind kind = ValueKind::Text;
        std::unique_ptr<AnimationFunction> function;
        // Whether a value names an adjustable point: only those change when one moves.
        bool mentionsPoint = false;
    };

    // One animated attribute of one element, and the sandwich of its animations.
    struct Slot
    {
        enum Kind { Value, Transform, Motion };
        Kind kind = Value;
        int target = 0;
        QString attribute; // the attribute written; "transform" for a motion
        ValueKind valueKind = ValueKind::Text;
        // The animations of the slot, ordered by rank (for equal begins).
        std::vector<int> animations;
        // A transform slot: the motion slot of the same element, or -1.
        int motion = -1;
        // The attribute as written; null when the element does not set it.
        QString base;
        // What lies below the sandwich: the base, or what is inherited or initial.
        AnimatedValue underlying;
        // What the DOM held after the last write; null when the attribute was absent.
        QString written;
        // Whether the DOM has the attribute, as the frame's first look found it.
        bool present = false;
        // The value written is in the text but not yet in the node.
        bool waiting = false;
        // The attribute's node while present: written through, it needs no
        // look-up by name.
        QDomAttr node;
        // A definition's visibility goes to the use elements that show it.
        bool routedToUses = false;
        QString definitionId;
    };

    void build(QDomDocument &dom, const QStringList &names, TreeChanges *changes);
    // The kind and the function of \a animation, which writes \a attribute
    // through a slot of \a kind.
    static void makeFunction(Animation &animation, Slot::Kind kind, const QString &attribute);
    void build(const QDomElement &root, const std::vector<SmilDetector::Found> &found,
               TreeChanges *changes, const SourceAttributes *source = nullptr);
    void readBase(Slot &slot, QDomElement target, WrittenAttributes *written,
                  const std::optional<QString> &fromText);
    std::vector<QDomElement> &resolve(const QDomNode &root);
    // The sandwich of the slot at the time the states were taken for; null
    // when no animation is active or frozen.
    AnimatedValue evaluate(const Slot &slot);
    bool write(Slot &slot, int index, QDomElement &element, const QString &text, bool absent,
               const QDomNode &root, const UseMap &uses, WrittenAttributes *written,
               bool treeMayLag);

    bool m_changedDom = false;
    std::vector<Animation> m_animations;
    std::vector<Slot> m_slots;
    // The slots whose values wait, each once.
    std::vector<int> m_waiting;
    std::vector<SvgElement> m_targets;
    std::vector<QString> m_targetNames;
    std::unique_ptr<TimingGraph> m_timing;
    // The target elements as found in the tree they were last looked up in.
    QDomNode m_resolvedRoot;
    std::vector<QDomElement> m_targetNodes;
    // Per frame, kept to spare allocations.
    std::vector<TimedState> m_states;
    std::vector<int> m_layers;
};

#endif // SVGSTAGE_SMILANIMATIONS_H
