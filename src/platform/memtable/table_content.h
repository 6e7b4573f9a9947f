#pragma once

#include "platform/memtable/field_def.h"
#include "platform/memtable/record_store.h"

#include <QList>
#include <QPair>
#include <vector>

namespace vqt {

// The fields and rows a packet or a query hands to a table in one piece, so that a load
// either replaces the whole table or leaves it untouched.
struct TableContent
{
    std::vector<FieldDef> fields; // data fields only, in column order
    RecordStore rows; // one value slot per field above
    QList<QPair<QString, QString>> params; // packet PARAMS other than CHANGE_LOG, kept as read
    std::vector<PacketElement> paramElements; // child elements of PARAMS, kept as read
};

// One pending change of a table, as a database apply needs it. Values are in field order
// (calculated slots included, null) in the plain form of FieldRef::value().
struct DeltaRow
{
    enum class Kind { Insert, Modify, Delete };
    Kind kind = Kind::Insert;
    qint64 recordId = 0;
    QVariantList original; // Modify and Delete: the values before the change
    QVariantList current; // Insert and Modify: the values now
};

} // namespace vqt
