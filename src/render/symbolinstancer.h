// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SYMBOLINSTANCER_H
#define SVGSTAGE_SYMBOLINSTANCER_H

#include <QByteArray>
#include <QString>

/// Rewrites what QtSvg does not place itself into groups it draws: each `use`
/// of a `symbol` becomes a group holding the symbol's content in the viewport
/// the `use` gives, and each nested `svg` becomes a group mapped into its own
/// viewport. Works on the text QtSvg is about to read; the document keeps its
/// own text, so animations, points and styles go on addressing the original
/// elements and their values reach every instance.
class SymbolInstancer
{
public:
    /// Whether \a text may hold anything to rewrite (a cheap look at the text).
    static bool mayApply(const QString &text);
    /// The same look at UTF-8 text, which spares decoding a large text.
    static bool mayApply(const QByteArray &text);
    /// Rewrites \a text in place; false when nothing was rewritten. Symbols
    /// used inside symbols are placed too, to a bounded depth and size.
    static bool apply(QString &text);
};

#endif // SVGSTAGE_SYMBOLINSTANCER_H
