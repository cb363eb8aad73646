// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SKIPPEDELEMENTS_H
#define SVGSTAGE_SKIPPEDELEMENTS_H

#include <QStringList>

class QDomDocument;
class SourceAttributes;

/// The kinds of element a picture uses that neither QtSvg nor the library
/// draws, so that a caller can tell its user what is missing.
class SkippedElements
{
public:
    /// The names of such elements in \a document, sorted, each once; read
    /// from the text with a \a source that lists the tree's elements.
    static QStringList find(const QDomDocument &document, const SourceAttributes *source = nullptr);
};

#endif // SVGSTAGE_SKIPPEDELEMENTS_H
