#pragma once

#include "platform/courtdb/court_db.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "submission/ldo_packet_source.h"
#include "submission/submission_choices.h"
#include "submission/submission_events.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vqt {

class Connection;
class FixedWidthFile;
class GeneratedFilesList;

// First and last day of a bimester, "dd.mm.yyyy".
struct TRetPeriodoBim
{
    QString DtInicial;
    QString DtFinal;
};

// One bimonthly submission run: takes the screen's choices, checks the preconditions,
// finds the court organ of the entity or fund, then calls every ticked file writer and
// court-database export in a fixed order and ends with one summary message. The writers
// and exports share this module's state and its file services (file start and finish,
// sequence, error log). A run can be repeated on the same module.
//
// Messages go through the current prompter (core/messages.h); nothing here opens a dialog
// itself. Database errors and file failures are not caught: they end the run (the file
// being written is dropped, nothing appears under its final name) and reach the caller.
class TDmGerarArquivos
{
public:
    struct Services
    {
        QSqlDatabase conexao; // the current exercise's database (DM.Conexao)
        std::function<int()> exercicio; // the program-wide exercise year (vExercicio)
        std::function<QDateTime()> clock; // date and time written into the files
        LdoPacketSource ldoPackets; // LDO packets of exercises up to 2013; the files when unset
        // The connections the annex modules of the court-database exports compute on
        // (DM.Conexao and DM.ConexaoAnt); `conexao` is the first one's handle.
        Connection *annexConexao = nullptr;
        Connection *annexConexaoAnt = nullptr;
        CourtDb::Options courtDb; // how an Access path is opened

        // DM.Conexao, vExercicio, the system clock and the LDO packet files.
        static Services fromDM();
    };

    // The software maker's name, written by the files whose header carries it.
    static const QString kEmpresaSoftware;

    explicit TDmGerarArquivos(Services services);
    ~TDmGerarArquivos();
    TDmGerarArquivos(const TDmGerarArquivos &) = delete;
    TDmGerarArquivos &operator=(const TDmGerarArquivos &) = delete;

    // ---- Events, set by the screen
    TProgresso FProgressoBar1; // the current file's bar
    TProgresso FProgressoBar2; // the whole run's bar
    TAtualizaArq FAtualiza;
    TAtualizaMsg FAtualizaMsg;

    // ---- The run
    void CarregaVariaveis(const SubmissionChoices &choices);
    // The run for the bimester at position `pBimestre` (0 to 5).
    void GerarArquivo(GeneratedFilesList &lstArqs, int pBimestre);

    // Runs `sql` into Qr. With a blank message returns false, leaving the rows in Qr; else
    // shows the message (warning) and returns true when the query returned a row.
    bool Validacao(const QString &sql, const QString &mensagem, const SqlBinds &binds = {});
    // True when the fund exists in CADFUNDO.
    bool ValidaFundo(const QString &pFundo);
    // Sets vFiltro (and vFiltroBinds): with the entity filter the entity condition unless
    // the consolidated entity is chosen, with the fund filter the fund condition. The
    // conditions name the values as :EMPRESA and :FUNDO, which vFiltroBinds then binds.
    void DefinirFiltro(const QString &fundCondition, const QString &entityCondition);
    // vFiltro with the budget line's alias "B." changed to `alias` + ".", for a query that
    // names the line otherwise (the bound values stay vFiltroBinds).
    QString filtroComAlias(const QString &alias) const;
    // M1 and M2 for bimester 1 to 6; another number leaves them unchanged.
    void DefinirMesesBimestre(int bimestre);
    static TRetPeriodoBim PeriodoBimestre(const QString &bimestre, const QString &ano);
    // "#0000 - NOME" of every entity, after "0000 - CONSOLIDADO" when there are several.
    QStringList LoadEntidade() const;

    // ---- File services of the writers
    // Starts a file: base name `name`, ".TXT" added, in `folder`, written under a temporary
    // name; an entry in the state being filled is added to the list. The earlier copy and
    // its log stay whole until the new file is complete, so a run that fails or is cut off
    // leaves them as they were.
    void AbrirArquivo(
        const QString &name, const QString &folder, int firstSequence, GeneratedFilesList &list);
    // Finishes the current file: renamed to its final name (replacing the earlier copy), its
    // log replaced by this run's lines (or removed when there are none), its entry completed.
    void FecharArquivo(const QString &folder, GeneratedFilesList &list);
    // Adds a line to the log of `logBaseName` in `folder`; counts the problem for the file
    // (error) and the run (error2). The open file's log is written when the file is
    // finished; any other log gets the line at once.
    int GravarLogErro(const QString &logBaseName, const QString &record, const QString &folder, int code,
        const QString &field, const QString &table, int sequence);
    // vSeqFormatado := vSeq as ten digits.
    void FormatarSequencia();

