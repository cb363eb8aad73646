// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "pictureplayer.h"

#include "colorparser.h"
#include "commondpi.h"
#include "domparser.h"
#include "domwalk.h"
#include "numeric.h"
#include "offscreenlayer.h"
#include "sharedpicture.h"
#include "svgdocument.h"
#include "textsplicer.h"
#include "xmlencoding.h"

#include <QDomDocument>
#include <QDomElement>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

const QString PicturePlayer::FILL = QStringLiteral("fill");
const QString PicturePlayer::FILL_OPACITY = QStringLiteral("fill-opacity");
const QString PicturePlayer::STROKE = QStringLiteral("stroke");
const QString PicturePlayer::STROKE_OPACITY = QStringLiteral("stroke-opacity");
const QString PicturePlayer::STROKE_WIDTH = QStringLiteral("stroke-width");

namespace {

// The hold phase lasts at least this long, even when the display duration is
// shorter than the animation.
constexpr qint64 MINIMUM_HOLD = 1000;

// HighQualityAntialiasing is obsolete since Qt 5.14 (Antialiasing does its
// work), so it is not set.
constexpr QPainter::RenderHints OFFSCREEN_HINTS =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

struct RootStyle
{
    QColor fill;
    int fillOpacity = -1;
    QColor stroke;
    int strokeOpacity = -1;
    int strokeWidth = -1;
};

// An opacity attribute as 0 to 255; a text that is no number reads as 0.
int opacityFromText(const QString &text)
{
    return Numeric::truncatedToInt(text.toDouble() * 255.0);
}

// Hands \a reader the next piece of \a text from \a fed on; false when all of
// it was handed over. A reader given the whole text at once copies and
// decodes all of it first, though the svg start tag usually comes within the
// first few hundred characters.
bool feedNextPiece(QXmlStreamReader &reader, const QString &text, int &fed)
{
    constexpr int PIECE = 16384;
    if (fed >= text.size())
        return false;
    int end = std::min(fed + PIECE, int(text.size()));
    // Each piece is encoded on its own: a surrogate pair stays in one.
    if (end < text.size() && text.at(end - 1).isHighSurrogate())
        ++end;
    reader.addData(text.mid(fed, end - fed));
    fed = end;
    return true;
}

// The first svg start tag that \a reader meets, as an element of \a dom; null
// when it meets none or fails first. \a more gives the reader more text when
// it runs out, false when there is no more.
QDomElement readSvgStartTag(QXmlStreamReader &reader, QDomDocument &dom,
                            const std::function<bool()> &more)
{
    reader.setNamespaceProcessing(false);
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && more && more())
                continue;
            return QDomElement();
        }
        if (token == QXmlStreamReader::EndDocument)
            return QDomElement();
        if (token != QXmlStreamReader::StartElement
            || reader.qualifiedName() != QLatin1String("svg"))
            continue;
        QDomElement svg = dom.createElement(QStringLiteral("svg"));
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            svg.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        return svg;
    }
}

// The first svg element of the text, as QDom reads it. Only its start tag is
// needed, so the streaming reader reads piece by piece and stops there. A
// reader that fails is asked again with the whole text, and a text whose
// reader fails before any svg element (where QDom may read on) is parsed whole.
QDomElement firstSvgElement(const QString &svgText, QDomDocument &dom)
{
    QXmlStreamReader pieces;
    int fed = 0;
    feedNextPiece(pieces, svgText, fed);
    QDomElement svg =
        readSvgStartTag(pieces, dom, [&] { return feedNextPiece(pieces, svgText, fed); });
    if (!pieces.hasError())
        return svg;
    QXmlStreamReader whole(svgText);
    svg = readSvgStartTag(whole, dom, {});
    if (!whole.hasError())
        return svg;
    DomParser::parse(dom, svgText);
    return DomWalk::firstElementNamed(dom, QStringLiteral("svg"));
}

