// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "colorbutton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

ColorButton::ColorButton(const QString &dialogTitle, QWidget *parent)
    : QToolButton(parent), m_dialogTitle(dialogTitle)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(28, 16));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &ColorButton::pickColor);
    showColor();
}

QColor ColorButton::color() const
{
    return m_color;
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    showColor();
}

void ColorButton::pickColor()
{
    const QColor initial = m_color.isValid() ? m_color : QColor(Qt::black);
    // The picture takes colours opaque: its opacities are separate controls.
    const QColor chosen = QColorDialog::getColor(initial, this, m_dialogTitle);
    if (!chosen.isValid())
        return;
    setColor(chosen);
    Q_EMIT colorPicked(chosen);
}

void ColorButton::showColor()
{
    QPixmap swatch(iconSize() * devicePixelRatioF());
    swatch.setDevicePixelRatio(devicePixelRatioF());
    swatch.fill(Qt::transparent);
    {
        QPainter painter(&swatch);
        const QRectF box(0.5, 0.5, iconSize().width() - 1, iconSize().height() - 1);
        if (m_color.isValid()) {
            painter.fillRect(box, m_color);
        } else {
            // A struck-out box, as colour fields show "no colour".
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(0xcc, 0x33, 0x33), 1.5));
            painter.drawLine(box.bottomLeft(), box.topRight());
        }
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
    }
    setIcon(QIcon(swatch));
    setText(m_color.isValid() ? m_color.name() : tr("not set"));
}
