// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "textsearch.h"

namespace {

std::string_view viewOf(const QByteArray &text)
{
    return std::string_view(text.constData(), size_t(text.size()));
}

} // namespace

qsizetype TextSearch::indexOf(const QByteArray &text, std::string_view needle, qsizetype from)
{
    if (from < 0 || from > text.size())
        return -1;
    const size_t found = viewOf(text).find(needle, size_t(from));
    return found == std::string_view::npos ? -1 : qsizetype(found);
}

bool TextSearch::contains(const QByteArray &text, std::string_view needle)
{
    return viewOf(text).find(needle) != std::string_view::npos;
}

bool TextSearch::holdsAt(const QByteArray &text, std::string_view needle, qsizetype position)
{
    if (position < 0 || position > text.size())
        return false;
    return viewOf(text).substr(size_t(position), needle.size()) == needle;
}
