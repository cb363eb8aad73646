// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_IMAGESUPPORT_H
#define SVGSTAGE_IMAGESUPPORT_H

#include <QImage>
#include <QSize>

class SvgDocument;

/// Images for the tests that look at what was drawn.
namespace TestSupport {

/// A premultiplied ARGB image of \a size with every pixel transparent.
QImage transparentImage(const QSize &size);

/// The pixels of \a image that are not fully transparent.
int paintedPixels(const QImage &image);

/// \a document painted at \a time (ms) into a transparent image of \a size.
QImage paintDocument(SvgDocument &document, int time, const QSize &size);

} // namespace TestSupport

#endif // SVGSTAGE_IMAGESUPPORT_H
