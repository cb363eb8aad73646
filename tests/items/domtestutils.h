// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMTESTUTILS_H
#define SVGSTAGE_DOMTESTUTILS_H

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QMap>
#include <QString>
#include <QStringList>

/// Reading SVG text in tests. QDom writes attributes in an order that
/// changes from run to run, so texts are compared parsed, never as written.
namespace DomTestUtils {

inline QDomDocument parsed(const QString &text)
{
    QDomDocument dom;
    dom.setContent(text);
    return dom;
}

/// The first element whose "id" is \a id, in document order; the document
/// element for an empty id.
inline QDomElement elementById(const QDomDocument &dom, const QString &id)
{
    if (id.isEmpty())
        return dom.documentElement();
    QDomElement element = dom.documentElement();
    while (!element.isNull()) {
        if (element.attribute(QStringLiteral("id")) == id)
            return element;
        QDomElement next = element.firstChildElement();
        while (next.isNull() && !element.isNull()) {
            next = element.nextSiblingElement();
            if (next.isNull())
                element = element.parentNode().toElement();
        }
        element = next;
    }
    return QDomElement();
}

/// The text of attribute \a name on the element with id \a id; "(absent)"
/// when the element does not carry it, "(no element)" without the element.
inline QString attributeOf(const QString &text, const QString &id, const QString &name)
{
    const QDomElement element = elementById(parsed(text), id);
    if (element.isNull())
        return QStringLiteral("(no element)");
    return element.hasAttribute(name) ? element.attribute(name) : QStringLiteral("(absent)");
}

/// A text of the tree below \a node that does not depend on attribute order
/// or indentation, so two trees compare equal exactly when they hold the same
/// elements, attributes and character data.
inline QString canonical(const QDomNode &node)
{
    QString text;
    if (node.isElement()) {
        const QDomNamedNodeMap attributes = node.attributes();
        QMap<QString, QString> sorted;
        for (int i = 0; i < attributes.count(); ++i)
            sorted.insert(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
        text += QLatin1Char('<') + node.nodeName();
        for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
            text += QStringLiteral(" %1=\"%2\"").arg(it.key(), it.value());
        text += QLatin1Char('>');
    } else if (node.isCharacterData()) {
        const QString data = node.nodeValue().trimmed();
        if (!data.isEmpty())
            text += data;
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        text += canonical(child);
    if (node.isElement())
        text += QStringLiteral("</") + node.nodeName() + QLatin1Char('>');
    return text;
}

inline QString canonical(const QString &text)
{
    return canonical(parsed(text).documentElement());
}

} // namespace DomTestUtils

#endif // SVGSTAGE_DOMTESTUTILS_H
