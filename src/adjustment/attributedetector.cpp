// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "attributedetector.h"

#include "adjustableattribute.h"
#include "sourceattributes.h"
#include "svgelement.h"

#include <QDomAttr>
#include <QDomElement>
#include <QDomNode>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace {

const QLatin1String ID("id");
const QLatin1String RETAIN("retain");
const QLatin1String FILL("fill");
const QLatin1String STROKE("stroke");
const QLatin1String CLIP_PATH("clipPath");

// On these elements "fill" says whether the animation holds its last value.
const QStringView ANIMATION_TAGS[] = {u"animate", u"animateMotion", u"animateColor",
                                      u"animateTransform"};

// A clip path only cuts out its shapes' geometry, so restyling them would at
// best do nothing and at worst change what the clipping document draws.
const QLatin1String CLIP_PROTECTED_NAMES[] = {
    QLatin1String("fill"), QLatin1String("stroke"), QLatin1String("stroke-opacity"),
    QLatin1String("fill-opacity"), QLatin1String("stroke-width")};

template<typename List>
bool contains(const List &list, const QString &text)
{
    for (const auto &entry : list) {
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

bool isInsideClipPath(const SourceAttributes &source, int number)
{
    for (int ancestor = source.parentElement(number); ancestor >= 0;
         ancestor = source.parentElement(ancestor)) {
        if (source.isNamed(ancestor, u"clipPath"))
            return true;
    }
    return false;
}

using Lists = std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>;

// What the detection reads of one element for each wanted name, from the
// tree or from the text; the two answers below are asked only when needed.
struct Reading
{
    std::vector<char> present;
    std::vector<QString> values;
    QString id;
    std::function<bool()> isAnimation;
    std::function<bool()> isInsideClipPath;
    // The tree's node of name \a i, for values read from the text: a default
    // that shares the tree's string keeps it alive when a setter overwrites
    // the attribute, where freeing it would leave holes all over the tree's
    // memory that the renderer's allocations then scatter into.
    std::function<QDomAttr(int)> treeNode;
};

using NodeLists = std::vector<std::vector<QDomAttr>>;

// Keeps \a node in the list of name \a i, written with the value \a writes
// has for the name.
void keep(QDomAttr node, int i, NodeLists &nodes, const QStringList *writes)
{
    if (writes && !writes->at(i).isNull())
        node.setValue(writes->at(i));
    nodes[size_t(i)].push_back(std::move(node));
}

void collect(const QStringList &names, const QStringList &retainMarkers, const QDomNode &element,
             const QDomNode &root, Reading &reading, Lists &lists, NodeLists *nodes = nullptr,
             const QStringList *writes = nullptr)
{
    std::optional<bool> insideClipPath;
    // One handle serves every name of the element.
    std::optional<SvgElement> handle;
    for (int i = 0; i < names.size(); ++i) {
        if (!reading.present[size_t(i)])
            continue;
        const QString &name = names.at(i);
        const QString &value = reading.values[size_t(i)];
        if (reading.id.contains(retainMarkers.at(i), Qt::CaseInsensitive))
            continue;
        if (name == FILL && reading.isAnimation())
            continue;
        if ((name == FILL || name == STROKE) && AttributeDetector::isSpecialColorValue(value))
            continue;
        if (contains(CLIP_PROTECTED_NAMES, name)) {
            if (!insideClipPath)
                insideClipPath = reading.isInsideClipPath();
            if (*insideClipPath)
                continue;
        }
        if (!handle)
            handle.emplace(element, root, reading.id);
        QString defaultValue = value;
        if (reading.treeNode) {
            QDomAttr node = reading.treeNode(i);
            defaultValue = node.value();
            if (nodes)
                keep(std::move(node), i, *nodes, writes);
        }
        lists[size_t(i)].push_back(
            std::make_shared<AdjustableAttribute>(*handle, name, reading.id, defaultValue));
    }
}

QStringList retainMarkersOf(const QStringList &names)
{
    QStringList markers;
    for (const QString &name : names)
        markers.append(RETAIN + name);
    return markers;
}

// Reads \a element from the tree; false when it has none of the names.
bool readTree(const QStringList &names, QDomElement &element, Reading &reading)
{
    bool any = false;
    for (int i = 0; i < names.size(); ++i) {
        // One look-up tells whether the element has the name, and its value.
        const QDomAttr attribute = element.attributeNode(names.at(i));
        reading.present[size_t(i)] = !attribute.isNull();
        reading.values[size_t(i)] = attribute.isNull() ? QString() : attribute.value();
        any = any || !attribute.isNull();
    }
    if (!any)
        return false;
    reading.id = element.attribute(ID);
    reading.treeNode = nullptr;
    reading.isAnimation = [&element] {
        return contains(ANIMATION_TAGS, element.nodeName());
    };
    reading.isInsideClipPath = [&element] {
        return isInsideClipPath(element);
    };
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
    const QStringList retainMarkers = retainMarkersOf(attributeNames);
    Lists lists(size_t(attributeNames.size()));
    Reading reading;
    reading.present.resize(size_t(attributeNames.size()));
    reading.values.resize(size_t(attributeNames.size()));
    for (const QDomNode &node : nodes) {
        // Text and comment nodes carry no attributes and fall out here.
        QDomElement element = node.toElement();
        if (!element.isNull() && readTree(attributeNames, element, reading))
            collect(attributeNames, retainMarkers, node, root, reading, lists);
    }
    return lists;
}

std::optional<std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>>
AttributeDetector::detect(const QStringList &attributeNames, const SourceAttributes &source,
                          const QDomNode &root, std::vector<std::vector<int>> *numbers,
                          std::vector<std::vector<QDomAttr>> *nodes, const QStringList *writes)
{
    const int wanted = attributeNames.size();
    if (!source.listsTheTree()
        || QSet<QString>(attributeNames.cbegin(), attributeNames.cend()).size() != wanted)
        return std::nullopt;
    // The names to read of each element: the wanted ones, then "id".
    std::vector<QByteArray> spelled;
    for (const QString &name : attributeNames) {
        spelled.push_back(SourceAttributes::spelling(name));
        if (spelled.back().isNull())
            return std::nullopt;
    }
    std::vector<QLatin1String> names;
    for (const QByteArray &name : spelled)
        names.emplace_back(name.constData(), name.size());
    names.push_back(ID);
    const int count = int(names.size());

    const QStringList retainMarkers = retainMarkersOf(attributeNames);
    Lists lists(static_cast<size_t>(wanted));
    Reading reading;
    reading.present.resize(size_t(wanted));
    reading.values.resize(size_t(wanted));
    std::vector<QString> values(static_cast<size_t>(count));
    const std::unique_ptr<bool[]> present(new bool[size_t(count)]);
    std::vector<size_t> before(static_cast<size_t>(wanted));
    const auto keepNumbers = [&](int number) {
        for (int i = 0; numbers && i < wanted; ++i) {
            for (size_t n = before[size_t(i)]; n < lists[size_t(i)].size(); ++n)
                (*numbers)[size_t(i)].push_back(number);
            before[size_t(i)] = lists[size_t(i)].size();
        }
    };
    // For an element read from the tree, collect() keeps no nodes.
    const auto keepNodes = [&](QDomElement &element) {
        for (int i = 0; nodes && i < wanted; ++i) {
            while ((*nodes)[size_t(i)].size() < lists[size_t(i)].size())
                keep(element.attributeNode(attributeNames.at(i)), i, *nodes, writes);
        }
    };
    if (numbers)
        numbers->assign(size_t(wanted), {});
    if (nodes)
        nodes->assign(size_t(wanted), {});
    for (int number = 0; number < source.elementCount(); ++number) {
        const QDomElement &element = source.element(number);
        if (element.isNull())
            continue;
        if (!source.read(number, names.data(), count, values.data(), present.get())) {
            // What the text cannot tell, the tree does.
            QDomElement read = element;
            if (readTree(attributeNames, read, reading)) {
                collect(attributeNames, retainMarkers, read, root, reading, lists);
                keepNodes(read);
            }
            keepNumbers(number);
            continue;
        }
        if (std::none_of(present.get(), present.get() + wanted, [](bool has) { return has; }))
            continue;
        for (int i = 0; i < wanted; ++i)
            reading.present[size_t(i)] = present[size_t(i)];
        for (int i = 0; i < wanted; ++i)
            reading.values[size_t(i)] =
                present[size_t(i)] ? std::move(values[size_t(i)]) : QString();
        reading.id = present[size_t(wanted)] ? std::move(values[size_t(wanted)]) : QString();
        reading.isAnimation = [&source, number] {
            return std::any_of(std::cbegin(ANIMATION_TAGS), std::cend(ANIMATION_TAGS),
                               [&](QStringView tag) { return source.isNamed(number, tag); });
        };
        reading.isInsideClipPath = [&source, number] {
            return isInsideClipPath(source, number);
        };
        reading.treeNode = [&element, &attributeNames](int i) {
            return QDomElement(element).attributeNode(attributeNames.at(i));
        };
        collect(attributeNames, retainMarkers, element, root, reading, lists, nodes, writes);
        keepNumbers(number);
    }
    return lists;
}

bool AttributeDetector::isSpecialColorValue(const QString &value)
{
    return value == QLatin1String("none") || value == QLatin1String("currentColor")
        || value == QLatin1String("inherit") || value.startsWith(QLatin1String("url"));
}
