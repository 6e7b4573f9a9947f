#pragma once

#include "platform/memtable/field_def.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/record_store.h"

#include <QByteArray>
#include <vector>

namespace vqt {

// Writes fields and rows as an XML data packet (format in packet_format.h), in the shape
// the family's programs write it: the declaration, two blanks, then DATAPACKET on one line.
// Calculated fields are left out; the child elements a read packet had under a FIELD or
// under PARAMS are written back there. Values go into attributes with &amp; &lt; &gt; &quot;
// escaped and CR, LF, TAB and other control characters as references ("&#013;&#010;").
//
// A table with pending changes is written with its change log, mirroring PacketReader:
// unchanged rows without RowState; inserted rows RowState="4"; deleted rows with their
// original values and RowState="2"; a modified row as its original (RowState="1") in its
// place plus, after all other rows, its version (RowState="8") holding every non-null
// field; CHANGE_LOG lists "row 0 4", "row 0 2" and "version original 8" in change order.
// A field cleared to null in a pending modification cannot be told from an unchanged one
// in this format: merge the log first when that matters.
class PacketWriter
{
public:
    explicit PacketWriter(PacketEncoding encoding = PacketEncoding::Utf8);
    QByteArray write(const std::vector<FieldDef> &fields, const RecordStore &rows,
        const QList<QPair<QString, QString>> &params,
        const std::vector<PacketElement> &paramElements = {}) const;

private:
    PacketEncoding m_encoding;
};

} // namespace vqt
