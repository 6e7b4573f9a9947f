/*
 * Serializes field definitions and a record store into packet bytes. write builds the XML text
 * through a ChunkedOutput, which encodes it to UTF-8 or Windows-1252 once 32 KiB gather, so every
 * helper appends to one QString that is emptied repeatedly. Attribute values pass through
 * appendEscaped, whose rules depend on the encoding; kept extra elements go through
 * appendElements. Change numbering is computed before ROWDATA because CHANGE_LOG sits in PARAMS,
 * ahead of the rows it numbers.
 */
#include "platform/memtable/packet_writer.h"

#include "platform/memtable/packet_format.h"
#include "platform/text/cp1252.h"

#include <QHash>
#include <QStringEncoder>

namespace vqt {
namespace {

bool needsEscape(char16_t u, bool ansi)
{
    // In ANSI mode every character from 0x80 up is a candidate; appendEscaped then lets through
    // those that Windows-1252 can hold.
    return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u < 0x20 || (ansi && u >= 0x80);
}

void appendEscaped(QString &out, QStringView value, bool ansi)
{
    qsizetype run = 0; // start of the characters not yet appended that need no escape
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (!needsEscape(u, ansi))
            continue;
        // A high surrogate is never let through, so a character outside the BMP becomes a
        // reference even in ANSI mode.
        if (ansi && u >= 0x80 && !c.isHighSurrogate() && cp1252::canEncode(QString(c)))
            continue;
        // Appends the pending run of plain characters before the escape.
        out += value.mid(run, i - run);
        run = i + 1;
        switch (u) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        default:
            if (u < 0x20) {
                // Control characters take three zero-padded digits: CR becomes &#013; and TAB
                // becomes &#009;.
                out += QStringLiteral("&#%1;").arg(int(u), 3, 10, QLatin1Char('0'));
            } else if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                // A surrogate pair becomes one reference to its code point, so U+1F600 gives
                // &#128512;. i skips the low half, and the run restarts after it.
                out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, value[i + 1]));
                run = ++i + 1;
            } else {
                // An unpaired surrogate, or in ANSI mode a character Windows-1252 cannot hold,
                // becomes a reference to its UTF-16 unit.
                out += QStringLiteral("&#%1;").arg(int(u));
            }
        }
    }
    out += value.mid(run);
}

// The packet's text goes out in chunks, so neither the whole text nor a second copy of it
// is ever held: only the encoded bytes grow.
class ChunkedOutput
{
public:
    ChunkedOutput(bool ansi, qsizetype expectedBytes)
        : m_ansi(ansi)
    {
        m_bytes.reserve(expectedBytes);
        // The extra 4 KiB leaves room for the row that pushes the text past the threshold, since
        // flushing happens only between rows.
        m_text.reserve(kChunk + 4096);
    }

    QString &text() { return m_text; }
    void flushIfFull()
    {
        if (m_text.size() >= kChunk)
            flush();
    }
    QByteArray take()
    {
        // Encodes what remains and hands over the bytes; the object holds nothing useful
        // afterwards.
        flush();
        return std::move(m_bytes);
    }

private:
    static constexpr qsizetype kChunk = 32 * 1024;

    void flush()
    {
        if (m_ansi) {
            m_bytes += cp1252::encode(m_text);
        } else {
            const qsizetype used = m_bytes.size();
            // The buffer grows to the encoder's upper bound, is filled in place, then cut to what
            // was actually written, so no temporary array is made per chunk.
            m_bytes.resize(used + m_encoder.requiredSpace(m_text.size()));
            char *end = m_encoder.appendToBuffer(m_bytes.data() + used, m_text);
            m_bytes.truncate(end - m_bytes.constData());
        }
        m_text.resize(0); // keeps its capacity
    }

    bool m_ansi;
    QStringEncoder m_encoder { QStringEncoder::Utf8 };
    QString m_text;
    QByteArray m_bytes;
};

void appendAttribute(QString &out, QStringView name, QStringView value, bool ansi)
{
    // Attribute names are appended unescaped; only values go through appendEscaped.
    out += QLatin1Char(' ');
    out += name;
    out += QLatin1String("=\"");
    appendEscaped(out, value, ansi);
    out += QLatin1Char('"');
}

void appendElements(QString &out, const std::vector<PacketElement> &elements, bool ansi)
{
    for (const PacketElement &e : elements) {
        out += QLatin1Char('<');
        out += e.name;
        for (const auto &[name, value] : e.attributes)
            appendAttribute(out, name, value, ansi);
        // A childless element self-closes; otherwise its children recurse and an end tag follows.
        if (e.children.empty()) {
            out += QLatin1String("/>");
            continue;
        }
        out += QLatin1Char('>');
        appendElements(out, e.children, ansi);
        out += QLatin1String("</") + e.name + QLatin1Char('>');
    }
}

// Closes an element opened with its attributes: "/>" or its children and its end tag.
void closeElement(QString &out, QLatin1String name, const std::vector<PacketElement> &children, bool ansi)
{
    if (children.empty()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    appendElements(out, children, ansi);
    out += QLatin1String("</") + name + QLatin1Char('>');
}

} // namespace

PacketWriter::PacketWriter(PacketEncoding encoding)
    : m_encoding(encoding)
{ }

