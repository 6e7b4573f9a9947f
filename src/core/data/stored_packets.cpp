/*
 * Stores files and serialized tables as rows of XMLFORFILES through one QueryTable that each
 * public routine closes or reopens for a single key. A write goes from openRow to append or edit,
 * then post, then apply, which starts the descriptor's transaction, applies with maxErrors -1 and
 * commits or rolls back. A read first imports any file lying at the path, then opens the row by
 * its key. Imported files are renamed aside in their folder unless they sit in the
 * table-definitions folder.
 */
#include "core/data/stored_packets.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/transaction_descriptor.h"
#include "core/path_codes.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/text/file_error_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vqt {
namespace {

// openRow refuses longer keys before any query, so reads and writes both reject them.
constexpr int kMaxKeyLength = 100;
const QString kImportedPrefix = QStringLiteral("_IMPORTADO_");

QString fileNamePart(const QString &path)
{
    // Either separator counts, so "C:\x\Bg.xml" gives "Bg.xml". With no separator, cut is -1 and
    // the whole text is kept.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

bool inTableDefinitions(const QFileInfo &file)
{
    QString folder;
    try {
        // When the TD code cannot be resolved, no file is treated as a table definition.
        folder = RetornaCaminho(QStringLiteral("TD"));
    } catch (const AppError &) {
        return false;
    }
    // Both sides are canonical paths, so links and relative segments compare equal. A folder that
    // does not exist gives an empty path and never matches.
    const QString tabdef = QFileInfo(nativePath(folder)).canonicalFilePath();
    return !tabdef.isEmpty() && file.canonicalPath() == tabdef;
}

} // namespace

StoredPackets::StoredPackets(Connection &connection, TransactionDescriptor &transaction)
    : m_connection(connection)
    , m_transaction(transaction)
    , m_table(QStringLiteral("cdsXML_DB"), &connection)
{ }

QString StoredPackets::packetName(const QString &path)
{
    return fileNamePart(upperAZ(path));
}

void StoredPackets::openRow(const QString &key)
{
    if (key.isEmpty())
        throw AppError(QStringLiteral("Nome de arquivo vazio para o armazenamento de pacotes."));
    if (key.size() > kMaxKeyLength)
        throw AppError(QStringLiteral("Nome de arquivo com mais de %1 caracteres não pode ser armazenado: %2")
                           .arg(kMaxKeyLength)
                           .arg(key));
    // setCommandText clears the update target, so setUpdateTable must follow it on every call.
    m_table.setCommandText(QStringLiteral("select * from XMLFORFILES where NOMEARQUIVO =:NOME"));
    m_table.setParam(QStringLiteral("NOME"), key);
    m_table.setUpdateTable(QStringLiteral("XMLFORFILES"), { QStringLiteral("NOMEARQUIVO") });
    m_table.open();
}

void StoredPackets::writeRow(const QString &key, const QByteArray &content)
{
    openRow(key);
    // An empty result means no row for the key, so a new row is appended with its key; otherwise
    // the existing row is edited, and this routine never stores a key twice.
    if (m_table.isEmpty()) {
        m_table.append();
        m_table.fieldByName(QStringLiteral("NOMEARQUIVO")).setAsString(key);
    } else {
        m_table.edit();
    }
    m_table.fieldByName(QStringLiteral("ARQUIVO")).setAsBytes(content);
    m_table.post();
    apply();
}

void StoredPackets::apply()
{
    // The store ends the transaction itself, also one that was already active when it was
    // called: the modules rely on a packet being committed when the routine returns, so a
    // caller's own transaction on this connection is committed (or rolled back) here too.
    // TransactionGuard would leave the end to the caller instead; that is not what the
    // store's callers expect.
    m_transaction.start();
    int failed = 0;
    try {
        // applyUpdates(-1) writes what it can, but any failed row below still rolls back all of
        // it, so a packet is stored whole or not at all.
        failed = m_table.applyUpdates(-1);
    } catch (...) {
        m_transaction.rollback();
        throw;
    }
    if (failed > 0) {
        // Reported, not only rolled back: a packet that was not stored must not pass for one.
        const QString errors = m_table.lastApplyErrors().join(u'\n');
        m_transaction.rollback();
        m_table.close();
        throw MemTableError(
            QStringLiteral("Não foi possível armazenar o pacote no banco de dados:\n") + errors);
    }
    m_transaction.commit();
    // Reloading after the commit leaves m_table holding the row as the database now has it.
    m_table.refresh();
}

void StoredPackets::importFile(const QString &path, const QString &key)
{
    const QFileInfo file(nativePath(path));
    // A path with no file is not an error: nothing is imported and any stored row stays as it is.
    if (!file.isFile())
        return;
    QFile input(file.filePath());
    if (!input.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                           .arg(path, fileErrorReason(input.errorString())));
    const QByteArray content = input.readAll();
    input.close();
    // The file is moved only after writeRow has committed; a failed write raises first, and the
    // file stays for the next call.
    writeRow(key, content);
    moveAside(path);
}

void StoredPackets::moveAside(const QString &path) const
{
    const QFileInfo file(nativePath(path));
    if (!file.isFile() || inTableDefinitions(file))
        return;
    const QDir folder = file.dir();
    QString target = folder.filePath(kImportedPrefix + file.fileName());
    // With "_IMPORTADO_Bg.xml" taken, the candidates are "_IMPORTADO_2_Bg.xml" and so on up to
    // 999. If all are taken, the rename below is skipped.
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = folder.filePath(kImportedPrefix + QString::number(n) + u'_' + file.fileName());
    // A file that cannot be moved stays; it is imported again on the next call.
    if (!QFileInfo::exists(target))
        QFile::rename(file.filePath(), target);
}

void StoredPackets::save(MemTable &table, const QString &path, bool evenWhenEmpty)
{
    m_table.close();
    // A closed table counts as having no rows here.
    if (!evenWhenEmpty && (!table.isActive() || table.isEmpty()))
        return;
    table.checkBrowseMode();
    // The change log is merged first so the packet holds the current rows as its baseline.
    table.mergeChangeLog();
    const QByteArray packet = table.saveToXml(PacketEncoding::Utf8);
    writeRow(packetName(path), packet);
    moveAside(path);
}

QString StoredPackets::importAndOpen(const QString &path)
{
    m_table.close();
    const QString key = packetName(path);
    // A path ending in a separator, such as "C:\x\", gives no key, so nothing is opened and exists
    // and load report false.
    if (key.isEmpty())
        return key;
    importFile(path, key);
    openRow(key);
    return key;
}

bool StoredPackets::exists(const QString &path)
{
    return !importAndOpen(path).isEmpty() && !m_table.isEmpty();
}

bool StoredPackets::load(MemTable &table, const QString &path)
{
    const QString key = importAndOpen(path);
    if (key.isEmpty())
        return false;
    // With no stored row the caller's table is not touched.
    if (m_table.isEmpty()) {
        m_table.close();
        return false;
    }
    // The bytes are read out before m_table is closed.
    const QByteArray packet = m_table.fieldByName(QStringLiteral("ARQUIVO")).asBytes();
    m_table.close();
    table.loadFromXml(packet, key);
    return true;
}

bool StoredPackets::remove(const QString &path)
{
    m_table.close();
    try {
        // The delete runs directly on the connection rather than through m_transaction, so nothing
        // here commits it.
        m_connection.exec(QStringLiteral("delete from XMLFORFILES where NOMEARQUIVO =:NOME"),
            { { QStringLiteral("NOME"), packetName(path) } });
        return true;
    } catch (const DbError &) {
        return false;
    }
}

} // namespace vqt
