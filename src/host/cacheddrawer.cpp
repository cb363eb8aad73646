// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "cacheddrawer.h"

#include "drawcontext.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Registered when the library is loaded, so a property of this type works
// before the first drawer exists.
[[maybe_unused]] const int s_cacheTypeId = qRegisterMetaType<CacheType>("CacheType");

// 64 MiB of ARGB32: room for a full 4K screen, never for a runaway item.
constexpr qint64 MAXIMUM_CACHE_PIXELS = qint64(4096) * 4096;
// QImage and the raster engine work in int coordinates.
constexpr int MAXIMUM_CACHE_SIDE = 16384;

bool nearlyEqual(qreal a, qreal b)
{
    return std::abs(a - b) <= 1e-9 * std::max({qreal(1), std::abs(a), std::abs(b)});
}

bool sameTransform(const QTransform &a, const QTransform &b)
{
    return nearlyEqual(a.m11(), b.m11()) && nearlyEqual(a.m12(), b.m12())
        && nearlyEqual(a.m13(), b.m13()) && nearlyEqual(a.m21(), b.m21())
        && nearlyEqual(a.m22(), b.m22()) && nearlyEqual(a.m23(), b.m23())
        && nearlyEqual(a.m31(), b.m31()) && nearlyEqual(a.m32(), b.m32())
        && nearlyEqual(a.m33(), b.m33());
}

bool isFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// The pixels of the device the painter's engine really draws on, in the
// coordinates of QPainter::deviceTransform(). A widget paints into its
// window's backing store (the transform then includes the widget's offset in
// it), so the engine's device is asked first. False for devices a raster
// cache does not suit.
bool devicePixelRect(QPainter *painter, QRect *pixels)
{
    QPaintEngine *engine = painter->paintEngine();
    QPaintDevice *device =
        engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
    if (!device)
        return false;
    switch (device->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
        // Their metrics count pixels whatever their device pixel ratio.
        *pixels = QRect(0, 0, device->width(), device->height());
        return true;
    case QInternal::Widget: {
        const qreal ratio = device->devicePixelRatioF();
        *pixels = QRect(0, 0, qCeil(device->width() * ratio), qCeil(device->height() * ratio));
        return true;
    }
    default:
        return false;
    }
}

// Draws \a image onto \a target, a rectangle in device pixels, one image
// pixel on one device pixel.
void drawDevicePixels(QPainter *painter, const QImage &image, const QRect &target)
{
    painter->save();
    // What remains after resetTransform() (the pixel ratio, a widget's
    // offset in its window) is undone by the world transform.
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted());
    painter->drawImage(QRectF(target), image, QRectF(image.rect()));
    painter->restore();
}

} // namespace

CachedDrawer::CachedDrawer(DrawFunction draw, QObject *parent)
    : QObject(parent), m_draw(std::move(draw))
{
    // Cheap after the first call; covers a host that links the library
    // statically and so may skip its static initialisers.
    qRegisterMetaType<CacheType>("CacheType");
}

CachedDrawer::~CachedDrawer() = default;

void CachedDrawer::paint(DrawContext *context)
{
    if (!context || !context->painter() || !context->painter()->isActive())
        return;
    if (m_cacheType == CacheType::ItemCache && paintCached(context))
        return;
    if (m_draw)
        m_draw(context);
}

void CachedDrawer::invalidate()
{
    // The image is kept: the next draw usually has the same size and reuses it.
    m_valid = false;
    ++m_invalidations;
}

CacheType CachedDrawer::cacheType() const
{
    return m_cacheType;
}

void CachedDrawer::setCacheType(CacheType type)
{
    if (type == m_cacheType)
        return;
    m_cacheType = type;
    dropCache();
    Q_EMIT paintNeeded();
}

qint64 CachedDrawer::maximumCachePixels()
{
    return MAXIMUM_CACHE_PIXELS;
}

