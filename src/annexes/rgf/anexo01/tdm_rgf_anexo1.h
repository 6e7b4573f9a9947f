#pragma once

#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/tdm_stn.h"
#include "annexes/rgf/anexo01/rgf1_commitment_classification.h"
#include "annexes/rgf/anexo01/rgf1_context.h"
#include "annexes/rgf/anexo01/rgf1_report.h"
#include "annexes/rgf/anexo01/rgf1_stored_lists.h"
#include "annexes/rgf/anexo01/tdm_monta_anexo_rgf1.h"

#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class MonthWindow;
class Report;
class SqlRows;
class RgfRcl;

// RGF annex 1: the entity's personnel expenditure over the twelve months that end at a
// reference month, against the net current revenue (RCL) of RREO annex 3 less the
// amendment transfers, with the maximum, prudential and alert limits; stored in
// ANEXO_RGF_01 in one transaction. Created for one month by the submission-files generator
// when it exports court annex 15:
//
//   TDM_RGF_ANEXO1 annex(DM.Conexao, &DM.ConexaoAnt, &DM.ConexaoPCASP, "S", "04", true, 1,
//       false, false, false, "C", "", "", false);
//   annex.CALCULA_ANEXO_RGF1(false, false);
//
// Months of the previous exercise come from its database when that answers, else from the
// user's typed previous-year rows (ANO = year - 1); without either the run is refused.
class TDM_RGF_ANEXO1 : public AnnexCalculation
{
public:
    // `mes` "01".."12"; `layoutStn` "S" (empty counts as "S") or a state court's ("N", "X");
    // `tipoEntidade` "C", "E", "L" or "UG" (then `entidade` is the unit's entity code and
    // `tipoUG` its type code). Throws AppError for another month, kind, a divisor of 0 or
    // less, or a unit without its code. The connections stay the caller's.
    TDM_RGF_ANEXO1(Connection &conn, Connection *connAnt, Connection *connPcasp, const QString &layoutStn,
        const QString &mes, bool apaga, int divisor, bool notaExp, bool errata, bool rclDetalhada,
        const QString &tipoEntidade, const QString &tipoUG, const QString &entidade, bool filtroMesReferencia,
        AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes
    {
        QString layoutStn = QStringLiteral("S");
        QString mes;
        bool apaga = true;
        int divisor = 1;
        bool notaExp = false;
        bool errata = false;
        bool rclDetalhada = false;
        QString tipoEntidade = QStringLiteral("C");
        QString tipoUG;
        QString entidade;
        bool filtroMesReferencia = false;
    };
    TDM_RGF_ANEXO1(Connection &conn, Connection *connAnt, Connection *connPcasp, const Opcoes &o,
        AnnexServices services = {})
        : TDM_RGF_ANEXO1(conn, connAnt, connPcasp, o.layoutStn, o.mes, o.apaga, o.divisor, o.notaExp,
            o.errata, o.rclDetalhada, o.tipoEntidade, o.tipoUG, o.entidade, o.filtroMesReferencia,
            std::move(services))
    {
    }
    ~TDM_RGF_ANEXO1() override;

    // The calculation; true only when the rows were computed and, unless `naoSalva`, stored.
    // A refused run (no previous exercise nor typed rows, no typed RCL of the chamber), RREO
    // annex 3 refusing or failing, and any error keep the stored rows as they were.
    bool CALCULA_ANEXO_RGF1(bool comImpressao, bool naoSalva);

    // Prints the stored statement of the module's month, entity and layout through
    // ImprimirRelatorio (the trajectory rebuilt first); false when printing failed.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model. The heading (entity, unit,
    // signatures, coat of arms, note and errata) is read by the first print and kept.
    Report Relatorio();

    // MONTA_TRAJETORIA: the return-to-limit trajectory of the module's month, entity kind and
    // layout from the stored rows of the month (Rgf1Trajectory::update). False, after telling
    // the user, when the preparation refuses or an error rolls it back.
    bool MONTA_TRAJETORIA();

    // CALCULA_DIFERENCA_TRAJETORIA: `first` - `second` as a percent figure ("1,5%"), each
    // read as a percent text; a blank `first` is the printed trajectory row's DTP_E and a
    // blank `second` its RM (the row Relatorio last read; blank before it).
    QString CALCULA_DIFERENCA_TRAJETORIA(const QString &first, const QString &second) const;

    // RETORNA_RGF: the SQL listing the personnel commitments of month `mes` of exercise `ano`.
    static QString RETORNA_RGF(const QString &mes, const QString &ano);

    // The stored account lists and the commitment classification, on the module's
    // connections (the national natures through `connPcasp`, see
    // Rgf1CommitmentClassification), for the screens that use them.
    Rgf1StoredLists &storedLists();
    Rgf1CommitmentClassification &commitmentClassification();
    bool CRIA_XML_PI() { return storedLists().CRIA_XML_PI(); }
    bool GRAVA_XML_DB(MemTable &table, const QString &path)
    {
        return storedLists().GRAVA_XML_DB(table, path);
    }
    bool EXISTE_XML_DB(const QString &path) { return storedLists().EXISTE_XML_DB(path); }
    void PREENCHER_CATEC_STN(const QString &descricao)
    {
        commitmentClassification().PREENCHER_CATEC_STN(descricao);
    }
    bool SALVA_BANCO() { return commitmentClassification().SALVA_BANCO(); }

    // The limit percentages of the run's entity (LMT_MAX, LMT_PRU, LMT_ALERT), after a run.
    double lmtMax() const { return m_lmtMax; }
    double lmtPru() const { return m_lmtPru; }
    double lmtAlert() const { return m_lmtAlert; }
    // The RCL the limits were computed from, divided by the divisor (after a run).
    double rcl() const { return m_rcl; }
    bool temAnoAnterior() const { return m_temAnoAnterior; }
    bool importado() const { return m_importado; }
    bool semestral() const { return m_semestral; }
    QString pibTrajetoria() const { return m_pibTrajetoria; }
    // The code of the DTP-percentage row of the "RCL" section (DTP_PERC).
    int dtpPerc() const;
    int Ano() const { return m_client.year; }
    const QString &UF() const { return m_client.state; }
    const QString &NomeCliente() const { return m_client.name; }
    const Rgf1Context &context() const { return m_ctx; }
    TdmSTN &dmSTN() { return *m_dmSTN; }

    // The limits of an entity kind (C, E, L, UG), the client's entity type and, for a unit,
    // its own TABEMPRESA.TIPO: maximum, prudential and alert percentages.
    struct Limits
    {
        double max = 0;
        double prudential = 0;
        double alert = 0;
        bool chamber = false; // the legislative limits and entity condition
    };
    static Limits limitsFor(const QString &tipoEntidade, int clientEntityType, int unitType);

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    void buildRows() override;
    void computeRows() override;
    AnnexStoreScope storeScope() const override;
    AnnexStamps rowStamps() const override;
    void print() override { IMPRIMIR(); }

private:
    // FILTRO_TIPO_ENTIDADE: " AND ENTIDADE = :ESCOPO" or " AND TIPO_ENTIDADE = :ESCOPO".
    QString entityScope() const;
    QString scopeValue() const;
    // The layout the user's typed previous-year rows are kept under ("N" for "X").
    QString typedLayout() const;
    SqlBinds bindsFor(const QString &sql) const;
    // CODIGO_LINHA: the RCL row of RREO annex 3 for the layout and the client's state.
    int rclRowOfAnnex3() const;
    // The PI court's binding lists (FILTRO_PI_NOVO, FILTRO_PI_ANTIGO); the refusal when the
    // exercise has none stored.
    std::optional<QString> piBindings();
    // The Rondonia court's switches and its 2019 PACS/PSF bindings; the refusal when the
    // previous exercise's list is missing.
    std::optional<QString> roSwitches();
    // A stored binding list as a condition on the binding expression `column` into
    // `filter`; false (filter untouched) when the packet is not stored.
    bool bindingList(Connection &connection, const QString &packet, const QString &column, QString &filter);

    // MONTA_RCL_DETALHADA: the "RCL" rows month by month and the percentage detail row, for
    // the report only (never stored); RREO annex 3 is computed first when its month is
    // missing.
    void MONTA_RCL_DETALHADA(const SqlRows &rclRows, const SqlRows &expenseRows, Rgf1Report::Input &input);
    // 2019's deduction of each window column (revenue 1718.08), in the run's unit.
    QList<double> deducoes2019(const MonthWindow &window);

    // The rows' statements of one exercise read at once where they can be (by code).
    QHash<int, SqlRows> mergedResults(Connection &connection, const QList<int> &codes, bool filtroAnoAtual,
        const QString &filtroAno, const QString &mesReferencia);
    void fillRow(int row, const MonthWindow &window, const QHash<int, SqlRows> &current,
        const QHash<int, SqlRows> &previous);
    void addExecutedAmounts(const MonthWindow &window);
    // BUSCA_RCL: false when RREO annex 3 refused or failed.
    bool buscaRcl(RgfRcl &rcl);
    void calculaLimites(const Rgf1LimitRows &rows, RgfRcl &rcl);
    double deducaoEmendas(bool bench, RgfRcl &rcl);
    // The amendment receipts of the exercise (true) and of the previous one, both rows'
    // sums in one record, read once per run of the limits.
    QHash<bool, SqlRows> m_amendmentReceipts;
    // The receipts of the mandatory Union transfers for individual (or, `bench`, the state
    // bench's) amendments, in the exercise (`current`) or the previous one, on the revenue's
    // allocation R or the one it deducts from, T.
    QString amendmentReceipts(bool bench, int year, bool current) const;

    Rgf1Context m_ctx;
    AnnexClient m_client;
    Connection *m_pcasp = nullptr;
    // forcarFiltroMesReferencia: the previous exercise read with the current conditions.
    bool m_forcarFiltroMesReferencia = false;
    bool m_notaExp = false;
    bool m_errata = false;
    bool m_rclDetalhada = false;
    std::unique_ptr<TdmSTN> m_dmSTN;
    std::unique_ptr<AnnexReportSetup> m_reportSetup;
    std::unique_ptr<Rgf1StoredLists> m_storedLists;
    std::unique_ptr<Rgf1CommitmentClassification> m_classification;

    // Set by the preparation.
    int m_clientEntityType = 0; // _tipo_Entidade
    bool m_temAnoAnterior = false;
    bool m_importado = false;
    bool m_semestral = false;
    QString m_pibTrajetoria;
    double m_lmtMax = 0;
    double m_lmtPru = 0;
    double m_lmtAlert = 0;
    QString m_campoValor; // CAMPO_VALOR
    int m_codigoLinha = 0; // CODIGO_LINHA
    int m_filtroTransferencia = 18;
    int m_filtroTransferenciaBancada = 19;
    double m_rcl = 0;
    QString m_section;
    // DTP_E and RM of the trajectory row the statement prints.
    QString m_trajetoriaDtpE;
    QString m_trajetoriaRm;
};

} // namespace vqt
