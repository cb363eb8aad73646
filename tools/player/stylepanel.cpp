// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "stylepanel.h"

#include "colorbutton.h"

#include <svgstage/tinysvgitem.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSlider *makeOpacitySlider(QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 255);
    slider->setPageStep(16);
    slider->setValue(255);
    return slider;
}

QLabel *makeValueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Room for "255" and "not set" without the sliders changing length.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("not set")) + 4);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *row(QWidget *parent, QWidget *first, QWidget *second)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, 1);
    layout->addWidget(second);
    return widget;
}

} // namespace

StylePanel::StylePanel(QWidget *parent)
    : QWidget(parent)
    , m_fillColor(new ColorButton(tr("Fill colour"), this))
    , m_fillOpacity(makeOpacitySlider(this))
    , m_fillOpacityValue(makeValueLabel(this))
    , m_outlineColor(new ColorButton(tr("Stroke colour"), this))
    , m_outlineOpacity(makeOpacitySlider(this))
    , m_outlineOpacityValue(makeValueLabel(this))
    , m_outlineWidth(new QSpinBox(this))
    , m_gradients(new QLabel(this))
    , m_reset(new QPushButton(tr("&Reset to the picture's style"), this))
{
    m_fillColor->setToolTip(tr("Fill colour of every shape the picture lets the host recolour; "
                               "adjustable linear gradients follow it"));
    m_fillOpacity->setToolTip(tr("Fill opacity, 0 to 255"));
    m_outlineColor->setToolTip(tr("Stroke colour"));
    m_outlineOpacity->setToolTip(tr("Stroke opacity, 0 to 255"));
    m_outlineWidth->setRange(0, 100);
    m_outlineWidth->setSuffix(tr(" px"));
    m_outlineWidth->setToolTip(tr("Outline (stroke) width in picture units"));
    m_gradients->setWordWrap(true);
    m_reset->setToolTip(tr("Show the picture again with the style and the point positions "
                           "written in its file; the time stays"));

    auto *box = new QGroupBox(tr("Style"), this);
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("Fill"), m_fillColor);
    form->addRow(tr("Fill opacity"), row(box, m_fillOpacity, m_fillOpacityValue));
    form->addRow(tr("Stroke"), m_outlineColor);
    form->addRow(tr("Stroke opacity"), row(box, m_outlineOpacity, m_outlineOpacityValue));
    form->addRow(tr("Stroke width"), m_outlineWidth);
    form->addRow(m_gradients);
    form->addRow(m_reset);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    connect(m_fillColor, &ColorButton::colorPicked, this, [this](const QColor &color) {
        if (m_item)
            m_item->setFillColor(color);
    });
    connect(m_outlineColor, &ColorButton::colorPicked, this, [this](const QColor &color) {
        if (m_item)
            m_item->setOutlineColor(color);
    });
    connect(m_fillOpacity, &QSlider::valueChanged, this, [this](int opacity) {
        if (m_item)
            m_item->setFillOpacity(opacity);
        showOpacity(m_fillOpacity, m_fillOpacityValue, opacity);
    });
    connect(m_outlineOpacity, &QSlider::valueChanged, this, [this](int opacity) {
        if (m_item)
            m_item->setOutlineOpacity(opacity);
        showOpacity(m_outlineOpacity, m_outlineOpacityValue, opacity);
    });
    connect(m_outlineWidth, qOverload<int>(&QSpinBox::valueChanged), this, [this](int width) {
        if (m_item)
            m_item->setOutlineWidth(width);
    });
    connect(m_reset, &QPushButton::clicked, this, &StylePanel::resetRequested);

    setItem(nullptr);
    setGradientsAdjustable(false);
}

void StylePanel::setItem(TinySvgItem *item)
{
    m_item = item;
    setEnabled(item != nullptr);
    showItemValues();
}

TinySvgItem *StylePanel::item() const
{
    return m_item;
}

void StylePanel::setGradientsAdjustable(bool adjustable)
{
    m_gradients->setText(adjustable
                             ? tr("Linear gradients of this picture follow the fill colour.")
                             : tr("This picture has no gradients that follow the fill colour."));
}

void StylePanel::showItemValues()
{
    // The controls show the item's values; showing them must not write them
    // back (an unset opacity would become 255).
    const QSignalBlocker fillBlocker(m_fillOpacity);
    const QSignalBlocker outlineBlocker(m_outlineOpacity);
    const QSignalBlocker widthBlocker(m_outlineWidth);
    m_fillColor->setColor(m_item ? m_item->fillColor() : QColor());
    m_outlineColor->setColor(m_item ? m_item->outlineColor() : QColor());
    const int fillOpacity = m_item ? m_item->fillOpacity() : -1;
    const int outlineOpacity = m_item ? m_item->outlineOpacity() : -1;
    m_fillOpacity->setValue(fillOpacity < 0 ? 255 : fillOpacity);
    m_outlineOpacity->setValue(outlineOpacity < 0 ? 255 : outlineOpacity);
    showOpacity(m_fillOpacity, m_fillOpacityValue, fillOpacity);
    showOpacity(m_outlineOpacity, m_outlineOpacityValue, outlineOpacity);
    m_outlineWidth->setValue(m_item ? m_item->outlineWidth() : 0);
}

void StylePanel::showOpacity(QSlider *slider, QLabel *label, int opacity)
{
    // -1: the picture sets no opacity of its own and none was chosen yet.
    label->setText(opacity < 0 ? tr("not set") : QString::number(opacity));
    slider->setAccessibleDescription(label->text());
}
