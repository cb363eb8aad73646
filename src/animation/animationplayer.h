// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATIONPLAYER_H
#define SVGSTAGE_ANIMATIONPLAYER_H

#include "treewrites.h"
#include "writtenattributes.h"

#include <QDomAttr>
#include <QDomElement>
#include <QDomNode>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class AnimatableAttribute;

/// Turns a DOM into the picture at one time: per animated attribute (one
/// attribute of one element) the governing animation writes its value, and
/// every attribute that no animation governs gets its load-time text back.
class AnimationPlayer
{
public:
    using Animations = std::vector<std::shared_ptr<AnimatableAttribute>>;
    /// Offered every text before it is written on an animation's target;
    /// returns true when it has dealt with the text itself, and the target is
    /// then left alone.
    using ValueHandler = std::function<bool(const QDomNode &root,
                                            const std::shared_ptr<AnimatableAttribute> &animation,
                                            const QString &value)>;

    /// What apply() works out before it looks at the time: which animations
    /// share an attribute, and where their targets are. It depends on the
    /// registry and the tree alone, so a caller that keeps both unchanged
    /// keeps the plan too and spares every frame that work.
    class Plan
    {
    public:
        /// Whether the plan was made for these very animations and tree.
        bool isFor(const Animations &animations, const QDomNode &root) const;

        /// What one slot's attribute held after the last frame: its node
        /// (null when absent) and value, once known.
        struct Memo
        {
            bool known = false;
            // The value is in the text but not yet in the node.
            bool waiting = false;
            QDomAttr node;
            QString value;
            // The tree's own text of the attribute when first read, held so
            // that writing the node does not free it: freed, the strings of a
            // large tree leave holes all over its memory that the renderer's
            // allocations then scatter into.
            QString original;
        };

        /// Whether values wait to be written into the tree.
        bool lags() const { return !m_waiting.empty(); }
        /// Writes the waiting values into the tree.
        void catchUp();

    private:
        friend class AnimationPlayer;
        const void *m_registry = nullptr;
        size_t m_count = 0;
        QDomNode m_root;
        std::vector<size_t> m_slotOf;
        std::vector<size_t> m_lastOfSlot;
        // Elements rather than nodes: making an element handle of a node
        // writes to the node, which in a large tree is rarely in the cache.
        std::vector<QDomElement> m_elements;
        std::vector<Memo> m_memos;
        // The slots whose values wait, each once.
        std::vector<size_t> m_waiting;
    };

    /// Applies \a animations (in registry order) at \a time (ms) to the DOM
    /// whose document element is \a root; \a handler may be empty. Returns
    /// whether anything was written or restored, which is the case exactly
    /// when \a animations is not empty. The document text is not touched;
    /// the attributes that changed on the targets (not those \a handler deals
    /// with) are appended to \a written when it is not null, numbered by
    /// their slot in the plan. A \a plan that
    /// is not for these animations and tree is made anew. With \a writes
    /// telling that only this playback wrote since the frame \a plan served
    /// last, what the targets hold is taken from the plan, not read.
    static bool apply(const Animations &animations, const QDomNode &root, int time,
                      const ValueHandler &handler = ValueHandler(),
                      WrittenAttributes *written = nullptr, Plan *plan = nullptr,
                      const TreeWrites &writes = TreeWrites::unknown());
};

#endif // SVGSTAGE_ANIMATIONPLAYER_H
