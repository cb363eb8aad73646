// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "drawcontext.h"

DrawContext::DrawContext(QPainter *painter, const QRectF &rect, const QTransform &transform)
    : m_painter(painter), m_rect(rect), m_transform(transform)
{ }

DrawContext::~DrawContext() = default;

QPainter *DrawContext::painter() const
{
    return m_painter;
}

QRectF DrawContext::rect() const
{
    return m_rect;
}

QTransform DrawContext::transform() const
{
    return m_transform;
}

std::unique_ptr<DrawContext> DrawContext::cloneWithPainter(QPainter *painter) const
{
    std::unique_ptr<DrawContext> clone(new DrawContext(*this));
    clone->m_painter = painter;
    return clone;
}
