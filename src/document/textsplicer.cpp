// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "textsplicer.h"

#include "textsearch.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsName(char c)
{
    return isSpace(c) || c == '=' || c == '/' || c == '>';
}

// What readAttributes() takes for an attribute name every parser reads alike.
bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Whether the UTF-8 bytes spell \a text, without converting either in the
// common case of ASCII.
bool spells(const char *bytes, int length, QStringView text)
{
    // Non-ASCII text is shorter in UTF-16 than in UTF-8, never longer.
    if (text.size() > length)
        return false;
    const int common = std::min(length, int(text.size()));
    for (int i = 0; i < common; ++i) {
        const uchar byte = uchar(bytes[i]);
        if (byte >= 0x80)
            return QString::fromUtf8(bytes, length) == text;
        if (text[i].unicode() != byte)
            return false;
    }
    if (length == text.size())
        return true;
    // Longer in bytes: equal only through multi-byte characters further on.
    for (int i = common; i < length; ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return QString::fromUtf8(bytes, length) == text;
    }
    return false;
}

const QByteArray BYTE_ORDER_MARK("\xEF\xBB\xBF");

} // namespace

TextSplicer::TextSplicer(const QByteArray &source) : m_source(source)
{
    read();
    m_omitted.assign(m_elements.size(), false);
    m_removed.assign(m_elements.size(), false);
}

