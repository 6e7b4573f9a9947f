#pragma once

#include "platform/memtable/table_content.h"

#include <QByteArray>
#include <QString>

namespace vqt {

// Reads an XML data packet (format in packet_format.h) into fields and rows.
//
// Encodings: a UTF-8 or UTF-16 byte-order mark wins; otherwise the declared encoding
// (UTF-8; ISO-8859-1, Latin-1 and Windows-1252 are all read as Windows-1252, which is what
// such files hold in practice); a packet declaring none is read as UTF-8 when its bytes
// are valid UTF-8 and as Windows-1252 otherwise.
//
// Change log. Rows of a packet saved with pending changes carry RowState bits: 1 original
// row of a change, 2 deleted, 4 inserted, 8 modified version (32 and 64, detail flags, are
// ignored). PARAMS CHANGE_LOG lists triples "row predecessor state" (rows numbered from 1
// in ROWDATA order), linking each modified version to the row it changes. A modified
// version carries only the fields it changed; an absent attribute there means "unchanged".
// Without CHANGE_LOG a version is linked to the nearest earlier unlinked original. The
// result: RowState 4 rows are Inserted, an original with its version is Modified (original
// values kept), RowState 2 rows are Deleted, inserted-then-deleted rows vanish.
//
// Any fault throws MemTableError naming the packet (and the field or row).
class PacketReader
{
public:
    explicit PacketReader(const QString &packetName);
    TableContent read(const QByteArray &bytes) const;

    // The packet as text, decoded as described above (exposed for the tests).
    QString decode(const QByteArray &bytes) const;

private:
    [[noreturn]] void fail(const QString &what) const;
    QByteArray utf8(const QByteArray &bytes) const; // packetdocument::toUtf8, failing clearly

    QString m_name;
};

} // namespace vqt
