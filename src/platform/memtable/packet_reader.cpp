/*
 * Parses a data packet in one streaming pass over QXmlStreamReader. The bytes are first converted
 * to UTF-8 and possibly shielded; then DATAPACKET, FIELD, PARAMS and ROW start elements are
 * handled as they arrive, building field definitions, kept extra attributes and elements,
 * change-log links and raw rows. Every fault goes through fail, which throws, so no step runs
 * after it. A packet whose rows all have RowState 0 becomes plain Unmodified rows. Otherwise the
 * raw rows are folded into chains of an original and its versions, and each chain yields one row
 * in its original's position.
 */
#include "platform/memtable/packet_reader.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/packet_document.h"
#include "platform/memtable/packet_format.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>

namespace vqt {
namespace {

using packetdocument::unshield;

// An element with its attributes and child elements (text is not part of the format).
PacketElement readElement(QXmlStreamReader &xml, bool shielded)
{
    PacketElement e;
    e.name = xml.name().toString();
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        const QString value = a.value().toString();
        // Values are unshielded here as well, so kept elements hold the same text as the packet.
        e.attributes.append({ a.qualifiedName().toString(), shielded ? unshield(value) : value });
    }
    // Recursive: readNextStartElement returns false at this element's end tag, so on return the
    // whole subtree and its end tag have been consumed.
    while (xml.readNextStartElement())
        e.children.push_back(readElement(xml, shielded));
    return e;
}

// A row as the packet holds it. A value the row carries is never null (an empty text is
// an empty string), so a null slot is an absent attribute: "unchanged" in a version row.
struct RawRow
{
    // Sized to the field count. Slots stay invalid QVariants until an attribute fills them, and
    // the merge below tests exactly that with isValid.
    QVariantList values;
    // RowState bits as read; 0 when the attribute is absent.
    int state = 0;
};

} // namespace

// An empty name is replaced so that error messages still name the packet.
PacketReader::PacketReader(const QString &packetName)
    : m_name(packetName.isEmpty() ? QStringLiteral("(sem nome)") : packetName)
{ }

void PacketReader::fail(const QString &what) const
{
    throw MemTableError(QStringLiteral("Pacote de dados '%1' inválido: %2").arg(m_name, what));
}

QString PacketReader::decode(const QByteArray &bytes) const
{
    return QString::fromUtf8(utf8(bytes));
}

QByteArray PacketReader::utf8(const QByteArray &bytes) const
{
    QString unsupported;
    // On nullopt, toUtf8 reports the unsupported encoding's name through its second argument; fail
    // throws, so doc is dereferenced only when it holds a value.
    std::optional<packetdocument::Utf8Document> doc = packetdocument::toUtf8(bytes, &unsupported);
    if (!doc)
        fail(QStringLiteral("codificação '%1' não suportada.").arg(unsupported));
    return std::move(doc->bytes);
}

