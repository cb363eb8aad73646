// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "commondpi.h"

#include <QImage>

void applyCommonDPI(QImage &image)
{
    if (image.isNull())
        return;
    // QImage stores its resolution in whole dots per metre; 96 dpi is
    // 3779.53 dots per metre, and rounding keeps logicalDpiX() at 96.
    const int dotsPerMeter = qRound(COMMON_DPI / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}
