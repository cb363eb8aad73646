// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "decimalcommalocale.h"

#include <clocale>

namespace TestSupport {

DecimalCommaLocale::DecimalCommaLocale() : m_previousC(std::setlocale(LC_ALL, nullptr))
{
    QLocale::setDefault(QLocale(QLocale::German));
    // The C library's locale matters only if formatting went through it; set
    // it where a German locale is installed.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name))
            break;
    }
}

DecimalCommaLocale::~DecimalCommaLocale()
{
    std::setlocale(LC_ALL, m_previousC.constData());
    QLocale::setDefault(m_previous);
}

} // namespace TestSupport
