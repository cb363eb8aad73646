// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SVGDOCUMENT_H
#define SVGSTAGE_SVGDOCUMENT_H

#include "documentstatus.h"
#include "svgstage_export.h"
#include "timingmodel.h"

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QColor;
class QPainter;
class AdjustableAttribute;
class AnimatableAttribute;
class DomWriteBack;
class SmilAnimations;
class SmilExtraction;
class SourceAttributes;
class StatusReport;
class SvgElement;
class TextSplicer;
struct WrittenAttribute;
class TreeWrites;

/// One SVG picture: its text, a DOM of that text, the registries the load
/// pipeline detects and the bounds it is drawn in. The text is parsed once;
/// every load step works on that one tree, and what changes the tree is
/// written back into the text by replacing the changed attribute values in
/// place, so the rest of the text keeps every byte of the source.
/// Bad input never fails: text QtSvg rejects, or that exceeds one of the
/// DocumentLimits, gives an empty document (empty bounds, no animations) that
/// draws nothing, and status() and errorString() tell why. Documents may be
/// used on different threads, each on one thread at a time.
class SVGSTAGE_EXPORT SvgDocument
{
public:
    /// "adjustablePoint": the element that declares an adjustable point.
    static const QString ADJUSTABLE_POINT;
    /// "posX": a point's x coordinate, and the suffix of its x token.
    static const QString POS_X;
    /// "posY": a point's y coordinate, and the suffix of its y token.
    static const QString POS_Y;

    /// Runs the whole load pipeline on \a svgText; its animations play in
    /// timing \a model.
    explicit SvgDocument(const QString &svgText, TimingModel model = TimingModel::Compatible);
    ~SvgDocument();
    SvgDocument(const SvgDocument &) = delete;
    SvgDocument &operator=(const SvgDocument &) = delete;

    /// Whether the picture loaded; anything but Ready and NoSize draws nothing.
    DocumentStatus status() const;
    /// The limit that refused the picture; DocumentLimit::None unless
    /// status() is DocumentStatus::LimitExceeded.
    DocumentLimit exceededLimit() const;
    /// Why the picture does not draw, in one line of English, such as
    /// "nesting deeper than 2048 elements at line 12"; empty when it is Ready.
    QString errorString() const;

    /// The current document text (UTF-8), as the renderer reads it.
    QByteArray svgData() const;

    /// Points the document's buffer at \a data (not owned; it must outlive
    /// the next operation) and opens it for reading and writing.
    bool openSvgBuffer(QByteArray &data);
    /// Writes the DOM back into the document text: attribute values that
    /// differ are replaced where they stand, attributes the text lacks are
    /// added after an element's others, and nothing else changes. A DOM whose
    /// nodes were added, removed or moved is written whole instead. This
    /// compares the whole DOM with the text; saveAttributes() is the cheap way
    /// after writes whose targets are known.
    void saveToBuffer();
    /// Writes back exactly the attributes in \a written (set or removed in the
    /// DOM since the last write-back). A writer that numbers its attributes
    /// keeps their places in the text in \a places, which grows as needed.
    void saveAttributes(const std::vector<WrittenAttribute> &written,
                        std::vector<int> *places = nullptr);
    /// The document element of the DOM, or a null node when the DOM is empty.
    /// From then on every frame writes its values into the DOM at once, so
    /// that what the caller reads through the handle is the last frame.
    QDomNode documentRoot() const;
    /// Whether the DOM has a document element; unlike documentRoot(), this
    /// hands out no handle through which a caller could read or write.
    bool hasTree() const;
    /// The elements named \a tagName, in document order.
    QDomNodeList elementsByTag(const QString &tagName) const;
    /// The adjustablePoint elements of the DOM in document order. Found once:
    /// a list by tag name walks the whole tree again after every change.
    const std::vector<QDomElement> &adjustablePointElements() const;
    /// Appends \a node and all nodes below it, in pre-order, without clearing \a nodes.
    void getAllNodes(const QDomNode &node, std::vector<QDomNode> &nodes) const;

    /// How the document plays its animations.
    TimingModel timingModel() const;

    /// Whether the library plays any animation of the picture.
    bool isAnimated() const;
    /// Whether the picture still changes after animationDurationTotal(): in
    /// the Smil model, an animation that repeats for ever or loops with
    /// another. Always false in the compatible model, whose item holds the
    /// frame at the end.
    bool changesAfterDurationTotal() const;
    /// End of the picture's last animation, in milliseconds.
    int animationDurationTotal() const;
    /// Length of the closing phase marked by the animation with the id "CONCLUSION", in ms.
    int animationConclusionDuration() const;
    /// Whether the picture has clip paths (the items cut them out).
    bool hasClipping() const;
    /// Whether adjustGradients() recolours any linear gradient stop.
    bool gradientsAvailableForAdjustment() const;

