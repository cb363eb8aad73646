// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DOMSUPPORT_H
#define SVGSTAGE_DOMSUPPORT_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

/// Reading and writing SVG text in tests. QDom writes attributes in an order
/// that changes from run to run, so texts are compared parsed or canonical,
/// never as written.
namespace TestSupport {

/// \a text parsed by QDom without namespace processing; an empty document
/// for text that is no XML.
QDomDocument parsed(const QString &text);

/// The first element below \a node (not \a node itself) whose "id" is \a id,
/// in document order; a null element when there is none.
QDomElement findById(const QDomNode &node, const QString &id);

/// The document element for an empty \a id or when it carries \a id itself,
/// else the first element below it with that id.
QDomElement elementById(const QDomDocument &dom, const QString &id);

/// The text of attribute \a name on the element with id \a id in \a text;
/// "(absent)" when the element does not carry it, "(no element)" without the
/// element. An empty \a id names the document element.
QString attributeOf(const QString &text, const QString &id, const QString &name);

/// A text of the tree below \a node that does not depend on attribute order
/// or indentation, so two trees compare equal exactly when they hold the same
/// elements, attributes and character data.
QString canonical(const QDomNode &node);
/// The canonical text of the document element of \a text.
QString canonical(const QString &text);

/// \a node written as SvgDocument writes its DOM back into its text: indented
/// by one space per level, in UTF-8.
QByteArray writtenBack(const QDomNode &node);

} // namespace TestSupport

#endif // SVGSTAGE_DOMSUPPORT_H
