// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "smildetector.h"

#include "domwalk.h"

#include <QHash>

#include <optional>

QString SmilDetector::localReference(const QString &reference)
{
    const QString trimmed = reference.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(QLatin1Char('#')))
        return QString();
    return trimmed.mid(1);
}

QString SmilDetector::reference(const QDomElement &element)
{
    // As in browsers, the plain attribute wins over the XLink one.
    const QString href = QStringLiteral("href");
    if (element.hasAttribute(href))
        return element.attribute(href);
    return element.attribute(QStringLiteral("xlink:href"));
}

namespace {

// The first element of each id, in document order.
QHash<QString, QDomElement> elementsById(const QDomElement &root)
{
    QHash<QString, QDomElement> byId;
    const QString idName = QStringLiteral("id");
    DomWalk::preOrder(root, [&](const QDomNode &node) {
        if (!node.isElement())
            return;
        const QDomElement element = node.toElement();
        const QString id = element.attribute(idName);
        if (!id.isEmpty() && !byId.contains(id))
            byId.insert(id, element);
    });
    return byId;
}

} // namespace

std::vector<SmilDetector::Found> SmilDetector::find(const QDomElement &root,
                                                    const QStringList &elementNames)
{
    std::vector<Found> found;
    DomWalk::preOrder(root, [&](const QDomNode &node) {
        if (!node.isElement())
            return;
        const QDomElement element = node.toElement();
        if (elementNames.contains(element.tagName()))
            found.push_back(Found {element, QDomElement(), QString()});
    });

    // The elements by id are only needed for a reference, which most
    // animations do without: reading every element's id costs a look-up each.
    std::optional<QHash<QString, QDomElement>> byId;
    const auto elementById = [&](const QString &id) {
        if (!byId)
            byId = elementsById(root);
        return byId->value(id);
    };

    // Every name of the five, not only the ones asked for: an animation
    // element is never the target of another.
    static const QStringList animationNames = {
        QStringLiteral("animate"), QStringLiteral("set"), QStringLiteral("animateColor"),
        QStringLiteral("animateTransform"), QStringLiteral("animateMotion")};
    const auto isAnimationElement = [](const QDomElement &element) {
        for (QDomElement current = element; !current.isNull();
             current = current.parentNode().toElement()) {
            if (animationNames.contains(current.tagName()))
                return true;
        }
        return false;
    };
    const QString mpathName = QStringLiteral("mpath");
    const QString pathName = QStringLiteral("path");
    const QString dName = QStringLiteral("d");
    for (Found &entry : found) {
        const QString href = reference(entry.animation);
        QDomElement target;
        if (href.isEmpty())
            target = entry.animation.parentNode().toElement();
        else
            target = elementById(localReference(href));
        if (!target.isNull() && !isAnimationElement(target))
            entry.target = target;

        if (entry.animation.tagName() != QLatin1String("animateMotion"))
            continue;
        for (QDomElement child = entry.animation.firstChildElement(mpathName); !child.isNull();
             child = child.nextSiblingElement(mpathName)) {
            const QDomElement path = elementById(localReference(reference(child)));
            if (path.tagName() == pathName) {
                entry.motionPath = path.attribute(dName);
                break;
            }
        }
        if (entry.motionPath.isNull() && entry.animation.hasAttribute(pathName))
            entry.motionPath = entry.animation.attribute(pathName);
    }
    return found;
}

void SmilDetector::remove(const std::vector<Found> &found)
{
    for (const Found &entry : found) {
        QDomNode animation = entry.animation;
        QDomNode parent = animation.parentNode();
        if (parent.isNull())
            continue;
        QDomNode before = animation.previousSibling();
        const QDomNode after = animation.nextSibling();
        parent.removeChild(animation);
        // The character data on both sides is one run in the text now, which
        // a parse reads as one node: element handles count nodes.
        if (before.nodeType() == QDomNode::TextNode && after.nodeType() == QDomNode::TextNode) {
            before.setNodeValue(before.nodeValue() + after.nodeValue());
            parent.removeChild(after);
        }
    }
}
