// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "svgdocument.h"

#include "adjustableattribute.h"
#include "adjustablepointnames.h"
#include "adjustablepoints.h"
#include "animatableattribute.h"
#include "animatableattributeadjustablepoint.h"
#include "animationdetector.h"
#include "animationplayer.h"
#include "attributedetector.h"
#include "clippingdocumentbuilder.h"
#include "clockvalue.h"
#include "colornormalizer.h"
#include "conclusiontime.h"
#include "conditionaltiming.h"
#include "domparser.h"
#include "domwalk.h"
#include "domwriteback.h"
#include "externalreferencefilter.h"
#include "gradientadjuster.h"
#include "locationresolver.h"
#include "maskcompositor.h"
#include "numeric.h"
#include "picturebounds.h"
#include "pointtokenreplacer.h"
#include "skippedelements.h"
#include "smilanimations.h"
#include "smilextraction.h"
#include "sourceattributes.h"
#include "statusreport.h"
#include "svgelement.h"
#include "symbolinstancer.h"
#include "textsearch.h"
#include "textsplicer.h"
#include "tinydocument.h"
#include "treewrites.h"
#include "usereferences.h"
#include "writtenattributes.h"
#include "xmlencoding.h"
#include "xmlguard.h"

#include <QDomAttr>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

const QString SvgDocument::ADJUSTABLE_POINT = AdjustablePointNames::element();
const QString SvgDocument::POS_X = AdjustablePointNames::posX();
const QString SvgDocument::POS_Y = AdjustablePointNames::posY();

namespace {

// A start tag of the named element: the name must be followed by a non-word
// character, so "animate" does not match "animateTransform". This is what
// the expression (\W|^)<name(\W|$) finds, without running one: a word
// character is an ASCII letter, digit or underscore.
// Takes \a removed out of \a text; false, with nothing taken out, when one of
// them has no place in the text.
bool takeOutOfText(const std::vector<QDomElement> &removed, const DomWriteBack &writeBack,
                   TextSplicer &text)
{
    std::vector<int> elements;
    elements.reserve(removed.size());
    for (const QDomElement &element : removed) {
        const int index = writeBack.elementIndex(element);
        if (index < 0)
            return false;
        elements.push_back(index);
    }
    for (const int element : elements)
        text.remove(element);
    return true;
}

// The UTF-8 bytes of \a text. The encoder reserves three bytes a character,
// a transient buffer that for a large picture costs more in fresh pages than
// the encoding itself; text in ASCII alone, as most pictures are, is its own
// UTF-8 and takes one byte a character.
QByteArray utf8Of(const QString &text)
{
    const ushort *units = text.utf16();
    ushort all = 0;
    for (int i = 0, size = text.size(); i < size; ++i)
        all |= units[i];
    return all < 0x80 ? text.toLatin1() : text.toUtf8();
}

bool hasStartTag(const QByteArray &text, const QString &elementName)
{
    const auto isWord = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
            || c == '_';
    };
    const QByteArray tag = '<' + elementName.toLatin1();
    for (int at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1)) {
        const int after = at + tag.size();
        if ((at == 0 || !isWord(text.at(at - 1)))
            && (after == text.size() || !isWord(text.at(after))))
            return true;
    }
    return false;
}

// The DOM as text, for the rare DOM that splicing cannot follow. Nothing is
// indented: whitespace between elements would be text to QtSvg. The
// declaration, when there is one, says UTF-8 (see the constructor); going
// through a QString is a third faster than letting the stream encode while
// QDom writes.
QByteArray serialized(const QDomDocument &dom)
{
    QString text;
    {
        QTextStream stream(&text);
        dom.save(stream, -1);
    }
    return text.toUtf8();
}

} // namespace

struct SvgDocument::Caches
{
    // The targets of each adjustable attribute name, in registry order.
    // Elements rather than nodes: making an element handle of a node writes
    // to the node, which in a large tree is rarely in the cache.
    std::map<QString, std::vector<QDomElement>> adjustableNodes;
    // Their places in the text; made anew with the text when it is written whole.
    std::map<QString, std::vector<int>> adjustableSlots;
    // The targets' numbers in the text, when the detection read them there.
    std::map<QString, std::vector<int>> adjustableNumbers;
    // The attributes' own nodes, when the detection read them: a write
    // through one spares the look-up by name, a cache miss in each element
    // of a large tree. Only a removal takes a node from its element, and
    // writes into such a node reach nobody, so any removal drops them all.
    std::map<QString, std::vector<QDomAttr>> adjustableAttributeNodes;
    // The value that every attribute of a name was given with its detection,
    // until the next write of that name, a frame, or a caller given the tree.
    std::map<QString, QString> writtenWithDetection;
    AnimationPlayer::Plan playback;
    std::vector<int> playbackPlaces;
    std::vector<int> smilPlaces;
    std::optional<std::vector<QDomElement>> pointElements;
    // The time of the frame the playbacks wrote last, while the animations
    // keep the values they played it with.
    std::optional<int> playedTime;
};

SvgDocument::SvgDocument(const QString &svgText, TimingModel model)
    : SvgDocument(svgText, model, LoadMode::SharedTree)
{ }

