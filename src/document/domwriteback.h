// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMWRITEBACK_H
#define SVGSTAGE_DOMWRITEBACK_H

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

class TextSplicer;

/// Keeps the text of a TextSplicer in step with a DOM parsed from that text.
/// The DOM is the truth: after attributes of the DOM were set or removed, the
/// write-back copies them into the text, changing nothing else there. What
/// splicing cannot follow (nodes added, removed or moved, character data
/// changed, an element the text does not locate) is reported, so that the
/// caller writes the whole DOM instead.
class DomWriteBack
{
public:
    DomWriteBack() = default;

    /// Pairs the elements of \a dom with those of \a splicer, both in document
    /// order, as far as their names agree. \a splicer is not owned and must
    /// outlive the write-back or the next bind(); the DOM is shared.
    void bind(const QDomDocument &dom, TextSplicer *splicer);

    /// Copies attribute \a name of \a element from the DOM into the text.
    /// False when the element has no place in the text.
    bool write(const QDomNode &element, const QString &name);
    /// Compares the whole DOM with the text and copies every attribute that
    /// differs; elements removed from the DOM leave the text with all they
    /// hold. False for any other change of structure or character data since
    /// bind(), which splicing cannot follow.
    bool writeAll();
    /// A handle on attribute \a name of \a element, valid until the next
    /// bind(); -1 when the element has no place in the text.
    int slot(const QDomNode &element, const QString &name);
    /// Writes the attribute of \a slot as the DOM has it now, which the
    /// caller knows: present with \a value, or absent.
    void write(int slot, bool present, const QString &value);

    /// The element number of \a node in the text, -1 when it has none.
    int elementIndex(const QDomNode &node) const;
    /// The element of the DOM that element \a number of the text stood for
    /// at bind(); null when none did.
    const QDomElement &element(int number) const;
    /// Whether at bind() each element of the DOM had its element in the
    /// text, and each element of the text but those taken out one in the DOM.
    bool pairsEveryElement() const { return m_pairsEveryElement; }

private:
    QDomDocument m_dom;
    // Handles rather than identities, so that a reader of the text can
    // reach the tree's element without walking the tree to it.
    std::vector<QDomElement> m_byNumber;
    bool m_pairsEveryElement = false;
    TextSplicer *m_splicer = nullptr;
    QHash<const void *, int> m_elements;
    // Every node at bind() in pre-order, so that writeAll() notices what it
    // cannot splice: its element number (-1 for other nodes and unpaired
    // elements), where its subtree ends in this list, and its character data.
    struct Node
    {
        const void *identity;
        int element;
        int end;
        QString characterData;
    };
    std::vector<Node> m_nodes;
    bool sameNodes(std::vector<int> &removed) const;
    // The attributes of the elements the text does not know, which can only
    // stay as they are.
    QHash<const void *, std::vector<std::pair<QString, QString>>> m_unpaired;
};

#endif // SVGSTAGE_DOMWRITEBACK_H
