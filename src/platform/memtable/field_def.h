#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace vqt {

// The kinds of values a table column holds. Each kind keeps one storage type
// (see FieldDef::storageNote) so conversions happen only at the edges.
enum class FieldType {
    String, // QString, at most `size` characters
    FixedChar, // QString, CHAR column: kept as given (see QueryLoadOptions::trimChar)
    WideString, // QString
    ShortInt, // qlonglong, 8-bit
    Byte, // qlonglong, unsigned 8-bit
    SmallInt, // qlonglong, 16-bit
    Word, // qlonglong, unsigned 16-bit
    Integer, // qlonglong, 32-bit
    LongWord, // qlonglong, unsigned 32-bit
    LargeInt, // qlonglong, 64-bit
    AutoInc, // qlonglong, 32-bit
    Float, // double
    Currency, // double (the packet's "r8" with SUBTYPE="Money")
    Bcd, // qlonglong scaled by 10^decimals: exact fixed point
    FmtBcd, // the same, for wider fixed point columns
    Date, // QDate
    Time, // QTime
    DateTime, // QDateTime (the wall clock, kept in Qt::UTC internally)
    TimeStamp, // the same, from SQL timestamps
    Boolean, // bool
    Memo, // QString
    WideMemo, // QString
    Blob, // QByteArray
};

// How a column gets its value: read and stored like any other (Data); computed by the
// table's calculation callback each time it is read (Calculated); or computed by that
// callback when a row is posted or loaded and then kept with the row, so that filters
// and indexes can use it (InternalCalc). Only Data columns go to packets and databases.
enum class FieldKind { Data, Calculated, InternalCalc };

// An element of a packet's metadata this layer does not interpret (the PARAM children of a
// FIELD or of PARAMS, as other writers of the format add them), kept so that it is written
// back as it came.
struct PacketElement
{
    QString name;
    QList<QPair<QString, QString>> attributes;
    std::vector<PacketElement> children;
};

struct FieldDef
{
    FieldDef() = default;
    FieldDef(const QString &fieldName, FieldType fieldType, int fieldSize = 0, int fieldDecimals = 0,
        bool isRequired = false)
        : name(fieldName)
        , type(fieldType)
        , size(fieldSize)
        , decimals(fieldDecimals)
        , required(isRequired)
    { }

    QString name;
    FieldType type = FieldType::String;
    int size = 0; // characters for text columns, total digits for Bcd/FmtBcd
    int decimals = 0; // Bcd/FmtBcd only
    bool required = false;
    FieldKind kind = FieldKind::Data;
    QString subtype; // packet SUBTYPE kept as read for blob columns (e.g. "Graphics")
    QList<QPair<QString, QString>> extraAttributes; // packet FIELD attributes we do not interpret
    std::vector<PacketElement> extraElements; // and its child elements
    // The caption the screens show for the column (a grid's title); messages about the
    // field name it by this, the field's name when empty. Never written to packets.
    QString displayLabel;

    const QString &displayName() const { return displayLabel.isEmpty() ? name : displayLabel; }

    bool isText() const;
    bool isInteger() const;
    bool isNumeric() const; // integers, floats and fixed point
    bool isFixedPoint() const { return type == FieldType::Bcd || type == FieldType::FmtBcd; }
    bool isDateTimeLike() const { return type == FieldType::DateTime || type == FieldType::TimeStamp; }
    bool isStored() const { return kind != FieldKind::Calculated; }
};

// A readable name of a type for messages ("texto", "inteiro", ...).
QString fieldTypeName(FieldType type);

} // namespace vqt
