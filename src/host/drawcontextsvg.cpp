// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "drawcontextsvg.h"

DrawContextSVG::DrawContextSVG(QPainter *painter, const QRectF &rect, const QTransform &transform,
                               int time)
    : DrawContext(painter, rect, transform), m_time(time)
{ }

int DrawContextSVG::time() const
{
    return m_time;
}

std::unique_ptr<DrawContext> DrawContextSVG::cloneWithPainter(QPainter *painter) const
{
    return std::make_unique<DrawContextSVG>(painter, rect(), transform(), m_time);
}
