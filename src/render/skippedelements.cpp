// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "skippedelements.h"

#include "domwalk.h"
#include "sourceattributes.h"

#include <QDomDocument>
#include <QSet>
#include <QStringView>

namespace {

// QtSvg reads none of these and the library does not draw them in its
// place; their content (filter primitives, say) goes with them.
const QStringView SKIPPED[] = {u"filter",        u"marker", u"pattern",  u"textPath",
                               u"foreignObject", u"tref",   u"altGlyph", u"feImage"};

} // namespace

QStringList SkippedElements::find(const QDomDocument &document, const SourceAttributes *source)
{
    QSet<QString> found;
    const auto take = [&found](QStringView name) {
        found.insert(name.toString());
    };
    if (source && source->listsTheTree()) {
        for (int number = 0; number < source->elementCount(); ++number) {
            for (const QStringView name : SKIPPED) {
                if (source->isNamed(number, name) && !source->element(number).isNull())
                    take(name);
            }
        }
    } else {
        DomWalk::preOrder(document.documentElement(), [&](const QDomNode &node) {
            if (!node.isElement())
                return;
            const QString name = node.nodeName();
            for (const QStringView skipped : SKIPPED) {
                if (name == skipped)
                    take(skipped);
            }
        });
    }
    QStringList names = found.values();
    names.sort();
    return names;
}
