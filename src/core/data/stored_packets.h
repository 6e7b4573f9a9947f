#pragma once

#include "core/data/query_table.h"

#include <QString>

namespace vqt {

class Connection;
class MemTable;
class TransactionDescriptor;

// Whole in-memory tables (XML data packets) and small documents kept in the database's
// table XMLFORFILES (NOMEARQUIVO, ARQUIVO), keyed by a file name. DM offers these as
// SAVE_XML_DB, SAVE_XML_DB_VAZIO, XML_DB_EXISTE, LOAD_XML_DB and XML_DB_DELETE.
//
// - Key: the file-name part of the path, upper-cased (letters A-Z, as the family's other
//   programs store it); the folder is ignored, so "C:\x\Bg.xml" and "/y/BG.XML" name the
//   same packet. A key over 100 characters or an empty one raises AppError.
// - A file found on disk under the path is imported (its bytes become the packet) and then
//   moved aside to "_IMPORTADO_" + its name in the same folder, so files other tools of
//   the family drop there are taken over once. When that name is taken the file gets
//   "_IMPORTADO_2_" + name (3, 4...) rather than being imported again on every call. Files
//   in the table-definitions folder (path code "TD") are read but never moved: the court
//   code tables must stay there for the programs that read them.
// - Packets are written in UTF-8 with the encoding declared; packets of other programs
//   (UTF-8, Windows-1252, ISO-8859-1, declared or not) load.
// - Writes apply in a transaction through the connection's transaction descriptor and
//   commit; a failing write rolls back and raises (MemTableError or DbError).
class StoredPackets
{
public:
    StoredPackets(Connection &connection, TransactionDescriptor &transaction);

    // Stores the table's rows (its change log merged first). Unless `evenWhenEmpty`, a
    // table without rows stores nothing and moves no file. Then moves a file at the path
    // aside.
    void save(MemTable &table, const QString &path, bool evenWhenEmpty);
    // Imports a file at the path, then tells whether a packet of that name is stored.
    bool exists(const QString &path);
    // Imports a file at the path, then loads the stored packet into the table (fields and
    // rows become the packet's). Without a stored packet the table is left exactly as it
    // was and false is returned. A malformed packet raises MemTableError, table unchanged.
    bool load(MemTable &table, const QString &path);
    // Deletes the packet, within whatever transaction the connection has; false when the
    // statement failed (true also when no row matched).
    bool remove(const QString &path);

    static QString packetName(const QString &path);

private:
    void openRow(const QString &key);
    // Imports a file lying at the path and opens its stored row; the packet's key, empty
    // when the path gives none (nothing is opened then).
    QString importAndOpen(const QString &path);
    void importFile(const QString &path, const QString &key);
    void writeRow(const QString &key, const QByteArray &content);
    void apply();
    void moveAside(const QString &path) const;

    Connection &m_connection;
    TransactionDescriptor &m_transaction;
    QueryTable m_table;
};

} // namespace vqt
