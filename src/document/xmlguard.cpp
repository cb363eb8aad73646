// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "xmlguard.h"

#include "limitcounter.h"
#include "textsearch.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#else
#include <QStringDecoder>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// ---- Entities ----

// Calls \a visit with the name of every entity reference ("&name;") in \a text;
// character references ("&#...;") are not entities.
template<typename Text, typename Visit>
void forEachReference(const Text &text, Visit visit)
{
    constexpr int LongestName = 256;
    for (int at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
        const int end = text.indexOf(';', at + 1);
        if (end < 0)
            return;
        if (end - at - 1 > LongestName || end == at + 1 || text.at(at + 1) == '#')
            continue;
        visit(text.mid(at + 1, end - at - 1));
    }
}

class EntityExpansion
{
public:
    explicit EntityExpansion(const QXmlStreamEntityDeclarations &declarations)
    {
        for (const QXmlStreamEntityDeclaration &declaration : declarations) {
            if (declaration.systemId().isEmpty() && declaration.publicId().isEmpty())
                m_values.insert(declaration.name().toString(), declaration.value().toString());
        }
    }

    bool isEmpty() const { return m_values.isEmpty(); }
    int count() const { return m_values.size(); }

    // The expanded length of the entity references in the text, each counted
    // by what it expands to in the end; -1 when entities refer to each other
    // in a cycle. The text is read once, and so is each entity's value.
    qint64 expandedLength(const QByteArray &text)
    {
        qint64 total = 0;
        bool cycle = false;
        forEachReference(text, [&](const QByteArray &name) {
            if (cycle || total > std::numeric_limits<qint32>::max())
                return;
            const QString key = QString::fromUtf8(name);
            if (!m_values.contains(key))
                return;
            const qint64 length = lengthOf(key);
            if (length < 0)
                cycle = true;
            else
                total += length;
        });
        return cycle ? -1 : total;
    }

private:
    // Recursion is bounded by the number of declarations, which the guard limits.
    qint64 lengthOf(const QString &name)
    {
        const auto known = m_lengths.constFind(name);
        if (known != m_lengths.cend())
            return *known;
        if (m_inProgress.contains(name))
            return -1;
        m_inProgress.insert(name);
        const QString value = m_values.value(name);
        qint64 length = value.size();
        forEachReference(value, [&](const QString &inner) {
            if (length < 0 || length > std::numeric_limits<qint32>::max()
                || !m_values.contains(inner))
                return;
            const qint64 innerLength = lengthOf(inner);
            length = innerLength < 0 ? -1 : length + innerLength;
        });
        m_inProgress.remove(name);
        m_lengths.insert(name, length);
        return length;
    }

    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QSet<QString> m_inProgress;
};

// ---- Encoding ----

// Whether the encoding \a name decodes the characters of markup as ASCII
// does. Encodings such as UTF-16, UTF-7 or ISO-2022-JP do not: under them the
// bytes the scanner reads as text can be elements, and the other way round.
bool decodesMarkupAsAscii(const QByteArray &name)
{
    if (name.compare("UTF-8", Qt::CaseInsensitive) == 0
        || name.compare("UTF8", Qt::CaseInsensitive) == 0)
        return true;
    QByteArray probe;
    for (char c = 0x20; c < 0x7f; ++c)
        probe.append(c);
    probe.append("\t\r\n+ADw-~{<g>~}\x1b$B<g>\x1b(B");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec *codec = QTextCodec::codecForName(name);
    // An unknown encoding makes the readers fall back to UTF-8 or refuse.
    if (!codec)
        return true;
    return codec->toUnicode(probe) == QString::fromLatin1(probe);
#else
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return true;
    return QString(decoder.decode(probe)) == QString::fromLatin1(probe);
#endif
}

