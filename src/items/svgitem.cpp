// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgitem.h"

#include "cacheddrawer.h"
#include "drawcontext.h"
#include "iteminteraction.h"
#include "stylingobject.h"
#include "svgrenderer.h"

#include <QPointer>

struct SvgItem::Private
{
    bool m_highlight = false;
    QPointer<StylingObject> m_stylingObject;
    std::unique_ptr<CachedDrawer> m_drawer;
    QPointer<SvgRenderer> m_renderer;
    // The policy asked for before a drawer existed.
    CacheType m_cacheType = CacheType::ItemCache;
};

SvgItem::SvgItem(const QString &svgText) : SvgItem(static_cast<SvgRenderer *>(nullptr))
{
    setSvgRenderer(new SvgRenderer(svgText, this));
}

SvgItem::SvgItem(SvgRenderer *renderer)
    : QGraphicsObject(nullptr), m_private(std::make_unique<Private>())
{
    setSvgRenderer(renderer);
    setAcceptHoverEvents(true);
}

SvgItem::~SvgItem() = default;

void SvgItem::setSvgRenderer(SvgRenderer *renderer)
{
    if (m_private->m_renderer)
        disconnect(m_private->m_renderer, nullptr, this, nullptr);
    m_private->m_renderer = renderer;
    if (!renderer)
        return;

    // The draw function reads the renderer when it draws, so a renderer
    // deleted in the meantime draws nothing.
    auto drawer = std::make_unique<CachedDrawer>([this](DrawContext *context) {
        if (SvgRenderer *current = m_private->m_renderer)
            current->render(context->painter(), context->rect());
    });
    drawer->setCacheType(m_private->m_cacheType);
    connect(drawer.get(), &CachedDrawer::paintNeeded, this, [this] { update(); });
    m_private->m_drawer = std::move(drawer);

    connect(renderer, &SvgRenderer::repaintNeeded, this, [this] {
        prepareGeometryChange();
        m_private->m_drawer->invalidate();
    });
}

SvgRenderer *SvgItem::svgRenderer() const
{
    return m_private->m_renderer;
}

bool SvgItem::highlighted() const
{
    return m_private->m_highlight;
}

void SvgItem::setHighlight(bool highlight)
{
    m_private->m_highlight = highlight;
}

void SvgItem::setStylingObject(StylingObject *style)
{
    m_private->m_stylingObject = style;
}

StylingObject *SvgItem::stylingObject() const
{
    return m_private->m_stylingObject;
}

void SvgItem::setCacheType(CacheType type)
{
    m_private->m_cacheType = type;
    if (m_private->m_drawer)
        m_private->m_drawer->setCacheType(type);
}

CacheType SvgItem::cacheType() const
{
    return m_private->m_drawer ? m_private->m_drawer->cacheType() : m_private->m_cacheType;
}

QRectF SvgItem::boundingRect() const
{
    const QSize size = m_private->m_renderer ? m_private->m_renderer->defaultSize() : QSize();
    return QRectF(QPointF(0, 0), QSizeF(size));
}

void SvgItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    const QRectF bounds = boundingRect();
    if (m_private->m_drawer) {
        DrawContext context(painter, bounds, sceneTransform());
        m_private->m_drawer->paint(&context);
    }
    ItemInteraction::paintHoverFrame(painter, option, bounds, stylingObject());
}

void SvgItem::setSize(const QSizeF &size)
{
    const std::optional<QTransform> resized = ItemInteraction::resizedTransform(
        transform(), boundingRect(), size, ItemInteraction::ScaleOrder::AfterTransform);
    if (!resized)
        return;
    setTransform(*resized, false);
    Q_EMIT geometryChanged();
}

void SvgItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    if (ItemInteraction::isMoveRelease(event, this))
        Q_EMIT itemMoved();
}

void SvgItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverEnterEvent(event);
    update();
}

void SvgItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverLeaveEvent(event);
    update();
}