// The style the source text declares on its root svg element, read before
// any normalisation of the text.
RootStyle readRootStyle(const QString &svgText)
{
    RootStyle style;
    QDomDocument dom;
    const QDomElement svg = firstSvgElement(svgText, dom);
    if (svg.isNull())
        return style;

    const QString width = svg.attribute(PicturePlayer::STROKE_WIDTH);
    // Whole numbers only: "2.5" and "2px" read as 0.
    if (!width.isEmpty())
        style.strokeWidth = width.toInt(nullptr, 10);
    const QString fill = svg.attribute(PicturePlayer::FILL);
    if (!fill.isEmpty())
        style.fill = ColorParser::parseCompatible(fill);
    const QString fillOpacity = svg.attribute(PicturePlayer::FILL_OPACITY);
    if (!fillOpacity.isEmpty())
        style.fillOpacity = opacityFromText(fillOpacity);
    const QString stroke = svg.attribute(PicturePlayer::STROKE);
    if (!stroke.isEmpty())
        style.stroke = ColorParser::parseCompatible(stroke);
    const QString strokeOpacity = svg.attribute(PicturePlayer::STROKE_OPACITY);
    if (!strokeOpacity.isEmpty())
        style.strokeOpacity = opacityFromText(strokeOpacity);
    return style;
}

int clampedOpacity(int opacity)
{
    return std::clamp(opacity, 0, 255);
}

// The text the document takes for an opacity of 0 to 255: two significant digits.
QString opacityText(int opacity)
{
    return QString::number(opacity / 255.0, 'g', 2);
}

// The names whose attributes the player restyles, in the order of
// firstStyleWrites().
QStringList adjustedNames()
{
    return {PicturePlayer::FILL,         PicturePlayer::FILL_OPACITY,   PicturePlayer::STROKE,
            PicturePlayer::STROKE_WIDTH, PicturePlayer::STROKE_OPACITY, SvgDocument::POS_X,
            SvgDocument::POS_Y};
}

// For each of adjustedNames(), the text a new document of the player is
// written first: the held style's (writeHeldStyle()), else the setter's for
// \a root; null where neither writes.
QStringList firstStyleWrites(const QColor &fill, int fillOpacity, const QColor &outline,
                             int outlineOpacity, int outlineWidth, const RootStyle &root)
{
    const auto colour = [](const QColor &held, const QColor &own) {
        return held.isValid() ? held.name() : own.isValid() ? own.name() : QString();
    };
    const auto opacity = [](int held, int own) {
        return held != -1 ? opacityText(held)
            : own != -1   ? opacityText(clampedOpacity(own))
                          : QString();
    };
    const int width = outlineWidth != -1 ? outlineWidth : root.strokeWidth;
    return {colour(fill, root.fill),
            opacity(fillOpacity, root.fillOpacity),
            colour(outline, root.stroke),
            width != -1 ? QString::number(width) : QString(),
            opacity(outlineOpacity, root.strokeOpacity),
            QString(),
            QString()};
}

// Writes the style a player holds into a new document of it, so that what the
// getters report is what the picture shows; unset values write nothing.
void writeHeldStyle(SvgDocument &document, const QColor &fill, int fillOpacity,
                    const QColor &outline, int outlineOpacity, int outlineWidth)
{
    const QStringList names = adjustedNames();
    const QStringList texts =
        firstStyleWrites(fill, fillOpacity, outline, outlineOpacity, outlineWidth, RootStyle());
    for (int i = 0; i < names.size(); ++i) {
        if (!texts.at(i).isNull())
            document.adjustAttribute(names.at(i), texts.at(i), QString());
    }
    if (fill.isValid())
        document.adjustGradients(fill);
}

// A coordinate above the far edge goes to the far edge, then one at or below
// the near edge (or not a number) to the near edge.
qreal clampedCoordinate(qreal value, qreal nearEdge, qreal farEdge)
{
    if (value > farEdge)
        value = farEdge;
    if (!(value > nearEdge))
        value = nearEdge;
    return value;
}

qreal limitOr(const QDomElement &point, const QString &name, qreal fallback)
{
    const QString text = point.attribute(name);
    return text.isEmpty() ? fallback : text.toDouble();
}

bool usableSpeed(double speed)
{
    return speed > 0 && std::isfinite(speed);
}

} // namespace

PicturePlayer::PicturePlayer(const QString &svgText, TimingModel model, QObject *parent)
    : QObject(parent), m_svgText(svgText), m_timingModel(model)
{
    rebuild();
}

PicturePlayer::~PicturePlayer() = default;

