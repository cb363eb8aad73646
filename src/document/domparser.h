// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMPARSER_H
#define SVGSTAGE_DOMPARSER_H

class QByteArray;
class QDomDocument;
class QIODevice;
class QString;

/// The one place where document text becomes a DOM: texts that XmlGuard
/// refuses give an empty DOM. Parse errors are otherwise ignored and the DOM
/// keeps what the parser built; no namespace processing. Bytes are read as
/// UTF-8 whatever encoding their XML declaration names.
class DomParser
{
public:
    static void parse(QDomDocument &dom, const QByteArray &text);
    /// Reads \a device from its start; the device is not owned.
    static void parse(QDomDocument &dom, QIODevice *device);
    static void parse(QDomDocument &dom, const QString &text);
    /// For a text that XmlGuard has accepted already: the guard, a pass over
    /// the whole text, is not run again. Returns whether the text parsed
    /// without error.
    static bool parseGuarded(QDomDocument &dom, const QByteArray &text);
};

#endif // SVGSTAGE_DOMPARSER_H
