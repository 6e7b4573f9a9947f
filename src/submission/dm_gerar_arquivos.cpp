/*
 * Runs one bimonthly submission. GerarArquivo first checks the preconditions: the year, the
 * revenue table, the expense queries, the court database path, the LDO packets, payments without a
 * split, and the organ. It then calls the ticked fixed-width writers, followed by the
 * court-database exports. The writers build their files through this object's file services.
 * AbrirArquivo, then writeRecord, then FecharArquivo share the open file, its sequence and its
 * pending log. All steps read the same public state (choices, vAno, vBim, M1/M2, vFiltro,
 * vCodOrgao), so CarregaVariaveis must come before GerarArquivo. Problems are counted in error for
 * the open file and in error2 for the whole run.
 */
#include "submission/dm_gerar_arquivos.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/error_log.h"
#include "core/errors/exception_translation.h"
#include "core/messages.h"
#include "core/number_helpers.h"
#include "core/path_codes.h"
#include "core/shell/first_show_steps.h"
#include "core/text_helpers.h"
#include "platform/db/sql_runner.h"
#include "platform/ini/ini_file.h"
#include "platform/os/kill_point.h"
#include "submission/agreements_writer.h"
#include "submission/budget_execution_writer.h"
#include "submission/commitments_writer.h"
#include "submission/contracts_writer.h"
#include "submission/court_export/court_exports.h"
#include "submission/fixed_width_file.h"
#include "submission/fixed_width_format.h"
#include "submission/generated_files_list.h"
#include "submission/ldo_annex_layout.h"
#include "submission/ldo_annex_writer.h"
#include "submission/obras_writer.h"
#include "submission/pessoas_writer.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace vqt {
namespace {

// Returns the FICHA of expense rows whose distribution row has BALCO starting with the fixed
// prefix and whose `column` is NULL. `column` is spliced into the text, not bound, so it must be a
// bare column name; both callers pass literals.
QString sqlRestosSem(const QString &column)
{
    return QStringLiteral("SELECT A.FICHA FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                          "WHERE B.BALCO LIKE '3211%' AND A.")
        + column + QStringLiteral(" IS NULL");
}

} // namespace

// Copied into Empresa_Software at the start of every run.
const QString TDmGerarArquivos::kEmpresaSoftware = QStringLiteral("KORVATH SISTEMAS");

// Requires the global DM; without it this throws before any field is read. `exercicio` reads
// vExercicio each time it is called, so a year changed later is seen by the next run. courtDb
// keeps its default options.
TDmGerarArquivos::Services TDmGerarArquivos::Services::fromDM()
{
    if (!DM)
        throw AppError(QStringLiteral("Módulo de dados não iniciado."));
    Services services;
    services.conexao = DM->Conexao.database();
    services.exercicio = [] { return vExercicio; };
    services.clock = [] { return QDateTime::currentDateTime(); };
    services.ldoPackets = LdoPacketSource::packetFiles();
    services.annexConexao = &DM->Conexao;
    services.annexConexaoAnt = &DM->ConexaoAnt;
    return services;
}

// The clock and the LDO packet source get defaults here, so now() and verificarPacotesLdo can call
// them unchecked. `exercicio` gets no default: an unset one reads as 0 and GerarArquivo rejects
// it.
TDmGerarArquivos::TDmGerarArquivos(Services services)
    : cxPrax(services.courtDb)
    , CdsRecVQT(QStringLiteral("CdsRecVQT"))
    , CdsXML(QStringLiteral("CdsXML"))
    , m_services(std::move(services))
{
    if (!m_services.clock)
        m_services.clock = [] { return QDateTime::currentDateTime(); };
    // Both callbacks are needed; if either is missing, the whole source is replaced.
    if (!m_services.ldoPackets.exists || !m_services.ldoPackets.load)
        m_services.ldoPackets = LdoPacketSource::packetFiles();

    // CODIGO_FILTRO is a 16-character internal calculated field, filled from Codigo passed through
    // TiraPontos.
    CdsRecVQT.addCalculatedField(
        QStringLiteral("CODIGO_FILTRO"), FieldType::String, 16, FieldKind::InternalCalc);
    CdsRecVQT.setCalcFieldsHandler([](MemTable &t) {
        // The handler fills the field only in the InternalCalc state; in any other state the row
        // is left untouched.
        if (t.state() != MemTable::State::InternalCalc)
            return;
        t.fieldByName(QStringLiteral("CODIGO_FILTRO"))
            .setAsString(TiraPontos(t.fieldByName(QStringLiteral("Codigo")).asString()));
    });
}

TDmGerarArquivos::~TDmGerarArquivos() = default;

void TDmGerarArquivos::CarregaVariaveis(const SubmissionChoices &c)
{
    // Stores a copy; every later step reads `choices`, so this must run before GerarArquivo.
    choices = c;
}

void TDmGerarArquivos::GerarArquivo(GeneratedFilesList &lstArqs, int pBimestre)
{
    // Resets the run-wide state, so repeating a run on the same object starts clean.
    error2 = 0;
    encerrarExecucao = false;
    m_praxLog.clear();
    Empresa_Software = kEmpresaSoftware;
    // With no exercise callback the year is 0, which fails the range check below.
    const int exercicio = m_services.exercicio ? m_services.exercicio() : 0;
    // Every file carries the year in four digits; an empty client record has none.
    if (exercicio < 1000 || exercicio > 9999)
        throw AppError(QStringLiteral("Exercício inválido: ") + QString::number(exercicio));
    vAno = QString::number(exercicio);

    // Loaded before any query; a missing or unreadable table throws, and the run stops before
    // anything is written.
    carregarTabelaReceitas();
    // Validacao returns true only when the message is non-blank and the query found rows. The run
    // then stops after the warning, leaving lstArqs untouched.
    if (Validacao(sqlRestosSem(QStringLiteral("CFPRO_ANT")),
            QStringLiteral("Existem empenhos de Restos à Pagar sem a Funcional!!!")))
        return;
    if (Validacao(sqlRestosSem(QStringLiteral("CATEC_ANT")),
            QStringLiteral("Existem empenhos de Restos à Pagar sem a Categoria Econômica!!!")))
        return;
    // The court database path is needed only when some export is ticked.
    if (temExportacao() && !lerCaminhoPrax())
        return;

    // The list is cleared only after the checks above, but the checks below can still return and
    // leave it empty.
    lstArqs.clear();
    // Position 0 to 5 becomes "01" to "06"; for example, 2 gives "03". Outside that range vBim
    // keeps its earlier value; on a first run it is empty, toInt gives 0, and DefinirMesesBimestre
    // leaves M1/M2 unchanged.
    if (pBimestre >= 0 && pBimestre <= 5)
        vBim = QStringLiteral("0") + QString::number(pBimestre + 1);
    // M2 must be set before verificarPagamentosSemRateio, which bounds its query by it.
    DefinirMesesBimestre(vBim.toInt());

    // Packet files are checked only for exercises up to 2013.
    if (vAno.toInt() <= 2013 && !verificarPacotesLdo())
        return;
    if (!verificarPagamentosSemRateio())
        return;
    vTipo = choices.vOriginal ? QStringLiteral("O") : QStringLiteral("R");
    if (!localizarOrgao())
        return;

    // The file bar starts at 0. The overall bar's total is the number of ticked items, as counted
    // by totalGeral.
    progressoArquivo(false, false, 0);
    progressoGeral(false, false, totalGeral());

    // If a writer throws, the remaining writers are not called. The half-written file and its
    // pending log lines are dropped, and the entry is marked failed with the exception's message
    // before the exception propagates.
    try {
        executarEscritores(lstArqs);
    } catch (...) {
        descartarArquivo();
        // The file being written is not there: its entry must not stay "being filled".
        lstArqs.markUnfinishedAsFailed(describeException(std::current_exception()).message);
        throw;
    }
    // If an export throws, the court database is still closed and its log written before the
    // exception propagates.
    try {
        executarExportacoes();
    } catch (...) {
        fecharBancoPrax();
        throw;
    }
    fecharBancoPrax();
    // Set only through annex 39's outcome; the run then ends with no summary message.
    if (encerrarExecucao)
        return;

    // "\r" separates the message lines. The log file is named only when the exports logged
    // something; error2 can also come from GravarLogErro alone.
    if (error2 == 1 && !m_praxLog.isEmpty())
        Aviso(QStringLiteral("Arquivos Gerados com Erro!\rVeja o arquivo ") + logPraxFileName(), 1);
    else if (error2 == 1)
        Aviso(QStringLiteral("Arquivos Gerados com Erro!"), 1);
    else
        Aviso(QStringLiteral("Arquivos Gerados com Sucesso!"), 2);
}

void TDmGerarArquivos::carregarTabelaReceitas()
{
    // The table lives in the "TD" folder returned by RetornaCaminho.
    const QString path = RetornaCaminho(QStringLiteral("TD")) + QLatin1String(kTabelaReceitasTribunal);
    // Closed first, so rows from an earlier run never survive a failed load.
    CdsRecVQT.close();
    if (!QFileInfo(nativePath(path)).isFile())
        throw AppError(QStringLiteral("Arquivo ") + path + QStringLiteral(" não Encontrado!!!"));
    try {
        CdsRecVQT.loadFromFile(nativePath(path));
    } catch (const std::exception &e) {
        // Wraps the library error with the path, so the caller sees a single AppError type.
        throw AppError(QStringLiteral("Não foi possível ler a tabela de receitas do VQT/ZQ ") + path
            + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

bool TDmGerarArquivos::temExportacao() const
{
    const SubmissionChoices &c = choices;
    // Covers the same twelve flags as executarExportacoes. Annex 16 counts here in every bimester,
    // so ticking it in bimester 01 still requires the court path even though that export is
    // skipped.
    return c.CkAnexo03 || c.CkAnexo04 || c.CkAnexo06 || c.CkAnexo07 || c.CkAnexo11 || c.CkAnexo12
        || c.CkAnexo15 || c.CkAnexo16 || c.CkAnexo18 || c.CkAnexo19 || c.CkAnexo39 || c.CkFonteRecurso;
}

bool TDmGerarArquivos::lerCaminhoPrax()
{
    // Takes CGC from the first CADCLI row, or an empty string when there is none.
    const SqlRows cli = select(QStringLiteral("Select CGC from CADCLI "));
    const QString cgc = cli.isEmpty() ? QString() : cli.first().text(QStringLiteral("CGC"));
    const IniFile ini(zoltIniPath());
    // The section is "PRAX" + year + " " + CGC; for example, year 2020 and CGC X give section
    // "PRAX2020 X", key "Caminho".
    Caminho = ini.readString(
        QStringLiteral("PRAX") + vAno + QStringLiteral(" ") + cgc, QStringLiteral("Caminho"));
    if (trimBlanks(Caminho).isEmpty()) {
        Aviso(QStringLiteral(
            "Caminho do banco do Prax não informado!!!\rClique no botão \"Import.Prax\" e informe!!!"));
        return false;
    }
    // The path must name an existing regular file; a folder fails too.
    if (!QFileInfo(nativePath(Caminho)).isFile()) {
        Aviso(QStringLiteral(
            "Caminho do banco do Prax Inválido!!!Clique no botão \"Import.Prax\" e informe!!!"));
        return false;
    }
    return true;
}

bool TDmGerarArquivos::verificarPacotesLdo()
{
    // Annexes 29 to 36, except 34. Each ticked one needs its layout's packet file in the "D"
    // folder, and the first missing file stops the run with an error box naming the annex.
    const std::pair<bool, int> ticked[] = { { choices.CkAnexo29, 29 }, { choices.CkAnexo30, 30 },
        { choices.CkAnexo31, 31 }, { choices.CkAnexo32, 32 }, { choices.CkAnexo33, 33 },
        { choices.CkAnexo35, 35 }, { choices.CkAnexo36, 36 } };
    for (const auto &[on, number] : ticked) {
        if (!on)
            continue;
        const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
        if (!m_services.ldoPackets.exists(RetornaCaminho(QStringLiteral("D")) + layout.packetFile)) {
            currentPrompter().showBox(layout.missingPacketMessage,
                QStringLiteral("Anexo ") + QString::number(number), MessageKind::Error);
            return false;
        }
    }
    return true;
}

bool TDmGerarArquivos::verificarPagamentosSemRateio()
{
    // Finds payment orders with COMP = 'S' and no RATEIO_PAGAMENTO row, paid in vAno up to month
    // M2. For bimester "02", M2 is "04", so January through April are checked.
    const SqlRows rows
        = select(QStringLiteral("SELECT ORDPAG.ORDPG, ORDPAG.ORDPGSEQ, ORDPAG.EMPRESA FROM ORDPAG "
                                "LEFT JOIN RATEIO_PAGAMENTO RP ON (RP.ORDPG = ORDPAG.ORDPG) "
                                "WHERE RP.ID IS NULL AND ORDPAG.COMP = 'S' "
                                "AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ")
            + QString::number(M2.toInt()) + QStringLiteral(" AND EXTRACT(YEAR FROM ORDPAG.DTPAG) = ")
            + QString::number(vAno.toInt()));
    if (rows.isEmpty())
        return true;
    QString list;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Each order becomes "'EMPRESA: e OP:s';", and all of them are joined into one line of the
        // warning.
        list += QStringLiteral("'EMPRESA: ") + rows.text(i, QStringLiteral("EMPRESA"))
            + QStringLiteral(" OP:") + rows.text(i, QStringLiteral("ORDPGSEQ")) + QStringLiteral("';");
    }
    Aviso(QStringLiteral("Geração Interrompida!!!\r"
                         "Foram encontrados alguns pagamentos sem especificação do empenho!\r"
                         "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
                         "\"8-Efetuar Rateio dos cheques p/ empenhos\"\r"
                         "Pode haver problema com as seguintes Ordens de Pagamento: \r")
            + list
            + QStringLiteral("\rPortanto, verifique se não há algo de errado com os movimentos dessas Ordens "
                             "de Pagamento."),
        1);
    return false;
}

bool TDmGerarArquivos::localizarOrgao()
{
    bool isNumber = false;
    // Only the first four characters are parsed; "0003 - X" gives 3, so vEmpresa becomes "3", and
    // "0000 - CONSOLIDADO" gives "0". Anything non-numeric throws.
    const int empresa = choices.vEntidade.left(4).toInt(&isNumber);
    if (!isNumber)
        throw AppError(QStringLiteral("Entidade inválida: ") + choices.vEntidade);
    vEmpresa = QString::number(empresa);

    // Fund, single entity, or consolidated (the entity named by CADCLI). With an empty message,
    // Validacao only fills Qr.
    if (choices.vTipoFundo) {
        Validacao(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = :FUNDO"), {},
            SqlBinds { { QStringLiteral("FUNDO"), choices.vFundo } });
    } else if (vEmpresa != u"0") {
        Validacao(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"), {},
            SqlBinds { { QStringLiteral("EMPRESA"), empresa } });
    } else {
        Validacao(
            QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"), {});
    }
    const bool found = !Qr.isEmpty();
    // Only the first row counts. A fund's name comes from NOMEFUNDO, an entity's from NOME.
    vCodOrgao = found ? Qr.first().text(QStringLiteral("COD_VQT")) : QString();
    const QString nome = found
        ? Qr.first().text(choices.vTipoFundo ? QStringLiteral("NOMEFUNDO") : QStringLiteral("NOME"))
        : QString();
    // A blank organ code stops the run; vCodOrgao is left blank and vNomeOrgao keeps its earlier
    // value.
    if (trimBlanks(vCodOrgao).isEmpty()) {
        if (choices.vTipoFundo)
            Aviso(QStringLiteral("Código do Orgão VQT/ZQ não definido para o Fundo ") + nome
                + QStringLiteral("!\rClique no botão Fundos e defina!!!"));
        else
            Aviso(QStringLiteral("Código do Orgão VQT/ZQ não definido para a entidade ") + nome
                + QStringLiteral("!"));
        return false;
    }
    vNomeOrgao = nome;
    return true;
}

int TDmGerarArquivos::totalGeral() const
{
    const SubmissionChoices &c = choices;
    // Annex 16 counts only in bimesters 02, 04 and 05, matching the gate in executarExportacoes,
    // so the bar's total agrees with the work done.
    const bool anexo16 = c.CkAnexo16 && (vBim == u"02" || vBim == u"04" || vBim == u"05");
    const bool flags[]
        = { c.CkAnexo01Despesa, c.CkAnexo01Receita, c.CkAnexo13, c.CkAnexo21, c.CkAnexo14, c.CkAnexo25,
              c.CkAnexo23, c.CkPessoas, c.CkAnexo29, c.CkAnexo30, c.CkAnexo31, c.CkAnexo32, c.CkAnexo33,
              c.CkAnexo35, c.CkAnexo36, c.CkAnexo03, c.CkAnexo04, c.CkAnexo06, c.CkAnexo07, c.CkAnexo11,
              c.CkAnexo12, c.CkAnexo15, anexo16, c.CkAnexo18, c.CkAnexo19, c.CkAnexo39, c.CkFonteRecurso };
    int total = 0;
    for (bool on : flags)
        total += on ? 1 : 0;
    return total;
}

void TDmGerarArquivos::executarEscritores(GeneratedFilesList &lstArqs)
{
    // A throw from any writer skips every writer after it. Annex 23's flag drives GerarObras.
    const SubmissionChoices &c = choices;
    // The court's order of the files.
    if (c.CkPessoas)
        GerarPessoas(lstArqs);
    if (c.CkAnexo36)
        GerarAnexo36(lstArqs);
    if (c.CkAnexo35)
        GerarAnexo35(lstArqs);
    if (c.CkAnexo33)
        GerarAnexo33(lstArqs);
    if (c.CkAnexo32)
        GerarAnexo32(lstArqs);
    if (c.CkAnexo31)
        GerarAnexo31(lstArqs);
    if (c.CkAnexo30)
        GerarAnexo30(lstArqs);
    if (c.CkAnexo29)
        GerarAnexo29(lstArqs);
    if (c.CkAnexo21)
        GerarAnexo21(lstArqs);
    if (c.CkAnexo01Despesa)
        GerarAnexo01Despesa(lstArqs);
    if (c.CkAnexo01Receita)
        GerarAnexo01Receita(lstArqs);
    if (c.CkAnexo13)
        GerarAnexo13(lstArqs);
    if (c.CkAnexo14)
        GerarAnexo14(lstArqs);
    if (c.CkAnexo25)
        GerarAnexo25(lstArqs);
    if (c.CkAnexo23)
        GerarObras(lstArqs);
}

void TDmGerarArquivos::GerarPessoas(GeneratedFilesList &list)
{
    // Each writer gets this object and works through the shared state and the file services.
    PessoasWriter(*this).write(list);
}

void TDmGerarArquivos::gerarAnexoLdo(int number, GeneratedFilesList &list)
{
    // Uses the same layout that verificarPacotesLdo checked for the packet file.
    LdoAnnexWriter(*this, LdoAnnexLayout::forAnnex(number)).write(list);
}

void TDmGerarArquivos::GerarAnexo29(GeneratedFilesList &list)
{
    gerarAnexoLdo(29, list);
}

void TDmGerarArquivos::GerarAnexo30(GeneratedFilesList &list)
{
    gerarAnexoLdo(30, list);
}

void TDmGerarArquivos::GerarAnexo31(GeneratedFilesList &list)
{
    gerarAnexoLdo(31, list);
}

void TDmGerarArquivos::GerarAnexo32(GeneratedFilesList &list)
{
    gerarAnexoLdo(32, list);
}

void TDmGerarArquivos::GerarAnexo33(GeneratedFilesList &list)
{
    gerarAnexoLdo(33, list);
}

void TDmGerarArquivos::GerarAnexo35(GeneratedFilesList &list)
{
    gerarAnexoLdo(35, list);
}

void TDmGerarArquivos::GerarAnexo36(GeneratedFilesList &list)
{
    gerarAnexoLdo(36, list);
}

void TDmGerarArquivos::GerarObras(GeneratedFilesList &list)
{
    ObrasWriter(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo01Despesa(GeneratedFilesList &list)
{
    Anexo01DespesaWriter(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo01Receita(GeneratedFilesList &list)
{
    Anexo01ReceitaWriter(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo13(GeneratedFilesList &list)
{
    Anexo13Writer(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo14(GeneratedFilesList &list)
{
    Anexo14Writer(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo21(GeneratedFilesList &list)
{
    Anexo21Writer(*this).write(list);
}

void TDmGerarArquivos::GerarAnexo25(GeneratedFilesList &list)
{
    Anexo25Writer(*this).write(list);
}

void TDmGerarArquivos::executarExportacoes()
{
    // The court-database exports, each when ticked, in this order: 03, 04, 06, 07, 15, 12,
    // 16 (bimesters 02, 04 and 05 only), 19, 11, 18, 39 and the funding sources.
    const SubmissionChoices &c = choices;
    // Annex 16 runs only in bimesters 02, 04 and 05, even when ticked.
    const bool anexo16 = vBim == u"02" || vBim == u"04" || vBim == u"05";
    // Pairs each flag with a member function pointer, so the order lives in one table.
    const std::pair<bool, void (TDmGerarArquivos::*)()> exports[] = {
        { c.CkAnexo03, &TDmGerarArquivos::ExportarAnexo03 },
        { c.CkAnexo04, &TDmGerarArquivos::ExportarAnexo04 },
        { c.CkAnexo06, &TDmGerarArquivos::ExportarAnexo06 },
        { c.CkAnexo07, &TDmGerarArquivos::ExportarAnexo07 },
        { c.CkAnexo15, &TDmGerarArquivos::ExportarAnexo15 },
        { c.CkAnexo12, &TDmGerarArquivos::ExportarAnexo12 },
        { c.CkAnexo16 && anexo16, &TDmGerarArquivos::ExportarAnexo16 },
        { c.CkAnexo19, &TDmGerarArquivos::ExportarAnexo19 },
        { c.CkAnexo11, &TDmGerarArquivos::ExportarAnexo11 },
        { c.CkAnexo18, &TDmGerarArquivos::ExportarAnexo18 },
        { c.CkAnexo39, &TDmGerarArquivos::ExportarAnexo39 },
        { c.CkFonteRecurso, &TDmGerarArquivos::ExportarFonteRecurso },
    };
    for (const auto &[on, exportar] : exports) {
        if (!on)
            continue;
        (this->*exportar)();
        // Checked after each export, so an export that ends the run stops the ones after it.
        if (encerrarExecucao)
            return;
    }
}

void TDmGerarArquivos::ExportarAnexo03()
{
    CourtExport03(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo04()
{
    CourtExport04(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo06()
{
    CourtExport06(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo07()
{
    CourtExport07(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo11()
{
    CourtExport11(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo12()
{
    CourtExport12(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo15()
{
    CourtExport15(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo16()
{
    CourtExport16(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo18()
{
    CourtExport18(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo19()
{
    CourtExport19(*this).executar();
}

void TDmGerarArquivos::ExportarAnexo39()
{
    // Only this export's outcome can set encerrarExecucao; the other exports' results are ignored.
    if (CourtExport39(*this).executar() == CourtExport::Outcome::EndRun)
        encerrarExecucao = true;
}

void TDmGerarArquivos::ExportarFonteRecurso()
{
    FundingSourcesExport(*this).executar();
}

void TDmGerarArquivos::fecharBancoPrax()
{
    // Closes the court database (a transaction still open is rolled back) and writes the
    // exports' log, also when an error ends the run.
    cxPrax.close();
    // The log goes into the output folder chosen on the screen, and only when some export was
    // ticked.
    if (temExportacao())
        replaceErrorLog(nativePath(choices.vLocal + logPraxFileName()), m_praxLog);
}

QString TDmGerarArquivos::logPraxFileName() const
{
    // For example, year "2020" and bimester "03" pass "PRAX_202003" to errorLogFileName.
    return errorLogFileName(QStringLiteral("PRAX_") + vAno + vBim);
}

void TDmGerarArquivos::registrarErroPrax(
    const QString &annex, const QString &table, const QString &field, const QString &text)
{
    // A line reads "Anexo:a Tabela:t Campo:c Bimestre:aaaabb Erro: text"; an empty table or field
    // leaves its part out.
    QString line = QStringLiteral("Anexo:") + annex;
    if (!table.isEmpty())
        line += QStringLiteral(" Tabela:") + table;
    if (!field.isEmpty())
        line += QStringLiteral(" Campo:") + field;
    // CR and LF become spaces, so each problem stays on one log line.
    line += QStringLiteral(" Bimestre:") + vAno + vBim + QStringLiteral(" Erro: ")
        + QString(text).replace(u'\r', u' ').replace(u'\n', u' ');
    m_praxLog << line;
    // Makes the summary report "com Erro".
    error2 = 1;
}

bool TDmGerarArquivos::Validacao(const QString &sql, const QString &mensagem, const SqlBinds &binds)
{
    // Qr is replaced before the message is checked, so callers that pass a blank message read the
    // rows from Qr.
    Qr = select(sql, binds);
    if (trimBlanks(mensagem).isEmpty())
        return false;
    if (Qr.isEmpty())
        return false;
    Aviso(mensagem);
    return true;
}

bool TDmGerarArquivos::ValidaFundo(const QString &pFundo)
{
    bool isNumber = false;
    // A fund that is not a number returns false without a query; the trimmed text, not the
    // integer, is bound.
    trimBlanks(pFundo).toInt(&isNumber);
    if (!isNumber)
        return false;
    return !select(QStringLiteral("SELECT * FROM CADFUNDO WHERE FUNDO = :FUNDO"),
        SqlBinds { { QStringLiteral("FUNDO"), trimBlanks(pFundo) } })
                .isEmpty();
}

void TDmGerarArquivos::DefinirFiltro(const QString &fundCondition, const QString &entityCondition)
{
    // Cleared first, so a filter from an earlier call never carries over.
    vFiltro.clear();
    vFiltroBinds = SqlBinds();
    if (choices.vTipoEntidade) {
        // With the entity filter, the consolidated entity "0" or an empty condition leaves no
        // filter. The fund condition is used only when the entity filter is off and the fund
        // filter is on; otherwise vFiltro stays empty.
        if (vEmpresa != u"0" && !entityCondition.isEmpty()) {
            vFiltro = entityCondition;
            vFiltroBinds.add(QStringLiteral("EMPRESA"), vEmpresa.toInt());
        }
    } else if (choices.vTipoFundo && !fundCondition.isEmpty()) {
        vFiltro = fundCondition;
        vFiltroBinds.add(QStringLiteral("FUNDO"), choices.vFundo);
    }
}

QString TDmGerarArquivos::filtroComAlias(const QString &alias) const
{
    QString f = vFiltro;
    // Replaces every occurrence of "B."; for example, alias "D" turns "B.EMPRESA = :EMPRESA" into
    // "D.EMPRESA = :EMPRESA".
    return f.replace(QStringLiteral("B."), alias + QStringLiteral("."));
}

void TDmGerarArquivos::DefinirMesesBimestre(int bimestre)
{
    if (bimestre < 1 || bimestre > 6)
        return;
    // Two-digit months: bimester 3 gives M1 "05" and M2 "06"; bimester 6 gives "11" and "12".
    M1 = QStringLiteral("%1").arg(bimestre * 2 - 1, 2, 10, QLatin1Char('0'));
    M2 = QStringLiteral("%1").arg(bimestre * 2, 2, 10, QLatin1Char('0'));
}

TRetPeriodoBim TDmGerarArquivos::PeriodoBimestre(const QString &bimestre, const QString &ano)
{
    // The bimester is not range-checked. For example, "02" with "2020" gives the last month 4,
    // DtInicial "01.03.2020", and DtFinal as UltimoDiaMes(4, 2020) in two digits + ".04.2020".
    const int lastMonth = bimestre.toInt() * 2;
    const QString twoDigits = QStringLiteral("%1");
    TRetPeriodoBim period;
    period.DtInicial = QStringLiteral("01.") + twoDigits.arg(lastMonth - 1, 2, 10, QLatin1Char('0'))
        + QStringLiteral(".") + ano;
    period.DtFinal = twoDigits.arg(UltimoDiaMes(lastMonth, ano.toInt()), 2, 10, QLatin1Char('0'))
        + QStringLiteral(".") + twoDigits.arg(lastMonth, 2, 10, QLatin1Char('0')) + QStringLiteral(".") + ano;
    return period;
}

QStringList TDmGerarArquivos::LoadEntidade() const
{
    const SqlRows rows = select(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    QStringList list;
    // The consolidated entry is offered only when more than one entity exists.
    if (rows.size() > 1)
        list << QStringLiteral("0000 - CONSOLIDADO");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Column 0 is EMPRESA, padded to four digits; for example, 3 and "X" give "0003 - X".
        list << QStringLiteral("%1").arg(rows.value(i, 0).toInt(), 4, 10, QLatin1Char('0'))
                + QStringLiteral(" - ") + rows.text(i, QStringLiteral("NOME"));
    }
    return list;
}

// ---- File services

void TDmGerarArquivos::AbrirArquivo(
    const QString &name, const QString &folder, int firstSequence, GeneratedFilesList &list)
{
    // A file still open from an earlier writer is dropped without being committed.
    descartarArquivo();
    vSeq = firstSequence;
    error = 0;
    vArq = name + QStringLiteral(".TXT");
    m_baseName = name;
    m_folder = folder;

    m_pendingLog.clear();
    // The earlier file and its log are replaced only when this one is complete (FecharArquivo).
    const QString path = nativePath(folder + vArq);

    // The entry is added before the file object exists; ilst is the handle FecharArquivo updates.
    ilst = list.addEntry(vArq, path);
    atualiza();
    m_file = std::make_unique<FixedWidthFile>(path);
}

void TDmGerarArquivos::FecharArquivo(const QString &folder, GeneratedFilesList &list)
{
    // Finishing without an open file is a writer fault and throws.
    if (!m_file)
        throw AppError(QStringLiteral("Nenhum arquivo aberto para fechar."));
    os::killPoint("submission.before-rename");
    // Committed before the line count is read and the object released. A cut between the kill
    // points leaves the earlier copy and its log.
    m_file->commit();
    const int lines = m_file->lineCount();
    m_file.reset();
    // The file's log is replaced only after the commit, so the file and its log always belong to
    // the same run.
    replaceErrorLog(nativePath(folder + errorLogFileName(m_baseName)), m_pendingLog);
    m_pendingLog.clear();

    const QFileInfo info(nativePath(folder + vArq));
    // Falls back to "1 Kb" when the final file cannot be found.
    const QString size = info.exists() ? fileSizeText(info.size()) : QStringLiteral("1 Kb");
    list.setDetails(ilst, QString::number(lines), now().toString(QStringLiteral("dd/MM/yyyy")), size);
    // First marked as having errors, then raised to Generated only when no problem was logged for
    // this file.
    list.setState(ilst, GeneratedFilesList::State::CreatedWithErrors);
    if (error == 0)
        list.setState(ilst, GeneratedFilesList::State::Generated);
    // Each finished file advances the overall bar by one.
    progressoGeral(false, true, 0);
    os::killPoint("submission.file-closed");
}

int TDmGerarArquivos::GravarLogErro(const QString &logBaseName, const QString &record, const QString &folder,
    int code, const QString &field, const QString &table, int sequence)
{
    const QString line = errorLogLine(record, sequence, code, field, table);
    // A line goes to the pending log only when it belongs to the open file (same base name and
    // folder); any other log is appended on disk at once. The return value is always 0.
    if (m_file && logBaseName == m_baseName && folder == m_folder)
        m_pendingLog << line;
    else
        appendErrorLogLine(nativePath(folder + errorLogFileName(logBaseName)), line);
    ++error;
    error2 = 1;
    return 0;
}

void TDmGerarArquivos::FormatarSequencia()
{
    // Ten digits with leading zeros; for example, vSeq 7 gives "0000000007".
    vSeqFormatado = QStringLiteral("%1").arg(vSeq, 10, 10, QLatin1Char('0'));
}

void TDmGerarArquivos::writeRecord(const QString &fields, int length)
{
    // `length` counts the ten sequence digits.
    FormatarSequencia();
    writeRecordWithoutSequence(fields + vSeqFormatado, length);
}

void TDmGerarArquivos::writeRecordWithoutSequence(const QString &fields, int length)
{
    if (!m_file)
        throw AppError(QStringLiteral("Nenhum arquivo aberto para gravar."));
    // The check runs before writing, so a wrong-length record never reaches the file; the message
    // names the file and vSeq.
    if (fields.size() != length)
        throw AppError(QStringLiteral("Registro de ") + QString::number(fields.size())
            + QStringLiteral(" caracteres em ") + vArq + QStringLiteral(" (esperados ")
            + QString::number(length) + QStringLiteral("), linha ") + QString::number(vSeq)
            + QStringLiteral("."));
    m_file->writeLine(fields);
    // Advances even for lines without a sequence number, so the numbering counts every line.
    ++vSeq;
    os::killPoint("submission.record");
}

void TDmGerarArquivos::logProblem(const QString &record, int code, const QString &field, const QString &table)
{
    // Uses vSeq as it is now, which is the sequence the next written record will carry.
    GravarLogErro(m_baseName, record, m_folder, code, field, table, vSeq);
}

QString TDmGerarArquivos::amountField(qint64 cents, int width, const QString &record, const QString &field)
{
    bool cut = false;
    // The formatted text is returned even when it was cut; the cut is logged with code 4.
    const QString text = FormatarValor(cents, width, &cut);
    if (cut)
        logProblem(record, 4, field);
    return text;
}

QString TDmGerarArquivos::digitsField(
    const QString &text, int width, const QString &record, const QString &field)
{
    bool cut = false;
    const QString digits = vqt::digitsField(text, width, &cut);
    if (cut)
        logProblem(record, 4, field);
    return digits;
}

QString TDmGerarArquivos::exactTextField(
    const QString &text, int width, const QString &record, const QString &field)
{
    // The trimmed length is compared, so trailing blanks do not count; the value still goes
    // through FormatarTexto.
    if (trimBlanks(text).size() > width)
        logProblem(record, 4, field);
    return FormatarTexto(text, width);
}

QString TDmGerarArquivos::organField(const QString &record)
{
    return exactTextField(vCodOrgao, 4, record, QStringLiteral("Código do Órgão VQT/ZQ"));
}

QString TDmGerarArquivos::headerFields(const QString &tag, bool timeFirst)
{
    const QDateTime at = now();
    const QString date = at.toString(QStringLiteral("dd/MM/yyyy"));
    const QString time = at.toString(QStringLiteral("HH:mm:ss"));
    // Without the tag the header is 136 characters: "0", year and bimester twice (12), the kind
    // (1), date and time (18), the organ code (4) and the name (100).
    return QStringLiteral("0") + tag + vAno + vBim + vAno + vBim + vTipo + (timeFirst ? time + date : date + time)
        + organField(QStringLiteral("0")) + FormatarTexto(vNomeOrgao, 100);
}

QDateTime TDmGerarArquivos::now() const
{
    // Always set, since the constructor supplies a default.
    return m_services.clock();
}

SqlRows TDmGerarArquivos::select(const QString &sql, const SqlBinds &binds) const
{
    // Each call builds a new SqlRunner on the exercise connection.
    return SqlRunner(m_services.conexao, true).select(sql, binds);
}

void TDmGerarArquivos::progressoArquivo(bool addTotal, bool inc, int total)
{
    // The events are optional; writers can call these without checking.
    if (FProgressoBar1)
        FProgressoBar1(addTotal, inc, total);
}

void TDmGerarArquivos::progressoGeral(bool addTotal, bool inc, int total)
{
    if (FProgressoBar2)
        FProgressoBar2(addTotal, inc, total);
}

void TDmGerarArquivos::atualiza()
{
    if (FAtualiza)
        FAtualiza(true);
}

void TDmGerarArquivos::descartarArquivo()
{
    // A file still open here belongs to a writer that failed: drop it and its log lines.
    m_file.reset();
    // Pending lines belong to the dropped file, so they must not reach the next file's log.
    m_pendingLog.clear();
}

} // namespace vqt
