// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATIONTARGET_H
#define SVGSTAGE_ANIMATIONTARGET_H

#include "svgstage_export.h"

#include <QDomNode>
#include <QString>

/// The element an animation writes, and its "id" when the animation's creator
/// read it already (from the document text, say), so that it is not looked up
/// in the tree again.
class SVGSTAGE_EXPORT AnimationTarget
{
public:
    /// \a node, whose id and attribute are read from the tree.
    /// Implicit, so that a node passes wherever a target is asked for.
    AnimationTarget(const QDomNode &node);
    /// \a node with its \a svgId, null when it has none.
    AnimationTarget(const QDomNode &node, QString svgId);
    /// \a node with its \a svgId and the \a value of its attribute
    /// \a attributeName, each null when it has none.
    AnimationTarget(const QDomNode &node, QString svgId, QString attributeName, QString value);

    /// The element.
    const QDomNode &node() const { return m_node; }
    /// Whether the id was handed in.
    bool knowsSvgId() const { return m_knowsSvgId; }
    /// The element's id, when knowsSvgId().
    const QString &svgId() const { return m_svgId; }
    /// The value of attribute \a name when it was handed in, else nothing.
    const QString *knownValue(const QString &name) const
    {
        return !m_valueName.isNull() && name == m_valueName ? &m_value : nullptr;
    }

private:
    QDomNode m_node;
    bool m_knowsSvgId = false;
    QString m_svgId;
    QString m_valueName;
    QString m_value;
};

#endif // SVGSTAGE_ANIMATIONTARGET_H