TableContent PacketReader::read(const QByteArray &bytes) const
{
    // Blank input fails here with its own message rather than as an XML syntax error.
    if (bytes.trimmed().isEmpty())
        fail(QStringLiteral("conteúdo vazio."));
    QByteArray document = utf8(bytes);
    // When shieldControls altered the document it returns true, and every attribute value read
    // below is then passed through unshield before use.
    const bool shielded = packetdocument::shieldControls(document);
    // Streamed from a device the parser decodes a few kilobytes at a time; handed the whole
    // array it would first decode all of it into one string.
    QBuffer device(&document);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);

    TableContent content;
    QHash<QString, int> fieldByName;
    QList<QPair<int, int>> changeLinks; // (row, predecessor), from CHANGE_LOG
    std::vector<RawRow> rows;
    bool anyState = false; // a packet with pending changes
    bool sawRoot = false;
    bool sawFields = false;

    // Only start elements are acted on. Children of FIELD and PARAMS, and all of ROW, are consumed
    // inside their branches, so they never reach this loop as separate elements.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        // The first start element must be the root. After it, names are matched wherever they
        // appear, without checking their parent.
        if (!sawRoot) {
            if (name != u"DATAPACKET")
                fail(QStringLiteral("o elemento raiz é '%1', não DATAPACKET.").arg(name));
            sawRoot = true;
        } else if (name == u"FIELDS") {
            // ROW fails until this is seen, so every row is sized by a field list that has at
            // least begun.
            sawFields = true;
        } else if (name == u"FIELD") {
            FieldDef def;
            def.name = attrs.value(QLatin1String("attrname")).toString();
            if (def.name.isEmpty())
                fail(QStringLiteral("campo sem attrname na linha %1.").arg(xml.lineNumber()));
            // Every row holds a value for each field declared before the data.
            if (!rows.empty())
                fail(QStringLiteral("campo '%1' declarado depois das linhas de dados (linha %2).")
                         .arg(def.name)
                         .arg(xml.lineNumber()));
            const QString fieldtype = attrs.value(QLatin1String("fieldtype")).toString();
            const QString subtype = attrs.value(QLatin1String("SUBTYPE")).toString();
            const auto type = packetformat::typeFromPacket(fieldtype, subtype);
            if (!type)
                fail(QStringLiteral("tipo '%1' desconhecido no campo '%2'.").arg(fieldtype, def.name));
            def.type = *type;
            // SUBTYPE is stored only for Blob fields; for other types it only served to choose the
            // field type.
            def.subtype = def.type == FieldType::Blob ? subtype : QString();
            const int width = attrs.value(QLatin1String("WIDTH")).toInt();
            // The WIDTH of a wide string counts bytes: WIDTH="40" gives size 20, and the writer
            // doubles it back.
            def.size = def.type == FieldType::WideString ? width / 2 : width;
            def.decimals = attrs.value(QLatin1String("DECIMALS")).toInt();
            // Only the text "true", in any letter case, sets required; an absent attribute reads
            // as false.
            def.required = attrs.value(QLatin1String("required")).compare(u"true", Qt::CaseInsensitive) == 0;
            // Unrecognised attributes are kept in order so the writer can emit them again after
            // the known ones.
            for (const QXmlStreamAttribute &a : attrs) {
                const QStringView n = a.name();
                if (n != u"attrname" && n != u"fieldtype" && n != u"SUBTYPE" && n != u"WIDTH"
                    && n != u"DECIMALS" && n != u"required")
                    def.extraAttributes.append({ n.toString(), a.value().toString() });
            }
            // Names are compared exactly. fieldByName serves only this check; ROW matching
            // searches content.fields directly.
            if (fieldByName.contains(def.name))
                fail(QStringLiteral("campo '%1' repetido.").arg(def.name));
            fieldByName.insert(def.name, int(content.fields.size()));
            // The FIELD's child elements are kept, and this loop also consumes its end tag.
            while (xml.readNextStartElement())
                def.extraElements.push_back(readElement(xml, shielded));
            content.fields.push_back(def);
        } else if (name == u"PARAMS") {
            for (const QXmlStreamAttribute &a : attrs) {
                if (a.name() != u"CHANGE_LOG") {
                    content.params.append({ a.name().toString(), a.value().toString() });
                    continue;
                }
                // Only the first two numbers of each triple are used. A number that does not parse
                // becomes 0, which the range check below discards; "3 1 8" links row 3 to row 1.
                const QStringList numbers = a.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (numbers.size() % 3 != 0)
                    fail(QStringLiteral("CHANGE_LOG com %1 números, não múltiplo de 3.").arg(numbers.size()));
                for (qsizetype i = 0; i + 2 < numbers.size(); i += 3)
                    changeLinks.append({ numbers[i].toInt(), numbers[i + 1].toInt() });
            }
            // Children of PARAMS are kept for writing back; this also consumes its end tag.
            while (xml.readNextStartElement())
                content.paramElements.push_back(readElement(xml, shielded));
        } else if (name == u"ROW") {
            if (!sawFields)
                fail(QStringLiteral("ROW antes de METADATA/FIELDS."));
            RawRow row;
            row.values = QVariantList(qsizetype(content.fields.size()));
            qsizetype hint = 0;
            for (const QXmlStreamAttribute &a : attrs) {
                const QStringView attrName = a.name();
                if (attrName == u"RowState") {
                    row.state = a.value().toInt();
                    anyState = anyState || row.state != 0;
                    continue;
                }
                // Rows list their attributes in field order: try the next field first.
                qsizetype index = -1;
                // With fields CODIGO, VALOR and a row listing them in that order, CODIGO matches
                // slot 0 directly, hint becomes 1, and VALOR matches without a search.
                // Out-of-order attributes fall back to the linear scan.
                if (hint < qsizetype(content.fields.size()) && content.fields[size_t(hint)].name == attrName)
                    index = hint;
                for (size_t f = 0; index < 0 && f < content.fields.size(); ++f) {
                    if (content.fields[f].name == attrName)
                        index = qsizetype(f);
                }
                // Attributes that name no declared field are ignored.
                if (index < 0)
                    continue;
                hint = index + 1;
                const FieldDef &def = content.fields[size_t(index)];
                const QString value = shielded ? unshield(a.value().toString()) : a.value().toString();
                bool ok = false;
                // On failure the message shows at most 40 characters of the text and the row's
                // 1-based position among the data rows.
                row.values[index] = packetformat::valueFromText(def, value, &ok);
                if (!ok)
                    fail(QStringLiteral("valor '%1' inválido para o campo '%2' (%3) na linha %4 dos dados.")
                             .arg(value.left(40), def.name, fieldTypeName(def.type))
                             .arg(rows.size() + 1));
            }
            rows.push_back(std::move(row));
            // Skips any children of ROW along with its end tag.
            xml.skipCurrentElement();
        }
    }
    // A parse error also ends the loop through atEnd, so it is reported here with the reader's
    // position.
    if (xml.hasError())
        fail(QStringLiteral("%1 (linha %2, coluna %3).")
                 .arg(xml.errorString())
                 .arg(xml.lineNumber())
                 .arg(xml.columnNumber()));
    if (!sawRoot)
        fail(QStringLiteral("não contém DATAPACKET."));
    if (!sawFields)
        fail(QStringLiteral("não contém METADATA/FIELDS."));

    const qsizetype n = qsizetype(rows.size());
    content.rows.reserve(n);
    // No row has a nonzero RowState: CHANGE_LOG is ignored and the rows are kept as read, in
    // order.
    if (!anyState) {
        for (RawRow &row : rows)
            content.rows.add(std::move(row.values), RowStatus::Unmodified);
        return content;
    }

    // Rebuild the change log: link each modified version to the row it changes.
    std::vector<qsizetype> predecessor(static_cast<size_t>(n), -1);
    // Links are made 0-based and kept only when both ends are in range and the predecessor comes
    // first; a later triple for the same row replaces an earlier one.
    for (const auto &[row, prev] : changeLinks) {
        if (row >= 1 && row <= n && prev >= 1 && prev < row)
            predecessor[size_t(row - 1)] = prev - 1;
    }
    std::vector<bool> claimed(static_cast<size_t>(n), false);
    std::vector<qsizetype> base(static_cast<size_t>(n)); // the row whose position the change takes
    std::vector<QVariantList> current(static_cast<size_t>(n));
    // Rows are processed in packet order, so a predecessor's merged values in current are complete
    // before a later version reads them.
    for (qsizetype i = 0; i < n; ++i) {
        base[size_t(i)] = i;
        current[size_t(i)] = rows[size_t(i)].values;
        if (!(rows[size_t(i)].state & 8))
            continue;
        qsizetype p = predecessor[size_t(i)];
        if (p < 0) {
            // Without a link, the nearest earlier unclaimed row with bit 1, 4 or 8 is taken;
            // accepting 8 lets a second version build on the first.
            for (qsizetype j = i - 1; j >= 0 && p < 0; --j) {
                if (!claimed[size_t(j)] && (rows[size_t(j)].state & (1 | 4 | 8)))
                    p = j;
            }
        }
        if (p < 0)
            continue; // a version with nothing to change: read it as a plain row
        // A claimed row has been superseded by a later version, so it does not end a chain.
        claimed[size_t(p)] = true;
        base[size_t(i)] = base[size_t(p)];
        // Original {A, B} and a version holding only field 2 = C give current {A, C}; the version
        // inherits the original's base.
        QVariantList merged = current[size_t(p)];
        const QVariantList &version = rows[size_t(i)].values;
        for (qsizetype f = 0; f < version.size(); ++f) {
            if (version[f].isValid())
                merged[f] = version[f];
        }
        current[size_t(i)] = merged;
    }
    // The last version of each chain decides what the row is; it takes its base's place.
    std::vector<qsizetype> finalOf(static_cast<size_t>(n), -1);
    // Each unclaimed row ends a chain, and finalOf records it under that chain's base. A row with
    // no version is its own base and its own end.
    for (qsizetype i = 0; i < n; ++i) {
        if (!claimed[size_t(i)])
            finalOf[size_t(base[size_t(i)])] = i;
    }
    // Walking the bases in order puts each result in its original's place; versions appear only
    // through finalOf.
    for (qsizetype b = 0; b < n; ++b) {
        const qsizetype last = finalOf[size_t(b)];
        if (last < 0)
            continue;
        const int baseState = rows[size_t(b)].state;
        const int lastState = rows[size_t(last)].state;
        const bool inserted = (baseState & 4) != 0;
        // Deletion counts from either end of the chain, insertion only from the base. A row that
        // is both inserted and deleted is dropped.
        const bool deleted = ((lastState | baseState) & 2) != 0;
        if (inserted && deleted)
            continue;
        // An inserted row takes the merged values, with no original kept. A deleted row keeps its
        // base values as both current and original.
        if (inserted)
            content.rows.add(current[size_t(last)], RowStatus::Inserted);
        else if (deleted)
            content.rows.addLogged(rows[size_t(b)].values, RowStatus::Deleted, rows[size_t(b)].values);
        else if (last != b)
            content.rows.addLogged(current[size_t(last)], RowStatus::Modified, rows[size_t(b)].values);
        else
            content.rows.add(rows[size_t(b)].values, RowStatus::Unmodified);
    }
    return content;
}

} // namespace vqt
