// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "imagesupport.h"

#include "svgdocument.h"

#include <QPainter>

namespace TestSupport {

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

int paintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

QImage paintDocument(SvgDocument &document, int time, const QSize &size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    document.paint(&painter, time);
    painter.end();
    return image;
}

} // namespace TestSupport
