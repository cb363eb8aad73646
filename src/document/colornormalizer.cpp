// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "colornormalizer.h"

#include "textsearch.h"

#include <QByteArray>

#include <algorithm>

namespace {

// The quotation mark must stand right before "rgba(": values inside a style
// attribute or in single quotes are deliberately left alone.
const char OPENING[] = "\"rgba(";
const int OPENING_LENGTH = sizeof(OPENING) - 1;
const char CLOSING[] = ")\"";
const int COMPONENT_COUNT = 4;

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads one colour component between [begin, end). Anything but an unsigned
// decimal integer (50%, 12.5, an empty part) reads as 0. Values beyond 255
// cannot be written as two hexadecimal digits, so they saturate at 255: a
// colour such as rgba(300,0,0,1) then stays a full red instead of overflowing
// into the next component.
int componentValue(const char *begin, const char *end)
{
    while (begin < end && isSpace(*begin))
        ++begin;
    while (end > begin && isSpace(end[-1]))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return 0;
    int value = 0;
    for (const char *c = begin; c < end; ++c) {
        if (*c < '0' || *c > '9')
            return 0;
        // Saturating at every digit keeps arbitrarily long numbers in range.
        value = std::min(255, value * 10 + (*c - '0'));
    }
    return value;
}

void appendHex(QByteArray &out, int value)
{
    static const char digits[] = "0123456789abcdef";
    out.append(digits[value >> 4]);
    out.append(digits[value & 0xf]);
}

} // namespace

void ColorNormalizer::normalize(QByteArray &data)
{
    qsizetype pos = TextSearch::indexOf(data, OPENING);
    if (pos < 0)
        return;

    // The result is assembled in one pass instead of replacing values inside
    // data, which would move the whole tail of the text once per colour.
    QByteArray out;
    int copied = 0;
    bool rewritten = false;
    const char *const text = data.constData();
    while (pos >= 0) {
        const qsizetype end = TextSearch::indexOf(data, CLOSING, pos + 1);
        if (end < 0)
            break;

        const char *const inner = text + pos + OPENING_LENGTH;
        const char *const innerEnd = text + end;
        const char *partBegin[COMPONENT_COUNT] = {inner};
        const char *partEnd[COMPONENT_COUNT] = {};
        int parts = 1;
        for (const char *c = inner; c < innerEnd && parts <= COMPONENT_COUNT; ++c) {
            if (*c != ',')
                continue;
            if (parts < COMPONENT_COUNT) {
                partEnd[parts - 1] = c;
                partBegin[parts] = c + 1;
            }
            ++parts;
        }
        if (parts != COMPONENT_COUNT)
            break;

        if (!rewritten) {
            out.reserve(data.size());
            rewritten = true;
        }
        // Keep everything up to and including the opening quotation mark.
        out.append(text + copied, pos + 1 - copied);
        out.append('#');
        for (int i = 0; i < COMPONENT_COUNT - 1; ++i)
            appendHex(out, componentValue(partBegin[i], partEnd[i]));
        // The closing quotation mark is copied with the following text and may
        // itself open the next value.
        copied = end + 1;
        pos = TextSearch::indexOf(data, OPENING, copied);
    }
    if (!rewritten)
        return;
    out.append(text + copied, data.size() - copied);
    data = out;
}
