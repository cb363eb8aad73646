// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "xmlguard.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Entity expansion is allowed to grow the text to this many characters beyond
// its own size: enough for any namespace or style shorthand an editor writes.
constexpr qint64 ExpansionAllowance = 1 << 20;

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

    // The expanded length of every declared entity, summed over the references
    // in the text; -1 when entities refer to each other in a cycle.
    qint64 expandedLength(const QByteArray &text)
    {
        qint64 total = 0;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            const qint64 length = lengthOf(it.key());
            if (length < 0)
                return -1;
            const QByteArray reference = '&' + it.key().toUtf8() + ';';
            total += length * text.count(reference);
            if (total > std::numeric_limits<qint32>::max())
                return total;
        }
        return total;
    }

private:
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
        for (auto it = m_values.cbegin(); it != m_values.cend() && length >= 0; ++it) {
            const int count = value.count(QLatin1Char('&') + it.key() + QLatin1Char(';'));
            if (count == 0)
                continue;
            const qint64 inner = lengthOf(it.key());
            length = inner < 0 ? -1 : length + count * inner;
        }
        m_inProgress.remove(name);
        m_lengths.insert(name, length);
        return length;
    }

    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QSet<QString> m_inProgress;
};

} // namespace

bool XmlGuard::isSafe(const QByteArray &text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    bool declaresEntities = text.contains("<!ENTITY");
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: {
            EntityExpansion expansion(reader.entityDeclarations());
            if (expansion.isEmpty())
                break;
            declaresEntities = true;
            const qint64 expanded = expansion.expandedLength(text);
            if (expanded < 0 || expanded > text.size() * qint64(4) + ExpansionAllowance)
                return false;
            break;
        }
        case QXmlStreamReader::StartElement:
            if (++depth > MaximumDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A text that is merely not well-formed still goes to QDom, which keeps what
    // it read before the error. With entity declarations, though, the reader's
    // refusal is the only sign of a hostile declaration (markup inside entity
    // values, self-references), so such a text is refused whole.
    return !(reader.hasError() && declaresEntities);
}
