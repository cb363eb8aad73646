// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_VALUESYNTAX_H
#define SVGSTAGE_VALUESYNTAX_H

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

/// The small pieces of SVG attribute syntax that every value kind shares:
/// numbers as SVG writes them ("-1.5e3", ".5", "10-20" as two numbers),
/// comma-or-space separators, ";" lists and the number format QtSvg reads.
class ValueSyntax
{
public:
    /// The most entries a ";" list or a number list may have; longer ones are
    /// refused whole, so hostile input cannot make one attribute unbounded.
    static constexpr int MaximumListEntries = 1000000;

    /// Reads one SVG number at \a pos of \a text (no white space skipped) and
    /// moves \a pos behind it. An "e" that no exponent digit follows is not
    /// read, so "1em" gives 1 and leaves "em". False, with \a pos unchanged,
    /// when no number starts there or it does not fit a finite double.
    static bool readNumber(QStringView text, int &pos, double &value);

    /// Skips white space, then at most one comma and the white space after it.
    /// True when a comma was skipped.
    static bool skipSeparator(QStringView text, int &pos);
    static void skipSpace(QStringView text, int &pos);
    static bool isSpace(QChar c);
    /// Whether an SVG number may begin with \a c: a digit, a sign or a point.
    static bool startsNumber(QChar c);

    /// Every number of \a text, separated by white space and/or single commas.
    /// False for anything else in the text (also a trailing comma), for an
    /// empty text when \a allowEmpty is false, and beyond MaximumListEntries.
    static bool readNumberList(QStringView text, std::vector<double> &numbers,
                               bool allowEmpty = false);

    /// A ";" list, each entry trimmed. One empty entry at the end (a trailing
    /// ";") is dropped, as browsers do; any other empty entry, an empty list
    /// or more than MaximumListEntries entries make \a ok false.
    static QStringList splitList(const QString &text, bool *ok);

    /// \a value with at most three decimals, trailing zeros dropped, "." as
    /// the decimal point whatever the locale, never "-0" and never an exponent.
    static QString formatNumber(double value);
    /// Appends formatNumber(\a value) to \a text without a string of its own;
    /// a frame writes thousands of numbers.
    static void appendNumber(QString &text, double value);
};

#endif // SVGSTAGE_VALUESYNTAX_H
