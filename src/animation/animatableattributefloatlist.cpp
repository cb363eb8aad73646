// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "animatableattributefloatlist.h"

#include "numeric.h"

#include <utility>

namespace {
bool isNumberCharacter(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
            || c == QLatin1Char('.');
    return c.category() == QChar::Number_DecimalDigit;
}
} // namespace

AnimatableAttributeFloatList::AnimatableAttributeFloatList(const AnimationTarget &target,
                                                           const QDomNode &root,
                                                           QString attributeName,
                                                           QStringList values)
    : AnimatableAttribute(target, root, std::move(attributeName))
{
    const QString first = values.isEmpty() ? QString() : values.first().trimmed();
    if (first.isEmpty())
        return;

    m_startsWithNumber = isNumberCharacter(first.front());
    // The marker is of the other class than the template's last character, so
    // appending it closes the last run of every entry without a special case
    // at the end of the scans.
    const QChar marker = isNumberCharacter(first.back()) ? QLatin1Char('#') : QLatin1Char('0');

    const QString scannedTemplate = first + marker;
    int runStart = -1;
    for (int i = 0; i < scannedTemplate.size(); ++i) {
        if (!isNumberCharacter(scannedTemplate.at(i))) {
            if (runStart < 0)
                runStart = i;
        } else if (runStart >= 0) {
            m_separators.push_back(scannedTemplate.mid(runStart, i - runStart));
            runStart = -1;
        }
    }

    // The marker closes an entry's last run only when it is no number
    // character itself; otherwise that run takes it in and never ends. The
    // entries are scanned as if it stood after them.
    const bool lastRunCloses = !isNumberCharacter(marker);
    bool rejected = false;
    for (const QString &value : qAsConst(values)) {
        const QStringView entry = QStringView(value).trimmed();
        std::vector<double> numbers;
        numbers.reserve(m_values.isEmpty() ? 0 : m_values.first().size());
        runStart = -1;
        const int scanned = int(entry.size()) + (lastRunCloses ? 1 : 0);
        for (int i = 0; i < scanned; ++i) {
            if (i < entry.size() && isNumberCharacter(entry.at(i))) {
                if (runStart < 0)
                    runStart = i;
                continue;
            }
            if (runStart < 0)
                continue;
            bool ok = false;
            const double number = Numeric::toDouble(entry.mid(runStart, i - runStart), &ok);
            runStart = -1;
            if (!ok) {
                rejected = true;
                break;
            }
            numbers.push_back(number);
        }
        m_values.append(std::move(numbers));
        if (rejected)
            break;
    }

    bool sameCounts = true;
    for (const std::vector<double> &numbers : qAsConst(m_values))
        sameCounts = sameCounts && numbers.size() == m_values.first().size();
    if (rejected || !sameCounts) {
        m_values.clear();
        m_separators.clear();
    }
    m_valueCount = m_values.size();
}

AnimatableAttributeFloatList::~AnimatableAttributeFloatList() = default;

QString AnimatableAttributeFloatList::valueForTime(int t) const
{
    return blendValues(m_values, t,
                       [this](const std::vector<double> &a, const std::vector<double> &b,
                              double fraction) { return blended(a, b, fraction); });
}

QString AnimatableAttributeFloatList::blended(const std::vector<double> &a,
                                              const std::vector<double> &b, double fraction) const
{
    // Runs alternate in the template, so the two sequences differ in length by
    // at most one; the bounds checks only guard that invariant.
    QString result;
    size_t number = 0;
    size_t separator = 0;
    bool numberNext = m_startsWithNumber;
    while (number < b.size() || separator < m_separators.size()) {
        if (numberNext && number < b.size()) {
            Numeric::appendThreeDecimals(result, (b[number] - a[number]) * fraction + a[number]);
            ++number;
        } else if (!numberNext && separator < m_separators.size()) {
            result += m_separators[separator];
            ++separator;
        } else {
            break;
        }
        numberNext = !numberNext;
    }
    return result;
}
