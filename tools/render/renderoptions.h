// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_RENDEROPTIONS_H
#define SVGSTAGE_RENDEROPTIONS_H

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

/// What svgstage-render was asked to do, read from its command line.
class RenderOptions
{
public:
    /// Reads \a arguments (without the program name); on failure returns false
    /// and leaves a one-line explanation in error().
    bool parse(const QStringList &arguments);

    QString error() const { return m_error; }
    bool helpRequested() const { return m_help; }
    static QString usage();

    QString input() const { return m_input; }
    QVector<int> times() const { return m_times; }
    QString outputDirectory() const { return m_outputDirectory; }
    QString sheet() const { return m_sheet; }
    /// The size of each frame; empty when the picture's own size is wanted.
    QSize size() const { return m_size; }

private:
    bool fail(const QString &message);
    bool readTime(const QString &text);
    bool readSize(const QString &text);

    QString m_error;
    bool m_help = false;
    QString m_input;
    QVector<int> m_times;
    QString m_outputDirectory;
    QString m_sheet;
    QSize m_size;
};

#endif // SVGSTAGE_RENDEROPTIONS_H
