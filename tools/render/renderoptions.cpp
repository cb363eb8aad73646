// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "renderoptions.h"

#include <QRegularExpression>

namespace {

// Frames larger than this are refused instead of exhausting memory.
constexpr int MaximumFrameSide = 16384;

} // namespace

QString RenderOptions::usage()
{
    return QStringLiteral(
        "usage: svgstage-render INPUT.svg --time MS [--time MS ...] --out DIR [--size WxH] "
        "[--sheet FILE.png]");
}

bool RenderOptions::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool RenderOptions::parse(const QStringList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            m_help = true;
            return true;
        }
        if (argument.startsWith(QLatin1String("--"))) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("option %1 needs a value").arg(argument));
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--time")) {
                if (!readTime(value))
                    return false;
            } else if (argument == QLatin1String("--out")) {
                m_outputDirectory = value;
            } else if (argument == QLatin1String("--sheet")) {
                m_sheet = value;
            } else if (argument == QLatin1String("--size")) {
                if (!readSize(value))
                    return false;
            } else {
                return fail(QStringLiteral("unknown option %1").arg(argument));
            }
            continue;
        }
        if (!m_input.isEmpty())
            return fail(QStringLiteral("more than one input file given (%1)").arg(argument));
        m_input = argument;
    }
    if (m_input.isEmpty())
        return fail(QStringLiteral("no input file given"));
    if (m_times.isEmpty())
        return fail(QStringLiteral("no --time given"));
    if (m_outputDirectory.isEmpty())
        return fail(QStringLiteral("no --out directory given"));
    return true;
}

bool RenderOptions::readTime(const QString &text)
{
    bool ok = false;
    const int time = text.toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--time takes whole milliseconds, not '%1'").arg(text));
    m_times.append(time);
    return true;
}

bool RenderOptions::readSize(const QString &text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (!match.hasMatch() || width <= 0 || height <= 0 || width > MaximumFrameSide
        || height > MaximumFrameSide) {
        return fail(QStringLiteral("--size takes WxH with sides from 1 to %1, not '%2'")
                        .arg(MaximumFrameSide)
                        .arg(text));
    }
    m_size = QSize(width, height);
    return true;
}