    // Writes `fields` + vSeqFormatado as the next line and advances vSeq. The record
    // must be `length` characters long with its sequence; anything else is a fault of
    // the writer and throws AppError before the line is written.
    void writeRecord(const QString &fields, int length);
    // A line without a sequence number; vSeq still advances.
    void writeRecordWithoutSequence(const QString &fields, int length);
    // Logs a problem of the current file at the current sequence.
    void logProblem(const QString &record, int code, const QString &field, const QString &table = {});
    // An amount in cents by the amount rule; one that does not fit is logged with code 4.
    QString amountField(qint64 cents, int width, const QString &record, const QString &field);
    // A code as fixed digits; one that does not fit is logged with code 4.
    QString digitsField(const QString &text, int width, const QString &record, const QString &field);
    // Left-aligned text that must not be cut: a longer value is logged with code 4.
    QString exactTextField(const QString &text, int width, const QString &record, const QString &field);
    // The organ code as the headers write it (four characters).
    QString organField(const QString &record);
    // The common header up to the organ name: "0", the tag, year and bimester twice, the
    // kind, the run's date and time (the time first where the file wants it), the organ
    // code and the organ name (100). The writer adds its filler.
    QString headerFields(const QString &tag, bool timeFirst = false);
    // The date and time of the run for the headers and the list.
    QDateTime now() const;

    // Rows of a SELECT on the exercise database (CHAR values right-trimmed).
    SqlRows select(const QString &sql, const SqlBinds &binds = {}) const;
    const Services &services() const { return m_services; }

    // Progress of the current file and refresh; unset events are skipped.
    void progressoArquivo(bool addTotal, bool inc, int total);
    void progressoGeral(bool addTotal, bool inc, int total);
    void atualiza();

    // ---- Writers
    void GerarPessoas(GeneratedFilesList &list);
    void GerarAnexo29(GeneratedFilesList &list);
    void GerarAnexo30(GeneratedFilesList &list);
    void GerarAnexo31(GeneratedFilesList &list);
    void GerarAnexo32(GeneratedFilesList &list);
    void GerarAnexo33(GeneratedFilesList &list);
    void GerarAnexo35(GeneratedFilesList &list);
    void GerarAnexo36(GeneratedFilesList &list);
    void GerarObras(GeneratedFilesList &list);
    void GerarAnexo01Despesa(GeneratedFilesList &list);
    void GerarAnexo01Receita(GeneratedFilesList &list);
    void GerarAnexo13(GeneratedFilesList &list);
    void GerarAnexo14(GeneratedFilesList &list);
    void GerarAnexo21(GeneratedFilesList &list);
    void GerarAnexo25(GeneratedFilesList &list);

    // ---- Court-database exports (src/submission/court_export)
    void ExportarAnexo03();
    void ExportarAnexo04();
    void ExportarAnexo06();
    void ExportarAnexo07();
    void ExportarAnexo11();
    void ExportarAnexo12();
    void ExportarAnexo15();
    void ExportarAnexo16();
    void ExportarAnexo18();
    void ExportarAnexo19();
    void ExportarAnexo39();
    void ExportarFonteRecurso();
    // A record the court's database rejected, or an annex that could not be computed: a
    // line in "log_erro_PRAX_" + vAno + vBim + ".dat" of the output folder; the run ends
    // "com Erro".
    void registrarErroPrax(const QString &annex, const QString &table, const QString &field, const QString &text);
    QString logPraxFileName() const;
    // Set by an export that ends the whole run (court annex 39 without stored rows).
    bool encerrarExecucao = false;

    // ---- State shared by the run, the writers and the exports
    SubmissionChoices choices; // set by CarregaVariaveis
    QString vEmpresa; // entity code without leading zeros, "0" for the consolidated entity
    QString vFiltro;
    SqlBinds vFiltroBinds;
    QString vAno; // exercise year
    QString vBim; // "01" to "06"
    QString M1, M2; // first and last month of the bimester
    QString vTipo; // "O" or "R"
    QString vCodOrgao;
    QString vNomeOrgao;
    QString Caminho; // the court system's database
    CourtDb cxPrax; // its connection, open during an export
    QString Empresa_Software;
    int error2 = 0; // 1 once any problem was logged in the run

    // The current file.
    QString vArq; // its name with ".TXT"
    int vSeq = 0;
    QString vSeqFormatado;
    int error = 0; // problems logged for it
    int ilst = -1; // its entry in the list

    MemTable CdsRecVQT; // the court's revenue code table
    MemTable CdsXML; // rows of the LDO annex being written
    SqlRows Qr; // rows of the last Validacao

private:
    void carregarTabelaReceitas();
    bool temExportacao() const;
    bool lerCaminhoPrax();
    bool verificarPacotesLdo();
    bool verificarPagamentosSemRateio();
    bool localizarOrgao();
    int totalGeral() const;
    void executarEscritores(GeneratedFilesList &lstArqs);
    void executarExportacoes();
    void fecharBancoPrax();
    void descartarArquivo();
    void gerarAnexoLdo(int number, GeneratedFilesList &list);

    Services m_services;
    std::unique_ptr<FixedWidthFile> m_file;
    QString m_baseName; // the current file's name without ".TXT"
    QString m_folder; // the current file's folder
    QStringList m_pendingLog; // the current file's log lines, written by FecharArquivo
    QStringList m_praxLog; // the court-database exports' log lines, written by fecharBancoPrax
};

} // namespace vqt