SvgDocument::SvgDocument(const QString &svgText, TimingModel model, LoadMode mode)
    : m_svgData(utf8Of(svgText))
    , m_timingModel(model)
    , m_loadMode(mode)
    , m_writeBack(std::make_unique<DomWriteBack>())
    , m_caches(std::make_unique<Caches>())
{
    // The encoder reserves three bytes a character; the text is kept for the
    // document's life.
    m_svgData.squeeze();
    // Asked of the source before the load changes it. In UTF-8 every byte of
    // a character beyond ASCII is one no name is made of, so the bytes answer
    // as the characters do, in half the memory.
    // The Smil model finds its animations in the tree.
    const bool startsAnimate =
        model == TimingModel::Compatible && hasStartTag(m_svgData, QStringLiteral("animate"));
    const bool startsAdjustablePoint = hasStartTag(m_svgData, ADJUSTABLE_POINT);
    const bool startsClipPath = hasStartTag(m_svgData, QStringLiteral("clipPath"));
    // The text is held as UTF-8, but both QDom and QtSvg decode by the XML
    // declaration: one that names another encoding is made to tell the truth.
    XmlEncoding::declareUtf8(m_svgData);
    fixColors(m_svgData);
    openSvgBuffer(m_svgData);
    m_textSpellsTheTree = SourceAttributes::spellsTheTree(m_svgData);

    // Hostile text is treated like text QtSvg rejects: it never reaches QDom.
    // The guard reads the text once; everything after it relies on that.
    bool loaded = false;
    int loadedDuration = 0;
    const XmlGuard::Verdict verdict = XmlGuard::check(m_svgData);
    if (verdict.isSafe()) {
        m_text = std::make_unique<TextSplicer>(m_svgData);
        omitPlayedElements();
        QByteArray trialText = m_text->renderText();
        // Frames change attribute values only: when nothing needs filtering
        // now, only a changed image reference can make it needed later.
        m_filterReferences = ExternalReferenceFilter::apply(trialText);
        // Only its verdict and duration are kept: freed before QDom parses,
        // its memory serves the tree instead of adding to the peak.
        if (const std::unique_ptr<TinyDocument> trial = TinyDocument::load(trialText)) {
            loaded = true;
            loadedDuration = trial->animationDuration();
        } else {
            setStatus(StatusReport::notLoaded(m_svgData));
        }
    } else {
        setStatus(StatusReport::refused(verdict));
    }

    if (loaded && m_timingModel == TimingModel::Smil) {
        const std::unique_ptr<SmilExtraction> extraction =
            extractSmilElements(SmilAnimations::allElementNames());
        m_bounds = viewBox();
        detectSmilAnimations(SmilAnimations::allElementNames(), extraction.get());
    } else if (loaded) {
        m_bounds = viewBox();
        m_animationDurationTotal = loadedDuration;
        m_hasAnimateElements = startsAnimate;
        if (m_hasAnimateElements)
            fixConditionalTiming();
        // Without QtSvg's clock the library plays what QtSvg would have
        // played; the elements leave the text before the animate elements
        // are located in it.
        if (!TinyDocument::hasClock())
            detectSmilAnimations(SmilAnimations::clockElementNames());
        if (m_hasAnimateElements) {
            int detectedTotal = 0;
            detectAnimatableAttibutes(detectedTotal);
            m_animationDurationTotal = qMax(m_animationDurationTotal, detectedTotal);
        }
    }
    if (loaded) {
        if (startsAdjustablePoint)
            detectAdjustablePoints();
        m_hasClipping = startsClipPath;
        // Asked of the normalised source, as the clip paths are, so the text
        // as it stands need not be made: the load only changes values and
        // takes animation elements out. A symbol inside one of those would
        // only cost a composed frame that draws the same.
        m_needsComposition =
            SymbolInstancer::mayApply(m_svgData) || MaskCompositor::mayApply(m_svgData);
        m_skippedElements = SkippedElements::find(tree(), textReader().get());
    }
    detectUseElements();
    detectConclusionTime();
    fixDefinitionsVisibility();
    updateAdjustableAnimations();
    if (m_status == DocumentStatus::Ready && m_bounds.isEmpty())
        setStatus(StatusReport::noSize());
}

SvgDocument::~SvgDocument() = default;

DocumentStatus SvgDocument::status() const
{
    return m_status;
}

DocumentLimit SvgDocument::exceededLimit() const
{
    return m_exceededLimit;
}

QString SvgDocument::errorString() const
{
    return m_errorString;
}

void SvgDocument::setStatus(const StatusReport &report)
{
    m_status = report.status();
    m_exceededLimit = report.limit();
    m_errorString = report.reason();
}

void SvgDocument::refuse(const StatusReport &report)
{
    // The text stays the source's; nothing writes into it any more.
    m_text.reset();
    m_writeBack->bind(QDomDocument(), nullptr);
    *m_caches = Caches();
    setStatus(report);
    m_domDocument = QDomDocument();
    m_bounds = QRectF();
    m_animationDurationTotal = 0;
    m_animationConclusionDuration = 0;
    m_hasAnimateElements = false;
    m_hasClipping = false;
    m_animations.clear();
    m_adjustableAttributes.clear();
    m_useElements.clear();
    m_adjustableGradients.clear();
    m_adjustablePoints.clear();
    m_sizeViewBox = QRectF();
    m_needsComposition = false;
    m_skippedElements.clear();
}

