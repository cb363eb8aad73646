// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "symbolinstancer.h"

#include "documentlimits.h"
#include "elementspans.h"
#include "textsearch.h"
#include "viewportmapping.h"

#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct Edit
{
    int start;
    int end;
    QString replacement;
};

// A length in user units: absolute units at 96 per inch, percentages of
// \a reference. \a fallback when empty or unreadable.
double userLength(QStringView text, double reference, double fallback)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*(px|in|cm|mm|pt|pc|%)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return fallback;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    if (unit == QLatin1String("%"))
        return value * reference / 100.0;
    if (unit == QLatin1String("in"))
        return value * 96.0;
    if (unit == QLatin1String("cm"))
        return value * 96.0 / 2.54;
    if (unit == QLatin1String("mm"))
        return value * 96.0 / 25.4;
    if (unit == QLatin1String("pt"))
        return value * 96.0 / 72.0;
    if (unit == QLatin1String("pc"))
        return value * 16.0;
    return value;
}

QString matrixText(const QTransform &t)
{
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(t.m11(), 0, 'g', 9)
        .arg(t.m12(), 0, 'g', 9)
        .arg(t.m21(), 0, 'g', 9)
        .arg(t.m22(), 0, 'g', 9)
        .arg(t.dx(), 0, 'g', 9)
        .arg(t.dy(), 0, 'g', 9);
}

QString attributeText(const QXmlStreamAttribute &attribute)
{
    return QLatin1Char(' ') + attribute.qualifiedName().toString() + QStringLiteral("=\"")
        + attribute.value().toString().toHtmlEscaped() + QLatin1Char('"');
}

// The attributes of \a attributes but those named in \a dropped, as start tag text.
QString keptAttributes(const QXmlStreamAttributes &attributes,
                       std::initializer_list<const char *> dropped)
{
    QString text;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        const bool drop = std::any_of(dropped.begin(), dropped.end(),
                                      [&name](const char *d) { return name == QLatin1String(d); });
        if (!drop)
            text += attributeText(attribute);
    }
    return text;
}

QString hrefOf(const QXmlStreamAttributes &attributes)
{
    QString href = attributes.value(QLatin1String("href")).toString();
    if (href.isEmpty())
        href = attributes.value(QLatin1String("xlink:href")).toString();
    return href.trimmed();
}

// The size percentages refer to: the document element's view box, else its size.
QSizeF rootViewport(const ElementSpans::Span &root)
{
    const QRectF box =
        ViewportMapping::parseViewBox(root.attributes.value(QLatin1String("viewBox")).toString());
    if (!box.isEmpty())
        return box.size();
    return QSizeF(userLength(root.attributes.value(QLatin1String("width")), 0, 0),
                  userLength(root.attributes.value(QLatin1String("height")), 0, 0));
}

// The viewport an element with x, y, width and height establishes.
QRectF viewportOf(const QXmlStreamAttributes &attributes, const QSizeF &reference)
{
    const double w = reference.width();
    const double h = reference.height();
    return QRectF(userLength(attributes.value(QLatin1String("x")), w, 0),
                  userLength(attributes.value(QLatin1String("y")), h, 0),
                  userLength(attributes.value(QLatin1String("width")), w, w),
                  userLength(attributes.value(QLatin1String("height")), h, h));
}

QTransform viewBoxMapping(const QXmlStreamAttributes &attributes, const QRectF &viewport)
{
    return ViewportMapping::transform(
        ViewportMapping::parseViewBox(attributes.value(QLatin1String("viewBox")).toString()),
        attributes.value(QLatin1String("preserveAspectRatio")).toString(), viewport);
}

// Names the masks that stand in for viewport clipping, which QtSvg lacks.
class ClipNames
{
public:
    QString next() { return QStringLiteral("svgstage-viewport-%1").arg(++m_count); }

private:
    int m_count = 0;
};

bool slices(const QXmlStreamAttributes &attributes)
{
    return attributes.value(QLatin1String("preserveAspectRatio")).contains(QLatin1String("slice"));
}

