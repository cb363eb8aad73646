// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_EXTRACTEDLOAD_H
#define SVGSTAGE_EXTRACTEDLOAD_H

#include "domwriteback.h"
#include "smildetector.h"
#include "smilextraction.h"
#include "textsplicer.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace TestSupport {

/// A picture whose animation elements were taken out of its text before it
/// was parsed, as the Smil load takes them out: the text, the tree of the
/// rest paired with it, and the animation elements found, their targets in
/// that tree. found stays empty when nothing was taken out or the rest does
/// not parse.
struct ExtractedLoad
{
    ExtractedLoad(const QString &svg, const QStringList &names);

    TextSplicer text;
    const SmilExtraction extraction;
    QDomDocument dom;
    DomWriteBack pairing;
    std::optional<std::vector<SmilDetector::Found>> found;
};

} // namespace TestSupport

#endif // SVGSTAGE_EXTRACTEDLOAD_H
