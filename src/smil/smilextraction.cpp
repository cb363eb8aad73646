// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "smilextraction.h"

#include "domwriteback.h"
#include "sourceattributes.h"
#include "textsplicer.h"

#include <QDomElement>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

const QLatin1String MOTION("animateMotion");
const QLatin1String MPATH("mpath");
const QLatin1String ID("id");

// The elements of \a text named in \a names, in document order; those of the
// names held by another are left to read() to refuse.
std::vector<int> elementsNamed(const TextSplicer &text, const QStringList &names)
{
    std::vector<int> named;
    // The document element stays whatever it is called.
    for (int element = 1; element < text.elementCount(); ++element) {
        if (std::any_of(names.cbegin(), names.cend(),
                        [&](const QString &name) { return text.isNamed(element, name); }))
            named.push_back(element);
    }
    return named;
}

} // namespace

SmilExtraction::SmilExtraction(TextSplicer &text, const QStringList &elementNames)
{
    if (!text.isComplete() || !text.isSource())
        return;
    // An entity can hold elements the text does not show, and a declared
    // default adds attributes to elements.
    if (!SourceAttributes::spellsTheTree(text.source()))
        return;
    const std::vector<int> taken = elementsNamed(text, elementNames);
    // A record holds QDom handles, which have no move: growing would copy.
    m_placed.reserve(taken.size());
    for (const int element : taken) {
        if (!read(text, element)) {
            m_placed.clear();
            return;
        }
    }
    if (taken.empty() || referencesOwnIds()) {
        m_placed.clear();
        return;
    }
    for (const int element : taken)
        text.remove(element);
    m_taken = taken;
}

// Reads \a element, an animation element standing between markup, empty or
// holding empty `mpath` elements alone.
bool SmilExtraction::read(const TextSplicer &text, int element)
{
    SmilDetector::Placed placed;
    placed.name = text.elementName(element);
    if (!text.standsBetweenWhitespace(element) || !text.readAttributes(element, placed.attributes))
        return false;
    if (!text.isEmptyTag(element)) {
        if (!text.holdsOnlySpaceAndElements(element))
            return false;
        for (int child = element + 1;
             child < text.elementCount() && text.parentElement(child) == element; ++child) {
            SmilDetector::Attributes attributes;
            if (placed.name != MOTION || text.elementName(child) != MPATH || !text.isEmptyTag(child)
                || !text.readAttributes(child, attributes))
                return false;
            placed.motionPathReferences << SmilDetector::reference(attributes);
            keepId(attributes);
        }
    }
    keepId(placed.attributes);
    m_placed.push_back(std::move(placed));
    return true;
}

void SmilExtraction::keepId(const SmilDetector::Attributes &attributes)
{
    const QString id = SmilDetector::value(attributes, ID);
    if (!id.isEmpty())
        m_ids.insert(id);
}

// In the whole tree a reference finds the first element of an id in document
// order; the tree without the animation elements gives the same element
// unless one of them carries the id.
bool SmilExtraction::referencesOwnIds() const
{
    const auto own = [this](const QString &reference) {
        const QString id = SmilDetector::localReference(reference);
        return !id.isEmpty() && m_ids.contains(id);
    };
    for (const SmilDetector::Placed &placed : m_placed) {
        if (own(SmilDetector::reference(placed.attributes)))
            return true;
        for (const QString &reference : placed.motionPathReferences) {
            if (own(reference))
                return true;
        }
    }
    return false;
}

std::optional<std::vector<SmilDetector::Found>>
SmilExtraction::found(const QDomDocument &dom, const TextSplicer &text,
                      const DomWriteBack &pairing) const
{
    if (!pairing.pairsEveryElement())
        return std::nullopt;
    std::vector<SmilDetector::Placed> placed = m_placed;
    for (size_t i = 0; i < placed.size(); ++i) {
        placed[i].parentNumber = text.parentElement(m_taken[i]);
        placed[i].parent = pairing.element(placed[i].parentNumber);
    }
    return SmilDetector::resolve(std::move(placed), dom.documentElement(), &text);
}
