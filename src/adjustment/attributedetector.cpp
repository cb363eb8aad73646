// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "attributedetector.h"

#include "adjustableattribute.h"

#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QStringList>

#include <optional>

namespace {

const QLatin1String ID("id");
const QLatin1String RETAIN("retain");
const QLatin1String FILL("fill");
const QLatin1String STROKE("stroke");
const QLatin1String CLIP_PATH("clipPath");

// On these elements "fill" says whether the animation holds its last value.
const QLatin1String ANIMATION_TAGS[] = {QLatin1String("animate"), QLatin1String("animateMotion"),
                                        QLatin1String("animateColor"),
                                        QLatin1String("animateTransform")};

// A clip path only cuts out its shapes' geometry, so restyling them would at
// best do nothing and at worst change what the clipping document draws.
const QLatin1String CLIP_PROTECTED_NAMES[] = {
    QLatin1String("fill"), QLatin1String("stroke"), QLatin1String("stroke-opacity"),
    QLatin1String("fill-opacity"), QLatin1String("stroke-width")};

template<typename List>
bool contains(const List &list, const QString &text)
{
    for (const QLatin1String &entry : list) {
        if (text == entry)
            return true;
    }
    return false;
}

bool isInsideClipPath(const QDomNode &node)
{
    for (QDomNode ancestor = node.parentNode(); !ancestor.isNull();
         ancestor = ancestor.parentNode()) {
        if (ancestor.nodeName() == CLIP_PATH)
            return true;
    }
    return false;
}

// Whether \a element's attribute \a name may be overwritten; \a insideClipPath
// is looked up once an element needs it, and kept for its other names.
bool isAdjustable(const QString &name, const QDomElement &element,
                  std::optional<bool> &insideClipPath)
{
    if (name == FILL && contains(ANIMATION_TAGS, element.nodeName()))
        return false;
    if ((name == FILL || name == STROKE)
        && AttributeDetector::isSpecialColorValue(element.attribute(name)))
        return false;
    if (contains(CLIP_PROTECTED_NAMES, name)) {
        if (!insideClipPath)
            insideClipPath = isInsideClipPath(element);
        if (*insideClipPath)
            return false;
    }
    return true;
}

} // namespace

std::vector<std::shared_ptr<AdjustableAttribute>>
AttributeDetector::detect(const QString &attributeName, const std::vector<QDomNode> &nodes,
                          const QDomNode &root)
{
    return std::move(detect(QStringList {attributeName}, nodes, root).front());
}

std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>
AttributeDetector::detect(const QStringList &attributeNames, const std::vector<QDomNode> &nodes,
                          const QDomNode &root)
{
    QStringList retainMarkers;
    for (const QString &name : attributeNames)
        retainMarkers.append(RETAIN + name);
    std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>> lists(
        size_t(attributeNames.size()));
    for (const QDomNode &node : nodes) {
        // Text and comment nodes carry no attributes and fall out here.
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        std::optional<QString> id;
        std::optional<bool> insideClipPath;
        for (int i = 0; i < attributeNames.size(); ++i) {
            const QString &name = attributeNames.at(i);
            // Most elements lack the name: that is the cheapest test, so first.
            if (!element.hasAttribute(name))
                continue;
            if (!id)
                id = element.attribute(ID);
            if (id->contains(retainMarkers.at(i), Qt::CaseInsensitive))
                continue;
            if (!isAdjustable(name, element, insideClipPath))
                continue;
            lists[size_t(i)].push_back(
                std::make_shared<AdjustableAttribute>(node, root, name, *id));
        }
    }
    return lists;
}

bool AttributeDetector::isSpecialColorValue(const QString &value)
{
    return value == QLatin1String("none") || value == QLatin1String("currentColor")
        || value == QLatin1String("inherit") || value.startsWith(QLatin1String("url"));
}