QByteArray SvgDocument::svgData() const
{
    return currentText();
}

QByteArray SvgDocument::currentText() const
{
    return m_text ? m_text->text() : m_svgData;
}

bool SvgDocument::openSvgBuffer(QByteArray &data)
{
    m_buffer.close();
    m_buffer.setBuffer(&data);
    return m_buffer.open(QIODevice::ReadWrite);
}

void SvgDocument::restoreBuffer()
{
    if (m_buffer.buffer() != &m_svgData)
        openSvgBuffer(m_svgData);
}

void SvgDocument::reparse()
{
    if (m_parsed && m_loadMode == LoadMode::SharedTree)
        return;
    m_parsed = true;
    m_treeTouched = true;
    // Text the guard refused stays without a DOM.
    if (!m_text) {
        m_domDocument = QDomDocument();
        return;
    }
    m_parsedCleanly = DomParser::parseGuarded(m_domDocument, m_text->text());
    m_writeBack->bind(tree(), m_text.get());
    *m_caches = Caches();
}

void SvgDocument::omitPlayedElements()
{
    // QtSvg draws nothing for an `animate` element, but reads it: the text
    // it reads goes without them. One with elements inside stays, in case
    // QtSvg makes something of those.
    for (int i = 1; i < m_text->elementCount(); ++i) {
        if (!m_text->hasChildElements(i) && m_text->isNamed(i, u"animate"))
            m_text->setOmitted(i, true);
    }
}

void SvgDocument::saveToBuffer()
{
    // The text is made again from the tree.
    catchUpTree();
    m_treeTouched = true;
    if (!m_text)
        return;
    if (!m_writeBack->writeAll())
        writeWholeDom();
}

void SvgDocument::saveAttributes(const std::vector<WrittenAttribute> &written,
                                 std::vector<int> *places)
{
    catchUpTree();
    m_treeTouched = true;
    writeBack(written, places);
}

void SvgDocument::writeBack(const std::vector<WrittenAttribute> &written, std::vector<int> *places)
{
    // Without a text nothing is detected, so no attribute nodes are kept.
    if (!m_text)
        return;
    // Places of the text the writer does not know yet.
    constexpr int UNKNOWN = -2;
    for (const WrittenAttribute &attribute : written) {
        // A write that is not known may have been a removal too.
        if (!attribute.known || !attribute.present)
            m_caches->adjustableAttributeNodes.clear();
        int place = UNKNOWN;
        if (places && attribute.index >= 0) {
            if (places->size() <= size_t(attribute.index))
                places->resize(size_t(attribute.index) + 1, UNKNOWN);
            int &kept = (*places)[size_t(attribute.index)];
            if (kept == UNKNOWN)
                kept = m_writeBack->slot(attribute.node(), attribute.name);
            place = kept;
        } else if (attribute.known) {
            place = m_writeBack->slot(attribute.node(), attribute.name);
        }
        bool placed = place >= 0;
        if (placed && attribute.known)
            m_writeBack->write(place, attribute.present, attribute.value);
        else if (place == UNKNOWN)
            placed = writeFromTree(attribute);
        if (!placed) {
            // An element the text does not locate (markup from an entity,
            // say): only the whole DOM can carry it.
            writeWholeDom();
            return;
        }
    }
}

// The value is read back from the tree, which must hold what the frames wrote.
bool SvgDocument::writeFromTree(const WrittenAttribute &attribute)
{
    catchUpTree();
    return m_writeBack->write(attribute.node(), attribute.name);
}

void SvgDocument::writeWholeDom()
{
    m_treeTouched = true;
    m_svgData = serialized(tree());
    m_textSpellsTheTree = SourceAttributes::spellsTheTree(m_svgData);
    restoreBuffer();
    m_text = std::make_unique<TextSplicer>(m_svgData);
    omitPlayedElements();
    m_writeBack->bind(tree(), m_text.get());
    m_caches->adjustableSlots.clear();
    m_caches->adjustableNumbers.clear();
    m_caches->adjustableAttributeNodes.clear();
    m_caches->writtenWithDetection.clear();
    m_caches->playbackPlaces.clear();
    m_caches->smilPlaces.clear();
    // Written whole because nodes came or went.
    m_caches->pointElements.reset();
    m_caches->adjustableNodes.clear();
    m_caches->playback = AnimationPlayer::Plan();
    m_caches->playedTime.reset();
}

// Whoever holds a handle may write through it.
QDomNode SvgDocument::documentRoot() const
{
    m_treeHandedOut = true;
    m_caches->writtenWithDetection.clear();
    return touchedRoot();
}

QDomNodeList SvgDocument::elementsByTag(const QString &tagName) const
{
    m_treeTouched = true;
    m_treeHandedOut = true;
    m_caches->writtenWithDetection.clear();
    return tree().elementsByTagName(tagName);
}

