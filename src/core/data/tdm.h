#pragma once

#include "core/data/cad_cli.h"
#include "core/data/query_table.h"
#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "platform/db/connection.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vqt {

class MemTable;

// The program's central data module. Its single instance `DM` lives from start-up to the
// end of the program and holds:
//   Conexao       the current exercise's database: "ZOLT" + Ano + ".FDB" in path code "B"
//                 (trims CHAR values); connected while DM is created
//   ConexaoAnt    the previous exercise's database: "ZOLT" + (Ano - 1) + ".FDB" in "BA";
//                 connected on request (connectConexaoAnt), never by itself
//   ConexaoPCASP  the same login with no database; nothing configures or opens it
//   CdsAux, CdsAuxiliar  generic tables over Conexao: a caller sets the command text,
//                 opens, reads or edits, applies and closes (see QueryTable)
//   qrCliente     "select * from cadcli" on Conexao; callers open it when closed
//   cdscliente    the client row with its entity's NOME (as ENTIDADENOME), ENDERECO and
//                 BAIRRO: the entity header of printed reports
//   CadCli        the client record of Conexao, entity -1
// and the stored-packet routines (SAVE_XML_DB...), over Conexao and TransDesc.
//
// Databases open embedded (a path with no host) or through a server ("host:path"), as the
// path codes of ZOLT.INI give them, on character set UTF8, with the family's login from
// ZOLT.INI (family_login.h). The Firebird client library is the one the program is linked
// with: the `DLL` key of ZOLT.INI has no effect.
//
// Creation connects Conexao. When its database is missing it shows "Base de Dados do
// sistema não encontrada !!! O Sistema será finalizado." and requests the end of the
// program (program_end.h); DM then stays, with Conexao closed, and start-up must check
// programEndRequested() before going on.
class TDM
{
public:
    // Becomes `DM` when no other TDM is. Raises what the client record's first load raises.
    TDM();
    ~TDM();
    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // Prepares and opens Conexao: reads Ano, tests the database ("D" tested in "B"),
    // and points Conexao at it. False, after the message and the end request, when the
    // database is missing; a failure to open an existing database raises DbError.
    bool connectConexao();
    // Prepares and opens ConexaoAnt (Ano defaults to "2007"); Conexao stays connected.
    // Raises DbError when the previous exercise's database cannot be opened.
    void connectConexaoAnt();
    // Sets vExercicio and vEstado from the client row (0 and empty without one), as the
    // first showing of the main window does.
    void loadProgramValues();
    // Rolls back every transaction open on DM's connections (before the program ends on a
    // deadlock).
    void rollbackOpenTransactions();

    // True when a throw-away connection opens the database `fileName` in the folder of
    // `pathCode` with its first "D" replaced by "B" ("D" -> "B", "DA" -> "BA"). Errors are
    // not shown.
    static bool TestaConexao(const QString &fileName, const QString &pathCode);

    // ---- Stored packets (stored_packets.h)
    void SAVE_XML_DB(MemTable &CDS, const QString &Arquivo);
    void SAVE_XML_DB_VAZIO(MemTable &CDS, const QString &Arquivo);
    bool XML_DB_EXISTE(const QString &Arquivo);
    void LOAD_XML_DB(MemTable &CDS, const QString &Arquivo, bool MUDA_CONEXAO = false);
    bool XML_DB_DELETE(const QString &Arquivo);
    // Writes an XML document's lines in Windows-1252 with CR LF (xml_document_file.h).
    static void SALVA_ARQUIVO(
        const QStringList &XML, const QString &Arquivo, const QString &TIPOARQUIVO = {});

    Connection Conexao;
    Connection ConexaoAnt;
    Connection ConexaoPCASP;
    QueryTable CdsAux;
    QueryTable CdsAuxiliar;
    QueryTable qrCliente;
    QueryTable cdscliente;
    std::unique_ptr<TCadCli> CadCli;

    // The transaction descriptor of Conexao: TransDesc for DM, a descriptor of its own for
    // any other TDM.
    TransactionDescriptor &transaction();

private:
    StoredPackets &previousPackets();

    std::unique_ptr<TransactionDescriptor> m_ownTransaction;
    StoredPackets m_packets;
    std::unique_ptr<TransactionDescriptor> m_previousTransaction;
    std::unique_ptr<StoredPackets> m_previousPackets;
};

// The file name of an exercise's database: "ZOLT" + year + ".FDB".
QString exerciseDatabaseFile(const QString &year);

// The program-wide values. `DM` is the TDM start-up creates (null before and after it);
// vExercicio (CADCLI.MEXER, 0 without a client row) and vEstado (CADCLI.EST) are set when
// the main window is first shown (TDM::loadProgramValues); TransDesc is bound to
// DM->Conexao while DM lives.
extern TDM *DM;
extern int vExercicio;
extern QString vEstado;
extern TransactionDescriptor TransDesc;

} // namespace vqt
