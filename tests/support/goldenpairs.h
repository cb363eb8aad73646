// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_GOLDENPAIRS_H
#define SVGSTAGE_GOLDENPAIRS_H

#include <QString>

/// Text-to-text steps are tested as pairs of files: "case.svg" is the input,
/// "case-expected.svg" beside it the wanted result.
namespace TestSupport {

/// Adds one row named "case" per input file in \a folder, in name order, to a
/// _data() table whose first two columns are QStrings: the input's path and
/// the expected file's path. Returns the number of rows added.
int addGoldenRows(const QString &folder);

} // namespace TestSupport

#endif // SVGSTAGE_GOLDENPAIRS_H