void PicturePlayer::rebuild()
{
    // A new player takes the picture other new players of its text and model
    // show, as long as they all leave it as it is.
    const bool isNew = !m_document;
    const int variant = int(m_timingModel);
    if (const std::shared_ptr<SharedPicture> shared =
            isNew ? SharedPicture::find(m_svgText, variant) : nullptr) {
        Q_EMIT aboutToRebuild();
        m_picture = shared;
        m_document = shared->document;
        m_clippingDocument = shared->clippingDocument;
        m_fillColor = shared->fillColor;
        m_fillOpacity = shared->fillOpacity;
        m_outlineColor = shared->outlineColor;
        m_outlineOpacity = shared->outlineOpacity;
        m_outlineWidth = shared->outlineWidth;
        Q_EMIT rebuilt();
        return;
    }

    Q_EMIT aboutToRebuild();
    createDocument();
    // Text the guard refuses has no DOM, and no style is read from it.
    const RootStyle style = m_document->hasTree() ? readRootStyle(m_svgText) : RootStyle();
    prepareDocument(firstStyleWrites(m_fillColor, m_fillOpacity, m_outlineColor, m_outlineOpacity,
                                     m_outlineWidth, style));
    if (style.fill.isValid())
        setFillColor(style.fill);
    if (style.stroke.isValid())
        setOutlineColor(style.stroke);
    if (style.strokeWidth != -1)
        setOutlineWidth(style.strokeWidth);
    if (style.fillOpacity != -1)
        setFillOpacity(style.fillOpacity);
    if (style.strokeOpacity != -1)
        setOutlineOpacity(style.strokeOpacity);

    if (isNew) {
        auto picture = std::make_shared<SharedPicture>(m_svgText, variant);
        picture->document = m_document;
        picture->clippingDocument = m_clippingDocument;
        picture->fillColor = m_fillColor;
        picture->fillOpacity = m_fillOpacity;
        picture->outlineColor = m_outlineColor;
        picture->outlineOpacity = m_outlineOpacity;
        picture->outlineWidth = m_outlineWidth;
        SharedPicture::publish(picture);
        m_picture = picture;
    }
    Q_EMIT rebuilt();
}

// Before the player changes its picture. A picture other players show too is
// copied first, so that they keep theirs: new documents with the player's
// style written the way the construction's setters wrote it. A picture the
// player alone shows is changed in place, and offered to no later player.
void PicturePlayer::ownPicture()
{
    if (!m_picture)
        return;
    if (m_picture.use_count() == 1) {
        SharedPicture::withdraw(m_picture);
        m_picture.reset();
        return;
    }
    makeDocuments();
}

void PicturePlayer::buildDocuments()
{
    Q_EMIT aboutToRebuild();
    makeDocuments();
}

// Documents of the player's text, given the style the player holds.
void PicturePlayer::makeDocuments()
{
    createDocument();
    prepareDocument(firstStyleWrites(m_fillColor, m_fillOpacity, m_outlineColor, m_outlineOpacity,
                                     m_outlineWidth, RootStyle()));
}

void PicturePlayer::createDocument()
{
    // Documents of its own from here on.
    m_picture.reset();
    m_document = std::make_shared<SvgDocument>(m_svgText, m_timingModel);
}

// \a firstWrites: what the style writes next into each of adjustedNames(),
// which the detection writes as it finds the attributes.
void PicturePlayer::prepareDocument(const QStringList &firstWrites)
{
    m_document->prepareAdjustedAttibutes(adjustedNames(), firstWrites);
    m_document->prepareAdjustedGradients();
    // A reset keeps the player's style; the setters skip the values the
    // player already holds, so the new picture is given them here.
    writeHeldStyle(*m_document, m_fillColor, m_fillOpacity, m_outlineColor, m_outlineOpacity,
                   m_outlineWidth);

    // Reset in every case, so a clipping document of an earlier picture
    // never cuts into this one.
    m_clippingDocument.reset();
    if (m_document->hasClipping())
        m_clippingDocument.reset(m_document->makeClippingDocument());
}

QString PicturePlayer::svgText() const
{
    return m_svgText;
}

void PicturePlayer::setSvgText(const QString &svgText)
{
    m_svgText = svgText;
}

TimingModel PicturePlayer::timingModel() const
{
    return m_timingModel;
}

void PicturePlayer::setTimingModel(TimingModel model)
{
    if (model == m_timingModel)
        return;
    std::vector<QPointF> points;
    for (int i = 0, count = adjustablePointCount(); i < count; ++i)
        points.push_back(adjustablePointPos(i));
    m_timingModel = model;
    // The same picture again: the player's style stays, and so do the points.
    buildDocuments();
    for (int i = 0; i < int(points.size()); ++i)
        setAdjustablePointPos(i, points[i]);
    Q_EMIT rebuilt();
    Q_EMIT timingModelChanged(model);
    Q_EMIT documentChanged();
}

