// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "externalreferencefilter.h"

#include "textsearch.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

bool isImage(QStringView name)
{
    return name == QLatin1String("image") || name.endsWith(QLatin1String(":image"));
}

bool isExternalReference(const QXmlStreamAttribute &attribute)
{
    const QStringView name = attribute.qualifiedName();
    if (name != QLatin1String("href") && !name.endsWith(QLatin1String(":href")))
        return false;
    return !attribute.value().trimmed().startsWith(QLatin1String("data:"));
}

bool isStyleSheet(const QXmlStreamReader &reader)
{
    return reader.processingInstructionTarget() == QLatin1String("xml-stylesheet");
}

bool hasExternalReference(const QByteArray &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::ProcessingInstruction && isStyleSheet(reader))
            return true;
        if (token != QXmlStreamReader::StartElement || !isImage(reader.qualifiedName()))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (isExternalReference(attribute))
                return true;
        }
    }
    return false;
}

QByteArray withoutExternalReferences(const QByteArray &text)
{
    QByteArray filtered;
    filtered.reserve(text.size());
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&filtered);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            break;
        if (token == QXmlStreamReader::ProcessingInstruction && isStyleSheet(reader))
            continue;
        if (token == QXmlStreamReader::StartElement) {
            writer.writeStartElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                if (!isImage(reader.qualifiedName()) || !isExternalReference(attribute))
                    writer.writeAttribute(attribute.qualifiedName().toString(),
                                          attribute.value().toString());
            }
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    return filtered;
}

} // namespace

bool ExternalReferenceFilter::apply(QByteArray &text)
{
    // Most pictures have no image and no style sheet: skip the parse for them.
    // Entities are checked too, because an entity value can spell a reference.
    if (!TextSearch::contains(text, "image") && !TextSearch::contains(text, "xml-stylesheet")
        && !TextSearch::contains(text, "<!ENTITY"))
        return false;
    if (!hasExternalReference(text))
        return false;
    text = withoutExternalReferences(text);
    return true;
}
