// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
//
// Paints arbitrary text at a few times chosen by the input's first bytes.
#include "fuzzapplication.h"

#include <svgstage/svgdocument.h>

#include <QImage>
#include <QPainter>

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    makeFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qint32 time = 0;
    if (size >= sizeof(time)) {
        std::memcpy(&time, data, sizeof(time));
        data += sizeof(time);
        size -= sizeof(time);
    }
    SvgDocument document(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF bounds = document.bounds();
    if (bounds.width() > 0 && bounds.height() > 0)
        painter.scale(32 / bounds.width(), 32 / bounds.height());
    for (const int at : {time, 0, time / 2})
        document.paint(&painter, at);
    return 0;
}
