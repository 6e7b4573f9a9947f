/*
 * Loads, checks and saves the annex's account lists as stored packets. Each call opens its
 * connection when it is closed and works inside its own TransactionDescriptor, and each public
 * routine turns a std::exception into false. stored() keeps an unreadable store apart from an
 * absent packet, so CRIA_XML_PI can decline to write over a list it could not see. CRIA_XML_PI
 * reshapes cdsArquivo and then saves it through GRAVA_XML_DB.
 */
#include "annexes/rgf/anexo01/rgf1_stored_lists.h"

#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "platform/db/connection.h"

#include <exception>

namespace vqt {

const QString Rgf1StoredLists::PiList = QStringLiteral("DESPSA_PESSOAL_PI.XML");
const QString Rgf1StoredLists::RoList = QStringLiteral("DESPSA_PESSOAL_RO.XML");

// The object keeps a reference to conn, so that connection must outlive it. connAnt may be null;
// only CARREGA_XML_DB with anterior looks at it.
Rgf1StoredLists::Rgf1StoredLists(Connection &conn, Connection *connAnt)
    : m_conn(conn)
    , m_connAnt(connAnt)
{ }

bool Rgf1StoredLists::CARREGA_XML_DB(MemTable &table, const QString &path, bool anterior)
{
    Connection *connection = anterior ? m_connAnt : &m_conn;
    if (!connection)
        return false;
    try {
        if (!connection->isOpen())
            connection->open();
        TransactionDescriptor transaction(connection);
        return StoredPackets(*connection, transaction).load(table, path);
    } catch (const std::exception &) {
        // The caller finds the list missing; the packet stays stored for a later look.
        return false;
    }
}

std::optional<bool> Rgf1StoredLists::stored(const QString &path)
{
    try {
        if (!m_conn.isOpen())
            m_conn.open();
        TransactionDescriptor transaction(&m_conn);
        return StoredPackets(m_conn, transaction).exists(path);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool Rgf1StoredLists::EXISTE_XML_DB(const QString &path)
{
    return stored(path).value_or(false);
}

bool Rgf1StoredLists::GRAVA_XML_DB(MemTable &table, const QString &path)
{
    try {
        if (!m_conn.isOpen())
            m_conn.open();
        TransactionDescriptor transaction(&m_conn);
        StoredPackets(m_conn, transaction).save(table, path, true);
        return true;
    } catch (const std::exception &) {
        // The store has rolled its transaction back; the previous packet is still there.
        return false;
    }
}

bool Rgf1StoredLists::CRIA_XML_PI()
{
    // A store that cannot be read may well hold the user's list: it is not overwritten.
    const std::optional<bool> exists = stored(PiList);
    if (!exists)
        return false;
    if (*exists)
        return true;
    // The table is closed and its fields are cleared before the three fields are redefined. The
    // values in appendRecord follow that field order: SEQ, DESCRICAO, CONTAS.
    cdsArquivo.close();
    cdsArquivo.clearFields();
    cdsArquivo.addField(QStringLiteral("SEQ"), FieldType::Integer);
    cdsArquivo.addField(QStringLiteral("DESCRICAO"), FieldType::String, 80);
    cdsArquivo.addField(QStringLiteral("CONTAS"), FieldType::String, 255);
    cdsArquivo.createDataSet();
    cdsArquivo.appendRecord({ 1, QStringLiteral("Receitas PSF e PACS"), QString() });
    return GRAVA_XML_DB(cdsArquivo, PiList);
}

} // namespace vqt