// Frames write their values into the text, and where nobody can read the
// tree before it is asked for here, into the playbacks' memos only.
void SvgDocument::catchUpTree() const
{
    if (m_caches->playback.lags())
        m_caches->playback.catchUp();
    if (m_smilAnimations && m_smilAnimations->lags())
        m_smilAnimations->catchUp();
}

const QDomDocument &SvgDocument::tree() const
{
    catchUpTree();
    return m_domDocument;
}

QDomDocument &SvgDocument::tree()
{
    catchUpTree();
    return m_domDocument;
}

bool SvgDocument::hasTree() const
{
    return !m_domDocument.documentElement().isNull();
}

QDomElement SvgDocument::touchedRoot() const
{
    m_treeTouched = true;
    return tree().documentElement();
}

std::unique_ptr<SourceAttributes> SvgDocument::textReader() const
{
    // Step by step each step reads the tree, which the tests compare with
    // what reading the text gives.
    if (m_loadMode != LoadMode::SharedTree || !m_text || !m_parsedCleanly || m_treeHandedOut
        || !m_textSpellsTheTree)
        return nullptr;
    return std::make_unique<SourceAttributes>(*m_text, *m_writeBack);
}

const std::vector<QDomElement> &SvgDocument::adjustablePointElements() const
{
    m_treeTouched = true;
    m_treeHandedOut = true;
    std::optional<std::vector<QDomElement>> &points = m_caches->pointElements;
    if (!points) {
        points.emplace();
        DomWalk::preOrder(tree().documentElement(), [&points](const QDomNode &node) {
            if (node.isElement() && node.nodeName() == ADJUSTABLE_POINT)
                points->push_back(node.toElement());
        });
    }
    return *points;
}

void SvgDocument::getAllNodes(const QDomNode &node, std::vector<QDomNode> &nodes) const
{
    m_treeHandedOut = true;
    collectNodes(node, nodes);
}

void SvgDocument::collectNodes(const QDomNode &node, std::vector<QDomNode> &nodes) const
{
    m_treeTouched = true;
    DomWalk::preOrder(node, [&nodes](const QDomNode &current) { nodes.push_back(current); });
}

TimingModel SvgDocument::timingModel() const
{
    return m_timingModel;
}

bool SvgDocument::isAnimated() const
{
    if (m_timingModel == TimingModel::Smil)
        return m_smilAnimations && !m_smilAnimations->isEmpty();
    return !m_animations.empty();
}

bool SvgDocument::changesAfterDurationTotal() const
{
    return m_timingModel == TimingModel::Smil && m_smilAnimations
        && m_smilAnimations->changesAfterEnd();
}

int SvgDocument::animationDurationTotal() const
{
    return m_animationDurationTotal;
}

int SvgDocument::animationConclusionDuration() const
{
    return m_animationConclusionDuration;
}

bool SvgDocument::hasClipping() const
{
    return m_hasClipping;
}

bool SvgDocument::gradientsAvailableForAdjustment() const
{
    return !m_adjustableGradients.empty();
}

QRectF SvgDocument::bounds() const
{
    return m_bounds;
}

void SvgDocument::setBounds(const QRectF &bounds)
{
    m_bounds = bounds;
}

int SvgDocument::stringToTime(const QString &text) const
{
    return ClockValue::toMilliseconds(text);
}

void SvgDocument::getBeginEndParams(QString beginText, QString durationText, int &begin,
                                    int &end) const
{
    begin = stringToTime(beginText);
    // Widened so that two saturated times cannot overflow.
    const qint64 sum = qint64(begin) + stringToTime(durationText);
    end = Numeric::truncatedToInt(double(sum));
}

void SvgDocument::fixColors(QByteArray &data)
{
    ColorNormalizer::normalize(data);
}

QRectF SvgDocument::viewBox()
{
    reparse();
    const PictureBounds picture(DomWalk::firstElementNamed(tree(), QStringLiteral("svg")));
    m_sizeViewBox = picture.fromSize() ? picture.bounds() : QRectF();
    return picture.bounds();
}

void SvgDocument::paint(QPainter *painter, int time)
{
    // What was refused or did not load is never handed to QtSvg again.
    if (m_status != DocumentStatus::Ready && m_status != DocumentStatus::NoSize)
        return;
    playFrame(time);

    QByteArray renderText = m_text ? m_text->renderText() : m_svgData;
    if (!m_adjustablePoints.empty() && !applyAdjustablePoints(renderText))
        return;
    if (m_filterReferences || (m_text && m_text->changesImageReference()))
        ExternalReferenceFilter::apply(renderText);
    if (m_needsComposition)
        paintComposed(painter, QString::fromUtf8(renderText), time);
    else
        drawRenderText(painter, renderText, time);
}

