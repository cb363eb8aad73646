// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "sourceattributes.h"

#include "domwriteback.h"
#include "textsearch.h"
#include "textsplicer.h"

SourceAttributes::SourceAttributes(const TextSplicer &text, const DomWriteBack &pairing)
    : m_text(text), m_pairing(pairing)
{ }

bool SourceAttributes::spellsTheTree(const QByteArray &source)
{
    return !TextSearch::contains(source, "!ENTITY") && !TextSearch::contains(source, "!ATTLIST");
}

bool SourceAttributes::read(const QDomNode &element, const QLatin1String *names, int count,
                            QString *values, bool *present) const
{
    const int index = m_pairing.elementIndex(element);
    return index >= 0 && !m_text.hasEdits(index)
        && m_text.readAttributes(index, names, count, values, present);
}