    /// The rectangle the picture is drawn into, in picture coordinates.
    QRectF bounds() const;
    /// Draws the picture into \a bounds from now on.
    void setBounds(const QRectF &bounds);

    /// Milliseconds denoted by a clock value such as "1.5s" or "200ms"; 0 when unreadable.
    int stringToTime(const QString &text) const;
    /// The window of a begin and a duration text, in ms: \a begin, and
    /// \a end one duration later (saturated, never overflowing).
    void getBeginEndParams(QString beginText, QString durationText, int &begin, int &end) const;

    /// Draws the picture as it looks \a time ms after the start of its animation
    /// into bounds() of the painter's current coordinate system.
    void paint(QPainter *painter, int time);
    /// Who plays animateTransform and animateColor in this build:
    /// "QtSvg private clock" (QtSvg itself, its clock set to the time) or
    /// "library playback" (the library; built without QtSvg's private headers).
    static QString renderBackendName();
    /// The names of the kinds of element in the picture that are not drawn
    /// (such as "filter"), sorted; the rest of the picture is drawn without them.
    QStringList skippedElements() const;
    /// A document holding only the contents of the clip paths, owned by the
    /// caller; null when the picture has no clip path.
    SvgDocument *makeClippingDocument() const;

    /// Writes the values the animations have at \a time (ms) into the DOM
    /// and the document text.
    void applyAnimation(int time);
    /// Carries \a value, the visibility \a attribute gives at a frame (or its
    /// default when it does not govern), over to the use elements that show
    /// its target and to the target itself, when the target is a definition
    /// that use elements show; returns whether it did, in which case the
    /// caller writes nothing. Both timing models call it for every frame.
    bool updateDefinitionVisibility(const QDomNode &root,
                                    std::shared_ptr<AnimatableAttribute> attribute,
                                    const QString &value);

    /// Finds again which attributes named in \a attributeNames may be
    /// overwritten (not inside clip paths, not special colour values, not
    /// kept by "retain" in the element's id).
    void prepareAdjustedAttibutes(const QStringList &attributeNames);
    /// The same, then writes the value \a values holds for each name (one
    /// for each, null for none) into all its attributes, as adjustAttribute()
    /// with no node id does. The attributes are written as they are found:
    /// looking each up again in a large tree costs more than the detection.
    /// The adjustAttribute() of such a name and value that comes next, before
    /// a frame or a caller holding the tree can write it, writes nothing.
    void prepareAdjustedAttibutes(const QStringList &attributeNames, const QStringList &values);
    /// Registers the overwritable attributes named \a attributeName among
    /// \a nodes; a name registered before keeps its first list.
    void detectAdjustableAttibute(const QString &attributeName, const std::vector<QDomNode> &nodes);
    /// Writes \a value into every registered attribute named \a attributeName,
    /// or only into those whose element id is \a nodeId when it is not empty.
    void adjustAttribute(const QString &attributeName, const QString &value, const QString &nodeId);
    /// Whether \a value is no colour that can be replaced: "none",
    /// "currentColor", "inherit" or a text beginning with "url".
    static bool isSpecialColorValue(const QString &value);

    /// Finds the linear gradient stops that follow the fill colour, with the
    /// colour step each has from the stop before it.
    void prepareAdjustedGradients();
    /// Recolours every registered stop: \a color plus the stop's own step.
    void adjustGradients(const QColor &color);

    /// Replaces the adjustable point tokens in \a text, a copy of the document
    /// text. False, with \a text left as it was, when the replacement would grow
    /// it beyond the bound of DocumentLimit::ExpandedText.
    bool applyAdjustablePoints(QByteArray &text);
    /// Rebuilds the animations whose values hold point tokens, so they follow
    /// the points' current positions.
    void updateAdjustableAnimations();

private:
    // Lets the tests load step by step and read the registries.
    friend class SvgDocumentTestAccess;

    // Step by step, every load step parses the DOM again from the text as it
    // stands (and point moves parse the text with the coordinates in place);
    // with the shared tree, the text is parsed once. Both give the same
    // document, which the tests check on every picture they have.
    enum class LoadMode { SharedTree, StepByStep };
    SvgDocument(const QString &svgText, TimingModel model, LoadMode mode);