// What QtSvg does not draw itself (symbols shown through use, nested
// viewports, masks) is rewritten or composited around it.
void SvgDocument::paintComposed(QPainter *painter, QString text, int time)
{
    SymbolInstancer::apply(text);
    if (!MaskCompositor::mayApply(text)) {
        drawRenderText(painter, text.toUtf8(), time);
        return;
    }
    MaskCompositor::Renderer renderer;
    renderer.draw = [this, time](QPainter *layerPainter, const QString &layerText) {
        drawRenderText(layerPainter, layerText.toUtf8(), time);
    };
    renderer.boundsOnElement = [](const QString &layerText, const QString &id) {
        const std::unique_ptr<TinyDocument> tiny = TinyDocument::load(layerText.toUtf8());
        return tiny ? tiny->boundsOnElement(id) : QRectF();
    };
    MaskCompositor::paint(painter, m_bounds, text, renderer);
}

void SvgDocument::drawRenderText(QPainter *painter, QByteArray text, int time)
{
    if (std::unique_ptr<TinyDocument> tiny = TinyDocument::load(text)) {
        tiny->setSize(Numeric::truncatedToInt(m_bounds.width()),
                      Numeric::truncatedToInt(m_bounds.height()));
        // QtSvg takes a picture without a view box as 90 dots per inch, or
        // leaves some units unconverted; its user space is the one its
        // bounds were read in.
        if (!m_sizeViewBox.isEmpty())
            tiny->setViewBox(m_sizeViewBox);
        tiny->setTime(time);
        tiny->draw(painter, m_bounds);
    }
}

QStringList SvgDocument::skippedElements() const
{
    return m_skippedElements;
}

void SvgDocument::fixConditionalTiming()
{
    // The search reads the whole tree; the text tells more cheaply that it
    // would find nothing.
    if (!ConditionalTiming::mayApply(currentText()))
        return;
    reparse();
    WrittenAttributes written;
    if (ConditionalTiming::resolve(tree(), &written))
        saveAttributes(written);
}

void SvgDocument::detectConclusionTime()
{
    reparse();
    // The elements the library plays by SMIL's rules left the text; it
    // knows their begins itself. The established search looks at animate
    // first, so what it leaves to them comes after it.
    if (m_timingModel == TimingModel::Compatible)
        m_animationConclusionDuration =
            ConclusionTime::find(tree(), m_animationDurationTotal, textReader().get());
    if (m_smilAnimations && m_animationConclusionDuration == 0)
        m_animationConclusionDuration =
            m_smilAnimations->conclusionDuration(m_animationDurationTotal);
}

// ---- Use references and definition visibility ----

void SvgDocument::detectUseElements()
{
    reparse();
    const SvgElement::BatchScope batch;
    UseReferences::detect(tree(), m_useElements, textReader().get());
}

void SvgDocument::fixDefinitionsVisibility()
{
    reparse();
    std::vector<QDomNode> nodes;
    for (const QDomElement &definitions :
         SourceAttributes::elementsNamed(tree(), u"defs", textReader().get()))
        collectNodes(definitions, nodes);
    WrittenAttributes written;
    if (UseReferences::carryDeclaredVisibility(touchedRoot(), nodes, m_useElements, &written))
        saveAttributes(written);
}

bool SvgDocument::updateDefinitionVisibility(const QDomNode &root,
                                             std::shared_ptr<AnimatableAttribute> attribute,
                                             const QString &value)
{
    const SvgElement &target = attribute->element();
    if (!target.isDefinition() || attribute->attributeName() != QLatin1String("visibility"))
        return false;
    if (m_useElements.find(target.svgId()) == m_useElements.end())
        return false;
    // During playback an empty value shows, unlike an empty declaration at load.
    const bool visible = value.isEmpty() || value == QLatin1String("visible");
    WrittenAttributes written;
    UseReferences::show(root, m_useElements, target.svgId(), visible, &written);
    // QtSvg gives each element its parent's visibility as it reads the text,
    // so the content of a definition that declares itself hidden stays
    // hidden whatever its use elements say: the definition takes the value
    // too. An empty value (or default) leaves it to inherit.
    QDomElement definition = target.findNode(root).toElement();
    if (!definition.isNull()) {
        if (value.isEmpty())
            definition.removeAttribute(attribute->attributeName());
        else
            definition.setAttribute(attribute->attributeName(), value);
        written.emplace_back(definition, attribute->attributeName());
    }
    saveAttributes(written);
    return true;
}

// ---- Animation detection and playback ----

void SvgDocument::detectAnimatableAttibutes(int &totalDuration)
{
    reparse();
    const SvgElement::BatchScope batch;
    totalDuration = AnimationDetector::detect(tree(), m_animations, textReader().get());
}

void SvgDocument::applyAnimation(int time)
{
    m_caches->playedTime.reset();
    applyAnimation(time, TreeWrites::unknown());
}

void SvgDocument::applyAnimation(int time, const TreeWrites &writes)
{
    m_caches->writtenWithDetection.clear();
    // The DOM is taken as it stands: it holds the previous frame, which the
    // player overwrites or restores attribute by attribute.
    WrittenAttributes written;
    AnimationPlayer::apply(
        m_animations, m_domDocument.documentElement(), time,
        [this](const QDomNode &root, const std::shared_ptr<AnimatableAttribute> &animation,
               const QString &value) { return updateDefinitionVisibility(root, animation, value); },
        &written, &m_caches->playback, writes);
    writeBack(written, &m_caches->playbackPlaces);
}

