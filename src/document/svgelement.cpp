// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgelement.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace {
const QString VISIBILITY = QStringLiteral("visibility");
} // namespace

SvgElement::SvgElement(const QDomNode &node, const QDomNode &root)
{
    calculateNodeLocation(node, root);
    const QDomElement element = node.toElement();
    if (!element.isNull() && element.hasAttribute(QStringLiteral("id")))
        m_svgId = element.attribute(QStringLiteral("id"));
}

void SvgElement::calculateNodeLocation(const QDomNode &node, const QDomNode &root)
{
    m_location.clear();
    m_locationText.clear();
    m_ancestorHasVisibility = false;
    m_isDefinition = false;
    // A null node would otherwise get the empty path, which is the path of the
    // document element: writes through the handle would land on the root.
    m_isNull = node.isNull();

    // Walking back over the previous siblings counts the node's index among
    // all its siblings; at the first child the walk climbs to the parent.
    QDomNode current = node;
    int index = 0;
    while (!current.isNull() && current != root) {
        const QDomNode previous = current.previousSibling();
        if (!previous.isNull()) {
            current = previous;
            ++index;
            continue;
        }
        m_location.push_front(index);
        m_locationText.prepend(QString::number(index));
        current = current.parentNode();
        if (current.attributes().contains(VISIBILITY))
            m_ancestorHasVisibility = true;
        if (current.nodeName() == QLatin1String("defs"))
            m_isDefinition = true;
        index = 0;
    }
}

QDomNode SvgElement::findNode(const QDomNode &root) const
{
    if (m_isNull)
        return QDomNode();
    QDomNode current = root;
    for (const int index : m_location) {
        current = current.firstChild();
        for (int i = 0; i < index && !current.isNull(); ++i)
            current = current.nextSibling();
        if (current.isNull())
            break;
    }
    return current;
}

void SvgElement::show(const QDomNode &root, bool visible) const
{
    QDomElement element = findNode(root).toElement();
    if (element.isNull() || m_ancestorHasVisibility)
        return;
    element.setAttribute(VISIBILITY,
                         visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
}

void SvgElement::setAttribute(const QDomNode &root, const QString &name, const QString &value) const
{
    QDomElement element = findNode(root).toElement();
    if (!element.isNull())
        element.setAttribute(name, value);
}

void SvgElement::removeAttribute(const QDomNode &root, const QString &name)
{
    QDomElement element = findNode(root).toElement();
    if (!element.isNull())
        element.removeAttribute(name);
}

QString SvgElement::attribute(const QDomNode &root, const QString &name) const
{
    const QDomElement element = findNode(root).toElement();
    if (element.isNull())
        return QString();
    return element.attribute(name);
}