// The markup is found by a scan of its own rather than with QXmlStreamReader:
// the reader tells where a token ends, not where the attributes inside a
// start tag are, and reading a text with it costs several times this scan.
// The scan checks no more than it needs to find things; text that is not
// well-formed gets elements QDom may not have, and the write-back pairs
// elements only while their names agree.
void TextSplicer::read()
{
    const char *data = m_source.constData();
    const int size = m_source.size();
    int position = m_source.startsWith(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    const auto skipPast = [&](const char *terminator, int from) {
        const int found = m_source.indexOf(terminator, from);
        return found < 0 ? -1 : found + int(qstrlen(terminator));
    };
    // About what pictures hold per byte; growing a vector costs more than a
    // guess that is too large.
    m_elements.reserve(size_t(size / 64));
    m_attributes.reserve(size_t(size / 24));
    std::vector<int> open;
    bool broken = false;
    // The element whose end tag (or empty tag) is the markup read last.
    int lastEnded = -1;
    while (position < size) {
        const char *next =
            static_cast<const char *>(std::memchr(data + position, '<', size_t(size - position)));
        if (!next)
            break;
        const bool space = std::all_of(data + position, next, isSpace);
        if (lastEnded >= 0)
            m_elements[size_t(lastEnded)].spaceAfter = space;
        lastEnded = -1;
        position = int(next - data);
        // Compared in place: the scan looks at every markup, and a raw
        // QByteArray of the rest would allocate a header each time.
        const auto holds = [&](std::string_view markup) {
            return TextSearch::holdsAt(m_source, markup, position);
        };
        if (holds("<!--")) {
            position = skipPast("-->", position + 4);
        } else if (holds("<![CDATA[")) {
            position = skipPast("]]>", position + 9);
        } else if (holds("<?")) {
            position = skipPast("?>", position + 2);
        } else if (holds("<!")) {
            position = skipDeclaration(position);
        } else if (holds("</")) {
            const int end = m_source.indexOf('>', position);
            if (end < 0 || open.empty()) {
                broken = true;
                break;
            }
            m_elements[size_t(open.back())].end = end + 1;
            lastEnded = open.back();
            open.pop_back();
            position = end + 1;
        } else {
            Element element;
            element.firstAttribute = int(m_attributes.size());
            bool empty = false;
            const int end = scanStartTag(position, element, empty);
            if (end < 0) {
                m_attributes.resize(size_t(element.firstAttribute));
                broken = true;
                break;
            }
            if (!open.empty()) {
                m_elements[size_t(open.back())].hasChildElements = true;
                element.parent = open.back();
            }
            element.end = end;
            element.spaceBefore = space;
            if (empty)
                lastEnded = int(m_elements.size());
            else
                open.push_back(int(m_elements.size()));
            m_elements.push_back(element);
            position = end;
        }
        if (position < 0) {
            broken = true;
            break;
        }
    }
    m_complete = !broken && open.empty() && !m_elements.empty();
    m_elements.shrink_to_fit();
    m_attributes.shrink_to_fit();
}

// A document type declaration, with an internal subset whose declarations,
// comments and quoted values may hold any of "<", ">" and "]".
int TextSplicer::skipDeclaration(int position) const
{
    const char *data = m_source.constData();
    const int size = m_source.size();
    bool subset = false;
    for (position += 2; position < size; ++position) {
        const char c = data[position];
        if (c == '"' || c == '\'') {
            const int close = m_source.indexOf(c, position + 1);
            if (close < 0)
                return -1;
            position = close;
        } else if (c == '[') {
            subset = true;
        } else if (c == ']') {
            subset = false;
        } else if (c == '<' && subset && m_source.mid(position, 4) == "<!--") {
            const int close = m_source.indexOf("-->", position + 4);
            if (close < 0)
                return -1;
            position = close + 2;
        } else if (c == '<' && subset && m_source.mid(position, 2) == "<?") {
            const int close = m_source.indexOf("?>", position + 2);
            if (close < 0)
                return -1;
            position = close + 1;
        } else if (c == '>' && !subset) {
            return position + 1;
        }
    }
    return -1;
}

// The start tag at \a position: its name and attributes. Returns where the
// tag ends, -1 when it does not end as a tag.
int TextSplicer::scanStartTag(int position, Element &element, bool &empty)
{
    const char *data = m_source.constData();
    const int end = m_source.size();
    element.tagStart = position++;
    const int nameStart = position;
    while (position < end && !endsName(data[position]))
        ++position;
    if (position == nameStart)
        return -1;
    element.nameStart = nameStart;
    element.nameLength = position - nameStart;
    element.insertAt = position;
    const std::string_view name(data + nameStart, size_t(element.nameLength));
    const std::string_view prefixedImage(":image");
    element.isImage = name == "image"
        || (name.size() >= prefixedImage.size()
            && name.substr(name.size() - prefixedImage.size()) == prefixedImage);

    for (;;) {
        const int start = position;
        while (position < end && isSpace(data[position]))
            ++position;
        if (position >= end)
            return -1;
        if (data[position] == '>')
            return position + 1;
        if (data[position] == '/') {
            if (position + 1 >= end || data[position + 1] != '>')
                return -1;
            empty = true;
            return position + 2;
        }
        if (position == start)
            return -1;
        Attribute attribute;
        attribute.start = start;
        attribute.nameStart = position;
        while (position < end && !endsName(data[position]))
            ++position;
        attribute.nameLength = position - attribute.nameStart;
        while (position < end && isSpace(data[position]))
            ++position;
        if (attribute.nameLength == 0 || position >= end || data[position] != '=')
            return -1;
        ++position;
        while (position < end && isSpace(data[position]))
            ++position;
        if (position >= end || (data[position] != '"' && data[position] != '\''))
            return -1;
        attribute.quote = data[position];
        attribute.valueStart = ++position;
        const int close = m_source.indexOf(attribute.quote, position);
        if (close < 0)
            return -1;
        attribute.valueLength = close - attribute.valueStart;
        position = close + 1;

        const char *value = data + attribute.valueStart;
        attribute.plain = std::none_of(value, value + attribute.valueLength,
                                       [](char c) { return c == '&' || c == '\r'; });
        QString decoded;
        if (!attribute.plain
            && decodeReferences(QByteArray::fromRawData(value, attribute.valueLength), decoded)) {
            attribute.decoded = int(m_decoded.size());
            m_decoded.push_back(decoded);
        }
        m_attributes.push_back(attribute);
        element.insertAt = position;
        ++element.attributeCount;
    }
}

// The value QDom gives a raw attribute text that holds references: the five
// predefined entities and character references are replaced, tabs and line
// feeds stay as they are. False for anything else (a declared entity, a
// carriage return), whose value is then not known.
bool TextSplicer::decodeReferences(const QByteArray &raw, QString &value)
{
    if (raw.contains('\r'))
        return false;
    static const std::pair<const char *, char> PREDEFINED[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    QByteArray out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const int semicolon = raw.indexOf(';', i);
        if (semicolon < 0)
            return false;
        const QByteArray name = raw.mid(i + 1, semicolon - i - 1);
        i = semicolon;
        if (name.startsWith('#')) {
            bool ok = false;
            const char32_t code = char32_t(name.startsWith("#x") ? name.mid(2).toUInt(&ok, 16)
                                                                 : name.mid(1).toUInt(&ok, 10));
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
                return false;
            out += QString::fromUcs4(&code, 1).toUtf8();
            continue;
        }
        bool known = false;
        for (const auto &[entity, character] : PREDEFINED) {
            if (name == entity) {
                out += character;
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    value = QString::fromUtf8(out);
    return true;
}

QString TextSplicer::elementName(int element) const
{
    if (element < 0 || element >= elementCount())
        return QString();
    const Element &record = m_elements[size_t(element)];
    return QString::fromUtf8(m_source.constData() + record.nameStart, record.nameLength);
}

bool TextSplicer::isNamed(int element, QStringView name) const
{
    if (element < 0 || element >= elementCount())
        return false;
    const Element &record = m_elements[size_t(element)];
    return spells(m_source.constData() + record.nameStart, record.nameLength, name);
}

int TextSplicer::parentElement(int element) const
{
    return element >= 0 && element < elementCount() ? m_elements[size_t(element)].parent : -1;
}

bool TextSplicer::isEmptyTag(int element) const
{
    if (!isLocated(element))
        return false;
    const Element &record = m_elements[size_t(element)];
    return record.end >= 2 && m_source.at(record.end - 2) == '/'
        && m_source.at(record.end - 1) == '>' && !record.hasChildElements;
}

bool TextSplicer::holdsOnlySpaceAndElements(int element) const
{
    if (!isLocated(element) || isEmptyTag(element))
        return false;
    const Element &record = m_elements[size_t(element)];
    const char *data = m_source.constData();
    int position = record.insertAt;
    while (isSpace(data[position]))
        ++position;
    if (data[position] != '>')
        return false;
    ++position;
    int child = element + 1;
    for (;;) {
        while (position < record.end && isSpace(data[position]))
            ++position;
        if (position + 1 >= record.end || data[position] != '<')
            return false;
        if (data[position + 1] == '/')
            break;
        if (child >= elementCount() || m_elements[size_t(child)].tagStart != position)
            return false;
        position = m_elements[size_t(child)].end;
        // The next child follows what this one holds.
        while (child < elementCount() && m_elements[size_t(child)].tagStart < position)
            ++child;
    }
    position += 2;
    if (std::memcmp(data + position, data + record.nameStart, size_t(record.nameLength)) != 0)
        return false;
    position += record.nameLength;
    while (isSpace(data[position]))
        ++position;
    return data[position] == '>' && position + 1 == record.end;
}

bool TextSplicer::readsAlike(const Attribute &attribute) const
{
    const char *data = m_source.constData();
    const char *name = data + attribute.nameStart;
    if (!isNameStart(name[0]) || !std::all_of(name, name + attribute.nameLength, isNameChar))
        return false;
    const char *value = data + attribute.valueStart;
    if (std::any_of(value, value + attribute.valueLength,
                    [](char c) { return c == '<' || c == '\t' || c == '\n' || c == '\r'; }))
        return false;
    return attribute.plain || attribute.decoded >= 0;
}

QString TextSplicer::sourceValue(const Attribute &attribute) const
{
    return attribute.plain
        ? QString::fromUtf8(m_source.constData() + attribute.valueStart, attribute.valueLength)
        : m_decoded[size_t(attribute.decoded)];
}

bool TextSplicer::readAttributes(int element,
                                 std::vector<std::pair<QString, QString>> &attributes) const
{
    attributes.clear();
    if (!isLocated(element))
        return false;
    const Element &record = m_elements[size_t(element)];
    const char *data = m_source.constData();
    attributes.reserve(size_t(record.attributeCount));
    for (int i = record.firstAttribute; i < record.firstAttribute + record.attributeCount; ++i) {
        const Attribute &attribute = m_attributes[size_t(i)];
        if (!readsAlike(attribute))
            return false;
        QString text = QString::fromLatin1(data + attribute.nameStart, attribute.nameLength);
        for (const auto &[known, ignored] : attributes) {
            if (known == text)
                return false;
        }
        attributes.emplace_back(std::move(text), sourceValue(attribute));
    }
    return true;
}

bool TextSplicer::readAttributes(int element, const QLatin1String *names, int count,
                                 QString *values, bool *present) const
{
    std::fill(present, present + count, false);
    if (!isLocated(element))
        return false;
    const Element &record = m_elements[size_t(element)];
    const char *data = m_source.constData();
    for (int i = record.firstAttribute; i < record.firstAttribute + record.attributeCount; ++i) {
        const Attribute &attribute = m_attributes[size_t(i)];
        const QLatin1String name(data + attribute.nameStart, attribute.nameLength);
        const QLatin1String *wanted = std::find(names, names + count, name);
        if (wanted == names + count)
            continue;
        // Which of a repeated attribute a parser keeps, if it reads the
        // text at all, differs.
        const auto index = wanted - names;
        if (present[index] || !readsAlike(attribute))
            return false;
        present[index] = true;
        values[index] = sourceValue(attribute);
    }
    return true;
}

bool TextSplicer::standsBetweenWhitespace(int element) const
{
    return isLocated(element) && m_elements[size_t(element)].spaceBefore
        && m_elements[size_t(element)].spaceAfter;
}

bool TextSplicer::isLocated(int element) const
{
    return element >= 0 && element < elementCount() && m_elements[size_t(element)].tagStart >= 0
        && !m_removed[size_t(element)];
}

bool TextSplicer::hasChildElements(int element) const
{
    return element >= 0 && element < elementCount() && m_elements[size_t(element)].hasChildElements;
}

int TextSplicer::findAttribute(const Element &element, const QString &name) const
{
    const char *data = m_source.constData();
    for (int i = element.firstAttribute; i < element.firstAttribute + element.attributeCount; ++i) {
        const Attribute &attribute = m_attributes[size_t(i)];
        if (spells(data + attribute.nameStart, attribute.nameLength, name))
            return i;
    }
    return -1;
}

TextSplicer::Edit *TextSplicer::editFor(int element, int attribute, const QString &name,
                                        bool create)
{
    int index = -1;
    if (attribute >= 0) {
        if (size_t(attribute) < m_sourceEdits.size())
            index = m_sourceEdits[size_t(attribute)];
    } else {
        index = m_addedEdits.value(qMakePair(element, name), -1);
    }
    if (index >= 0 || !create)
        return index >= 0 ? &m_edits[size_t(index)] : nullptr;

    Edit edit;
    edit.element = element;
    edit.attribute = attribute;
    if (attribute >= 0) {
        const Attribute &source = m_attributes[size_t(attribute)];
        edit.start = source.start;
        edit.valueStart = source.valueStart;
        edit.valueLength = source.valueLength;
        edit.quote = source.quote;
    }
    edit.name = name;
    edit.sequence = int(m_edits.size());
    index = int(m_edits.size());
    m_edits.push_back(edit);
    if (attribute >= 0) {
        if (m_sourceEdits.size() < m_attributes.size())
            m_sourceEdits.resize(m_attributes.size(), -1);
        m_sourceEdits[size_t(attribute)] = index;
    } else {
        m_addedEdits.insert(qMakePair(element, name), index);
        m_addedByElement[element].push_back(index);
    }
    m_orderValid = false;
    return &m_edits.back();
}

bool TextSplicer::hasEdits(int element) const
{
    if (element < 0 || element >= elementCount())
        return false;
    const Element &record = m_elements[size_t(element)];
    for (int i = record.firstAttribute;
         i < record.firstAttribute + record.attributeCount && size_t(i) < m_sourceEdits.size();
         ++i) {
        const int edit = m_sourceEdits[size_t(i)];
        if (edit >= 0 && m_edits[size_t(edit)].active)
            return true;
    }
    const auto added = m_addedByElement.constFind(element);
    if (added == m_addedByElement.cend())
        return false;
    return std::any_of(added->cbegin(), added->cend(),
                       [this](int edit) { return m_edits[size_t(edit)].active; });
}

QStringList TextSplicer::attributeNames(int element) const
{
    QStringList names;
    if (element < 0 || element >= elementCount())
        return names;
    const Element &record = m_elements[size_t(element)];
    for (int i = record.firstAttribute; i < record.firstAttribute + record.attributeCount; ++i) {
        const int edit = size_t(i) < m_sourceEdits.size() ? m_sourceEdits[size_t(i)] : -1;
        if (edit >= 0 && !m_edits[size_t(edit)].present)
            continue;
        const Attribute &attribute = m_attributes[size_t(i)];
        names.append(
            QString::fromUtf8(m_source.constData() + attribute.nameStart, attribute.nameLength));
    }
    const auto added = m_addedByElement.constFind(element);
    if (added != m_addedByElement.cend()) {
        for (const int index : *added) {
            if (m_edits[size_t(index)].present)
                names.append(m_edits[size_t(index)].name);
        }
    }
    return names;
}

TextSplicer::Value TextSplicer::attribute(int element, const QString &name) const
{
    Value result;
    if (element < 0 || element >= elementCount())
        return result;
    const Element &record = m_elements[size_t(element)];
    const int index = findAttribute(record, name);
    const int edit = index >= 0
        ? (size_t(index) < m_sourceEdits.size() ? m_sourceEdits[size_t(index)] : -1)
        : m_addedEdits.value(qMakePair(element, name), -1);
    if (edit >= 0 && m_edits[size_t(edit)].known) {
        result.present = m_edits[size_t(edit)].present;
        result.value = m_edits[size_t(edit)].value;
        return result;
    }
    if (index < 0)
        return result;
    const Attribute &attribute = m_attributes[size_t(index)];
    result.present = true;
    if (attribute.plain)
        result.value =
            QString::fromUtf8(m_source.constData() + attribute.valueStart, attribute.valueLength);
    else if (attribute.decoded >= 0)
        result.value = m_decoded[size_t(attribute.decoded)];
    else
        result.known = false;
    return result;
}

bool TextSplicer::setAttribute(int element, const QString &name, const QString &value)
{
    return sync(element, name, true, value);
}

bool TextSplicer::removeAttribute(int element, const QString &name)
{
    return sync(element, name, false, QString());
}

bool TextSplicer::sync(int element, const QString &name, bool present, const QString &value)
{
    if (!isLocated(element))
        return false;
    const int index = findAttribute(m_elements[size_t(element)], name);
    Edit *edit = editFor(element, index, name, false);
    if (edit) {
        if (edit->known && edit->present == present && (!present || edit->value == value))
            return true;
    } else {
        if (index < 0) {
            if (!present)
                return true;
        } else if (present) {
            const Attribute &attribute = m_attributes[size_t(index)];
            if (attribute.plain
                && spells(m_source.constData() + attribute.valueStart, attribute.valueLength,
                          value))
                return true;
            if (attribute.decoded >= 0 && m_decoded[size_t(attribute.decoded)] == value)
                return true;
        }
        edit = editFor(element, index, name, true);
    }
    apply(*edit, present, value);
    return true;
}

int TextSplicer::slot(int element, const QString &name)
{
    if (!isLocated(element))
        return -1;
    const int index = findAttribute(m_elements[size_t(element)], name);
    if (const Edit *edit = editFor(element, index, name, false))
        return int(edit - m_edits.data());
    // The handle starts as the source has the attribute, inert.
    const Value current = attribute(element, name);
    Edit *edit = editFor(element, index, name, true);
    edit->present = index >= 0;
    edit->value = current.value;
    edit->known = current.known;
    return int(edit - m_edits.data());
}

void TextSplicer::syncSlot(int slot, bool present, const QString &value)
{
    Edit &edit = m_edits[size_t(slot)];
    if (edit.known && edit.present == present && (!present || edit.value == value))
        return;
    edit.known = true;
    apply(edit, present, value);
}

bool TextSplicer::isImageReference(const Element &element, const QString &name) const
{
    return element.isImage
        && (name == QLatin1String("href") || name.endsWith(QLatin1String(":href")));
}

void TextSplicer::apply(Edit &edit, bool present, const QString &value)
{
    const Element &element = m_elements[size_t(edit.element)];
    const bool wasActive = edit.active;
    edit.present = present;
    edit.value = present ? value : QString();
    if (edit.attribute >= 0) {
        edit.active = !present
            || !writesAs(value, edit.quote, m_source.constData() + edit.valueStart,
                         edit.valueLength);
    } else {
        edit.active = present;
    }
    if (wasActive != edit.active) {
        const int step = edit.active ? 1 : -1;
        m_activeEdits += step;
        if (isImageReference(element, edit.name))
            m_imageReferenceEdits += step;
    }
    m_textValid = false;
    m_renderTextValid = false;
}

void TextSplicer::setOmitted(int element, bool omitted)
{
    if (element < 0 || element >= elementCount() || m_omitted[size_t(element)] == omitted)
        return;
    if (!isLocated(element))
        return;
    m_omitted[size_t(element)] = omitted;
    m_omittedCount += omitted ? 1 : -1;
    m_leftOut[1].valid = false;
    m_renderTextValid = false;
}

void TextSplicer::remove(int element)
{
    if (!isLocated(element))
        return;
    // The elements inside go with it.
    const int end = m_elements[size_t(element)].end;
    for (int inner = element;
         inner < elementCount() && (inner == element || m_elements[size_t(inner)].tagStart < end);
         ++inner) {
        if (!m_removed[size_t(inner)]) {
            m_removed[size_t(inner)] = true;
            ++m_removedCount;
        }
    }
    m_leftOut[0].valid = false;
    m_leftOut[1].valid = false;
    m_textValid = false;
    m_renderTextValid = false;
}

bool TextSplicer::isRemoved(int element) const
{
    return element >= 0 && element < elementCount() && m_removed[size_t(element)];
}

void TextSplicer::rangeOf(const Edit &edit, int &from, int &to) const
{
    if (edit.attribute < 0) {
        from = to = m_elements[size_t(edit.element)].insertAt;
        return;
    }
    const int valueEnd = edit.valueStart + edit.valueLength;
    if (edit.present) {
        from = edit.valueStart;
        to = valueEnd;
    } else {
        from = edit.start;
        to = valueEnd + 1;
    }
}

QByteArray TextSplicer::text() const
{
    if (!m_textValid) {
        m_text = build(false);
        m_textValid = true;
    }
    return m_text;
}

QByteArray TextSplicer::renderText() const
{
    if (m_omittedCount == 0 && m_removedCount == 0)
        return text();
    if (!m_renderTextValid) {
        m_renderText = build(true);
        m_renderTextValid = true;
    }
    return m_renderText;
}

// The ranges left out in text order (removed elements always, omitted ones
// in the render text); one inside another adds nothing. Kept until an
// element is omitted or removed, since every frame's text leaves them out.
const std::vector<std::pair<int, int>> &TextSplicer::leftOut(bool withOmitted) const
{
    LeftOut &cached = m_leftOut[withOmitted ? 1 : 0];
    if (cached.valid)
        return cached.ranges;
    cached.ranges.clear();
    if (withOmitted || m_removedCount > 0) {
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (!m_removed[i] && !(withOmitted && m_omitted[i]))
                continue;
            const Element &element = m_elements[i];
            if (!cached.ranges.empty() && element.tagStart < cached.ranges.back().second)
                continue;
            cached.ranges.emplace_back(element.tagStart, element.end);
        }
    }
    cached.valid = true;
    return cached.ranges;
}

QByteArray TextSplicer::build(bool withOmitted) const
{
    if (m_activeEdits == 0 && m_removedCount == 0 && (!withOmitted || m_omittedCount == 0))
        return m_source;

    if (!m_orderValid) {
        // Each edit sorts by where its range starts: a source attribute from
        // the whitespace before it, an added one from its element's insertion
        // point, added ones of one element in the order they were made.
        const auto key = [this](const Edit &edit) {
            return edit.attribute >= 0 ? edit.start : m_elements[size_t(edit.element)].insertAt;
        };
        m_order.resize(m_edits.size());
        for (size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = int(i);
        std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const int ka = key(m_edits[size_t(a)]);
            const int kb = key(m_edits[size_t(b)]);
            return ka != kb ? ka < kb : a < b;
        });
        m_orderValid = true;
    }

    const std::vector<std::pair<int, int>> &omitted = leftOut(withOmitted);

    const char *data = m_source.constData();
    QByteArray out;
    out.reserve(m_source.size() + 64);
    int position = 0;
    size_t next = 0;
    const auto copyTo = [&](int to) {
        while (position < to) {
            if (next < omitted.size() && omitted[next].first <= position) {
                position = std::max(position, omitted[next].second);
                ++next;
                continue;
            }
            const int stop = next < omitted.size() ? std::min(to, omitted[next].first) : to;
            out.append(data + position, stop - position);
            position = stop;
        }
    };
    for (const int index : m_order) {
        const Edit &edit = m_edits[size_t(index)];
        if (!edit.active)
            continue;
        int from = 0;
        int to = 0;
        rangeOf(edit, from, to);
        copyTo(from);
        // Past the range already: it lies inside an omitted element.
        if (position > from)
            continue;
        if (edit.attribute < 0) {
            out += ' ';
            out += edit.name.toUtf8();
            out += "=\"";
            appendEscaped(out, edit.value, '"');
            out += '"';
        } else if (edit.present) {
            appendEscaped(out, edit.value, edit.quote);
        }
        position = to;
    }
    copyTo(m_source.size());
    return out;
}

namespace {

bool isSpecial(ushort c, char quote)
{
    return c == '&' || c == '<' || c == '>' || c == ushort(quote) || c == '\t' || c == '\n'
        || c == '\r';
}

} // namespace

QByteArray TextSplicer::escaped(const QString &value, char quote)
{
    QByteArray out;
    appendEscaped(out, value, quote);
    return out;
}

// Appends without a converted copy of the value in between: values are
// nearly always plain ASCII, and every frame writes many of them.
void TextSplicer::appendEscaped(QByteArray &out, const QString &value, char quote)
{
    const QChar *text = value.constData();
    const int size = value.size();
    for (int i = 0; i < size; ++i) {
        // A run of plain ASCII, nearly always the whole value, goes in at once.
        int plainEnd = i;
        while (plainEnd < size && text[plainEnd].unicode() < 0x80
               && !isSpecial(text[plainEnd].unicode(), quote))
            ++plainEnd;
        if (plainEnd > i) {
            const int at = out.size();
            out.resize(at + plainEnd - i);
            char *to = out.data() + at;
            for (; i < plainEnd; ++i)
                *to++ = char(text[i].unicode());
            if (i == size)
                return;
        }
        const ushort c = text[i].unicode();
        if (c >= 0x80) {
            // The rest goes through the UTF-8 conversion, specials included.
            const QByteArray rest = value.mid(i).toUtf8();
            for (const char byte : rest) {
                if (isSpecial(uchar(byte), quote))
                    appendEscaped(out, QString(QLatin1Char(byte)), quote);
                else
                    out += byte;
            }
            return;
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
            out += "&#9;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\r':
            out += "&#13;";
            break;
        default:
            out += quote == '"' ? "&quot;" : "&apos;";
        }
    }
}

// Whether \a value, escaped, is exactly the raw text.
bool TextSplicer::writesAs(const QString &value, char quote, const char *raw, int length)
{
    // Plain ASCII is written as it is: then the texts must be equal. Only a
    // value with anything else is escaped to compare.
    const QChar *text = value.constData();
    const int size = value.size();
    bool plain = true;
    for (int i = 0; i < size && plain; ++i) {
        const ushort c = text[i].unicode();
        plain = c < 0x80 && !isSpecial(c, quote);
    }
    if (!plain)
        return escaped(value, quote) == QByteArray::fromRawData(raw, length);
    if (size != length)
        return false;
    for (int i = 0; i < size; ++i) {
        if (uchar(raw[i]) != text[i].unicode())
            return false;
    }
    return true;
}
