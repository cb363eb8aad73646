// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_USEREFERENCES_H
#define SVGSTAGE_USEREFERENCES_H

#include "writtenattributes.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QDomDocument;
class QDomNode;
class SourceAttributes;
class SvgElement;

/// The `use` elements of a picture by the id they show, and the visibility
/// that a definition hands on to them.
class UseReferences
{
public:
    using Map = std::map<QString, std::vector<std::shared_ptr<SvgElement>>>;

    /// Enters every `use` element whose "xlink:href" is "#" plus an id, in
    /// document order; found in the text with a \a source that lists the
    /// tree's elements.
    static void detect(const QDomDocument &dom, Map &map, const SourceAttributes *source = nullptr);

    /// Carries the declared visibility of the definitions among \a nodes over
    /// to the `use` elements showing them. Returns true when it wrote anything.
    /// What it wrote is appended to \a written when that is not null.
    static bool carryDeclaredVisibility(const QDomNode &root, const std::vector<QDomNode> &nodes,
                                        const Map &map, WrittenAttributes *written = nullptr);

    /// Shows or hides the `use` elements of the definition with id \a definitionId;
    /// false when no `use` element shows it. What it wrote is appended to
    /// \a written when that is not null.
    static bool show(const QDomNode &root, const Map &map, const QString &definitionId,
                     bool visible, WrittenAttributes *written = nullptr);
};

#endif // SVGSTAGE_USEREFERENCES_H