void SvgDocument::playFrame(int time)
{
    // A playback remembers what it wrote last. That holds while nothing else
    // wrote the tree: no handle given out, no definition shown through use
    // elements, no second playback, and no setter but on the names it wrote.
    const bool alone =
        !m_treeTouched && m_useElements.empty() && !(m_smilAnimations && m_hasAnimateElements);
    // Nobody who holds a handle of the tree can read it behind our back, so
    // the tree may lag behind the text until tree() is asked.
    const TreeWrites writes = alone ? TreeWrites::onlyPlaybackBut(
                                  m_adjustedNames, m_caches->playedTime == time, !m_treeHandedOut)
                                    : TreeWrites::unknown();
    m_treeTouched = false;
    m_adjustedNames.clear();
    m_caches->playedTime = time;
    m_caches->writtenWithDetection.clear();
    // Where both play (the compatible model without QtSvg's clock), the
    // library's SMIL playback writes first; each playback's write-back
    // carries what it wrote.
    if (m_smilAnimations) {
        WrittenAttributes written;
        if (m_smilAnimations->apply(m_domDocument.documentElement(), time, m_useElements, &written,
                                    writes))
            writeBack(written, &m_caches->smilPlaces);
    }
    if (m_hasAnimateElements)
        applyAnimation(time, writes);
}

// ---- The Smil model ----

// Only a load that parses once can leave the elements out of its one parse.
std::unique_ptr<SmilExtraction> SvgDocument::extractSmilElements(const QStringList &elementNames)
{
    if (m_loadMode != LoadMode::SharedTree || m_parsed || !m_text)
        return nullptr;
    auto extraction = std::make_unique<SmilExtraction>(*m_text, elementNames);
    if (!extraction->tookOut())
        return nullptr;
    // The extraction takes only a text still its source, which is this one.
    if (TextSearch::contains(m_svgData, "<clipPath"))
        m_textWithAnimations = m_text->source();
    return extraction;
}

void SvgDocument::detectSmilAnimations(const QStringList &elementNames,
                                       const SmilExtraction *extraction)
{
    reparse();
    std::optional<std::vector<SmilDetector::Found>> extracted;
    if (extraction && m_parsedCleanly)
        extracted = extraction->found(tree(), *m_text, *m_writeBack);
    if (extraction && !extracted) {
        // The elements go back into the text, which is read whole.
        m_text = std::make_unique<TextSplicer>(m_svgData);
        omitPlayedElements();
        m_parsed = false;
        reparse();
    }
    SmilAnimations::TreeChanges changes;
    if (extracted) {
        m_smilAnimations =
            std::make_unique<SmilAnimations>(tree(), *extracted, &changes, textReader().get());
        saveAttributes(changes.written);
        m_animationDurationTotal = m_smilAnimations->durationTotal();
        return;
    }
    if (TextSearch::contains(m_svgData, "<clipPath"))
        m_textWithAnimations = currentText();
    m_smilAnimations = std::make_unique<SmilAnimations>(tree(), elementNames, &changes);
    // The text follows what changed alone instead of being compared with the
    // whole tree, unless an element taken out has no place in it.
    if (m_smilAnimations->hasChangedDom()) {
        if (m_text && takeOutOfText(changes.removed, *m_writeBack, *m_text)) {
            m_writeBack->bind(tree(), m_text.get());
            saveAttributes(changes.written);
        } else {
            saveToBuffer();
        }
    }
    m_animationDurationTotal = m_timingModel == TimingModel::Smil
        ? m_smilAnimations->durationTotal()
        : qMax(m_animationDurationTotal, m_smilAnimations->durationTotal());
}

// ---- Adjustable points ----

void SvgDocument::detectAdjustablePoints()
{
    reparse();
    const SvgElement::BatchScope batch;
    const std::vector<std::shared_ptr<SvgElement>> points = AdjustablePoints::detect(tree());
    m_adjustablePoints.insert(m_adjustablePoints.end(), points.begin(), points.end());
}

bool SvgDocument::applyAdjustablePoints(QByteArray &text)
{
    return AdjustablePoints::replaceTokens(text, tree().documentElement(), m_adjustablePoints);
}

void SvgDocument::updateAdjustableAnimations()
{
    if (m_adjustablePoints.empty())
        return;
    m_caches->playedTime.reset();
    const SvgElement::BatchScope batch;
    // The bound animations read their values from the text with the
    // coordinates in place of the tokens; the document keeps its tokens.
    QByteArray replaced = currentText();
    if (!applyAdjustablePoints(replaced)) {
        refuse(StatusReport::limitExceeded(DocumentLimit::ExpandedText));
        return;
    }
    if (m_loadMode == LoadMode::SharedTree) {
        updateBoundAnimations();
    } else {
        QDomDocument dom;
        DomParser::parseGuarded(dom, replaced);
        const QDomNode root = dom.documentElement();
        for (const std::shared_ptr<AnimatableAttribute> &animation : m_animations)
            animation->update(root);
    }
    if (m_smilAnimations) {
        // One replacer for all the texts: each would find the points again.
        const PointTokenReplacer replacer =
            AdjustablePoints::replacer(touchedRoot(), m_adjustablePoints);
        m_smilAnimations->updateValueTexts([&replacer](const QString &text) {
            QByteArray bytes = text.toUtf8();
            AdjustablePoints::replaceTokens(bytes, replacer);
            return QString::fromUtf8(bytes);
        });
    }
    reparse();
}

