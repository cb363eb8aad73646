// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATEDELEMENT_H
#define SVGSTAGE_ANIMATEDELEMENT_H

#include "domsupport.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace TestSupport {

/// An animation of kind \a Animation on the one element of a document
/// "<svg><tag/></svg>", kept together with that document, so that a value test
/// needs no DOM of its own.
template<typename Animation>
struct AnimatedElement
{
    /// Animates \a attribute of the one element, named \a tag, through \a values.
    AnimatedElement(const QString &tag, const QString &attribute, const QStringList &values)
        : document(parsed(QStringLiteral("<svg><%1/></svg>").arg(tag)))
        , animation(document.documentElement().firstChild(), document.documentElement(), attribute,
                    values)
    { }

    QDomDocument document;
    Animation animation;
};

} // namespace TestSupport

#endif // SVGSTAGE_ANIMATEDELEMENT_H
