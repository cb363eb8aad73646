// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TEXTSEARCH_H
#define SVGSTAGE_TEXTSEARCH_H

#include <QByteArray>

#include <string_view>

/// Searches a picture's UTF-8 text for a few bytes. Every load searches the
/// whole text several times; QByteArray's own search hashes every byte on the
/// way and takes several times as long on a long text as one that skips to
/// each occurrence of the first byte.
class TextSearch
{
public:
    /// The first position of \a needle in \a text at or after \a from, or -1.
    static qsizetype indexOf(const QByteArray &text, std::string_view needle, qsizetype from = 0);
    /// Whether \a text holds \a needle.
    static bool contains(const QByteArray &text, std::string_view needle);
    /// Whether \a text holds \a needle starting at \a position.
    static bool holdsAt(const QByteArray &text, std::string_view needle, qsizetype position);
};

#endif // SVGSTAGE_TEXTSEARCH_H
