// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "sourceattributes.h"

#include "domwriteback.h"
#include "textsearch.h"
#include "textsplicer.h"

#include <QDomDocument>
#include <QDomNodeList>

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
    return read(m_pairing.elementIndex(element), names, count, values, present);
}

bool SourceAttributes::read(int number, const QLatin1String *names, int count, QString *values,
                            bool *present) const
{
    return number >= 0 && !m_text.hasEdits(number)
        && m_text.readAttributes(number, names, count, values, present);
}

bool SourceAttributes::listsTheTree() const
{
    return m_pairing.pairsEveryElement();
}

int SourceAttributes::elementCount() const
{
    return m_text.elementCount();
}

const QDomElement &SourceAttributes::element(int number) const
{
    static const QDomElement none;
    return m_text.isRemoved(number) ? none : m_pairing.element(number);
}

bool SourceAttributes::isNamed(int number, QStringView name) const
{
    return m_text.isNamed(number, name);
}

QByteArray SourceAttributes::spelling(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80)
            return QByteArray();
    }
    return name.toLatin1();
}

int SourceAttributes::parentElement(int number) const
{
    return m_text.parentElement(number);
}

std::vector<QDomElement> SourceAttributes::elementsNamed(const QDomDocument &dom, QStringView name,
                                                         const SourceAttributes *source)
{
    std::vector<QDomElement> elements;
    if (source && source->listsTheTree()) {
        for (int number = 0; number < source->elementCount(); ++number) {
            if (!source->isNamed(number, name))
                continue;
            const QDomElement &element = source->element(number);
            if (!element.isNull())
                elements.push_back(element);
        }
        return elements;
    }
    // The list walks the whole tree, comparing every node's name.
    const QDomNodeList nodes = dom.elementsByTagName(name.toString());
    for (int i = 0, count = nodes.count(); i < count; ++i)
        elements.push_back(nodes.item(i).toElement());
    return elements;
}
