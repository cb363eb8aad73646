// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "stylingobject.h"

#include <cmath>

StylingObject::StylingObject(QObject *parent)
    : QObject(parent)
    , m_frameColor(defaultFrameColor())
    , m_frameWidth(defaultFrameWidth())
    , m_framePenStyle(defaultFramePenStyle())
{ }

QColor StylingObject::frameColor() const
{
    return m_frameColor;
}

void StylingObject::setFrameColor(const QColor &color)
{
    if (color == m_frameColor)
        return;
    m_frameColor = color;
    Q_EMIT frameColorChanged(m_frameColor);
}

qreal StylingObject::frameWidth() const
{
    return m_frameWidth;
}

void StylingObject::setFrameWidth(qreal width)
{
    // NaN and infinity would reach a pen and stall the stroker; they count as 0.
    const qreal sane = std::isfinite(width) && width > 0 ? width : 0.0;
    if (qFuzzyCompare(sane + 1.0, m_frameWidth + 1.0))
        return;
    m_frameWidth = sane;
    Q_EMIT frameWidthChanged(m_frameWidth);
}

Qt::PenStyle StylingObject::framePenStyle() const
{
    return m_framePenStyle;
}

void StylingObject::setFramePenStyle(Qt::PenStyle style)
{
    if (style == m_framePenStyle)
        return;
    m_framePenStyle = style;
    Q_EMIT framePenStyleChanged(m_framePenStyle);
}

QColor StylingObject::defaultFrameColor()
{
    // A selection blue that stands out on light and dark pictures alike.
    return QColor(0x30, 0x8c, 0xc6);
}

qreal StylingObject::defaultFrameWidth()
{
    return 2.0;
}

Qt::PenStyle StylingObject::defaultFramePenStyle()
{
    return Qt::SolidLine;
}
