#include "platform/memtable/packet_reader.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/packet_format.h"
#include "platform/text/cp1252.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace vqt {
namespace {

// XML 1.0 forbids most control characters, even as references, yet memo text may hold
// them and the family's writers put them out as "&#001;". They travel through the
// parser as private-use characters and are put back in the values.
constexpr char16_t kControlBase = 0xE000;

bool isForbiddenControl(uint c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

QString shieldControls(const QString &text, bool *shielded)
{
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString body = m.captured(1);
        bool ok = false;
        const uint code
            = body.startsWith(QLatin1Char('x')) ? body.mid(1).toUInt(&ok, 16) : body.toUInt(&ok, 10);
        if (!ok || !isForbiddenControl(code) || code == 0)
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(kControlBase + code));
        last = m.capturedEnd();
        *shielded = true;
    }
    out += QStringView(text).mid(last);
    for (QChar &c : out) {
        if (isForbiddenControl(c.unicode()) && c.unicode() != 0) {
            c = QChar(char16_t(kControlBase + c.unicode()));
            *shielded = true;
        }
    }
    return out;
}

QString unshield(QString value)
{
    for (QChar &c : value) {
        if (c.unicode() > kControlBase && c.unicode() < kControlBase + 0x20)
            c = QChar(char16_t(c.unicode() - kControlBase));
    }
    return value;
}

// An element with its attributes and child elements (text is not part of the format).
PacketElement readElement(QXmlStreamReader &xml, bool shielded)
{
    PacketElement e;
    e.name = xml.name().toString();
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        const QString value = a.value().toString();
        e.attributes.append({ a.qualifiedName().toString(), shielded ? unshield(value) : value });
    }
    while (xml.readNextStartElement())
        e.children.push_back(readElement(xml, shielded));
    return e;
}

struct RawRow
{
    QVariantList values;
    std::vector<bool> present;
    int state = 0;
};

} // namespace

PacketReader::PacketReader(const QString &packetName)
    : m_name(packetName.isEmpty() ? QStringLiteral("(sem nome)") : packetName)
{ }

void PacketReader::fail(const QString &what) const
{
    throw MemTableError(QStringLiteral("Pacote de dados '%1' inválido: %2").arg(m_name, what));
}

QString PacketReader::decode(const QByteArray &bytes) const
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(bytes.mid(2));
    }
    QString encoding;
    const qsizetype declEnd = bytes.indexOf("?>");
    if (bytes.startsWith("<?xml") && declEnd > 0) {
        static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
        encoding = re.match(QString::fromLatin1(bytes.left(declEnd))).captured(1).trimmed().toLower();
    }
    const bool wantsUtf8 = encoding.isEmpty() || encoding == u"utf-8" || encoding == u"utf8";
    const bool wantsAnsi = encoding == u"iso-8859-1" || encoding == u"latin1" || encoding == u"latin-1"
        || encoding == u"windows-1252" || encoding == u"cp1252" || encoding == u"iso-8859-15"
        || encoding == u"us-ascii" || encoding == u"ascii";
    if (!wantsUtf8 && !wantsAnsi)
        fail(QStringLiteral("codificação '%1' não suportada.").arg(encoding));
    if (wantsUtf8) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        // Declared or assumed UTF-8 but written in the ANSI code page: read it as such.
    }
    return cp1252::decode(bytes);
}

