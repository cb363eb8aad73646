// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_TEXTSPLICER_H
#define SVGSTAGE_TEXTSPLICER_H

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

/// A text of XML as its source text plus changed attribute values. The source
/// is scanned once for where every element's start tag, attributes and end
/// lie. After that
/// an attribute gets a new value in its own place, is cut out, or is added
/// after the element's other attributes, and whole elements can be left out of
/// renderText(); every other byte of the text stays as the source has it, so
/// indentation, whitespace-only text and the order of attributes never change.
///
/// Elements are numbered from 0 in document order (the order of their start
/// tags). The scan finds markup, it does not check it: of a text that is not
/// well-formed, the elements up to where the markup itself breaks off are
/// known (a start tag that never ends, say), and a repeated attribute or an
/// undeclared entity go unnoticed, as QDom lets them pass.
class TextSplicer
{
public:
    /// The current state of one attribute.
    struct Value
    {
        bool present = false;
        /// Whether value is known: an unchanged source value holding
        /// references and line breaks is not decoded (see sync()).
        bool known = true;
        QString value;
    };

    /// Reads \a source, UTF-8.
    explicit TextSplicer(const QByteArray &source = QByteArray());

    /// Whether the markup of the whole source was found, every element ended.
    bool isComplete() const { return m_complete; }
    int elementCount() const { return int(m_elements.size()); }
    /// The qualified name of \a element as the source spells it.
    QString elementName(int element) const;
    /// Whether elementName() is \a name, without making a string of it.
    bool isNamed(int element, QStringView name) const;
    /// Whether \a element is one of the elements found, and not removed.
    bool isLocated(int element) const;
    /// Whether \a element contains other elements.
    bool hasChildElements(int element) const;
    /// The element that contains \a element; -1 for the document element
    /// and for an unknown one.
    int parentElement(int element) const;
    /// Whether \a element is written as an empty-element tag ("<a/>").
    bool isEmptyTag(int element) const;
    /// Whether between its start and end tag \a element holds whitespace and
    /// child elements only, and its end tag names it.
    bool holdsOnlySpaceAndElements(int element) const;
    /// The source attributes of \a element, values decoded, in source order.
    /// False when an XML parser could read one otherwise or not at all: a
    /// name that is no plain ASCII name or comes twice, a value with "<", a
    /// reference other than a character or predefined one, or a raw tab or
    /// line break, which some parsers make a space and others keep.
    bool readAttributes(int element, std::vector<std::pair<QString, QString>> &attributes) const;
    /// readAttributes() for the \a count attributes of \a names alone: for
    /// each, whether \a element has it and its value. False when a parser
    /// could read one of them otherwise, or one comes twice.
    bool readAttributes(int element, const QLatin1String *names, int count, QString *values,
                        bool *present) const;
    /// Whether only whitespace lies between \a element and the markup before
    /// and after it: taking it out joins no character data into a node that
    /// a parser reads otherwise.
    bool standsBetweenWhitespace(int element) const;
    /// Whether an attribute of \a element differs from the source now: set,
    /// removed or added.
    bool hasEdits(int element) const;
    /// Whether the text is still the source: nothing set, removed or added.
    bool isSource() const { return m_activeEdits == 0 && m_removedCount == 0; }
    /// The text as it was read.
    const QByteArray &source() const { return m_source; }

    /// The names of the attributes \a element has now, those of the source
    /// in their order first.
    QStringList attributeNames(int element) const;
    /// What attribute \a name of \a element is now.
    Value attribute(int element, const QString &name) const;
    /// Makes attribute \a name of \a element present with \a value, or absent.
    /// Returns false, changing nothing, when the element is unknown or not
    /// located.
    bool setAttribute(int element, const QString &name, const QString &value);
    bool removeAttribute(int element, const QString &name);
    /// Brings attribute \a name of \a element to the given state when it
    /// differs from the current one. Returns false when the element is unknown
    /// or not located.
    bool sync(int element, const QString &name, bool present, const QString &value);
    /// A handle on attribute \a name of \a element for syncSlot(), valid for
    /// the splicer's life; -1 when the element is unknown. Writers that come
    /// back to the same attributes keep their handles and spare the lookups.
    int slot(int element, const QString &name);
    /// sync() through a handle from slot().
    void syncSlot(int slot, bool present, const QString &value);

