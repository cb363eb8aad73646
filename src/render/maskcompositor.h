// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_MASKCOMPOSITOR_H
#define SVGSTAGE_MASKCOMPOSITOR_H

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

/// Draws a picture whose elements use `mask`, which QtSvg does not draw: the
/// picture is drawn in runs of paint order, and each masked element goes
/// through an offscreen layer that the mask's luminance (or alpha, for
/// `mask-type="alpha"`) fades, so the elements keep the order in which they
/// are painted.
class MaskCompositor
{
public:
    /// What the compositor asks of the renderer: draw a picture text into the
    /// bounds of a painter, and the bounds of one element in its own user
    /// space (without its transform or its stroke).
    struct Renderer
    {
        std::function<void(QPainter *painter, const QString &text)> draw;
        std::function<QRectF(const QString &text, const QString &id)> boundsOnElement;
    };

    /// Whether \a text may hold a masked element (a cheap look at the text).
    static bool mayApply(const QString &text);
    /// The same look at UTF-8 text, which spares decoding a large text.
    static bool mayApply(const QByteArray &text);
    /// Draws \a text into \a bounds of \a painter through \a renderer,
    /// masked elements through their masks.
    static void paint(QPainter *painter, const QRectF &bounds, const QString &text,
                      const Renderer &renderer);
};

#endif // SVGSTAGE_MASKCOMPOSITOR_H