    void fixColors(QByteArray &data);
    QRectF viewBox();
    void fixConditionalTiming();
    void detectAnimatableAttibutes(int &totalDuration);
    void detectAdjustablePoints();
    void detectUseElements();
    void detectConclusionTime();
    void fixDefinitionsVisibility();
    // Takes the elements out of the text before the first parse, when it can.
    std::unique_ptr<SmilExtraction> extractSmilElements(const QStringList &elementNames);
    void detectSmilAnimations(const QStringList &elementNames,
                              const SmilExtraction *extraction = nullptr);

    // Every load step starts so: step by step it parses the DOM from the
    // text, with the shared tree only the first step does.
    void reparse();
    // The library's own way to the tree, which hands no handle out.
    void catchUpTree() const;
    // Every reader of the tree but the playbacks goes through these.
    const QDomDocument &tree() const;
    QDomDocument &tree();
    QDomElement touchedRoot() const;
    void collectNodes(const QDomNode &node, std::vector<QDomNode> &nodes) const;
    // A reader of the tree's elements from the text, while the text is known
    // to hold what the tree does; null otherwise.
    std::unique_ptr<SourceAttributes> textReader() const;
    void restoreBuffer();
    QByteArray currentText() const;
    bool writeFromTree(const WrittenAttribute &attribute);
    void writeWholeDom();
    // adjustAttribute() itself; with \a keptNodesHoldIt, the attribute nodes
    // kept by the detection hold \a value already.
    void writeAdjustment(const QString &attributeName, const QString &value, const QString &nodeId,
                         bool keptNodesHoldIt);
    // saveAttributes() for the playbacks' own writes.
    void writeBack(const std::vector<WrittenAttribute> &written, std::vector<int> *places);
    // Both playbacks at \a time.
    void playFrame(int time);
    void applyAnimation(int time, const TreeWrites &writes);
    // Leaves out of the text QtSvg reads the elements the library plays itself.
    void omitPlayedElements();
    void updateBoundAnimations();
    void paintComposed(QPainter *painter, QString text, int time);
    void drawRenderText(QPainter *painter, QByteArray text, int time);
    void setStatus(const StatusReport &report);
    // Empties the document and keeps why.
    void refuse(const StatusReport &report);

    QBuffer m_buffer;
    QByteArray m_svgData;
    QDomDocument m_domDocument;
    // Whether anything but the playbacks may have written the tree since the
    // last frame.
    mutable bool m_treeTouched = true;
    // Whether a caller was given a handle into the tree, through which it
    // may write what the text does not follow.
    mutable bool m_treeHandedOut = false;
    // The names style setters wrote since the last frame, on whichever elements.
    QStringList m_adjustedNames;
    QRectF m_bounds;
    // The user space of a picture sized by its width and height alone;
    // empty for a picture with a view box.
    QRectF m_sizeViewBox;
    int m_animationDurationTotal = 0;
    int m_animationConclusionDuration = 0;
    bool m_hasAnimateElements = false;
    bool m_hasClipping = false;
    bool m_needsComposition = false;
    QStringList m_skippedElements;
    std::vector<std::shared_ptr<AnimatableAttribute>> m_animations;
    std::map<QString, std::vector<std::shared_ptr<AdjustableAttribute>>> m_adjustableAttributes;
    std::map<QString, std::vector<std::shared_ptr<SvgElement>>> m_useElements;
    std::map<std::shared_ptr<AdjustableAttribute>, std::vector<int>> m_adjustableGradients;
    std::vector<std::shared_ptr<SvgElement>> m_adjustablePoints;
    DocumentStatus m_status = DocumentStatus::Ready;
    DocumentLimit m_exceededLimit = DocumentLimit::None;
    QString m_errorString;
    TimingModel m_timingModel = TimingModel::Compatible;
    // The Smil model's animations; null in the compatible model.
    std::unique_ptr<SmilAnimations> m_smilAnimations;
    // The text before those animations left it, kept for the clipping
    // document when the picture has clip paths.
    QByteArray m_textWithAnimations;

    LoadMode m_loadMode = LoadMode::SharedTree;
    bool m_parsed = false;
    // Whether the last parse met no error.
    bool m_parsedCleanly = false;
    // SourceAttributes::spellsTheTree() of the text, asked by every step that
    // reads the text for the tree, and each time a search of the whole text.
    bool m_textSpellsTheTree = false;
    // Whether the text QtSvg reads can refer to external resources, so that
    // painting has to filter it.
    bool m_filterReferences = true;
    std::unique_ptr<TextSplicer> m_text;
    std::unique_ptr<DomWriteBack> m_writeBack;
    // What is worked out once from the tree, which keeps its nodes: dropped
    // whenever the DOM is parsed again.
    struct Caches;
    std::unique_ptr<Caches> m_caches;
};

#endif // SVGSTAGE_SVGDOCUMENT_H