    /// Leaves \a element with its content and end tag out of renderText().
    void setOmitted(int element, bool omitted);
    /// Takes \a element with its content and end tag out of the text for
    /// good, as when it was removed from the DOM; its number stays taken.
    void remove(int element);
    bool isRemoved(int element) const;

    /// The text with every change in place.
    QByteArray text() const;
    /// text() without the omitted elements.
    QByteArray renderText() const;
    /// Whether a changed attribute is a reference of an image element
    /// ("href" or a prefixed "href"): the only change of an attribute value
    /// that can make a text refer to an external resource.
    bool changesImageReference() const { return m_imageReferenceEdits > 0; }

    /// \a value written as attribute text between \a quote characters.
    static QByteArray escaped(const QString &value, char quote);
    static void appendEscaped(QByteArray &out, const QString &value, char quote);

private:
    struct Attribute
    {
        int nameStart = 0;
        int nameLength = 0;
        // Start of the whitespace before the name: removal cuts from here.
        int start = 0;
        int valueStart = 0;
        int valueLength = 0;
        char quote = '"';
        // The raw text is the value itself: no references, no line breaks.
        bool plain = true;
        // The decoded value of a raw text with references only; -1 when none.
        int decoded = -1;
    };

    struct Element
    {
        int nameStart = 0;
        int nameLength = 0;
        int tagStart = -1;
        // Where added attributes go: after the last attribute of the tag.
        int insertAt = 0;
        // After the end tag (or the "/>" of an empty element).
        int end = 0;
        int firstAttribute = 0;
        int attributeCount = 0;
        bool hasChildElements = false;
        bool isImage = false;
        int parent = -1;
        // Whether the character data right before the start tag and right
        // after the element is whitespace or nothing.
        bool spaceBefore = false;
        bool spaceAfter = false;
    };

    struct Edit
    {
        int element = 0;
        // Index into m_attributes; -1 for an attribute the source lacks.
        int attribute = -1;
        // Where the source attribute lies, copied: every frame asks, and the
        // attribute table of a large text is rarely in the cache.
        int start = 0;
        int valueStart = 0;
        int valueLength = 0;
        char quote = '"';
        QString name;
        bool present = false;
        QString value;
        // Differs from the source: an edit set back to the source is inert.
        bool active = false;
        // False for a handle on a source value that is not decoded: the
        // first sync writes it whatever it is.
        bool known = true;
        int sequence = 0;
    };

    void read();
    int skipDeclaration(int position) const;
    int scanStartTag(int position, Element &element, bool &empty);
    static bool decodeReferences(const QByteArray &raw, QString &value);
    static bool writesAs(const QString &value, char quote, const char *raw, int length);
    int findAttribute(const Element &element, const QString &name) const;
    // Whether every parser reads \a attribute as the text spells it.
    bool readsAlike(const Attribute &attribute) const;
    QString sourceValue(const Attribute &attribute) const;
    // \a attribute is the source attribute of that name, -1 for none.
    Edit *editFor(int element, int attribute, const QString &name, bool create);
    void apply(Edit &edit, bool present, const QString &value);
    void rangeOf(const Edit &edit, int &from, int &to) const;
    QByteArray build(bool withOmitted) const;
    const std::vector<std::pair<int, int>> &leftOut(bool withOmitted) const;
    bool isImageReference(const Element &element, const QString &name) const;

    QByteArray m_source;
    bool m_complete = false;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    std::vector<QString> m_decoded;
    std::vector<Edit> m_edits;
    // The edit of each source attribute, -1 for none; filled on the first edit.
    std::vector<int> m_sourceEdits;
    // The edits of attributes the source lacks, by element and name.
    QHash<QPair<int, QString>, int> m_addedEdits;
    QHash<int, std::vector<int>> m_addedByElement;
    std::vector<bool> m_omitted;
    std::vector<bool> m_removed;
    int m_removedCount = 0;
    int m_imageReferenceEdits = 0;
    int m_activeEdits = 0;
    int m_omittedCount = 0;
    mutable std::vector<int> m_order;
    mutable bool m_orderValid = true;
    // The ranges build() leaves out, without and with the omitted elements.
    struct LeftOut
    {
        std::vector<std::pair<int, int>> ranges;
        bool valid = false;
    };
    mutable LeftOut m_leftOut[2];
    mutable QByteArray m_text;
    mutable bool m_textValid = false;
    mutable QByteArray m_renderText;
    mutable bool m_renderTextValid = false;
};

#endif // SVGSTAGE_TEXTSPLICER_H