// Returns false where the context must be drawn directly; a paint that
// needs no pixels at all counts as done.
bool CachedDrawer::paintCached(DrawContext *context)
{
    QPainter *painter = context->painter();
    const QRectF rect = context->rect();
    if (!(rect.width() > 0 && rect.height() > 0) || !isFinite(rect))
        return false;
    QRect devicePixels;
    if (!devicePixelRect(painter, &devicePixels))
        return false;
    const QTransform device = painter->deviceTransform();
    if (!device.isAffine() || !device.isInvertible())
        return false;

    // Whole device pixels of translation are taken out of the transform and
    // applied when the image is drawn, so a moved or scrolled picture can
    // reuse the image.
    const qreal shiftX = std::round(device.dx());
    const qreal shiftY = std::round(device.dy());
    if (!(std::abs(shiftX) < INT_MAX / 2 && std::abs(shiftY) < INT_MAX / 2))
        return false;
    const QPoint shift {int(shiftX), int(shiftY)};
    const QTransform reduced(device.m11(), device.m12(), device.m13(), device.m21(), device.m22(),
                             device.m23(), device.dx() - shiftX, device.dy() - shiftY,
                             device.m33());

    // Two device pixels round the rectangle keep the antialiased fringe of
    // strokes on its edge, as QGraphicsView keeps them when it repaints.
    // Intersect before rounding to whole pixels: a huge item maps to a
    // rectangle beyond int range.
    const QRectF visibleF =
        reduced.mapRect(rect).adjusted(-2, -2, 2, 2) & QRectF(devicePixels.translated(-shift));
    if (visibleF.isEmpty())
        return true;
    const QRect visible = visibleF.toAlignedRect();
    if (visible.width() > MAXIMUM_CACHE_SIDE || visible.height() > MAXIMUM_CACHE_SIDE
        || qint64(visible.width()) * visible.height() > MAXIMUM_CACHE_PIXELS)
        return false;
    const qreal ratio = painter->device()->devicePixelRatioF();

    const bool hit = m_valid && m_rect == rect && m_devicePixelRatio == ratio
        && sameTransform(m_transform, reduced) && m_area.contains(visible);
    if (hit) {
        drawDevicePixels(painter, m_image, m_area.translated(shift));
        return true;
    }

    // Reuse the old image's memory when the size allows; taking it out of
    // m_image leaves it unshared, so painting does not copy it.
    QImage image;
    if (m_image.size() == visible.size())
        std::swap(image, m_image);
    else
        image = QImage(visible.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    dropCache();
    // The draw function sees the device's pixel ratio, as it would on the
    // real device, and sizes any images of its own by it.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    const quint64 invalidations = m_invalidations;
    {
        QPainter cachePainter(&image);
        cachePainter.setRenderHints(painter->renderHints());
        cachePainter.setFont(painter->font());
        cachePainter.setPen(painter->pen());
        cachePainter.setBrush(painter->brush());
        cachePainter.setLayoutDirection(painter->layoutDirection());
        // Item coordinates go to the image's pixels by the device transform
        // less the image's offset; the painter applies the image's pixel
        // ratio after the world transform, so that is divided out here.
        const QTransform toImage = reduced * QTransform::fromTranslate(-visible.x(), -visible.y());
        cachePainter.setWorldTransform(toImage * QTransform::fromScale(1 / ratio, 1 / ratio));
        const std::unique_ptr<DrawContext> cacheContext = context->cloneWithPainter(&cachePainter);
        if (m_draw)
            m_draw(cacheContext.get());
    }
    drawDevicePixels(painter, image, visible.translated(shift));

    // A draw function may invalidate the drawer or change its policy; the
    // picture is shown once all the same, but not kept as good.
    if (m_cacheType != CacheType::ItemCache)
        return true;
    m_image = image;
    m_area = visible;
    m_transform = reduced;
    m_rect = rect;
    m_devicePixelRatio = ratio;
    m_valid = invalidations == m_invalidations;
    return true;
}

void CachedDrawer::dropCache()
{
    m_image = QImage();
    m_area = QRect();
    m_valid = false;
}
