// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_COMMONDPI_H
#define SVGSTAGE_COMMONDPI_H

#include "svgstagehost_export.h"

class QImage;

/// The resolution offscreen images are given, in dots per inch: the CSS
/// reference resolution, at which one SVG user unit is one pixel.
constexpr int COMMON_DPI = 96;

/// Sets \a image's horizontal and vertical resolution to COMMON_DPI, so text
/// and physical units (pt, mm) come out the same size on every machine. A
/// null image is left alone.
SVGSTAGEHOST_EXPORT void applyCommonDPI(QImage &image);

#endif // SVGSTAGE_COMMONDPI_H
