#pragma once

#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/tdm_stn.h"
#include "annexes/rreo/anexo03/anexo3_context.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>

namespace vqt {

class Anexo3RevenueAmounts;

class Connection;
class MonthWindow;
class Report;

// RREO annex 3, the net current revenue over the twelve months that end at a reference
// month, stored in ANEXO_RREO_03 (national layout: row 29 the RCL, from 2020 rows 31 and 33
// the adjusted values). Created for one month by the submission-files generator or an RGF
// annex, run once, freed:
//
//   TDM_RREO_ANEXO3 annex(DM.Conexao, &DM.ConexaoAnt, "04", "S", true, 1, false, false, true);
//   if (annex.CALCULA_ANEXO3(false, QString(), false))
//       ... read ANEXO_RREO_03 where ANO = year, MES = '04', LAYOUT_STN = 'S'
//
// Months of the previous exercise come from its database when that answers, else from
// previous-year rows of ANEXO_RREO_03 (typed by the user or stored by an earlier run); with
// neither, the run is refused with the message asking for them.
class TDM_RREO_ANEXO3 : public AnnexCalculation
{
public:
    // Reads the client row (year, state, name) from `conn`. `mes` is the reference month
    // "01".."12", `layoutStn` "S" (empty counts as "S") or a state court's layout. Throws
    // AppError for a divisor of 0 or less or another month. The connections stay the
    // caller's; `freeConnection` is kept as the callers pass it and has no effect.
    TDM_RREO_ANEXO3(Connection &conn, Connection *connAnt, const QString &mes, const QString &layoutStn,
        bool apaga, int divisor, bool notaExp = false, bool errata = false, bool freeConnection = false,
        AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes
    {
        QString mes;
        QString layoutStn = QStringLiteral("S");
        bool apaga = true;
        int divisor = 1;
        bool notaExp = false;
        bool errata = false;
        bool freeConnection = false;
    };
    TDM_RREO_ANEXO3(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO3(conn, connAnt, o.mes, o.layoutStn, o.apaga, o.divisor, o.notaExp, o.errata,
            o.freeConnection, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO3() override;

    // The calculation: `anoReferencia` empty computes the exercise's own months; the
    // previous year as text computes that year's window from the previous exercise's
    // database and stores it under that ANO. True only when the rows were computed and,
    // unless `naoSalva`, stored.
    bool CALCULA_ANEXO3(bool comImpressao, const QString &anoReferencia, bool naoSalva);

    // Prints the stored statement of the module's month, layout and year (the reference
    // year of the last run when one was given) through ImprimirRelatorio; false when
    // printing failed (the failure was shown). Database errors are raised.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model. The heading (entity, unit,
    // signatures, coat of arms, note and errata, with their messages) is read by the
    // module's first print and kept for the next ones.
    Report Relatorio();

    // RETORNA_RCL: the SQL listing the revenue entries behind the net current revenue of
    // month `mes` ("1".."12" or "01".."12") of the module's exercise; empty for another month
    // or an exercise without a list.
    QString RETORNA_RCL(const QString &mes) const;
    // Stores the list "DESPSA_PESSOAL_PI.XML" the PI layout reads its PACS/PSF bindings from
    // (SEQ 1, "Receitas PSF e PACS", CONTAS empty for the user to fill), unless one is
    // stored already. Errors of the store are raised.
    void CRIA_XML_PI();

    // Builds the previous-exercise templates the user types into (ANO = year - 1, MES "12",
    // zeros) in the work table, without storing them.
    void CRIA_LINHAS_DIGITACAO();

    int Ano() const { return m_client.year; }
    const QString &UF() const { return m_client.state; }
    const QString &NomeCliente() const { return m_client.name; }
    bool notaExp() const { return m_notaExp; }
    bool errata() const { return m_errata; }
    bool temAnoAnterior() const { return m_temAnoAnterior; }
    int indiceRestos() const { return m_indiceRestos; }
    const Anexo3Context &context() const { return m_context; }
    TdmSTN &dmSTN() { return *m_dmSTN; }

protected:
    const AnnexRunContext &runContext() const override { return m_context; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    void buildRows() override;
    void computeRows() override;
    AnnexStoreScope storeScope() const override;
    AnnexStamps rowStamps() const override { return {}; }
    void print() override { IMPRIMIR(); }

private:
    std::optional<QString> prepareStateFilters();
    // The binding condition of a stored list (MontaFiltroPI and the like); none when the
    // database has no such list.
    std::optional<QString> listFilter(Connection &connection, const QString &packet);
    void fillRow(int row, const MonthWindow &window);
    // The rows of value row `code`'s statement `sql` on `connection`: a revenue row through
    // the run's grouped movements of that database, another as its statement runs.
    SqlRows rowResult(Connection &connection, int code, bool filtroAnoAtual, const QString &op,
        const QString &month, const QString &sql);
    bool stateLayout(const char *state) const;
    // PARAMSTN's IRRF, PACS and PACS_RE_DESP into the context (the RO layout).
    void readRoParameters();

    Anexo3Context m_context;
    AnnexClient m_client;
    bool m_notaExp = false;
    bool m_errata = false;
    bool m_freeConnection = false;
    bool m_temAnoAnterior = false;
    int m_indiceRestos = 28;
    std::unique_ptr<TdmSTN> m_dmSTN;
    std::unique_ptr<AnnexReportSetup> m_reportSetup;
    // One per database a run reads (the exercise's, the previous one).
    std::map<Connection *, std::unique_ptr<Anexo3RevenueAmounts>> m_revenueAmounts;
};

} // namespace vqt
