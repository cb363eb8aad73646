// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATIONTARGET_H
#define SVGSTAGE_ANIMATIONTARGET_H

#include "svgstage_export.h"

#include <QDomNode>
#include <QString>

/// The element an animation writes, and what its creator read of it already.
/// An animation reads the element's "id" and the text of the attribute it
/// animates; a creator that has them (from the document text, say) hands
/// them in, so that they are not looked up in the tree again.
class SVGSTAGE_EXPORT AnimationTarget
{
public:
    /// \a node, whose id and attribute are read from the tree.
    /// Implicit, so that a node passes wherever a target is asked for.
    AnimationTarget(const QDomNode &node);
    /// \a node with its \a svgId (null when it has none) and the text of the
    /// animated attribute, \a attributeText (empty when it lacks one).
    AnimationTarget(const QDomNode &node, QString svgId, QString attributeText);

    /// The element.
    const QDomNode &node() const { return m_node; }
    /// Whether the id and the attribute's text were handed in.
    bool isRead() const { return m_read; }
    /// The element's id, when isRead().
    const QString &svgId() const { return m_svgId; }
    /// The animated attribute's text, when isRead().
    const QString &attributeText() const { return m_attributeText; }

private:
    QDomNode m_node;
    bool m_read = false;
    QString m_svgId;
    QString m_attributeText;
};

#endif // SVGSTAGE_ANIMATIONTARGET_H