std::shared_ptr<SvgDocument> PicturePlayer::document() const
{
    return m_document;
}

std::shared_ptr<SvgDocument> PicturePlayer::clippingDocument() const
{
    return m_clippingDocument;
}

QRectF PicturePlayer::bounds() const
{
    return m_document->bounds();
}

int PicturePlayer::currentTime() const
{
    return m_currentTime;
}

void PicturePlayer::setCurrentTime(int time)
{
    if (time == m_currentTime)
        return;
    m_currentTime = time;
    Q_EMIT currentTimeChanged(time);
}

int PicturePlayer::duration() const
{
    return m_duration;
}

void PicturePlayer::setDuration(int duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    Q_EMIT durationChanged(duration);
}

double PicturePlayer::animationSpeed() const
{
    return m_animationSpeed;
}

void PicturePlayer::setAnimationSpeed(double speed)
{
    // NaN equals nothing, not even itself, yet setting it twice is no change.
    if (speed == m_animationSpeed || (std::isnan(speed) && std::isnan(m_animationSpeed)))
        return;
    m_animationSpeed = speed;
    Q_EMIT animationSpeedChanged(speed);
}

int PicturePlayer::documentDuration() const
{
    return m_document->animationDurationTotal();
}

int PicturePlayer::documentFullViewTime() const
{
    const qint64 fullView =
        qint64(m_document->animationDurationTotal()) - m_document->animationConclusionDuration();
    return Numeric::truncatedToInt(double(fullView));
}

bool PicturePlayer::keepsPlaying() const
{
    return m_timingModel == TimingModel::Smil && m_document->animationConclusionDuration() == 0
        && m_document->changesAfterDurationTotal();
}

qint64 PicturePlayer::timelineEnd() const
{
    const double speed = m_animationSpeed;
    if (!usableSpeed(speed))
        return 0;
    if (keepsPlaying())
        return m_duration;
    const qint64 conclusion =
        Numeric::truncatedToInt(m_document->animationConclusionDuration() / speed);
    const qint64 total = Numeric::truncatedToInt(m_document->animationDurationTotal() / speed);
    const qint64 fullView = total - conclusion;
    return std::max(qint64(m_duration) - conclusion, fullView + MINIMUM_HOLD) + conclusion;
}

PicturePlayer::Frame PicturePlayer::frame() const
{
    const double speed = m_animationSpeed;
    // The mapping divides by the speed; a speed that is not a positive,
    // finite number has no timeline to map onto and shows the first frame.
    if (!usableSpeed(speed))
        return {0, false};

    // A looping picture without a closing phase keeps playing in the Smil
    // model instead of holding one frame of its loop.
    if (keepsPlaying())
        return {Numeric::truncatedToInt(double(m_currentTime) * speed), true};

    // 64-bit, so extreme durations and times cannot overflow in between.
    const qint64 conclusion =
        Numeric::truncatedToInt(m_document->animationConclusionDuration() / speed);
    const qint64 total = Numeric::truncatedToInt(m_document->animationDurationTotal() / speed);
    const qint64 fullView = total - conclusion;
    const qint64 holdEnd = std::max(qint64(m_duration) - conclusion, fullView + MINIMUM_HOLD);

    qint64 time = m_currentTime;
    bool playing = true;
    if (time < fullView) {
        // Building up: every frame differs.
    } else if (time <= holdEnd) {
        time = fullView;
        playing = false;
    } else {
        // The conclusion plays in the last part of the display duration.
        time = fullView + (time - holdEnd);
    }
    return {Numeric::truncatedToInt(double(time) * speed), playing};
}

