// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "goldenpairs.h"

#include <QDir>
#include <QStringList>
#include <QtTest>

namespace TestSupport {

int addGoldenRows(const QString &folder)
{
    const QDir dir(folder);
    const QStringList cases =
        dir.entryList(QStringList {QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    int rows = 0;
    for (const QString &name : cases) {
        if (name.endsWith(QLatin1String("-expected.svg")))
            continue;
        const QString base = name.left(name.size() - 4);
        QTest::newRow(qPrintable(base))
            << dir.filePath(name) << dir.filePath(base + QLatin1String("-expected.svg"));
        ++rows;
    }
    return rows;
}

} // namespace TestSupport
