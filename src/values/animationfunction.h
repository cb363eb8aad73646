// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATIONFUNCTION_H
#define SVGSTAGE_ANIMATIONFUNCTION_H

#include "animatedvalue.h"
#include "keyspline.h"
#include "valuekind.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <vector>

/// The value attributes of one animation element, as written. An empty text
/// means the attribute is absent.
struct AnimationFunctionSpec
{
    QString elementName; ///< "animate", "set", "animateColor", "animateTransform", "animateMotion"
    QString attributeName;
    QString values;
    QString from;
    QString to;
    QString by;
    QString calcMode; ///< "" is the element's default: paced for animateMotion, linear otherwise
    QString keyTimes;
    QString keySplines;
    QString keyPoints; ///< animateMotion only
    QString additive; ///< "replace" or "sum"
    QString accumulate; ///< "none" or "sum"
    QString type; ///< animateTransform type; "" is translate
    QString path; ///< animateMotion path, or the d of its mpath target
    QString rotate; ///< animateMotion rotate: "auto", "auto-reverse" or an angle
    /// What "currentColor" stands for on the target (its colour property).
    QColor currentColor = QColor(Qt::black);
};

/// The values side of one animation element: which value it shows at a point
/// of its simple duration, in which iteration, over which underlying value.
/// It knows nothing of time or of the document; the engine gives it the
/// fraction of the simple duration and the value below it in the sandwich.
class AnimationFunction
{
public:
    enum class CalcMode { Discrete, Linear, Paced, Spline };

    /// Reads \a spec for values of \a kind (see kindForAttribute()). Errors in
    /// the values, keyTimes, keySplines or keyPoints make the function invalid,
    /// as SMIL says: such an animation has no effect.
    AnimationFunction(const AnimationFunctionSpec &spec, ValueKind kind);

    bool isValid() const { return m_valid; }
    ValueKind kind() const { return m_kind; }
    /// The calculation mode that is applied: values that cannot interpolate
    /// (texts, paint keywords) are discrete whatever the attribute says.
    CalcMode calcMode() const { return m_calcMode; }
    /// Adds onto the underlying value: additive="sum", and every by-only
    /// animation. Never for to-only animations, `set` and texts.
    bool isAdditive() const { return m_additive; }
    /// A to-only animation: it runs from the underlying value to `to`.
    bool isToAnimation() const { return m_form == Form::To; }
    /// accumulate="sum" where SMIL applies it (not for to-only animations,
    /// `set` and texts).
    bool isAccumulating() const { return m_accumulate; }

    /// The value at \a fraction (clamped to [0, 1]) of the simple duration in
    /// repeat iteration \a iteration (0 for the first), over \a underlying: the
    /// value the sandwich holds after this animation, with accumulation and the
    /// additive sum applied. \a underlying itself when the function is invalid.
    /// A to-only animation over a null or unfitting \a underlying starts from
    /// the zero of its kind. For animateMotion the result is a Motion value,
    /// the supplemental transform translate(x, y) rotate(angle).
    AnimatedValue valueAt(double fraction, qint64 iteration, const AnimatedValue &underlying) const;

private:
    enum class Form { Values, FromTo, FromBy, By, To, Set, Path };
    enum class Rotate { Angle, Auto, AutoReverse };
    struct Position
    {
        int index = 0;
        double local = 0; // between value index and index + 1
    };

    bool readValues(const AnimationFunctionSpec &spec);
    bool readMotion(const AnimationFunctionSpec &spec);
    bool readTiming(const AnimationFunctionSpec &spec, int count);
    void pace();
    AnimatedValue parseValue(const QString &text, const QColor &currentColor, bool &ok,
                             bool &stepOnly) const;
    Position locate(double fraction, int count) const;
    // The value at \a index: one of the values, or one made from \a underlying
    // into \a made. A frame takes many; copying each would allocate.
    const AnimatedValue &valueAtIndex(int index, const AnimatedValue &underlying,
                                      AnimatedValue &made) const;
    AnimatedValue simpleValue(double fraction, const AnimatedValue &underlying) const;
    AnimatedValue motionValue(double fraction, qint64 iteration,
                              const AnimatedValue &underlying) const;
    AnimatedValue pathMotionValue(double fraction, qint64 iteration) const;
    double rotationFor(double direction) const;

    ValueKind m_kind;
    bool m_valid = false;
    bool m_additive = false;
    bool m_accumulate = false;
    Form m_form = Form::Values;
    CalcMode m_calcMode = CalcMode::Linear;
    QString m_transformType; // set for animateTransform values
    std::vector<AnimatedValue> m_values; // a to-only animation holds a null first value
    std::vector<double> m_keyTimes; // empty: the values share the duration evenly
    std::vector<KeySpline> m_splines;

    // animateMotion
    Rotate m_rotate = Rotate::Angle;
    double m_rotateAngle = 0;
    QPainterPath m_path;
    double m_pathLength = 0;
    std::vector<QPointF> m_pathVertices; // where a discrete motion along the path stops
    std::vector<double> m_keyPoints;
};

#endif // SVGSTAGE_ANIMATIONFUNCTION_H
