// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
//
// svgstage-render: draws an SVG picture at chosen times into PNG frames and,
// on request, a contact sheet of all frames.
#include "contactsheet.h"
#include "renderoptions.h"

#include <svgstage/svgdocument.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

// Inputs are read whole; a larger file is refused rather than loaded.
constexpr qint64 MaximumInputSize = 64 * 1024 * 1024;

// Qt's own notices (a missing runtime folder and the like) are not the user's
// business; this tool reports what went wrong in one line of its own.
void dropQtMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

int failWith(const QString &message)
{
    std::fprintf(stderr, "svgstage-render: %s\n", qPrintable(message));
    return 1;
}

// The input is read here, never through QtSvg's file loaders, which would
// also inflate compressed data of any size.
bool readInput(const QString &path, QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > MaximumInputSize) {
        error = QStringLiteral("%1 is larger than %2 MiB").arg(path).arg(MaximumInputSize >> 20);
        return false;
    }
    bytes = file.readAll();
    return true;
}

QImage renderFrame(SvgDocument &document, int time, const QSize &size)
{
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = document.bounds();
    painter.scale(size.width() / bounds.width(), size.height() / bounds.height());
    document.paint(&painter, time);
    return frame;
}

} // namespace

int main(int argc, char *argv[])
{
    // The renderer needs no window: without a display, use Qt's offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(dropQtMessages);
    QApplication application(argc, argv);

    RenderOptions options;
    if (!options.parse(application.arguments().mid(1)))
        return failWith(options.error() + QStringLiteral(" (") + RenderOptions::usage()
                        + QLatin1Char(')'));
    if (options.helpRequested()) {
        std::printf("%s\n", qPrintable(RenderOptions::usage()));
        return 0;
    }

    QByteArray bytes;
    QString error;
    if (!readInput(options.input(), bytes, error))
        return failWith(error);
    SvgDocument document(QString::fromUtf8(bytes));
    const QRectF bounds = document.bounds();
    if (!(bounds.width() > 0) || !(bounds.height() > 0)) {
        return failWith(QStringLiteral("%1 is not a picture svgstage can draw (QtSvg rejects it or "
                                       "its viewBox has no size)")
                            .arg(options.input()));
    }
    QSize size = options.size();
    if (size.isEmpty())
        size = QSize(int(std::ceil(qMin(bounds.width(), 16384.0))),
                     int(std::ceil(qMin(bounds.height(), 16384.0))));

    const QDir output(options.outputDirectory());
    if (!output.mkpath(QStringLiteral(".")))
        return failWith(QStringLiteral("cannot create the folder %1").arg(output.path()));
    const QString base = QFileInfo(options.input()).completeBaseName();
    ContactSheet sheet;
    for (const int time : options.times()) {
        const QImage frame = renderFrame(document, time, size);
        const QString path = output.filePath(QStringLiteral("%1-%2ms.png").arg(base).arg(time));
        if (!frame.save(path, "PNG"))
            return failWith(QStringLiteral("cannot write %1").arg(path));
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
        sheet.addFrame(frame, QStringLiteral("%1 ms").arg(time));
    }
    if (!options.sheet().isEmpty()) {
        if (!sheet.image().save(options.sheet(), "PNG"))
            return failWith(QStringLiteral("cannot write %1").arg(options.sheet()));
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(options.sheet())));
    }
    return 0;
}
