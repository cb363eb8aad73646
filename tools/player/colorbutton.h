// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_COLORBUTTON_H
#define SVGSTAGE_COLORBUTTON_H

#include <QColor>
#include <QToolButton>

/// A button showing a colour swatch that opens a colour dialog when clicked.
/// An invalid colour shows as "not set".
class ColorButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorPicked)
public:
    /// \a dialogTitle names the colour in the dialog's title.
    explicit ColorButton(const QString &dialogTitle, QWidget *parent = nullptr);

    QColor color() const;
    /// Shows \a color without emitting colorPicked().
    void setColor(const QColor &color);

Q_SIGNALS:
    /// The user chose \a color in the dialog.
    void colorPicked(const QColor &color);

private:
    void pickColor();
    void showColor();

    QString m_dialogTitle;
    QColor m_color;
};

#endif // SVGSTAGE_COLORBUTTON_H
