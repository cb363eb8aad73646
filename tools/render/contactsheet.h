// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_CONTACTSHEET_H
#define SVGSTAGE_CONTACTSHEET_H

#include <QImage>
#include <QString>
#include <QVector>

/// The frames of a picture side by side, each labelled with its time.
class ContactSheet
{
public:
    void addFrame(const QImage &frame, const QString &label);
    QImage image() const;

private:
    struct Frame
    {
        QImage image;
        QString label;
    };
    QVector<Frame> m_frames;
};

#endif // SVGSTAGE_CONTACTSHEET_H
