// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "domwriteback.h"

#include "domwalk.h"
#include "nodeidentity.h"
#include "textsplicer.h"

#include <QDomElement>
#include <QDomNamedNodeMap>

#include <utility>

void DomWriteBack::bind(const QDomDocument &dom, TextSplicer *splicer)
{
    m_dom = dom;
    m_splicer = splicer;
    m_elements.clear();
    m_nodes.clear();
    m_unpaired.clear();
    m_byNumber.clear();
    m_pairsEveryElement = false;
    if (!splicer)
        return;

    m_elements.reserve(splicer->elementCount());
    m_byNumber.resize(size_t(splicer->elementCount()));
    int element = 0;
    bool paired = true;
    // The open ancestors of the node being visited, by their place in m_nodes.
    std::vector<int> open;
    DomWalk::preOrder(dom, [&](const QDomNode &node) {
        if (node.isDocument())
            return;
        const QDomNode parent = node.parentNode();
        const void *parentIdentity = parent.isDocument() ? nullptr : NodeIdentity::of(parent);
        while (!open.empty() && m_nodes[size_t(open.back())].identity != parentIdentity) {
            m_nodes[size_t(open.back())].end = int(m_nodes.size());
            open.pop_back();
        }
        open.push_back(int(m_nodes.size()));
        m_nodes.push_back(Node {NodeIdentity::of(node), -1, 0,
                                node.isCharacterData() ? node.nodeValue() : QString()});
        if (!node.isElement())
            return;
        // Both parsers stop at the first error, but not always at the same
        // place: elements are paired only as long as they agree. Elements
        // that left the text take no part.
        while (element < splicer->elementCount() && splicer->isRemoved(element))
            ++element;
        paired = paired && element < splicer->elementCount()
            && splicer->isNamed(element, node.nodeName());
        if (paired) {
            m_elements.insert(NodeIdentity::of(node), element);
            m_nodes.back().element = element;
            m_byNumber[size_t(element)] = node.toElement();
        } else {
            auto &attributes = m_unpaired[NodeIdentity::of(node)];
            const QDomNamedNodeMap map = node.attributes();
            for (int i = 0, count = map.count(); i < count; ++i)
                attributes.emplace_back(map.item(i).nodeName(), map.item(i).nodeValue());
        }
        ++element;
    });
    for (const int index : open)
        m_nodes[size_t(index)].end = int(m_nodes.size());
    while (element < splicer->elementCount() && splicer->isRemoved(element))
        ++element;
    m_pairsEveryElement = paired && element == splicer->elementCount();
}

int DomWriteBack::elementIndex(const QDomNode &node) const
{
    return m_elements.value(NodeIdentity::of(node), -1);
}

const QDomElement &DomWriteBack::element(int number) const
{
    static const QDomElement none;
    return number >= 0 && size_t(number) < m_byNumber.size() ? m_byNumber[size_t(number)] : none;
}

bool DomWriteBack::write(const QDomNode &node, const QString &name)
{
    const int index = elementIndex(node);
    if (index < 0 || !m_splicer)
        return false;
    const QDomAttr attribute = node.toElement().attributeNode(name);
    return m_splicer->sync(index, name, !attribute.isNull(), attribute.value());
}

int DomWriteBack::slot(const QDomNode &element, const QString &name)
{
    const int index = elementIndex(element);
    return index < 0 || !m_splicer ? -1 : m_splicer->slot(index, name);
}

void DomWriteBack::write(int slot, bool present, const QString &value)
{
    m_splicer->syncSlot(slot, present, value);
}

// Whether the DOM has the nodes it had at bind(), in that order and with
// that character data, but for whole elements that were taken out: those go
// to \a removed by their element numbers.
bool DomWriteBack::sameNodes(std::vector<int> &removed) const
{
    size_t position = 0;
    bool same = true;
    DomWalk::preOrder(m_dom, [&](const QDomNode &node) {
        if (!same || node.isDocument())
            return;
        const void *identity = NodeIdentity::of(node);
        // Recorded nodes that are gone must be paired elements, each gone
        // with its whole subtree.
        while (position < m_nodes.size() && m_nodes[position].identity != identity) {
            const Node &gone = m_nodes[position];
            if (gone.element < 0) {
                same = false;
                return;
            }
            removed.push_back(gone.element);
            position = size_t(gone.end);
        }
        if (position >= m_nodes.size()) {
            same = false;
            return;
        }
        if (node.isCharacterData()) {
            const QString &before = m_nodes[position].characterData;
            const QString now = node.nodeValue();
            same = before.isSharedWith(now) || before == now;
        }
        ++position;
    });
    while (same && position < m_nodes.size()) {
        if (m_nodes[position].element < 0)
            return false;
        removed.push_back(m_nodes[position].element);
        position = size_t(m_nodes[position].end);
    }
    return same;
}

bool DomWriteBack::writeAll()
{
    if (!m_splicer)
        return false;
    std::vector<int> removed;
    if (!sameNodes(removed))
        return false;
    if (!removed.empty()) {
        for (const int element : removed)
            m_splicer->remove(element);
        bind(m_dom, m_splicer);
    }

    std::vector<QDomElement> elements;
    DomWalk::preOrder(m_dom, [&elements](const QDomNode &node) {
        if (node.isElement())
            elements.push_back(node.toElement());
    });
    for (const QDomElement &element : elements) {
        const int index = elementIndex(element);
        const QDomNamedNodeMap attributes = element.attributes();
        const int count = attributes.count();
        if (index < 0) {
            const auto &before = m_unpaired[NodeIdentity::of(element)];
            if (int(before.size()) != count)
                return false;
            for (const auto &[name, value] : before) {
                if (!element.hasAttribute(name) || element.attribute(name) != value)
                    return false;
            }
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const QDomNode attribute = attributes.item(i);
            if (!m_splicer->sync(index, attribute.nodeName(), true, attribute.nodeValue()))
                return false;
        }
        const QStringList names = m_splicer->attributeNames(index);
        if (names.size() != count) {
            for (const QString &name : names) {
                if (!element.hasAttribute(name))
                    m_splicer->sync(index, name, false, QString());
            }
        }
    }
    return true;
}
