/*
 * Defines the program-wide data module and its globals. The constructor prepares the query tables,
 * binds the transaction descriptor to Conexao, opens Conexao from the Ano setting and creates the
 * client record. On any failure it unbinds the descriptor and gives up the DM slot before
 * rethrowing. The first TDM becomes DM and uses the global TransDesc, while any later one gets a
 * descriptor of its own.
 */
#include "core/data/tdm.h"

#include "core/config_paths.h"
#include "core/conversion_error.h"
#include "core/data/family_login.h"
#include "core/data/xml_document_file.h"
#include "core/path_codes.h"
#include "core/program_end.h"
#include "core/prompter.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction_guard.h"

namespace vqt {

TDM *DM = nullptr;
int vExercicio = 0;
QString vEstado;
TransactionDescriptor TransDesc;

namespace {

int yearOf(const QString &text)
{
    bool ok = false;
    // Surrounding whitespace is ignored; any other non-integer text raises ConversionError quoting
    // the text.
    const int year = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(u'\'' + text + QStringLiteral("' não é um valor inteiro válido"));
    return year;
}

} // namespace

QString exerciseDatabaseFile(const QString &year)
{
    // Year "2024" gives "ZOLT2024.FDB"; the text is not checked.
    return QStringLiteral("ZOLT") + year + QStringLiteral(".FDB");
}

TDM::TDM()
    : Conexao({}, QStringLiteral("Conexao"))
    , ConexaoAnt({}, QStringLiteral("ConexaoAnt"))
    , ConexaoPCASP({}, QStringLiteral("ConexaoPCASP"))
    , CdsAux(QStringLiteral("CdsAux"), &Conexao)
    , CdsAuxiliar(QStringLiteral("CdsAuxiliar"), &Conexao)
    , qrCliente(QStringLiteral("qrCliente"), &Conexao)
    , cdscliente(QStringLiteral("cdscliente"), &Conexao)
    , m_ownTransaction(DM ? std::make_unique<TransactionDescriptor>() : nullptr)
    , m_packets(Conexao, m_ownTransaction ? *m_ownTransaction : TransDesc)
{
    if (!DM)
        DM = this;
    transaction().bind(&Conexao);
    try {
        ConexaoPCASP.setSettings(familyConnectionSettings(QString()));
        qrCliente.setCommandText(QStringLiteral("select * from cadcli"));
        cdscliente.setCommandText(
            QStringLiteral("select c.*, t.NOME AS ENTIDADENOME, t.ENDERECO, t.BAIRRO from CADCLI c "
                           "left join TABEMPRESA t on t.EMPRESA = c.EMPRESA"));
        connectConexao();
        CadCli = std::make_unique<TCadCli>(Conexao, -1);
    } catch (...) {
        // Unbinding and clearing DM undo the body's first steps, so a failed construction leaves
        // no dangling global.
        transaction().bind(nullptr);
        if (DM == this)
            DM = nullptr;
        throw;
    }
}

TDM::~TDM()
{
    transaction().bind(nullptr);
    // The previous-exercise descriptor exists only if previousPackets() was called, and it is
    // unbound too.
    if (m_previousTransaction)
        m_previousTransaction->bind(nullptr);
    if (DM == this)
        DM = nullptr;
}

TransactionDescriptor &TDM::transaction()
{
    return m_ownTransaction ? *m_ownTransaction : TransDesc;
}

bool TDM::connectConexao()
{
    // Ano is read here with no default, unlike in connectConexaoAnt.
    const QString file = exerciseDatabaseFile(zoltSetting(QStringLiteral("Ano")));
    if (!TestaConexao(file, QStringLiteral("D"))) {
        currentPrompter().showBox(
            QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
            QStringLiteral("Erro na Base de Dados"), MessageKind::Error);
        requestProgramEnd();
        return false;
    }
    const QString path = RetornaCaminho(QStringLiteral("B")) + file;
    // Conexao is closed first so the new settings take effect when it reopens.
    Conexao.close();
    Conexao.setSettings(familyConnectionSettings(path, true));
    Conexao.open();
    return true;
}

void TDM::connectConexaoAnt()
{
    // Ano 2025 opens "ZOLT2024.FDB" in path code BA. A missing Ano uses 2007 and so opens
    // "ZOLT2006.FDB".
    const int year = yearOf(zoltSetting(QStringLiteral("Ano"), QStringLiteral("2007")));
    const QString path
        = RetornaCaminho(QStringLiteral("BA")) + exerciseDatabaseFile(QString::number(year - 1));
    ConexaoAnt.close();
    ConexaoAnt.setSettings(familyConnectionSettings(path, false));
    ConexaoAnt.open();
}

void TDM::loadProgramValues()
{
    vExercicio = 0;
    vEstado.clear();
    const SqlRows rows = Conexao.select(QStringLiteral("SELECT EMPRESA, CLNT1, MEXER, EST FROM CADCLI"));
    if (rows.isEmpty())
        return;
    // Only the first row of CADCLI is used.
    vExercicio = yearOf(rows.text(0, QStringLiteral("MEXER")));
    vEstado = rows.text(0, QStringLiteral("EST"));
}

void TDM::rollbackOpenTransactions()
{
    transaction().rollback();
    // Closed connections are skipped; abandon runs for each open one after the descriptor's
    // rollback.
    for (Connection *connection : { &Conexao, &ConexaoAnt })
        if (connection->isOpen())
            TransactionGuard::abandon(connection->database());
}

bool TDM::TestaConexao(const QString &fileName, const QString &pathCode)
{
    QString code = pathCode;
    // "DA" becomes "BA"; a code without a D is used unchanged.
    const qsizetype at = code.indexOf(u'D');
    if (at >= 0)
        code[at] = u'B';
    try {
        Connection probe(
            familyConnectionSettings(RetornaCaminho(code) + fileName), QStringLiteral("TestaConexao"));
        probe.open();
        probe.close();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

StoredPackets &TDM::previousPackets()
{
    // Created on first use and bound to ConexaoAnt, so the previous exercise is touched only by
    // callers that read its packets.
    if (!m_previousPackets) {
        m_previousTransaction = std::make_unique<TransactionDescriptor>(&ConexaoAnt);
        m_previousPackets = std::make_unique<StoredPackets>(ConexaoAnt, *m_previousTransaction);
    }
    return *m_previousPackets;
}

void TDM::SAVE_XML_DB(MemTable &CDS, const QString &Arquivo)
{
    m_packets.save(CDS, Arquivo, false);
}

void TDM::SAVE_XML_DB_VAZIO(MemTable &CDS, const QString &Arquivo)
{
    m_packets.save(CDS, Arquivo, true);
}

bool TDM::XML_DB_EXISTE(const QString &Arquivo)
{
    return m_packets.exists(Arquivo);
}

void TDM::LOAD_XML_DB(MemTable &CDS, const QString &Arquivo, bool MUDA_CONEXAO)
{
    // With MUDA_CONEXAO the packet is read from (and a dropped file imported into) the
    // previous exercise's database, in a transaction on that connection.
    (MUDA_CONEXAO ? previousPackets() : m_packets).load(CDS, Arquivo);
}

bool TDM::XML_DB_DELETE(const QString &Arquivo)
{
    return m_packets.remove(Arquivo);
}

void TDM::SALVA_ARQUIVO(const QStringList &XML, const QString &Arquivo, const QString &TIPOARQUIVO)
{
    Q_UNUSED(TIPOARQUIVO); // accepted for the callers; it changes nothing
    writeXmlDocumentFile(XML, Arquivo);
}

} // namespace vqt
