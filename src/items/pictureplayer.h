// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_PICTUREPLAYER_H
#define SVGSTAGE_PICTUREPLAYER_H

#include "svgstage_export.h"
#include "timingmodel.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QDomElement;
class QImage;
class QPainter;
class SharedPicture;
class SvgDocument;

/// An animated, recolourable picture without a scene: what the animated items
/// of the library share, the graphics-scene item (TinySvgItem) and the Qt
/// Quick item alike. It holds the picture's documents, maps the item time on
/// to the picture's own time (build up, hold, close), applies the style and
/// the adjustable points and exports the picture. It needs QtGui only.
///
/// Times are milliseconds. Item time is the host's timeline; document time is
/// the picture's own animation time, item time times the speed.
class SVGSTAGE_EXPORT PicturePlayer : public QObject
{
    Q_OBJECT
public:
    /// "fill": the attribute setFillColor() writes.
    static const QString FILL;
    /// "fill-opacity": the attribute setFillOpacity() writes.
    static const QString FILL_OPACITY;
    /// "stroke": the attribute setOutlineColor() writes.
    static const QString STROKE;
    /// "stroke-opacity": the attribute setOutlineOpacity() writes.
    static const QString STROKE_OPACITY;
    /// "stroke-width": the attribute setOutlineWidth() writes.
    static const QString STROKE_WIDTH;

    /// A player of \a svgText, its animations played in timing \a model; text
    /// QtSvg cannot draw gives a picture with empty bounds that draws nothing.
    explicit PicturePlayer(const QString &svgText = QString(),
                           TimingModel model = TimingModel::Compatible, QObject *parent = nullptr);
    ~PicturePlayer() override;

    /// Rebuilds the documents from the picture's text and applies the root
    /// element's style where it differs from the player's.
    void rebuild();
    /// The source text; setSvgText() stores a new one for the next rebuild(),
    /// keeping the style values.
    QString svgText() const;
    /// Stores \a svgText for the next rebuild().
    void setSvgText(const QString &svgText);

    /// Rebuilds the documents in timing \a model, keeping the style and the
    /// positions of the adjustable points; emits timingModelChanged() and
    /// documentChanged().
    void setTimingModel(TimingModel model);
    /// The timing model; TimingModel::Compatible unless chosen.
    TimingModel timingModel() const;

    /// The picture's document, and the document of its clip paths (null when
    /// the picture has none). Shared: they live as long as anyone holds them.
    std::shared_ptr<SvgDocument> document() const;
    /// The document of the clip paths; null when the picture has none.
    std::shared_ptr<SvgDocument> clippingDocument() const;
    /// The picture's bounds, in picture coordinates.
    QRectF bounds() const;

    /// The item time, in milliseconds; 0 until set.
    int currentTime() const;
    /// Stores the item time and emits currentTimeChanged() when it changes.
    void setCurrentTime(int time);
    /// The display duration on the host's timeline; 0 until set.
    int duration() const;
    /// Stores the display duration and emits durationChanged() when it changes.
    void setDuration(int duration);
    /// Document milliseconds per item millisecond. A speed that is not a
    /// positive, finite number shows the picture at document time 0.
    double animationSpeed() const;
    /// Stores the speed and emits animationSpeedChanged() when it changes.
    void setAnimationSpeed(double speed);

    /// The end of the picture's last animation, in document time.
    int documentDuration() const;
    /// The document time at which the picture is fully built and its closing
    /// phase has not begun.
    int documentFullViewTime() const;
    /// The item time at which the closing phase has played to its end: the
    /// display duration, or later when the picture needs more for building
    /// up, the shortest hold and closing. 0 for a speed frames cannot follow.
    qint64 timelineEnd() const;

    /// The frame the current item time shows: its document time, and whether
    /// the picture is playing there (building up or closing) rather than
    /// holding its fully built frame.
    struct Frame
    {
        /// The document time shown, in milliseconds.
        int documentTime;
        /// True while building up or closing, false while holding.
        bool playing;
    };
    /// The frame the current item time shows.
    Frame frame() const;
    /// Whether the picture moves for ever after its last animation's end
    /// (a loop in the Smil model), so the item time keeps playing it.
    bool keepsPlaying() const;

    /// Draws the picture at \a documentTime into bounds() of the painter's
    /// current coordinate system, its clip paths cut out offscreen at the
    /// painter's device resolution.
    void draw(QPainter *painter, int documentTime);