void PicturePlayer::draw(QPainter *painter, int documentTime)
{
    if (!m_clippingDocument) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_document->paint(painter, documentTime);
        return;
    }

    // The clip paths are cut out offscreen: the clipping document erases the
    // picture wherever it paints, in proportion to its opacity. The image has
    // as many pixels as the picture covers on the device, so a zoomed view
    // stays sharp.
    const QRectF bounds = m_document->bounds();
    const qreal scale = OffscreenLayer::scaleFor(painter->deviceTransform(), bounds);
    const QSize size = OffscreenLayer::sizeFor(bounds, scale);
    if (size.isEmpty())
        return;
    // Compared by integer size, so fractional bounds reuse the image too.
    if (!m_image || m_image->size() != size) {
        m_image = std::make_shared<QImage>(size, QImage::Format_ARGB32_Premultiplied);
        if (m_image->isNull()) {
            m_image.reset();
            return;
        }
    }
    m_image->setDevicePixelRatio(scale);
    m_image->fill(QColor(0, 0, 0, 0));
    applyCommonDPI(*m_image);
    {
        QPainter imagePainter(m_image.get());
        imagePainter.setRenderHints(OFFSCREEN_HINTS, true);
        imagePainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_document->paint(&imagePainter, documentTime);
        imagePainter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        m_clippingDocument->paint(&imagePainter, documentTime);
    }
    painter->setRenderHints(OFFSCREEN_HINTS, true);
    painter->drawImage(QPointF(0, 0), *m_image);
}

// ---- Style ----

// Every style setter: a value equal to the stored one changes nothing; any
// other is written into every adjustable attribute of its name.
template<typename Value>
bool PicturePlayer::restyle(Value &stored, const Value &value, const QString &attribute,
                            const QString &text)
{
    if (value == stored)
        return false;
    ownPicture();
    m_document->adjustAttribute(attribute, text, QString());
    stored = value;
    return true;
}

void PicturePlayer::setFillColor(QColor color)
{
    // An invalid colour has no name to write (QColor would call it black).
    if (!color.isValid())
        return;
    color.setAlpha(255);
    if (!restyle(m_fillColor, color, FILL, color.name()))
        return;
    m_document->adjustGradients(color);
    Q_EMIT documentChanged();
    Q_EMIT fillColorChanged(color);
}

QColor PicturePlayer::fillColor() const
{
    return m_fillColor;
}

void PicturePlayer::setFillOpacity(int opacity)
{
    opacity = clampedOpacity(opacity);
    if (!restyle(m_fillOpacity, opacity, FILL_OPACITY, opacityText(opacity)))
        return;
    Q_EMIT documentChanged();
    Q_EMIT fillOpacityChanged(opacity);
}

int PicturePlayer::fillOpacity() const
{
    return m_fillOpacity;
}

void PicturePlayer::setOutlineColor(QColor color)
{
    if (!color.isValid())
        return;
    color.setAlpha(255);
    if (!restyle(m_outlineColor, color, STROKE, color.name()))
        return;
    Q_EMIT documentChanged();
    Q_EMIT outlineColorChanged(color);
}

QColor PicturePlayer::outlineColor() const
{
    return m_outlineColor;
}

void PicturePlayer::setOutlineOpacity(int opacity)
{
    opacity = clampedOpacity(opacity);
    if (!restyle(m_outlineOpacity, opacity, STROKE_OPACITY, opacityText(opacity)))
        return;
    Q_EMIT documentChanged();
    Q_EMIT outlineOpacityChanged(opacity);
}

int PicturePlayer::outlineOpacity() const
{
    return m_outlineOpacity;
}

void PicturePlayer::setOutlineWidth(int width)
{
    if (!restyle(m_outlineWidth, width, STROKE_WIDTH, QString::number(width)))
        return;
    Q_EMIT documentChanged();
    Q_EMIT outlineWidthChanged(width);
}

int PicturePlayer::outlineWidth() const
{
    return m_outlineWidth == -1 ? 0 : m_outlineWidth;
}

bool PicturePlayer::hasOutlineWidth() const
{
    return m_outlineWidth != -1;
}

// ---- Export ----

bool PicturePlayer::gradientsAvailableForAdjustment() const
{
    return m_document->gradientsAvailableForAdjustment();
}