TableContent PacketReader::read(const QByteArray &bytes) const
{
    if (bytes.trimmed().isEmpty())
        fail(QStringLiteral("conteúdo vazio."));
    bool shielded = false;
    const QString text = shieldControls(decode(bytes), &shielded);
    QXmlStreamReader xml(text);

    TableContent content;
    QHash<QString, int> fieldByName;
    QList<QPair<int, int>> changeLinks; // (row, predecessor), from CHANGE_LOG
    std::vector<RawRow> rows;
    bool sawRoot = false;
    bool sawFields = false;

    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        if (!sawRoot) {
            if (name != u"DATAPACKET")
                fail(QStringLiteral("o elemento raiz é '%1', não DATAPACKET.").arg(name));
            sawRoot = true;
        } else if (name == u"FIELDS") {
            sawFields = true;
        } else if (name == u"FIELD") {
            FieldDef def;
            def.name = attrs.value(QLatin1String("attrname")).toString();
            if (def.name.isEmpty())
                fail(QStringLiteral("campo sem attrname na linha %1.").arg(xml.lineNumber()));
            const QString fieldtype = attrs.value(QLatin1String("fieldtype")).toString();
            const QString subtype = attrs.value(QLatin1String("SUBTYPE")).toString();
            const auto type = packetformat::typeFromPacket(fieldtype, subtype);
            if (!type)
                fail(QStringLiteral("tipo '%1' desconhecido no campo '%2'.").arg(fieldtype, def.name));
            def.type = *type;
            def.subtype = def.type == FieldType::Blob ? subtype : QString();
            const int width = attrs.value(QLatin1String("WIDTH")).toInt();
            def.size = def.type == FieldType::WideString ? width / 2 : width;
            def.decimals = attrs.value(QLatin1String("DECIMALS")).toInt();
            def.required = attrs.value(QLatin1String("required")).compare(u"true", Qt::CaseInsensitive) == 0;
            for (const QXmlStreamAttribute &a : attrs) {
                const QStringView n = a.name();
                if (n != u"attrname" && n != u"fieldtype" && n != u"SUBTYPE" && n != u"WIDTH"
                    && n != u"DECIMALS" && n != u"required")
                    def.extraAttributes.append({ n.toString(), a.value().toString() });
            }
            if (fieldByName.contains(def.name))
                fail(QStringLiteral("campo '%1' repetido.").arg(def.name));
            fieldByName.insert(def.name, int(content.fields.size()));
            while (xml.readNextStartElement())
                def.extraElements.push_back(readElement(xml, shielded));
            content.fields.push_back(def);
        } else if (name == u"PARAMS") {
            for (const QXmlStreamAttribute &a : attrs) {
                if (a.name() != u"CHANGE_LOG") {
                    content.params.append({ a.name().toString(), a.value().toString() });
                    continue;
                }
                const QStringList numbers = a.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (numbers.size() % 3 != 0)
                    fail(QStringLiteral("CHANGE_LOG com %1 números, não múltiplo de 3.").arg(numbers.size()));
                for (qsizetype i = 0; i + 2 < numbers.size(); i += 3)
                    changeLinks.append({ numbers[i].toInt(), numbers[i + 1].toInt() });
            }
            while (xml.readNextStartElement())
                content.paramElements.push_back(readElement(xml, shielded));
        } else if (name == u"ROW") {
            if (!sawFields)
                fail(QStringLiteral("ROW antes de METADATA/FIELDS."));
            RawRow row;
            row.values = QVariantList(qsizetype(content.fields.size()));
            row.present.assign(content.fields.size(), false);
            qsizetype hint = 0;
            for (const QXmlStreamAttribute &a : attrs) {
                const QStringView attrName = a.name();
                if (attrName == u"RowState") {
                    row.state = a.value().toInt();
                    continue;
                }
                // Rows list their attributes in field order: try the next field first.
                qsizetype index = -1;
                if (hint < qsizetype(content.fields.size()) && content.fields[size_t(hint)].name == attrName)
                    index = hint;
                for (size_t f = 0; index < 0 && f < content.fields.size(); ++f) {
                    if (content.fields[f].name == attrName)
                        index = qsizetype(f);
                }
                if (index < 0)
                    continue;
                hint = index + 1;
                const FieldDef &def = content.fields[size_t(index)];
                const QString value = shielded ? unshield(a.value().toString()) : a.value().toString();
                bool ok = false;
                row.values[index] = packetformat::valueFromText(def, value, &ok);
                if (!ok)
                    fail(QStringLiteral("valor '%1' inválido para o campo '%2' (%3) na linha %4 dos dados.")
                             .arg(value.left(40), def.name, fieldTypeName(def.type))
                             .arg(rows.size() + 1));
                row.present[size_t(index)] = true;
            }
            rows.push_back(std::move(row));
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1 (linha %2, coluna %3).")
                 .arg(xml.errorString())
                 .arg(xml.lineNumber())
                 .arg(xml.columnNumber()));
    if (!sawRoot)
        fail(QStringLiteral("não contém DATAPACKET."));
    if (!sawFields)
        fail(QStringLiteral("não contém METADATA/FIELDS."));

    // Rebuild the change log: link each modified version to the row it changes.
    const qsizetype n = qsizetype(rows.size());
    std::vector<qsizetype> predecessor(static_cast<size_t>(n), -1);
    for (const auto &[row, prev] : changeLinks) {
        if (row >= 1 && row <= n && prev >= 1 && prev < row)
            predecessor[size_t(row - 1)] = prev - 1;
    }
    std::vector<bool> claimed(static_cast<size_t>(n), false);
    std::vector<qsizetype> base(static_cast<size_t>(n)); // the row whose position the change takes
    std::vector<QVariantList> current(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        base[size_t(i)] = i;
        current[size_t(i)] = rows[size_t(i)].values;
        if (!(rows[size_t(i)].state & 8))
            continue;
        qsizetype p = predecessor[size_t(i)];
        if (p < 0) {
            for (qsizetype j = i - 1; j >= 0 && p < 0; --j) {
                if (!claimed[size_t(j)] && (rows[size_t(j)].state & (1 | 4 | 8)))
                    p = j;
            }
        }
        if (p < 0)
            continue; // a version with nothing to change: read it as a plain row
        claimed[size_t(p)] = true;
        base[size_t(i)] = base[size_t(p)];
        QVariantList merged = current[size_t(p)];
        for (size_t f = 0; f < rows[size_t(i)].present.size(); ++f) {
            if (rows[size_t(i)].present[f])
                merged[qsizetype(f)] = rows[size_t(i)].values[qsizetype(f)];
        }
        current[size_t(i)] = merged;
    }
    // The last version of each chain decides what the row is; it takes its base's place.
    std::vector<qsizetype> finalOf(static_cast<size_t>(n), -1);
    for (qsizetype i = 0; i < n; ++i) {
        if (!claimed[size_t(i)])
            finalOf[size_t(base[size_t(i)])] = i;
    }
    for (qsizetype b = 0; b < n; ++b) {
        const qsizetype last = finalOf[size_t(b)];
        if (last < 0)
            continue;
        const int baseState = rows[size_t(b)].state;
        const int lastState = rows[size_t(last)].state;
        const bool inserted = (baseState & 4) != 0;
        const bool deleted = ((lastState | baseState) & 2) != 0;
        if (inserted && deleted)
            continue;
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
