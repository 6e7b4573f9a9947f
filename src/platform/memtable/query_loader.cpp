/*
 * Converts an executed QSqlQuery into TableContent. fieldFor maps each column of the record to a
 * FieldDef, then read walks every result row and converts each non-null value by that field's
 * type. QIBASE columns are refined by the Firebird type code from typeID. That code tells CHAR
 * from other text, SMALLINT from INTEGER, floating columns from scaled numbers, and text blobs
 * from binary ones. Failures are thrown as MemTableError naming the table.
 */
#include "platform/memtable/query_loader.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"
#include "platform/text/cp1252.h"
#include "platform/text/engine_text.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>

namespace vqt {
namespace {

// Firebird SQL type codes as QIBASE reports them in QSqlField::typeID() (nullable + 1).
constexpr int kIbaseText = 452;
constexpr int kIbaseShort = 500;
constexpr int kIbaseDouble = 480;
constexpr int kIbaseFloat = 482;
constexpr int kIbaseBlob = 520;

int ibaseType(const QSqlField &field)
{
    // The low bit marks a nullable column; masking it lets 453 compare equal to kIbaseText.
    return field.typeID() & ~1;
}

QString decodeTextBlob(const QByteArray &bytes)
{
    // The whole blob is decoded as UTF-8 first. On any invalid sequence it is decoded again from
    // the start as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? cp1252::decode(bytes) : text;
}

} // namespace

QueryLoader::QueryLoader(const QueryLoadOptions &options)
    : m_options(options)
{ }

FieldDef QueryLoader::fieldFor(const QSqlField &field, bool isIbase) const
{
    FieldDef def;
    def.name = field.name();
    // The reported length is divided by bytesPerChar, never by less than 1: 40 with 4 gives size
    // 10. A length of 0 or less leaves size 0, and any positive length gives at least 1.
    const int perChar = qMax(1, m_options.bytesPerChar);
    switch (field.metaType().id()) {
    case QMetaType::QString:
        def.type = isIbase && ibaseType(field) == kIbaseText ? FieldType::FixedChar : FieldType::String;
        def.size = field.length() > 0 ? qMax(1, field.length() / perChar) : 0;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
        def.type = isIbase && ibaseType(field) == kIbaseShort ? FieldType::SmallInt : FieldType::Integer;
        break;
    case QMetaType::Short:
    case QMetaType::UShort:
        def.type = FieldType::SmallInt;
        break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        def.type = FieldType::LargeInt;
        break;
    case QMetaType::Bool:
        def.type = FieldType::Boolean;
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const bool floating
            = isIbase && (ibaseType(field) == kIbaseDouble || ibaseType(field) == kIbaseFloat);
        // A positive precision on a non-floating column marks a scaled number. Length 15 with
        // precision 2 gives Bcd of size 15 with 2 decimals; a length above 18 gives FmtBcd.
        if (field.precision() > 0 && !floating) {
            def.type = field.length() > 18 ? FieldType::FmtBcd : FieldType::Bcd;
            def.size = field.length();
            def.decimals = field.precision();
        } else {
            def.type = FieldType::Float;
        }
        break;
    }
    case QMetaType::QDate:
        def.type = FieldType::Date;
        break;
    case QMetaType::QTime:
        def.type = FieldType::Time;
        break;
    case QMetaType::QDateTime:
        def.type = FieldType::TimeStamp;
        break;
    case QMetaType::QByteArray:
        // QIBASE puts a text blob's character set into the precision; binary blobs have 0.
        def.type = isIbase && ibaseType(field) == kIbaseBlob && field.precision() > 0 ? FieldType::Memo
                                                                                      : FieldType::Blob;
        break;
    default:
        def.type = FieldType::String;
        break;
    }
    def.required = field.requiredStatus() == QSqlField::Required;
    return def;
}

TableContent QueryLoader::read(QSqlQuery &query, const QString &tableName) const
{
    if (!query.isActive() || !query.isSelect())
        throw MemTableError(QStringLiteral("A consulta da tabela '%1' não está aberta: %2")
                                .arg(tableName, query.lastError().text()));
    const bool isIbase = query.driver() && query.driver()->dbmsType() == QSqlDriver::Interbase;
    // A record supplied in the options replaces the query's own for typing the fields.
    const QSqlRecord record = m_options.record ? *m_options.record : query.record();
    TableContent content;
    for (int i = 0; i < record.count(); ++i)
        content.fields.push_back(fieldFor(record.field(i), isIbase));

    const int count = record.count();
    // Rewinds the query so rows already fetched are read too.
    if (query.at() != QSql::BeforeFirstRow)
        query.seek(QSql::BeforeFirstRow);
    while (query.next()) {
        QVariantList values(count);
        for (int i = 0; i < count; ++i) {
            const QVariant v = query.value(i);
            // A null stays an invalid QVariant in its slot.
            if (v.isNull())
                continue;
            const FieldDef &def = content.fields[size_t(i)];
            // Trimming happens only when trimChar is set. Memo text arriving as bytes goes through
            // decodeTextBlob; every other value goes through memvalue::toStorage.
            if (def.type == FieldType::FixedChar && m_options.trimChar)
                values[i] = withoutTrailingBlanks(v.toString());
            else if (def.type == FieldType::Memo)
                values[i] = v.metaType().id() == QMetaType::QByteArray ? decodeTextBlob(v.toByteArray())
                                                                       : v.toString();
            else
                values[i] = memvalue::toStorage(def, v);
        }
        content.rows.add(std::move(values), RowStatus::Unmodified);
    }
    // next() also returns false on a fetch error, so the error is checked once the loop ends.
    if (query.lastError().isValid())
        throw MemTableError(QStringLiteral("Erro ao ler a consulta da tabela '%1': %2")
                                .arg(tableName, query.lastError().text()));
    return content;
}

} // namespace vqt