QByteArray PacketWriter::write(const std::vector<FieldDef> &fields, const RecordStore &rows,
    const QList<QPair<QString, QString>> &params, const std::vector<PacketElement> &paramElements) const
{
    const bool ansi = m_encoding == PacketEncoding::Ansi;
    std::vector<int> stored;
    // Only Data fields are written. stored keeps their indices into fields, and the same indices
    // select each record's values.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].kind == FieldKind::Data)
            stored.push_back(int(i));
    }

    // Reserves 256 bytes plus 16 per value: 1000 rows of 5 stored fields reserve 80256 bytes.
    ChunkedOutput output(ansi, 256 + rows.size() * qsizetype(stored.size()) * 16);
    QString &out = output.text();
    // The ANSI declaration names no encoding, and PacketReader reads bytes that are not valid
    // UTF-8 as Windows-1252.
    out += ansi ? QLatin1String("<?xml version=\"1.0\" standalone=\"yes\"?>")
                : QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    out += QLatin1String("  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (const int i : stored) {
        const FieldDef &def = fields[size_t(i)];
        const packetformat::TypeName type = packetformat::typeToPacket(def);
        out += QLatin1String("<FIELD");
        appendAttribute(out, u"attrname", def.name, ansi);
        appendAttribute(out, u"fieldtype", type.fieldtype, ansi);
        if (def.required)
            appendAttribute(out, u"required", u"true", ansi);
        if (!type.subtype.isEmpty())
            appendAttribute(out, u"SUBTYPE", type.subtype, ansi);
        if (def.isFixedPoint())
            appendAttribute(out, u"DECIMALS", QString::number(def.decimals), ansi);
        if (def.size > 0)
            appendAttribute(out, u"WIDTH",
                QString::number(def.type == FieldType::WideString ? def.size * 2 : def.size), ansi);
        for (const auto &[name, value] : def.extraAttributes)
            appendAttribute(out, name, value, ansi);
        closeElement(out, QLatin1String("FIELD"), def.extraElements, ansi);
    }
    out += QLatin1String("</FIELDS><PARAMS");

    // Row numbers (from 1) as written, for CHANGE_LOG.
    const std::vector<const Record *> changes = rows.changes();
    QHash<qint64, qsizetype> rowNumber;
    qsizetype written = rows.size();
    // rowNumber maps each record id to its 1-based position in rows; it is built only when there
    // are changes.
    for (qsizetype r = 0; !changes.empty() && r < rows.size(); ++r)
        rowNumber.insert(rows.at(r)->id, r + 1);
    QHash<qint64, qsizetype> versionNumber;
    // Versions are numbered after all rows, in change order. With 3 rows and only the second
    // modified, its version is row 4 and the log reads "4 2 8".
    for (const Record *record : changes) {
        if (record->status == RowStatus::Modified)
            versionNumber.insert(record->id, ++written);
    }
    QStringList log;
    for (const Record *record : changes) {
        // QHash::value returns 0 for an id not found among rows.
        const qsizetype row = rowNumber.value(record->id);
        if (record->status == RowStatus::Inserted)
            log << QStringLiteral("%1 0 4").arg(row);
        else if (record->status == RowStatus::Deleted)
            log << QStringLiteral("%1 0 2").arg(row);
        else
            log << QStringLiteral("%1 %2 8").arg(versionNumber.value(record->id)).arg(row);
    }
    for (const auto &[name, value] : params)
        appendAttribute(out, name, value, ansi);
    // CHANGE_LOG follows the caller's params and is left out when there are no changes.
    if (!log.isEmpty())
        appendAttribute(out, u"CHANGE_LOG", log.join(QLatin1Char(' ')), ansi);
    closeElement(out, QLatin1String("PARAMS"), paramElements, ansi);
    out += QLatin1String("</METADATA><ROWDATA>");

    // Invalid values are left out of the row, which the reader takes as null, or as unchanged in a
    // version. flushIfFull runs after each whole row, so chunks end on row boundaries.
    auto writeRow = [&](const QVariantList &values, const char *rowState) {
        out += QLatin1String("<ROW");
        if (rowState)
            appendAttribute(out, u"RowState", QString::fromLatin1(rowState), ansi);
        for (const int i : stored) {
            const QVariant &v = values[i];
            if (v.isValid())
                appendAttribute(
                    out, fields[size_t(i)].name, packetformat::valueToText(fields[size_t(i)], v), ansi);
        }
        out += QLatin1String("/>");
        output.flushIfFull();
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const Record *record = rows.at(r);
        switch (record->status) {
        case RowStatus::Unmodified:
            writeRow(record->values, nullptr);
            break;
        case RowStatus::Inserted:
            writeRow(record->values, "4");
            break;
        case RowStatus::Deleted:
            // Deleted and modified rows carry their original values, so the reader can restore the
            // original; a modified row's current values follow later as its version.
            writeRow(record->original, "2");
            break;
        case RowStatus::Modified:
            writeRow(record->original, "1");
            break;
        }
    }
    // Versions go out in the same change order used to number them, so the CHANGE_LOG numbers
    // match their positions.
    for (const Record *record : changes) {
        if (record->status == RowStatus::Modified)
            writeRow(record->values, "8");
    }
    out += QLatin1String("</ROWDATA></DATAPACKET>");
    return output.take();
}

} // namespace vqt
