// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_ANIMATABLEATTRIBUTE_H
#define SVGSTAGE_ANIMATABLEATTRIBUTE_H

#include "adjustableattribute.h"
#include "animationtarget.h"
#include "svgstage_export.h"

#include <QString>

/// The abstract base of every animation the library plays itself: one
/// `animate` element, its window, repeat count, fill and calculation mode.
/// Subclasses hold the values and turn a time into the attribute text.
class SVGSTAGE_EXPORT AnimatableAttribute : public AdjustableAttribute
{
public:
    /// How values follow each other: in steps, or blended.
    enum CalcModes : int {
        Discrete = 0, ///< Each value holds until the next one.
        Linear = 1, ///< Neighbouring values are blended.
    };

    /// Freezes, repeats once, is linear and has the window 0 to 0 until setParams().
    AnimatableAttribute(const AnimationTarget &target, const QDomNode &root, QString attributeName);
    ~AnimatableAttribute() override;

    /// Stores the timing unchecked. Times in ms; \a end is exclusive and one
    /// simple duration after \a begin; a negative \a repeatCount means without limit.
    void setParams(int begin, int end, int repeatCount, bool freeze, CalcModes calcMode);

    /// Active: begin <= \a t < end.
    bool isApplicable(int t) const;
    /// Holding: end <= \a t and the animation freezes.
    bool isApplicableFrozen(int t) const;
    /// The begin, in ms.
    int beginTime() const { return m_begin; }
    /// The end of the window, one simple duration after the begin, in ms.
    int endTime() const;
    /// How often the values play; negative without limit.
    int repeatCount() const { return m_repeatCount; }
    /// Whether the last value holds after the end.
    bool freezes() const { return m_freeze; }
    /// Whether the values step or blend.
    CalcModes calcMode() const { return m_calcMode; }

    /// The neighbouring value indices and the blending fraction at \a t (ms).
    /// Always 0 <= from <= to < value count and 0 <= fraction <= 1, also for an
    /// empty or backwards window and for times before the begin; with no
    /// values both indices and the fraction are 0.
    void calculateValues(int t, int &from, int &to, double &fraction) const;

    /// The attribute text at \a t (ms).
    virtual QString valueForTime(int t) const = 0;
    /// Rebuilds values that depend on the document; the base does nothing.
    virtual void update(const QDomNode &root);

protected:
    /// The progress at \a t, limited by the repeat count and reduced to one
    /// iteration: always within [0, 1].
    double progress(int t) const;

    /// What \a blend makes of the two values of \a values around \a t (ms)
    /// and the fraction between them, as calculateValues() finds them; the
    /// empty text when there are no values.
    template<typename Values, typename Blend>
    QString blendValues(const Values &values, int t, Blend blend) const
    {
        if (values.isEmpty())
            return QString();
        int from = 0;
        int to = 0;
        double fraction = 0.0;
        calculateValues(t, from, to, fraction);
        return blend(values.at(from), values.at(to), fraction);
    }

    /// Whether the last value holds after the end.
    bool m_freeze = true;
    /// How often the values play; negative without limit.
    int m_repeatCount = 1;
    /// The begin, in ms.
    int m_begin = 0;
    /// The end of one simple duration, in ms (exclusive).
    int m_end = 0;
    /// Whether the values step or blend.
    CalcModes m_calcMode = Linear;
    /// How many values the subclass holds.
    int m_valueCount = 0;
};

#endif // SVGSTAGE_ANIMATABLEATTRIBUTE_H
