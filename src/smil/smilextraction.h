// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SMILEXTRACTION_H
#define SVGSTAGE_SMILEXTRACTION_H

#include "smildetector.h"

#include <QDomDocument>
#include <QSet>
#include <QStringList>

#include <optional>
#include <vector>

class DomWriteBack;
class TextSplicer;

/// Reads a picture's animation elements from its text and takes them out of
/// it before the text is parsed, so that the picture's tree never holds
/// them. Parsing them into a large tree and taking them out again costs a
/// cache miss for each of their nodes on the way in and again on the way
/// out. Nothing is taken out of a text whose tree without them could differ
/// from the tree of the whole text with them taken out, or whose animation
/// elements a parser could read otherwise: one with entity or attribute list
/// declarations, character data around an animation element, content other
/// than `mpath` children in one, an attribute value any parser does not read
/// alike, or a reference to an id that an animation element carries.
class SmilExtraction
{
public:
    /// Takes the elements named in \a elementNames out of \a text, which
    /// must still be its source, when it can.
    SmilExtraction(TextSplicer &text, const QStringList &elementNames);

    /// Whether elements were taken out of the text.
    bool tookOut() const { return !m_taken.empty(); }
    /// The animation elements as SmilDetector::find() finds them in the tree
    /// of the whole text, their targets in \a dom: the tree parsed from
    /// \a text after tookOut(), its elements paired with the text's by
    /// \a pairing. Null when \a dom does not hold every element left in the
    /// text; the caller then reads the whole text instead.
    std::optional<std::vector<SmilDetector::Found>>
    found(const QDomDocument &dom, const TextSplicer &text, const DomWriteBack &pairing) const;

private:
    bool read(const TextSplicer &text, int element);

    void keepId(const SmilDetector::Attributes &attributes);
    bool referencesOwnIds() const;

    // What each element taken out says; its parent is found in the tree.
    std::vector<SmilDetector::Placed> m_placed;
    // Their numbers in the text, in document order.
    std::vector<int> m_taken;
    // The ids they and their `mpath` elements carry.
    QSet<QString> m_ids;
};

#endif // SVGSTAGE_SMILEXTRACTION_H
