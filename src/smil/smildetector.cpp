// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "smildetector.h"

#include "domwalk.h"
#include "textsplicer.h"

#include <QHash>

#include <optional>
#include <utility>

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

QString SmilDetector::reference(const Attributes &attributes)
{
    const QString href = value(attributes, QLatin1String("href"));
    return href.isNull() ? value(attributes, QLatin1String("xlink:href")) : href;
}

QString SmilDetector::value(const Attributes &attributes, QLatin1String name)
{
    for (const auto &[entryName, entryValue] : attributes) {
        if (entryName == name)
            return entryValue;
    }
    return QString();
}

namespace {

const QLatin1String MOTION("animateMotion");
const QLatin1String MPATH("mpath");

// Every attribute, as QDomElement::attribute() gives it.
SmilDetector::Attributes attributesOf(const QDomElement &element)
{
    const QDomNamedNodeMap map = element.attributes();
    const int count = map.count();
    SmilDetector::Attributes attributes;
    attributes.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QDomNode attribute = map.item(i);
        attributes.emplace_back(attribute.nodeName(), attribute.nodeValue());
    }
    return attributes;
}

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
    std::vector<Placed> placed;
    DomWalk::preOrder(root, [&](const QDomNode &node) {
        if (!node.isElement())
            return;
        const QDomElement element = node.toElement();
        const QString name = element.tagName();
        if (!elementNames.contains(name))
            return;
        QStringList motionPaths;
        if (name == MOTION) {
            for (QDomElement child = element.firstChildElement(MPATH); !child.isNull();
                 child = child.nextSiblingElement(MPATH))
                motionPaths << reference(child);
        }
        placed.push_back(Placed {element, name, attributesOf(element), motionPaths,
                                 element.parentNode().toElement()});
    });
    return resolve(std::move(placed), root);
}

std::vector<SmilDetector::Found>
SmilDetector::resolve(std::vector<Placed> placed, const QDomElement &root, const TextSplicer *text)
{
    std::vector<Found> found;
    found.reserve(placed.size());
    for (Placed &entry : placed)
        found.push_back(Found {entry.animation, std::move(entry.name), std::move(entry.attributes),
                               QDomElement(), QString()});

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
    // In a large tree each element's name is a cache miss of its own.
    const auto isAnimationNumber = [text](int number) {
        for (int current = number; current >= 0; current = text->parentElement(current)) {
            for (const QString &name : animationNames) {
                if (text->isNamed(current, name))
                    return true;
            }
        }
        return false;
    };
    const QString pathName = QStringLiteral("path");
    const QString dName = QStringLiteral("d");
    for (size_t i = 0; i < found.size(); ++i) {
        Found &entry = found[i];
        const QString href = reference(entry.attributes);
        QDomElement target;
        int number = -1;
        if (href.isEmpty()) {
            target = placed[i].parent;
            number = placed[i].parentNumber;
        } else {
            target = elementById(localReference(href));
        }
        const bool animates =
            text && number >= 0 ? isAnimationNumber(number) : isAnimationElement(target);
        if (!target.isNull() && !animates) {
            entry.target = target;
            entry.targetNumber = number;
        }

        if (entry.name != MOTION)
            continue;
        for (const QString &motionPath : placed[i].motionPathReferences) {
            const QDomElement path = elementById(localReference(motionPath));
            if (path.tagName() == pathName) {
                entry.motionPath = path.attribute(dName);
                break;
            }
        }
        if (entry.motionPath.isNull())
            entry.motionPath = value(entry.attributes, QLatin1String("path"));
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
