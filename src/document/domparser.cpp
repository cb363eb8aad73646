// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domparser.h"

#include "xmlencoding.h"
#include "xmlguard.h"

#include <QByteArray>
#include <QDomDocument>
#include <QIODevice>
#include <QString>

void DomParser::parse(QDomDocument &dom, const QByteArray &text)
{
    if (!XmlGuard::isSafe(text)) {
        dom = QDomDocument();
        return;
    }
    parseGuarded(dom, text);
}

bool DomParser::parseGuarded(QDomDocument &dom, const QByteArray &text)
{
    // Decoded here, as UTF-8, because QDom would otherwise decode by the
    // text's declaration, and under some encodings bytes that the guard read
    // as character data are markup.
    return dom.setContent(QString::fromUtf8(text), false);
}

void DomParser::parse(QDomDocument &dom, QIODevice *device)
{
    device->seek(0);
    const QByteArray text = device->readAll();
    device->seek(0);
    parse(dom, text);
}

void DomParser::parse(QDomDocument &dom, const QString &text)
{
    // QDom decodes the bytes by their declaration, which must then say UTF-8.
    QByteArray bytes = text.toUtf8();
    XmlEncoding::declareUtf8(bytes);
    parse(dom, bytes);
}
