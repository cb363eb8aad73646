// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_SVGDOCUMENTTESTACCESS_H
#define SVGSTAGE_SVGDOCUMENTTESTACCESS_H

#include "adjustableattribute.h"
#include "animatableattribute.h"
#include "svgdocument.h"
#include "svgelement.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <typeinfo>

/// What the document tests see behind SvgDocument's interface: the load that
/// parses the text again before every step, and the registries.
class SvgDocumentTestAccess
{
public:
    /// \a text loaded step by step in timing \a model: every load step parses
    /// the DOM from the text as the steps before it left it.
    static std::unique_ptr<SvgDocument> loadStepByStep(const QString &text,
                                                       TimingModel model = TimingModel::Compatible)
    {
        return std::unique_ptr<SvgDocument>(
            new SvgDocument(text, model, SvgDocument::LoadMode::StepByStep));
    }

    /// The document's tree, without telling the document that a caller holds
    /// a handle on it: a reading that leaves the load as it goes unwatched,
    /// and frames free to keep their values from the tree until it is read.
    static QDomNode tree(const SvgDocument &document) { return document.tree().documentElement(); }

    /// The defaults the document keeps for its restyled attributes and its
    /// animations, in registry order.
    static QStringList defaults(const SvgDocument &document)
    {
        QStringList values;
        for (const auto &entry : document.m_adjustableAttributes) {
            for (const std::shared_ptr<AdjustableAttribute> &record : entry.second)
                values << record->defaultValue();
        }
        for (const std::shared_ptr<AnimatableAttribute> &animation : document.m_animations)
            values << animation->defaultValue();
        return values;
    }

    /// Everything the load found, one line per record, so that two documents
    /// compare as texts. Animations name their kind, target, timing and
    /// their values at \a times.
    static QStringList registries(const SvgDocument &document, const QVector<int> &times)
    {
        QStringList lines;
        lines << QStringLiteral("bounds %1 %2 %3 %4")
                     .arg(document.m_bounds.x())
                     .arg(document.m_bounds.y())
                     .arg(document.m_bounds.width())
                     .arg(document.m_bounds.height());
        lines << QStringLiteral("durations %1 %2 flags %3 %4 %5")
                     .arg(document.m_animationDurationTotal)
                     .arg(document.m_animationConclusionDuration)
                     .arg(document.m_hasAnimateElements)
                     .arg(document.m_hasClipping)
                     .arg(document.isAnimated());
        lines
            << QStringLiteral("skipped %1").arg(document.m_skippedElements.join(QLatin1Char(' ')));
        for (const std::shared_ptr<AnimatableAttribute> &animation : document.m_animations) {
            QString line =
                QStringLiteral("animation %1 %2 %3-%4 x%5 %6 %7:")
                    .arg(QString::fromLatin1(typeid(*animation).name()), attribute(*animation))
                    .arg(animation->beginTime())
                    .arg(animation->endTime())
                    .arg(animation->repeatCount())
                    .arg(animation->freezes())
                    .arg(animation->calcMode());
            for (const int time : times)
                line += QLatin1Char(' ') + animation->valueForTime(time);
            lines << line;
        }
        for (const auto &[name, attributes] : document.m_adjustableAttributes) {
            lines << QStringLiteral("adjustable %1 %2").arg(name).arg(attributes.size());
            for (const std::shared_ptr<AdjustableAttribute> &record : attributes)
                lines << QStringLiteral("  ") + attribute(*record);
        }
        for (const auto &[id, uses] : document.m_useElements) {
            for (const std::shared_ptr<SvgElement> &use : uses)
                lines << QStringLiteral("use %1 %2").arg(id, element(*use));
        }
        // Keyed by pointer: the order says nothing, so it is sorted away.
        QStringList gradients;
        for (const auto &[stop, steps] : document.m_adjustableGradients) {
            QString line = QStringLiteral("stop ") + attribute(*stop);
            for (const int step : steps)
                line += QLatin1Char(' ') + QString::number(step);
            gradients << line;
        }
        std::sort(gradients.begin(), gradients.end());
        lines << gradients;
        for (const std::shared_ptr<SvgElement> &point : document.m_adjustablePoints)
            lines << QStringLiteral("point ") + element(*point);
        return lines;
    }

private:
    static QString element(const SvgElement &handle)
    {
        QStringList path;
        for (const int index : handle.location())
            path << QString::number(index);
        return QStringLiteral("[%1]%2%3%4")
            .arg(path.join(QLatin1Char('.')), handle.svgId(),
                 handle.isDefinition() ? QStringLiteral(" def") : QString(),
                 handle.isNull() ? QStringLiteral(" null") : QString());
    }

    static QString attribute(const AdjustableAttribute &record)
    {
        return QStringLiteral("%1 %2='%3' id='%4'")
            .arg(element(record.element()), record.attributeName(), record.defaultValue(),
                 record.nodeId());
    }
};

#endif // SVGSTAGE_SVGDOCUMENTTESTACCESS_H
