#pragma once

#include "platform/memtable/mem_table.h"

#include <QString>
#include <optional>

namespace vqt {

class Connection;

// The account lists RGF annex 1 keeps as packets in XMLFORFILES: "DESPSA_PESSOAL_PI.XML"
// (the PI court's health-programme bindings) and "DESPSA_PESSOAL_RO.XML" (the RO court's
// PACS/PSF bindings), each with the fields SEQ, DESCRICAO and CONTAS (a ";"-separated list
// of binding codes). The routines go through the program's stored-packet store, so a file
// dropped under the path is imported once and moved aside, and the key is the file's
// upper-case name without its folder.
//
//   Rgf1StoredLists lists(conn, connAnt);
//   lists.CRIA_XML_PI();                        // the default list, once
//   lists.CARREGA_XML_DB(lists.cdsArquivo, "DESPSA_PESSOAL_PI.XML", false);
//   ... the user fills CONTAS ...
//   lists.GRAVA_XML_DB(lists.cdsArquivo, "DESPSA_PESSOAL_PI.XML");
class Rgf1StoredLists
{
public:
    // `conn` the exercise's database; `connAnt` the previous exercise's (may be null).
    Rgf1StoredLists(Connection &conn, Connection *connAnt);

    static const QString PiList; // "DESPSA_PESSOAL_PI.XML"
    static const QString RoList; // "DESPSA_PESSOAL_RO.XML"

    // Imports a file at the path, then loads the stored packet into `table` from the
    // exercise's database or, `anterior`, the previous exercise's (connected when closed).
    // False, with the table as it was, when nothing is stored, the previous exercise has no
    // connection, or the packet does not load; a packet that does not load stays stored.
    bool CARREGA_XML_DB(MemTable &table, const QString &path, bool anterior);
    // Imports a file at the path, then tells whether the packet is stored in the exercise's
    // database. An error reading the store counts as not stored.
    bool EXISTE_XML_DB(const QString &path);
    // Stores the table (its change log merged, also when it has no rows) under the path's
    // name in one transaction, then moves a file at the path aside. False, with the
    // transaction rolled back and the stored packet as it was, when the store fails.
    bool GRAVA_XML_DB(MemTable &table, const QString &path);
    // When "DESPSA_PESSOAL_PI.XML" is not stored yet: cdsArquivo becomes the default list
    // (SEQ 1, "Receitas PSF e PACS", no accounts), is stored and stays open. True when the
    // list is stored (already or now); false, touching nothing, when the store cannot be
    // read or the write fails.
    bool CRIA_XML_PI();

    // The list being edited (the default PI list after CRIA_XML_PI).
    MemTable cdsArquivo { QStringLiteral("cdsArquivo") };

private:
    // Whether the packet is stored; none when the store could not be read.
    std::optional<bool> stored(const QString &path);

    Connection &m_conn;
    Connection *m_connAnt;
};

} // namespace vqt
