// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_FUZZAPPLICATION_H
#define SVGSTAGE_FUZZAPPLICATION_H

#include <QApplication>

#include <cstddef>
#include <cstdint>

// One application for the whole run, created before the first input, offscreen.
inline void makeFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

#endif // SVGSTAGE_FUZZAPPLICATION_H
