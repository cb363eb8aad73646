// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgelement.h"

#include <QDomAttr>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QVarLengthArray>

#include <charconv>
#include <utility>
#include <vector>

namespace {
const QString VISIBILITY = QStringLiteral("visibility");
} // namespace

SvgElement::SvgElement(const QDomNode &node, const QDomNode &root, QString svgId)
    : m_svgId(std::move(svgId))
{
    calculateNodeLocation(node, root);
}

SvgElement::SvgElement(const QDomNode &node, const QDomNode &root)
{
    calculateNodeLocation(node, root);
    // One look-up where asking first and reading after would take two.
    const QDomAttr id = node.toElement().attributeNode(QStringLiteral("id"));
    if (!id.isNull())
        m_svgId = id.value();
}

namespace {

// Per nesting level, the last node whose index was counted and that index.
using LevelCache = std::vector<std::pair<QDomNode, int>>;
thread_local LevelCache *s_batch = nullptr;

// The node's index among all its siblings. With a batch, the walk back over
// the previous siblings stops at the node counted last on the same level.
int siblingIndex(const QDomNode &node, std::size_t level)
{
    std::pair<QDomNode, int> *cached = nullptr;
    if (s_batch) {
        if (s_batch->size() <= level)
            s_batch->resize(level + 1);
        cached = &(*s_batch)[level];
    }
    int index = 0;
    for (QDomNode current = node;; ++index) {
        if (cached && !cached->first.isNull() && current == cached->first) {
            index += cached->second;
            break;
        }
        current = current.previousSibling();
        if (current.isNull())
            break;
    }
    if (cached)
        *cached = {node, index};
    return index;
}

} // namespace

SvgElement::BatchScope::BatchScope()
{
    if (!s_batch) {
        s_batch = new LevelCache;
        m_owner = true;
    }
}

SvgElement::BatchScope::~BatchScope()
{
    if (m_owner) {
        delete s_batch;
        s_batch = nullptr;
    }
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

    // The nodes from the element up to, not including, the root; each parent
    // on the way (the root included) decides the two ancestor flags.
    QVarLengthArray<QDomNode, 16> chain;
    for (QDomNode current = node; !current.isNull() && current != root;) {
        chain.append(current);
        const QDomNode parent = current.parentNode();
        if (!m_ancestorHasVisibility && parent.attributes().contains(VISIBILITY))
            m_ancestorHasVisibility = true;
        if (!m_isDefinition && parent.nodeName() == QLatin1String("defs"))
            m_isDefinition = true;
        current = parent;
    }
    for (int level = 0; level < chain.size(); ++level) {
        const int index = siblingIndex(chain[chain.size() - 1 - level], std::size_t(level));
        m_location.push_back(index);
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, index);
        m_locationText.append(QLatin1String(digits, int(written.ptr - digits)));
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

QDomElement SvgElement::show(const QDomNode &root, bool visible) const
{
    QDomElement element = findNode(root).toElement();
    if (element.isNull() || m_ancestorHasVisibility)
        return QDomElement();
    element.setAttribute(VISIBILITY,
                         visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
    return element;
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
