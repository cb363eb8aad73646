// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "maskcompositor.h"

#include "elementspans.h"
#include "offscreenlayer.h"
#include "textsearch.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// Masked content may itself hold masked elements; each level costs three
// layers, so the nesting that is composited is bounded.
constexpr int MAXIMUM_DEPTH = 4;

const QString TARGET_ID = QStringLiteral("svgstage-mask-target");

using Span = ElementSpans::Span;

struct Edit
{
    int start;
    int end;
    QString replacement;
};

// Elements that draw nothing where they stand; hiding them would change what
// they do (an animation would animate the hiding group instead).
bool drawsInPlace(const QString &name)
{
    static const QSet<QString> notDrawn = {
        QStringLiteral("defs"),
        QStringLiteral("mask"),
        QStringLiteral("clipPath"),
        QStringLiteral("symbol"),
        QStringLiteral("linearGradient"),
        QStringLiteral("radialGradient"),
        QStringLiteral("pattern"),
        QStringLiteral("marker"),
        QStringLiteral("filter"),
        QStringLiteral("style"),
        QStringLiteral("title"),
        QStringLiteral("desc"),
        QStringLiteral("metadata"),
        QStringLiteral("script"),
        QStringLiteral("animate"),
        QStringLiteral("animateColor"),
        QStringLiteral("animateTransform"),
        QStringLiteral("animateMotion"),
        QStringLiteral("set"),
        QStringLiteral("mpath"),
        QStringLiteral("stop"),
        QStringLiteral("font"),
    };
    return !notDrawn.contains(name);
}

QString maskReference(const Span &span)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*url\\(\\s*#([^)\\s]+)\\s*\\)\\s*$"));
    const QRegularExpressionMatch match =
        pattern.match(span.attributes.value(QLatin1String("mask")).toString());
    return match.hasMatch() ? match.captured(1) : QString();
}

struct MaskedElement
{
    int element;
    int mask;
};

// The outermost drawn elements with a mask that exists, in paint order.
std::vector<MaskedElement> maskedElements(const ElementSpans &spans)
{
    std::vector<MaskedElement> result;
    const std::vector<Span> &all = spans.spans();
    std::vector<char> skipped(all.size(), 0);
    for (size_t i = 1; i < all.size(); ++i) {
        const Span &span = all[i];
        if (skipped[size_t(span.parent)] || !drawsInPlace(span.name)) {
            skipped[i] = 1;
            continue;
        }
        const int mask = spans.findId(maskReference(span));
        if (mask >= 0 && all[size_t(mask)].name == QLatin1String("mask")) {
            result.push_back({int(i), mask});
            skipped[i] = 1;
        }
    }
    return result;
}

// Hides every drawn element that lies wholly outside [keepStart, keepEnd):
// wrapped in a group that is not displayed, which also hides what the element
// would set itself. Masks are always hidden: QtSvg does not know the element
// and would draw its content in place.
void hideOutside(const ElementSpans &spans, int keepStart, int keepEnd, std::vector<Edit> &edits)
{
    const std::vector<Span> &all = spans.spans();
    std::vector<char> settled(all.size(), 0);
    for (size_t i = 1; i < all.size(); ++i) {
        const Span &span = all[i];
        if (settled[size_t(span.parent)])
            settled[i] = 1;
        if (settled[i])
            continue;
        const bool mask = span.name == QLatin1String("mask");
        if (!mask && !drawsInPlace(span.name)) {
            settled[i] = 1;
            continue;
        }
        if (mask || span.end <= keepStart || span.start >= keepEnd) {
            edits.push_back({span.start, span.start, QStringLiteral("<g display=\"none\">")});
            edits.push_back({span.end, span.end, QStringLiteral("</g>")});
            settled[i] = 1;
        }
    }
}

QString spliced(const QString &text, std::vector<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QString result;
    result.reserve(text.size() + int(edits.size()) * 24);
    int position = 0;
    for (const Edit &edit : edits) {
        if (edit.start < position)
            continue;
        result += QStringView(text).mid(position, edit.start - position);
        result += edit.replacement;
        position = edit.end;
    }
    result += QStringView(text).mid(position);
    return result;
}

QString attributeText(const QString &name, const QString &value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value.toHtmlEscaped()
        + QLatin1Char('"');
}

// The start tag of \a span with the attributes named in \a dropped left out
// and \a extra added.
QString startTag(const Span &span, const QStringList &dropped, const QString &extra)
{
    QString tag = QLatin1Char('<') + span.name;
    for (const QXmlStreamAttribute &attribute : span.attributes) {
        const QString name = attribute.qualifiedName().toString();
        if (!dropped.contains(name))
            tag += attributeText(name, attribute.value().toString());
    }
    tag += extra;
    tag += span.endTagStart == span.startTagEnd ? QStringLiteral("/>") : QStringLiteral(">");
    return tag;
}