// A sliced view box overflows its viewport, and what overflows is hidden: a
// mask the size of the viewport, in the coordinates the placement sets up,
// stands in for the clip. Returns the attribute that applies it and appends
// the mask itself to \a definitions.
QString viewportClip(const QRectF &viewport, const QTransform &placement, ClipNames &names,
                     QString &definitions)
{
    const QRectF inner = placement.inverted().mapRect(viewport);
    const QString id = names.next();
    definitions += QStringLiteral("<mask id=\"%1\" maskUnits=\"userSpaceOnUse\" x=\"%2\" y=\"%3\" "
                                  "width=\"%4\" height=\"%5\"><rect x=\"%2\" y=\"%3\" width=\"%4\" "
                                  "height=\"%5\" fill=\"#ffffff\"/></mask>")
                       .arg(id)
                       .arg(inner.x(), 0, 'g', 9)
                       .arg(inner.y(), 0, 'g', 9)
                       .arg(inner.width(), 0, 'g', 9)
                       .arg(inner.height(), 0, 'g', 9);
    return QStringLiteral(" mask=\"url(#%1)\"").arg(id);
}

// A use of a symbol: the use's attributes and its own transform stay on an
// outer group (its children, such as transform animations, with them); the
// viewport placement and the symbol's own attributes go on an inner group.
QString placedSymbol(const QString &text, const ElementSpans::Span &use,
                     const ElementSpans::Span &symbol, const QSizeF &reference, ClipNames &names)
{
    QString outer = QStringLiteral("<g")
        + keptAttributes(use.attributes, {"x", "y", "width", "height", "href", "xlink:href"})
        + QLatin1Char('>') + ElementSpans::innerText(text, use);
    const QRectF viewport = viewportOf(use.attributes, reference);
    const QTransform placement = viewBoxMapping(symbol.attributes, viewport);
    QString definitions;
    const QString clip = slices(symbol.attributes)
        ? viewportClip(viewport, placement, names, definitions)
        : QString();
    outer += definitions + QStringLiteral("<g")
        + keptAttributes(symbol.attributes,
                         {"id", "viewBox", "preserveAspectRatio", "x", "y", "width", "height",
                          "refX", "refY"})
        + clip + QStringLiteral(" transform=\"") + matrixText(placement) + QStringLiteral("\">")
        + ElementSpans::innerText(text, symbol) + QStringLiteral("</g></g>");
    return outer;
}

// A nested svg becomes a group with the same content, mapped into its viewport.
void placeNestedSvg(const ElementSpans::Span &svg, const QSizeF &reference, ClipNames &names,
                    std::vector<Edit> &edits)
{
    const QRectF viewport = viewportOf(svg.attributes, reference);
    const QTransform placement = viewBoxMapping(svg.attributes, viewport);
    QString definitions;
    const QString clip =
        slices(svg.attributes) && !svg.attributes.hasAttribute(QLatin1String("mask"))
        ? viewportClip(viewport, placement, names, definitions)
        : QString();
    const QString start = definitions + QStringLiteral("<g")
        + keptAttributes(svg.attributes,
                         {"x", "y", "width", "height", "viewBox", "preserveAspectRatio",
                          "transform", "version", "baseProfile"})
        + clip + QStringLiteral(" transform=\"") + matrixText(placement) + QStringLiteral("\">");
    if (svg.endTagStart == svg.startTagEnd) {
        edits.push_back({svg.start, svg.end, start + QStringLiteral("</g>")});
        return;
    }
    edits.push_back({svg.start, svg.startTagEnd, start});
    edits.push_back({svg.endTagStart, svg.end, QStringLiteral("</g>")});
}

