/*
 * Classifies field types and gives each a Portuguese display name. isText and isInteger list their
 * types explicitly, and isNumeric builds on them. fieldTypeName groups related types under one
 * name, for example all eight integer types as "inteiro".
 */
#include "platform/memtable/field_def.h"

namespace vqt {

bool FieldDef::isText() const
{
    switch (type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::WideString:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return true;
    default:
        // Every other type, including Blob and the date and time types, counts as non-text.
        return false;
    }
}

bool FieldDef::isInteger() const
{
    switch (type) {
    case FieldType::ShortInt:
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Word:
    case FieldType::Integer:
    case FieldType::LongWord:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return true;
    default:
        return false;
    }
}

bool FieldDef::isNumeric() const
{
    // Float and Currency are numeric but not integer, so isInteger alone would miss them.
    return isInteger() || isFixedPoint() || type == FieldType::Float || type == FieldType::Currency;
}

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::WideString:
        return QStringLiteral("texto");
    case FieldType::ShortInt:
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Word:
    case FieldType::Integer:
    case FieldType::LongWord:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return QStringLiteral("inteiro");
    case FieldType::Float:
        return QStringLiteral("número");
    case FieldType::Currency:
        return QStringLiteral("moeda");
    case FieldType::Bcd:
    case FieldType::FmtBcd:
        return QStringLiteral("decimal");
    case FieldType::Date:
        return QStringLiteral("data");
    case FieldType::Time:
        return QStringLiteral("hora");
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        return QStringLiteral("data e hora");
    case FieldType::Boolean:
        return QStringLiteral("lógico");
    case FieldType::Memo:
    case FieldType::WideMemo:
        return QStringLiteral("memo");
    case FieldType::Blob:
        return QStringLiteral("binário");
    }
    // Only a value outside the enum gets here, giving an empty name.
    return QString();
}

} // namespace vqt
