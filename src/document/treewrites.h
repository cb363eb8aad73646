// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TREEWRITES_H
#define SVGSTAGE_TREEWRITES_H

#include <QString>
#include <QStringList>

#include <utility>

/// What a playback may assume about the tree it wrote its last frame into.
/// Looking an attribute up by name in a large QDom tree costs a hash and a
/// cache miss or two, so a playback that alone writes its attributes keeps
/// their nodes and what it wrote into them.
class TreeWrites
{
public:
    /// Anyone may have written since the last frame: every attribute is read again.
    static TreeWrites unknown() { return TreeWrites(false, {}, false, false); }
    /// Since its last frame only the playback wrote, apart from attributes
    /// named in \a adjustedNames, which a style setter may have written on
    /// any element. \a sameFrame: the last frame was at the time of this
    /// one, with the values the animations have now.
    /// \a treeMayLag: nobody reads the tree before the playback is told to
    /// catch up, so values of attributes it has may wait until then.
    static TreeWrites onlyPlaybackBut(QStringList adjustedNames, bool sameFrame,
                                      bool treeMayLag = false)
    {
        return TreeWrites(true, std::move(adjustedNames), sameFrame, treeMayLag);
    }

    /// Whether an attribute \a name still holds what the playback wrote last.
    bool holdsLastWrite(const QString &name) const
    {
        return m_onlyPlayback && (m_adjustedNames.isEmpty() || !m_adjustedNames.contains(name));
    }
    /// Whether an attribute \a name holds what this frame would write: the
    /// playback wrote it last, at this very frame. A repaint after a setter
    /// then works out only the attributes of the names the setter wrote.
    bool holdsThisFrame(const QString &name) const { return m_sameFrame && holdsLastWrite(name); }
    /// Whether a value may be kept from the tree until the playback catches up.
    bool treeMayLag() const { return m_treeMayLag; }

private:
    TreeWrites(bool onlyPlayback, QStringList adjustedNames, bool sameFrame, bool treeMayLag)
        : m_onlyPlayback(onlyPlayback)
        , m_sameFrame(sameFrame)
        , m_treeMayLag(treeMayLag)
        , m_adjustedNames(std::move(adjustedNames))
    { }

    bool m_onlyPlayback;
    bool m_sameFrame;
    bool m_treeMayLag;
    // Setters write a handful of names, so a list is searched quickest.
    QStringList m_adjustedNames;
};

#endif // SVGSTAGE_TREEWRITES_H