// False when the readers that take the text as bytes would not read it as the
// UTF-8 the scanner reads: its first bytes suggest UTF-16 or UTF-32, or its
// XML declaration names an encoding that reads markup otherwise.
bool readsAsUtf8(const QByteArray &text, QString &encoding)
{
    if (text.startsWith('\0') || text.startsWith(QByteArray("<\0", 2))
        || text.startsWith("\xfe\xff") || text.startsWith("\xff\xfe")) {
        encoding = QStringLiteral("UTF-16 or UTF-32");
        return false;
    }
    const int start = text.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (!TextSearch::holdsAt(text, "<?xml", start))
        return true;
    const int end = text.indexOf("?>", start);
    if (end < 0)
        return true;
    static const QRegularExpression declared(
        QStringLiteral("\\sencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const QRegularExpressionMatch match =
        declared.match(QString::fromUtf8(text.mid(start, end - start)));
    if (!match.hasMatch() || decodesMarkupAsAscii(match.captured(2).toLatin1()))
        return true;
    encoding = match.captured(2);
    return false;
}

// ---- The tolerant scanner ----

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char *find(const char *from, const char *end, std::string_view what)
{
    const auto found = std::search(from, end, what.begin(), what.end());
    return found == end ? nullptr : found;
}

bool startsWith(const char *at, const char *end, std::string_view what)
{
    return size_t(end - at) >= what.size() && std::memcmp(at, what.data(), what.size()) == 0;
}

const char *skipQuoted(const char *at, const char *end)
{
    const void *close = std::memchr(at + 1, *at, size_t(end - at - 1));
    return close ? static_cast<const char *>(close) + 1 : end;
}

// Reads a text as markup from start to end whatever errors it holds, and
// reports what it finds to a LimitCounter. Where the text is not well-formed,
// it reads on as if it were, which may count more than a parser builds but
// never less: a parser stops at its first error or reads the same markup.
class Scanner
{
public:
    Scanner(const QByteArray &text, LimitCounter &counter)
        : m_begin(text.constData()), m_end(m_begin + text.size()), m_counter(counter)
    { }

    // False when a limit is exceeded; the counter tells which and where.
    bool scan()
    {
        const char *at = m_begin;
        while (at < m_end) {
            const void *found = std::memchr(at, '<', size_t(m_end - at));
            const char *tag = found ? static_cast<const char *>(found) : m_end;
            if (tag > at && !m_counter.characters({at, size_t(tag - at)}, offset(at)))
                return false;
            if (tag == m_end)
                break;
            if (startsWith(tag, m_end, "<!--")) {
                const char *close = find(tag + 4, m_end, "-->");
                at = close ? close + 3 : m_end;
            } else if (startsWith(tag, m_end, "<![CDATA[")) {
                const char *content = tag + 9;
                const char *close = find(content, m_end, "]]>");
                const char *contentEnd = close ? close : m_end;
                if (!m_counter.characters({content, size_t(contentEnd - content)}, offset(content)))
                    return false;
                at = close ? close + 3 : m_end;
            } else if (startsWith(tag, m_end, "<!")) {
                at = skipDeclaration(tag + 2);
            } else if (startsWith(tag, m_end, "<?")) {
                const char *close = find(tag + 2, m_end, "?>");
                at = close ? close + 2 : m_end;
            } else if (startsWith(tag, m_end, "</")) {
                const char *name = tag + 2;
                const char *nameEnd = readName(name);
                m_counter.endElement({name, size_t(nameEnd - name)});
                const void *close = std::memchr(nameEnd, '>', size_t(m_end - nameEnd));
                at = close ? static_cast<const char *>(close) + 1 : m_end;
            } else if (!readStartTag(tag, at)) {
                return false;
            }
        }
        return m_counter.finish();
    }

private:
    qint64 offset(const char *at) const { return qint64(at - m_begin); }

    const char *readName(const char *at) const
    {
        while (at < m_end && !isSpace(*at) && *at != '/' && *at != '>' && *at != '<' && *at != '=')
            ++at;
        return at;
    }

    const char *skipSpace(const char *at) const
    {
        while (at < m_end && isSpace(*at))
            ++at;
        return at;
    }

    // A document type declaration with its internal subset, or any other
    // "<!" markup: quoted strings and comments may hold '>' and ']'.
    const char *skipDeclaration(const char *at)
    {
        int brackets = 0;
        bool inAttributeList = false;
        while (at < m_end) {
            const char c = *at;
            if (c == '"' || c == '\'') {
                if (inAttributeList)
                    ++m_declaredDefaults;
                at = skipQuoted(at, m_end);
                continue;
            }
            if (startsWith(at, m_end, "<!--")) {
                const char *close = find(at + 4, m_end, "-->");
                at = close ? close + 3 : m_end;
                continue;
            }
            if (startsWith(at, m_end, "<!ATTLIST"))
                inAttributeList = true;
            else if (c == '[')
                ++brackets;
            else if (c == ']')
                --brackets;
            else if (c == '>') {
                inAttributeList = false;
                if (brackets <= 0)
                    return at + 1;
            }
            ++at;
        }
        return m_end;
    }

    bool readStartTag(const char *tag, const char *&next)
    {
        const char *name = tag + 1;
        const char *at = readName(name);
        if (!m_counter.startElement({name, size_t(at - name)}, offset(tag)))
            return false;
        if (m_declaredDefaults > 0 && !m_counter.lentAttributes(m_declaredDefaults, offset(tag)))
            return false;
        while (true) {
            at = skipSpace(at);
            if (at >= m_end) {
                next = m_end;
                return m_counter.endStartTag(false);
            }
            if (*at == '>') {
                next = at + 1;
                return m_counter.endStartTag(false);
            }
            if (*at == '/' && at + 1 < m_end && at[1] == '>') {
                next = at + 2;
                return m_counter.endStartTag(true);
            }
            if (*at == '<') {
                // A parser has stopped long before; the tag is taken as ended.
                next = at;
                return m_counter.endStartTag(false);
            }
            const char *attributeName = at;
            at = readName(at);
            if (at == attributeName) {
                // A stray '/', '=' or quote: step over it.
                at = (*at == '"' || *at == '\'') ? skipQuoted(at, m_end) : at + 1;
                continue;
            }
            const std::string_view nameView(attributeName, size_t(at - attributeName));
            std::string_view value;
            at = skipSpace(at);
            if (at < m_end && *at == '=') {
                at = skipSpace(at + 1);
                if (at < m_end && (*at == '"' || *at == '\'')) {
                    const char *valueStart = at + 1;
                    const void *close = std::memchr(valueStart, *at, size_t(m_end - valueStart));
                    const char *valueEnd = close ? static_cast<const char *>(close) : m_end;
                    value = std::string_view(valueStart, size_t(valueEnd - valueStart));
                    at = close ? valueEnd + 1 : m_end;
                } else {
                    const char *valueStart = at;
                    while (at < m_end && !isSpace(*at) && *at != '>')
                        ++at;
                    value = std::string_view(valueStart, size_t(at - valueStart));
                }
            }
            if (!m_counter.attribute(nameView, value, offset(attributeName)))
                return false;
        }
    }

    const char *const m_begin;
    const char *const m_end;
    LimitCounter &m_counter;
    // Attribute values a document type may lend every element (the defaults
    // of its attribute declarations), counted as quoted strings.
    int m_declaredDefaults = 0;
};

int lineAt(const QByteArray &text, qint64 offset)
{
    offset = qBound<qint64>(0, offset, text.size());
    return 1 + int(std::count(text.constData(), text.constData() + offset, '\n'));
}

std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

// Entities expand into elements and attribute values that the scanner does
// not see in the raw text, so a text that declares any is read again through
// QXmlStreamReader, which expands them, and counted as expanded. The reader
// stops at its first error, so here an error refuses the text whole.
XmlGuard::Verdict checkExpanded(const QByteArray &text)
{
    XmlGuard::Verdict verdict;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    LimitCounter counter;
    bool within = true;
    while (within && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qint64 line = reader.lineNumber();
        switch (token) {
        case QXmlStreamReader::DTD: {
            EntityExpansion expansion(reader.entityDeclarations());
            if (expansion.isEmpty())
                break;
            const qint64 expanded = expansion.count() > DocumentLimits::MaximumEntityDeclarations
                ? std::numeric_limits<qint64>::max()
                : expansion.expandedLength(text);
            if (expanded < 0
                || expanded > text.size() * qint64(DocumentLimits::MaximumExpansionFactor)
                        + DocumentLimits::MaximumExpansionAllowance) {
                verdict.limit = DocumentLimit::EntityExpansion;
                verdict.line = int(line);
                verdict.detail =
                    expanded < 0 ? QStringLiteral("entities that refer to themselves") : QString();
                return verdict;
            }
            break;
        }
        case QXmlStreamReader::StartElement: {
            within = counter.startElement(view(reader.qualifiedName().toUtf8()), line);
            const QXmlStreamAttributes attributes = reader.attributes();
            for (int i = 0; within && i < attributes.size(); ++i) {
                within = counter.attribute(view(attributes[i].qualifiedName().toUtf8()),
                                           view(attributes[i].value().toUtf8()), line);
            }
            within = within && counter.endStartTag(false);
            break;
        }
        case QXmlStreamReader::EndElement:
            counter.endElement(view(reader.qualifiedName().toUtf8()));
            break;
        case QXmlStreamReader::Characters:
            within = counter.characters(view(reader.text().toUtf8()), line);
            break;
        default:
            break;
        }
    }
    if (within && reader.hasError()) {
        verdict.limit = DocumentLimit::EntityExpansion;
        verdict.line = int(reader.lineNumber());
        verdict.detail = reader.errorString();
        return verdict;
    }
    if (within)
        within = counter.finish();
    if (!within) {
        verdict.limit = counter.exceeded();
        verdict.line = int(counter.location());
    }
    return verdict;
}

} // namespace

XmlGuard::Verdict XmlGuard::check(const QByteArray &text)
{
    Verdict verdict;
    if (text.size() > DocumentLimits::MaximumTextSize) {
        verdict.limit = DocumentLimit::TextSize;
        return verdict;
    }
    QString encoding;
    if (!readsAsUtf8(text, encoding)) {
        verdict.limit = DocumentLimit::Encoding;
        verdict.line = 1;
        verdict.detail = encoding;
        return verdict;
    }

    LimitCounter counter;
    Scanner scanner(text, counter);
    if (!scanner.scan()) {
        verdict.limit = counter.exceeded();
        verdict.line = lineAt(text, counter.location());
        return verdict;
    }
    if (TextSearch::contains(text, "<!ENTITY")) {
        const Verdict expanded = checkExpanded(text);
        if (!expanded.isSafe()) {
            verdict.limit = expanded.limit;
            verdict.line = expanded.line;
            verdict.detail = expanded.detail;
        }
    }
    return verdict;
}
