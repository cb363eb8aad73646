// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgrenderer.h"

bool SvgRenderer::isSupported()
{
    return false;
}

SvgRenderer::SvgRenderer(const QString &svgText, QObject *parent) : QObject(parent)
{
    Q_UNUSED(svgText)
}

SvgRenderer::~SvgRenderer() = default;

bool SvgRenderer::resetSvgContent(const QString &svgText)
{
    Q_UNUSED(svgText)
    return false;
}

bool SvgRenderer::isValid() const
{
    return false;
}

void SvgRenderer::render(QPainter *painter, const QRectF &bounds)
{
    Q_UNUSED(painter)
    Q_UNUSED(bounds)
}

QSize SvgRenderer::defaultSize() const
{
    return QSize();
}

QString SvgRenderer::toSvgContent() const
{
    return QString();
}

QString SvgRenderer::errorMessage() const
{
    return QStringLiteral("SVG 1.1 rendering is unsupported");
}

void SvgRenderer::setRenderHints(QPainter::RenderHints hints)
{
    Q_UNUSED(hints)
}

QPainter::RenderHints SvgRenderer::renderHints() const
{
    return QPainter::RenderHints();
}