QString PicturePlayer::toSvgText() const
{
    // The source text, not the document's: the export carries no values of
    // a played frame and no normalisation. Only the values written here
    // change; the rest keeps the source's bytes, so text content, attribute
    // order and indentation stay as they were, run after run. The text is
    // UTF-8, and a declaration says so.
    // A text refused for its size never reached QDom and is not exported.
    if (m_document->status() == DocumentStatus::LimitExceeded)
        return QString();
    TextSplicer text(XmlEncoding::encodeUtf8(m_svgText));
    int svg = 0;
    while (svg < text.elementCount() && text.elementName(svg) != QLatin1String("svg"))
        ++svg;
    if (svg < text.elementCount()) {
        // Wider outlines are not written to the root: the source keeps its own.
        if (m_outlineWidth >= 0 && m_outlineWidth <= 4)
            text.setAttribute(svg, STROKE_WIDTH, QString::number(m_outlineWidth));
        const std::pair<QColor, QString> colors[] = {{m_fillColor, FILL}, {m_outlineColor, STROKE}};
        for (const auto &[color, name] : colors) {
            if (color.isValid()
                && !SvgDocument::isSpecialColorValue(text.attribute(svg, name).value))
                text.setAttribute(svg, name, color.name());
        }
        if (m_fillOpacity != -1)
            text.setAttribute(svg, FILL_OPACITY, QString::number(m_fillOpacity / 255.0, 'f', 2));
        if (m_outlineOpacity != -1)
            text.setAttribute(svg, STROKE_OPACITY,
                              QString::number(m_outlineOpacity / 255.0, 'f', 2));
    }

    const std::vector<QDomElement> &livePoints = m_document->adjustablePointElements();
    int exported = 0;
    for (size_t i = 0; i < livePoints.size(); ++i, ++exported) {
        while (exported < text.elementCount()
               && text.elementName(exported) != SvgDocument::ADJUSTABLE_POINT)
            ++exported;
        if (exported >= text.elementCount())
            break;
        const QDomElement &live = livePoints[i];
        text.setAttribute(exported, SvgDocument::POS_X, live.attribute(SvgDocument::POS_X));
        text.setAttribute(exported, SvgDocument::POS_Y, live.attribute(SvgDocument::POS_Y));
    }
    return QString::fromUtf8(text.text());
}

// ---- Adjustable points ----

int PicturePlayer::adjustablePointCount() const
{
    return int(m_document->adjustablePointElements().size());
}

// Every lookup of a point by index goes through this one, which checks the
// index.
QDomElement PicturePlayer::pointElement(int index) const
{
    const std::vector<QDomElement> &points = m_document->adjustablePointElements();
    if (index < 0 || size_t(index) >= points.size())
        return QDomElement();
    return points[size_t(index)];
}

QPointF PicturePlayer::adjustablePointPos(int index) const
{
    const QDomElement point = pointElement(index);
    if (point.isNull())
        return QPointF(0, 0);
    return QPointF(point.attribute(SvgDocument::POS_X).toDouble(),
                   point.attribute(SvgDocument::POS_Y).toDouble());
}

QString PicturePlayer::adjustablePointId(int index) const
{
    return pointElement(index).attribute(QStringLiteral("id"));
}

QRectF PicturePlayer::adjustablePointBounds(int index) const
{
    const QRectF bounds = m_document->bounds();
    const QDomElement point = pointElement(index);
    if (point.isNull())
        return bounds;
    const qreal left = limitOr(point, QStringLiteral("minX"), bounds.left());
    const qreal top = limitOr(point, QStringLiteral("minY"), bounds.top());
    const qreal right = limitOr(point, QStringLiteral("maxX"), bounds.left() + bounds.width());
    const qreal bottom = limitOr(point, QStringLiteral("maxY"), bounds.top() + bounds.height());
    // Not normalised: crossed limits show as a negative width or height.
    return QRectF(left, top, right - left, bottom - top);
}

void PicturePlayer::setAdjustablePointPos(int index, QPointF pos)
{
    const QString id = adjustablePointId(index);

    // The document's bounds, not the point's own limits: a host that honours
    // those clamps to adjustablePointBounds() first.
    const QRectF bounds = m_document->bounds();
    const qreal x = clampedCoordinate(pos.x(), bounds.left(), bounds.left() + bounds.width());
    const qreal y = clampedCoordinate(pos.y(), bounds.top(), bounds.top() + bounds.height());
    if (id.isEmpty())
        return;
    const QString xText = QString::number(x, 'f', 2);
    const QString yText = QString::number(y, 'f', 2);
    // Only a real move signals and redraws; "10" and "10.00" are one place.
    if (adjustablePointPos(index) == QPointF(xText.toDouble(), yText.toDouble()))
        return;

    ownPicture();
    // The clipping document holds copies of the points for its own shapes.
    for (SvgDocument *document : {m_document.get(), m_clippingDocument.get()}) {
        if (!document)
            continue;
        document->adjustAttribute(SvgDocument::POS_X, xText, id);
        document->adjustAttribute(SvgDocument::POS_Y, yText, id);
    }
    Q_EMIT pointMoved(index);
    Q_EMIT documentChanged();
}
