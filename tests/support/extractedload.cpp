// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "extractedload.h"

#include "domparser.h"

namespace TestSupport {

ExtractedLoad::ExtractedLoad(const QString &svg, const QStringList &names)
    : text(svg.toUtf8()), extraction(text, names)
{
    if (!extraction.tookOut() || !DomParser::parseGuarded(dom, text.text()))
        return;
    pairing.bind(dom, &text);
    found = extraction.found(dom, text, pairing);
}

} // namespace TestSupport
