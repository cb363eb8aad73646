// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "usereferences.h"

#include "sourceattributes.h"
#include "svgelement.h"

#include <QDomDocument>

void UseReferences::detect(const QDomDocument &dom, Map &map, const SourceAttributes *source)
{
    const QDomNode root = dom.documentElement();
    for (const QDomElement &use : SourceAttributes::elementsNamed(dom, u"use", source)) {
        const QString reference = use.attribute(QStringLiteral("xlink:href"));
        if (!reference.startsWith(QLatin1Char('#')))
            continue;
        map[reference.mid(1)].push_back(std::make_shared<SvgElement>(use, root));
    }
}

bool UseReferences::carryDeclaredVisibility(const QDomNode &root,
                                            const std::vector<QDomNode> &nodes, const Map &map,
                                            WrittenAttributes *written)
{
    const QString id = QStringLiteral("id");
    const QString visibility = QStringLiteral("visibility");
    bool changed = false;
    for (const QDomNode &node : nodes) {
        const QDomElement element = node.toElement();
        if (element.isNull() || !element.hasAttribute(id) || !element.hasAttribute(visibility))
            continue;
        // Only "visible" shows: an empty or unknown declaration hides at load.
        const bool visible = element.attribute(visibility) == QLatin1String("visible");
        changed = show(root, map, element.attribute(id), visible, written) || changed;
    }
    return changed;
}

bool UseReferences::show(const QDomNode &root, const Map &map, const QString &definitionId,
                         bool visible, WrittenAttributes *written)
{
    const auto entry = map.find(definitionId);
    if (entry == map.end())
        return false;
    for (const std::shared_ptr<SvgElement> &use : entry->second) {
        const QDomElement shown = use->show(root, visible);
        if (written && !shown.isNull())
            written->push_back({shown, QStringLiteral("visibility")});
    }
    return !entry->second.empty();
}