// What a parse of the text with the coordinates in place gives the bound
// animations, without that parse: the tokens are replaced in the values of
// their `animate` elements alone, which are all the animations read.
void SvgDocument::updateBoundAnimations()
{
    std::vector<AnimatableAttributeAdjustablePoint *> bound;
    std::vector<const SvgElement *> handles;
    for (const std::shared_ptr<AnimatableAttribute> &animation : m_animations) {
        auto *point = dynamic_cast<AnimatableAttributeAdjustablePoint *>(animation.get());
        if (!point)
            continue;
        bound.push_back(point);
        handles.push_back(&point->element());
        handles.push_back(&point->animationElement());
    }
    if (bound.empty())
        return;

    const QDomNode root = touchedRoot();
    const PointTokenReplacer replacer = AdjustablePoints::replacer(root, m_adjustablePoints);
    const auto replaced = [&replacer](const QString &value) {
        QByteArray text = value.toUtf8();
        return replacer.replace(text) ? QString::fromUtf8(text) : value;
    };

    const std::vector<QDomNode> nodes = LocationResolver::resolve(root, handles);
    for (size_t i = 0; i < bound.size(); ++i) {
        QDomElement animation = nodes[2 * i + 1].toElement().cloneNode(false).toElement();
        for (const QString &name :
             {QStringLiteral("values"), QStringLiteral("from"), QStringLiteral("to")}) {
            if (animation.hasAttribute(name))
                animation.setAttribute(name, replaced(animation.attribute(name)));
        }
        bound[i]->rebuild(nodes[2 * i], root, AnimationDetector::valueList(animation));
    }
}

// ---- Adjustable attributes ----

void SvgDocument::prepareAdjustedAttibutes(const QStringList &attributeNames)
{
    prepareAdjustedAttibutes(attributeNames, QStringList());
}

void SvgDocument::prepareAdjustedAttibutes(const QStringList &attributeNames,
                                           const QStringList &values)
{
    reparse();
    const SvgElement::BatchScope batch;
    m_adjustableAttributes.clear();
    m_caches->adjustableNodes.clear();
    m_caches->adjustableSlots.clear();
    m_caches->adjustableNumbers.clear();
    m_caches->adjustableAttributeNodes.clear();
    m_caches->writtenWithDetection.clear();
    const QDomNode root = touchedRoot();
    std::optional<std::vector<std::vector<std::shared_ptr<AdjustableAttribute>>>> found;
    std::vector<std::vector<int>> numbers;
    std::vector<std::vector<QDomAttr>> attributeNodes;
    if (const std::unique_ptr<SourceAttributes> source = textReader()) {
        found = AttributeDetector::detect(attributeNames, *source, root, &numbers, &attributeNodes,
                                          values.isEmpty() ? nullptr : &values);
        // The targets are the elements just read: the setters need not look
        // for them again.
        for (int i = 0; found && i < attributeNames.size(); ++i) {
            std::vector<QDomElement> elements;
            elements.reserve(numbers[size_t(i)].size());
            for (const int number : numbers[size_t(i)])
                elements.push_back(source->element(number));
            m_caches->adjustableNodes.emplace(attributeNames.at(i), std::move(elements));
            m_caches->adjustableNumbers.emplace(attributeNames.at(i),
                                                std::move(numbers[size_t(i)]));
            m_caches->adjustableAttributeNodes.emplace(attributeNames.at(i),
                                                       std::move(attributeNodes[size_t(i)]));
        }
    }
    if (!found) {
        std::vector<QDomNode> nodes;
        collectNodes(root, nodes);
        found = AttributeDetector::detect(attributeNames, nodes, root);
    }
    // A name listed twice keeps the list of its first detection.
    for (int i = 0; i < attributeNames.size(); ++i)
        m_adjustableAttributes.emplace(attributeNames.at(i), std::move((*found)[size_t(i)]));
    for (int i = 0; i < values.size() && i < attributeNames.size(); ++i) {
        if (values.at(i).isNull())
            continue;
        writeAdjustment(attributeNames.at(i), values.at(i), QString(), true);
        m_caches->writtenWithDetection[attributeNames.at(i)] = values.at(i);
    }
}

void SvgDocument::detectAdjustableAttibute(const QString &attributeName,
                                           const std::vector<QDomNode> &nodes)
{
    // A name listed twice keeps the list of its first detection.
    if (m_adjustableAttributes.count(attributeName))
        return;
    m_adjustableAttributes.emplace(attributeName,
                                   AttributeDetector::detect(attributeName, nodes, touchedRoot()));
}