// One round: the edits for every use of a symbol and every nested svg that
// does not stand inside a replaced use.
std::vector<Edit> editsFor(const QString &text, const ElementSpans &spans, ClipNames &names)
{
    std::vector<Edit> edits;
    const std::vector<ElementSpans::Span> &all = spans.spans();
    const QSizeF reference = rootViewport(all.front());
    int replacedUntil = -1;
    for (const ElementSpans::Span &span : all) {
        if (span.start < replacedUntil)
            continue;
        // What a definition holds is placed where it is used, in a later
        // round: expanding it in place too would grow every definition as
        // often as it is used.
        if (span.name == QLatin1String("symbol")) {
            replacedUntil = span.end;
            continue;
        }
        if (span.name == QLatin1String("use")) {
            const QString href = hrefOf(span.attributes);
            if (!href.startsWith(QLatin1Char('#')))
                continue;
            const int target = spans.findId(href.mid(1));
            if (target < 0 || all[size_t(target)].name != QLatin1String("symbol"))
                continue;
            edits.push_back({span.start, span.end,
                             placedSymbol(text, span, all[size_t(target)], reference, names)});
            replacedUntil = span.end;
        } else if (span.name == QLatin1String("svg") && span.depth > 0) {
            placeNestedSvg(span, reference, names, edits);
        }
    }
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.start < b.start; });
    return edits;
}

// QtSvg does not know symbols and draws their content where they stand: the
// definitions are hidden once every use has been placed.
std::vector<Edit> hiddenSymbols(const ElementSpans &spans)
{
    std::vector<Edit> edits;
    int hiddenUntil = -1;
    for (const ElementSpans::Span &span : spans.spans()) {
        if (span.name != QLatin1String("symbol") || span.start < hiddenUntil)
            continue;
        edits.push_back({span.start, span.start, QStringLiteral("<g display=\"none\">")});
        edits.push_back({span.end, span.end, QStringLiteral("</g>")});
        hiddenUntil = span.end;
    }
    return edits;
}

// The text with \a edits in place; a null string as soon as it would grow past \a limit.
QString spliced(const QString &text, const std::vector<Edit> &edits, qint64 limit)
{
    QString result;
    result.reserve(text.size());
    int position = 0;
    for (const Edit &edit : edits) {
        result += QStringView(text).mid(position, edit.start - position);
        result += edit.replacement;
        position = edit.end;
        if (result.size() > limit)
            return QString();
    }
    result += QStringView(text).mid(position);
    return result.size() > limit ? QString() : result;
}

qsizetype find(const QString &text, QLatin1String needle, qsizetype from = 0)
{
    return text.indexOf(needle, int(from));
}

qsizetype find(const QByteArray &text, const char *needle, qsizetype from = 0)
{
    return TextSearch::indexOf(text, needle, from);
}

// A symbol, or a second svg element: the one test for decoded and for UTF-8 text.
template<typename Text, typename Literal>
bool holdsSymbolOrNestedSvg(const Text &text, Literal symbol, Literal svg)
{
    if (find(text, symbol) >= 0)
        return true;
    const qsizetype first = find(text, svg);
    return first >= 0 && find(text, svg, first + 4) >= 0;
}

} // namespace

bool SymbolInstancer::mayApply(const QString &text)
{
    return holdsSymbolOrNestedSvg(text, QLatin1String("<symbol"), QLatin1String("<svg"));
}

bool SymbolInstancer::mayApply(const QByteArray &text)
{
    return holdsSymbolOrNestedSvg(text, "<symbol", "<svg");
}

bool SymbolInstancer::apply(QString &text)
{
    if (!mayApply(text))
        return false;
    const qint64 limit = qint64(text.size()) * DocumentLimits::MaximumExpansionFactor
        + DocumentLimits::MaximumExpansionAllowance;
    bool changed = false;
    ClipNames names;
    for (int round = 0; round < DocumentLimits::MaximumSymbolNesting; ++round) {
        const ElementSpans spans = ElementSpans::scan(text);
        if (spans.isEmpty())
            break;
        const std::vector<Edit> edits = editsFor(text, spans, names);
        if (edits.empty())
            break;
        QString next = spliced(text, edits, limit);
        if (next.isNull())
            break;
        text = std::move(next);
        changed = true;
    }
    const std::vector<Edit> hiding = hiddenSymbols(ElementSpans::scan(text));
    if (!hiding.empty()) {
        text = spliced(text, hiding, std::numeric_limits<qint64>::max());
        changed = true;
    }
    return changed;
}