// A fraction or percentage of a mask's length attribute, as a fraction.
double fractionOf(const QString &text, double fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallback;
    bool ok = false;
    const double value = trimmed.endsWith(QLatin1Char('%'))
        ? trimmed.chopped(1).toDouble(&ok) / 100.0
        : trimmed.toDouble(&ok);
    return ok ? value : fallback;
}

// The mask's region in the masked element's user space.
QRectF maskRegion(const Span &mask, const QRectF &box)
{
    const QXmlStreamAttributes &a = mask.attributes;
    const auto value = [&a](const char *name) {
        return a.value(QLatin1String(name)).toString();
    };
    if (value("maskUnits") == QLatin1String("userSpaceOnUse")) {
        // Percentages of the viewport are rare in masks; they count as user units.
        const auto length = [&value](const char *name, double fallback) {
            bool ok = false;
            const double v = value(name).trimmed().toDouble(&ok);
            return ok ? v : fallback;
        };
        return QRectF(length("x", box.x() - 0.1 * box.width()),
                      length("y", box.y() - 0.1 * box.height()), length("width", 1.2 * box.width()),
                      length("height", 1.2 * box.height()));
    }
    return QRectF(box.x() + fractionOf(value("x"), -0.1) * box.width(),
                  box.y() + fractionOf(value("y"), -0.1) * box.height(),
                  fractionOf(value("width"), 1.2) * box.width(),
                  fractionOf(value("height"), 1.2) * box.height());
}

QString numberText(double value)
{
    return QString::number(value, 'g', 9);
}

class Compositor
{
public:
    Compositor(const QRectF &bounds, const MaskCompositor::Renderer &renderer)
        : m_bounds(bounds), m_renderer(renderer)
    { }

    void paint(QPainter &painter, const QString &text, int depth) const
    {
        const ElementSpans spans =
            depth < MAXIMUM_DEPTH ? ElementSpans::scan(text) : ElementSpans();
        const std::vector<MaskedElement> masked =
            spans.isEmpty() ? std::vector<MaskedElement>() : maskedElements(spans);
        if (masked.empty()) {
            drawRun(painter, text, spans, 0, int(text.size()));
            return;
        }
        const std::vector<Span> &all = spans.spans();
        int runStart = 0;
        for (const MaskedElement &entry : masked) {
            const Span &element = all[size_t(entry.element)];
            drawRun(painter, text, spans, runStart, element.start);
            drawMasked(painter, text, spans, entry, depth);
            runStart = element.end;
        }
        drawRun(painter, text, spans, runStart, int(text.size()));
    }

private:
    void drawRun(QPainter &painter, const QString &text, const ElementSpans &spans, int start,
                 int end) const
    {
        if (spans.isEmpty()) {
            m_renderer.draw(&painter, text);
            return;
        }
        std::vector<Edit> edits;
        hideOutside(spans, start, end, edits);
        m_renderer.draw(&painter, spliced(text, edits));
    }

    void drawMasked(QPainter &painter, const QString &text, const ElementSpans &spans,
                    const MaskedElement &entry, int depth) const
    {
        const Span &element = spans.spans()[size_t(entry.element)];
        const Span &mask = spans.spans()[size_t(entry.mask)];
        OffscreenLayer content(painter, m_bounds);
        OffscreenLayer luminance(painter, m_bounds);
        OffscreenLayer region(painter, m_bounds);
        if (content.isNull() || luminance.isNull() || region.isNull())
            return;

        std::vector<Edit> edits;
        hideOutside(spans, element.start, element.end, edits);
        std::vector<Edit> contentEdits = edits;
        contentEdits.push_back({element.start, element.startTagEnd,
                                startTag(element, {QStringLiteral("mask")}, QString())});
        {
            QPainter layerPainter;
            content.beginPainting(layerPainter);
            paint(layerPainter, spliced(text, contentEdits), depth + 1);
        }

        const QRectF box = objectBox(text, element, mask);
        drawReplacing(luminance, text, edits, element, maskContent(text, element, mask, box));
        drawReplacing(region, text, edits, element, maskRegionShape(element, mask, box));
        const bool alpha =
            mask.attributes.value(QLatin1String("mask-type")) == QLatin1String("alpha")
            || mask.attributes.value(QLatin1String("style"))
                   .contains(QLatin1String("mask-type:alpha"));
        applyMask(content.image(), luminance.image(), region.image(), alpha);
        content.drawOnto(painter);
    }