void SvgDocument::adjustAttribute(const QString &attributeName, const QString &value,
                                  const QString &nodeId)
{
    auto &written = m_caches->writtenWithDetection;
    if (const auto done = written.find(attributeName); done != written.end()) {
        const bool same = nodeId.isEmpty() && done->second == value;
        written.erase(done);
        if (same)
            return;
    }
    writeAdjustment(attributeName, value, nodeId, false);
}

void SvgDocument::writeAdjustment(const QString &attributeName, const QString &value,
                                  const QString &nodeId, bool keptNodesHoldIt)
{
    const auto entry = m_adjustableAttributes.find(attributeName);
    if (entry == m_adjustableAttributes.end())
        return;
    // The setter writes through handles it keeps, after the frames' values.
    catchUpTree();
    const std::vector<std::shared_ptr<AdjustableAttribute>> &attributes = entry->second;
    // The targets are found once, all in one walk, and kept: the tree never
    // loses a node, so a setter costs what it writes.
    auto &known = m_caches->adjustableNodes;
    auto nodes = known.find(attributeName);
    if (nodes == known.end()) {
        std::vector<const SvgElement *> handles;
        handles.reserve(attributes.size());
        for (const std::shared_ptr<AdjustableAttribute> &attribute : attributes)
            handles.push_back(&attribute->element());
        std::vector<QDomElement> elements;
        elements.reserve(handles.size());
        for (const QDomNode &node : LocationResolver::resolve(tree().documentElement(), handles))
            elements.push_back(node.toElement());
        nodes = known.emplace(attributeName, std::move(elements)).first;
    }
    std::vector<int> &places = m_caches->adjustableSlots[attributeName];
    if (places.size() != attributes.size()) {
        places.clear();
        const auto numbers = m_caches->adjustableNumbers.find(attributeName);
        for (size_t i = 0; i < nodes->second.size(); ++i) {
            const QDomElement &element = nodes->second[i];
            if (element.isNull())
                places.push_back(-1);
            else if (numbers != m_caches->adjustableNumbers.end())
                places.push_back(m_text->slot(numbers->second[i], attributeName));
            else
                places.push_back(m_writeBack->slot(element, attributeName));
        }
    }
    if (!m_adjustedNames.contains(attributeName))
        m_adjustedNames.append(attributeName);
    // A caller holding the tree may have taken any attribute out: the nodes
    // never serve again.
    if (m_treeHandedOut)
        m_caches->adjustableAttributeNodes.clear();
    std::vector<QDomAttr> *attributeNodes = nullptr;
    const auto kept = m_caches->adjustableAttributeNodes.find(attributeName);
    if (kept != m_caches->adjustableAttributeNodes.end()
        && kept->second.size() == attributes.size())
        attributeNodes = &kept->second;
    bool applied = false;
    bool whole = false;
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (!nodeId.isEmpty() && attributes[i]->nodeId() != nodeId)
            continue;
        applied = true;
        QDomElement &element = nodes->second[i];
        if (element.isNull())
            continue;
        const bool kept = attributeNodes && !(*attributeNodes)[i].isNull();
        if (kept && !keptNodesHoldIt)
            (*attributeNodes)[i].setValue(value);
        else if (!kept)
            element.setAttribute(attributeName, value);
        if (places[i] < 0)
            whole = true;
        else
            m_writeBack->write(places[i], true, value);
    }
    if (!applied)
        return;
    // An element the text does not locate: only the whole DOM carries it.
    if (whole && m_text)
        writeWholeDom();
    if (attributeName == POS_X || attributeName == POS_Y)
        updateAdjustableAnimations();
}

QString SvgDocument::renderBackendName()
{
    return TinyDocument::hasClock() ? QStringLiteral("QtSvg private clock")
                                    : QStringLiteral("library playback");
}

bool SvgDocument::isSpecialColorValue(const QString &value)
{
    return AttributeDetector::isSpecialColorValue(value);
}

// ---- Gradients ----

void SvgDocument::prepareAdjustedGradients()
{
    reparse();
    const SvgElement::BatchScope batch;
    m_adjustableGradients = GradientAdjuster::detect(tree(), textReader().get());
}

void SvgDocument::adjustGradients(const QColor &color)
{
    if (m_adjustableGradients.empty())
        return;
    WrittenAttributes written;
    GradientAdjuster::apply(m_adjustableGradients, touchedRoot(), color, &written);
    saveAttributes(written);
}

// ---- Clipping document ----

SvgDocument *SvgDocument::makeClippingDocument() const
{
    if (!m_hasClipping)
        return nullptr;
    // Animations the library took out of the text may animate the clip
    // paths: the clipping document is made from the text that still has them.
    SvgDocument *clipping = nullptr;
    if (!m_textWithAnimations.isEmpty()) {
        QDomDocument source;
        DomParser::parse(source, m_textWithAnimations);
        clipping = new SvgDocument(ClippingDocumentBuilder::build(source), m_timingModel);
    } else {
        clipping = new SvgDocument(ClippingDocumentBuilder::build(tree()));
    }
    // Its copies of the points move with the picture's (see adjustAttribute).
    if (!m_adjustablePoints.empty())
        clipping->prepareAdjustedAttibutes({POS_X, POS_Y});
    return clipping;
}
