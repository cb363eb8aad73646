// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "adjustableattribute.h"

#include <QDomAttr>
#include <QDomElement>

#include <utility>

AdjustableAttribute::AdjustableAttribute(const QDomNode &node, const QDomNode &root,
                                         QString attributeName, QString nodeId)
    : m_element(node, root), m_attributeName(std::move(attributeName)), m_nodeId(std::move(nodeId))
{
    // One look-up where asking first and reading after would take two.
    const QDomAttr attribute = node.toElement().attributeNode(m_attributeName);
    if (!attribute.isNull())
        m_defaultValue = attribute.value();
}

AdjustableAttribute::AdjustableAttribute(SvgElement element, QString attributeName, QString nodeId,
                                         QString defaultValue)
    : m_element(std::move(element))
    , m_defaultValue(std::move(defaultValue))
    , m_attributeName(std::move(attributeName))
    , m_nodeId(std::move(nodeId))
{ }

AdjustableAttribute::~AdjustableAttribute() = default;

void AdjustableAttribute::apply(const QDomNode &root, const QString &value) const
{
    m_element.setAttribute(root, m_attributeName, value);
}

void AdjustableAttribute::restoreDefaultValue(const QDomNode &root)
{
    // The default cannot tell an attribute that was empty from one that was
    // missing; both come back as missing.
    if (m_defaultValue.isEmpty())
        m_element.removeAttribute(root, m_attributeName);
    else
        m_element.setAttribute(root, m_attributeName, m_defaultValue);
}

const QString &AdjustableAttribute::attributeName() const
{
    return m_attributeName;
}

const QString &AdjustableAttribute::defaultValue() const
{
    return m_defaultValue;
}

QString AdjustableAttribute::nodeId() const
{
    return m_nodeId;
}

const SvgElement &AdjustableAttribute::element() const
{
    return m_element;
}

QString AdjustableAttribute::id() const
{
    return m_element.id() + m_attributeName;
}
