// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TREEWRITES_H
#define SVGSTAGE_TREEWRITES_H

/// What a playback may assume about the tree it wrote its last frame into.
/// Looking an attribute up by name in a large QDom tree costs a hash and a
/// cache miss or two, so a playback that alone writes its attributes keeps
/// their nodes and what it wrote into them.
enum class TreeWrites {
    /// Anyone may have written since the last frame: every attribute is read again.
    Unknown,
    /// Since its last frame only the playback wrote what it plays.
    OnlyPlayback
};

#endif // SVGSTAGE_TREEWRITES_H