    // Draws the picture with the masked element replaced by \a replacement
    // and everything else hidden by \a hiding.
    void drawReplacing(OffscreenLayer &layer, const QString &text, std::vector<Edit> hiding,
                       const Span &element, const QString &replacement) const
    {
        hiding.push_back({element.start, element.end, replacement});
        QPainter layerPainter;
        layer.beginPainting(layerPainter);
        m_renderer.draw(&layerPainter, spliced(text, hiding));
    }

    // The masked element's bounding box in its own user space, when the mask
    // is measured in it.
    QRectF objectBox(const QString &text, const Span &element, const Span &mask) const
    {
        const QXmlStreamAttributes &a = mask.attributes;
        const bool needed = a.value(QLatin1String("maskUnits")) != QLatin1String("userSpaceOnUse")
            || a.value(QLatin1String("maskContentUnits")) == QLatin1String("objectBoundingBox");
        if (!needed || !m_renderer.boundsOnElement)
            return QRectF();
        std::vector<Edit> edits;
        edits.push_back(
            {element.start, element.startTagEnd,
             startTag(element,
                      {QStringLiteral("id"), QStringLiteral("transform"), QStringLiteral("mask"),
                       QStringLiteral("stroke")},
                      attributeText(QStringLiteral("id"), TARGET_ID)
                          + attributeText(QStringLiteral("stroke"), QStringLiteral("none")))});
        return m_renderer.boundsOnElement(spliced(text, edits), TARGET_ID);
    }

    // A group in the masked element's user space, holding \a content.
    static QString inUserSpace(const Span &element, const QString &content)
    {
        const QString transform = element.attributes.value(QLatin1String("transform")).toString();
        QString group = QStringLiteral("<g");
        if (!transform.isEmpty())
            group += attributeText(QStringLiteral("transform"), transform);
        return group + QLatin1Char('>') + content + QStringLiteral("</g>");
    }

    // The mask's content where the masked element stands.
    static QString maskContent(const QString &text, const Span &element, const Span &mask,
                               const QRectF &box)
    {
        QString content = ElementSpans::innerText(text, mask);
        if (mask.attributes.value(QLatin1String("maskContentUnits"))
            == QLatin1String("objectBoundingBox")) {
            content = QStringLiteral("<g transform=\"matrix(%1 0 0 %2 %3 %4)\">")
                          .arg(numberText(box.width()), numberText(box.height()),
                               numberText(box.x()), numberText(box.y()))
                + content + QStringLiteral("</g>");
        }
        return inUserSpace(element, content);
    }

    // The mask's region as an opaque shape where the masked element stands:
    // QtSvg cannot clip, so the region limits the mask through this shape's alpha.
    static QString maskRegionShape(const Span &element, const Span &mask, const QRectF &box)
    {
        const QRectF region = maskRegion(mask, box);
        return inUserSpace(
            element,
            QStringLiteral("<rect") + attributeText(QStringLiteral("x"), numberText(region.x()))
                + attributeText(QStringLiteral("y"), numberText(region.y()))
                + attributeText(QStringLiteral("width"), numberText(region.width()))
                + attributeText(QStringLiteral("height"), numberText(region.height()))
                + QStringLiteral(" fill=\"#ffffff\" stroke=\"none\"/>"));
    }

    static void applyMask(QImage &content, const QImage &mask, const QImage &region, bool alphaMask)
    {
        const int width = std::min({content.width(), mask.width(), region.width()});
        const int height = std::min({content.height(), mask.height(), region.height()});
        for (int y = 0; y < height; ++y) {
            auto *target = reinterpret_cast<QRgb *>(content.scanLine(y));
            const auto *source = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            const auto *inside = reinterpret_cast<const QRgb *>(region.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb m = source[x];
                // Premultiplied channels: the luminance already carries the alpha.
                const double value = alphaMask
                    ? qAlpha(m) / 255.0
                    : (0.2125 * qRed(m) + 0.7154 * qGreen(m) + 0.0721 * qBlue(m)) / 255.0;
                const double factor = value * qAlpha(inside[x]) / 255.0;
                const QRgb c = target[x];
                target[x] = qRgba(int(qRed(c) * factor + 0.5), int(qGreen(c) * factor + 0.5),
                                  int(qBlue(c) * factor + 0.5), int(qAlpha(c) * factor + 0.5));
            }
        }
    }

    QRectF m_bounds;
    const MaskCompositor::Renderer &m_renderer;
};

} // namespace

bool MaskCompositor::mayApply(const QString &text)
{
    return text.contains(QLatin1String("<mask"));
}

bool MaskCompositor::mayApply(const QByteArray &text)
{
    return TextSearch::contains(text, "<mask");
}

void MaskCompositor::paint(QPainter *painter, const QRectF &bounds, const QString &text,
                           const Renderer &renderer)
{
    Compositor(bounds, renderer).paint(*painter, text, 0);
}