    /// Style: each setter writes the value into every adjustable attribute of
    /// its name and emits documentChanged() and its own change signal when the
    /// value changes. Colours are applied opaque; an invalid colour changes
    /// nothing. Opacities are clamped to 0 to 255.
    void setFillColor(QColor color);
    /// Invalid until set.
    QColor fillColor() const;
    /// Sets the opacity of every fill, 0 to 255; see setFillColor().
    void setFillOpacity(int opacity);
    /// 0 to 255, or -1 until set.
    int fillOpacity() const;
    /// Sets the colour of every stroke; see setFillColor().
    void setOutlineColor(QColor color);
    /// Invalid until set.
    QColor outlineColor() const;
    /// Sets the opacity of every stroke, 0 to 255; see setFillColor().
    void setOutlineOpacity(int opacity);
    /// 0 to 255, or -1 until set.
    int outlineOpacity() const;
    /// Sets the width of every stroke, in picture units; see setFillColor().
    void setOutlineWidth(int width);
    /// 0 until set.
    int outlineWidth() const;
    /// Whether the outline width was ever set (outlineWidth() reads 0 until).
    bool hasOutlineWidth() const;

    /// Whether the fill colour also recolours linear gradients of the picture.
    bool gradientsAvailableForAdjustment() const;
    /// The source text with the current style on the root svg element and the
    /// current positions of the adjustable points.
    QString toSvgText() const;

    /// Adjustable points, addressed by their index among all adjustablePoint
    /// elements in document order, in picture coordinates.
    int adjustablePointCount() const;
    /// (0, 0) for an index out of range.
    QPointF adjustablePointPos(int index) const;
    /// The point's own limits, defaulting to the bounds; not normalised. The
    /// bounds for an index out of range.
    QRectF adjustablePointBounds(int index) const;
    /// The point's id; empty for a point without one (which cannot be moved)
    /// and for an index out of range.
    QString adjustablePointId(int index) const;
    /// Moves the point to \a pos clamped into the bounds and emits
    /// pointMoved() and documentChanged(). A point without an id, an index out
    /// of range or a move to where the point is changes nothing.
    void setAdjustablePointPos(int index, QPointF pos);

Q_SIGNALS:
    /// The documents are about to be replaced (their bounds may change).
    void aboutToRebuild();
    /// The documents have been replaced.
    void rebuilt();
    /// The picture changed (style, points or timing model).
    void documentChanged();
    /// Adjustable point \a index moved.
    void pointMoved(int index);
    // Each change signal is emitted once per change of its value.
    /// The timing model changed to \a model.
    void timingModelChanged(TimingModel model);
    /// The item time changed to \a time.
    void currentTimeChanged(int time);
    /// The display duration changed to \a duration.
    void durationChanged(int duration);
    /// The speed changed to \a speed.
    void animationSpeedChanged(double speed);
    /// The fill colour changed to \a color.
    void fillColorChanged(const QColor &color);
    /// The fill opacity changed to \a opacity.
    void fillOpacityChanged(int opacity);
    /// The outline colour changed to \a color.
    void outlineColorChanged(const QColor &color);
    /// The outline opacity changed to \a opacity.
    void outlineOpacityChanged(int opacity);
    /// The outline width changed to \a width.
    void outlineWidthChanged(int width);

private:
    // Lets the item tests look at the offscreen image behind the items.
    friend class TinySvgItemTestAccess;

    void buildDocuments();
    void makeDocuments();
    void createDocument();
    void prepareDocument(const QStringList &firstWrites);
    void ownPicture();
    template<typename Value>
    bool restyle(Value &stored, const Value &value, const QString &attribute, const QString &text);
    QDomElement pointElement(int index) const;

    QString m_svgText;
    TimingModel m_timingModel = TimingModel::Compatible;
    // The picture this player shares with the other new players of its text
    // and model; null once the player has a picture of its own.
    std::shared_ptr<SharedPicture> m_picture;
    std::shared_ptr<SvgDocument> m_document;
    std::shared_ptr<SvgDocument> m_clippingDocument;
    int m_currentTime = 0;
    int m_duration = 0;
    double m_animationSpeed = 1.0;
    QColor m_fillColor;
    int m_fillOpacity = -1;
    QColor m_outlineColor;
    int m_outlineOpacity = -1;
    int m_outlineWidth = -1;
    // The image a clipped picture is combined in; kept while its size holds.
    std::shared_ptr<QImage> m_image;
};

#endif // SVGSTAGE_PICTUREPLAYER_H
