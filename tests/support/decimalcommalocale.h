// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_DECIMALCOMMALOCALE_H
#define SVGSTAGE_DECIMALCOMMALOCALE_H

#include <QByteArray>
#include <QLocale>

namespace TestSupport {

/// For as long as it lives, the process writes numbers the German way, with
/// a decimal comma: Qt's default locale always, the C library's where a
/// German locale is installed. Both come back as they were when it dies, also
/// when a failed check leaves the test early.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    Q_DISABLE_COPY(DecimalCommaLocale)

private:
    QLocale m_previous;
    QByteArray m_previousC;
};

} // namespace TestSupport

#endif // SVGSTAGE_DECIMALCOMMALOCALE_H
