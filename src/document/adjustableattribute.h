// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ADJUSTABLEATTRIBUTE_H
#define SVGSTAGE_ADJUSTABLEATTRIBUTE_H

#include "svgelement.h"
#include "svgstage_export.h"

#include <QString>

/// One attribute of one element that may be overwritten and put back later.
/// It keeps the element as a location path, so every operation takes the
/// document element of the DOM to act on; a path that leads to no element
/// changes nothing.
class SVGSTAGE_EXPORT AdjustableAttribute
{
public:
    /// \a root is the document element of the DOM that holds \a node.
    /// \a nodeId is a tag by which the creator selects objects later.
    AdjustableAttribute(const QDomNode &node, const QDomNode &root, QString attributeName,
                        QString nodeId);
    /// The same for a caller that has made the element's handle and read the
    /// attribute's text already: \a defaultValue, empty when the element
    /// lacks the attribute.
    AdjustableAttribute(SvgElement element, QString attributeName, QString nodeId,
                        QString defaultValue);
    virtual ~AdjustableAttribute();

    /// Sets the attribute on the target to \a value; the document text is not rewritten.
    void apply(const QDomNode &root, const QString &value) const;
    /// Puts back the text the attribute had at construction, or removes the
    /// attribute when that text was empty or absent.
    void restoreDefaultValue(const QDomNode &root);

    /// The name of the attribute.
    const QString &attributeName() const;
    /// The attribute's text at construction; empty when the target lacked it.
    const QString &defaultValue() const;
    /// The tag the creator gave at construction.
    QString nodeId() const;
    /// The handle of the element that carries the attribute.
    const SvgElement &element() const;
    /// The attribute key: the target's location text followed by the attribute name ("31fill").
    QString id() const;

private:
    SvgElement m_element;
    QString m_defaultValue;
    QString m_attributeName;
    QString m_nodeId;
};

#endif // SVGSTAGE_ADJUSTABLEATTRIBUTE_H
