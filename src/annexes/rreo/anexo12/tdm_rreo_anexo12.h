#pragma once

#include "annexes/engine/bimonthly_statement.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/rreo/anexo12/anexo12_context.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>

namespace vqt {

class Connection;
class Report;

// RREO annex 12, health: the tax and transfer base, the spending on public health actions
// and services (ASPS), the 15 % and municipal-law minimums and the controls of unmet limits
// and cancelled commitments, for one bimester, stored in ANEXO_RREO_12 under BIMESTRE and
// LAYOUT_STN (from 2020 the stored "EXECUCAO_RESTOS" rows, which the user keeps, survive a
// run). Created by the court-database export:
//
//   TDM_RREO_ANEXO12 annex(DM.Conexao, "S", "01.03.2022", "30.04.2022", "2", true, "2", 1,
//       false, false, false, nullptr, 0, 0, 0, 0, 0);
//   if (annex.CALCULA_ANEXO12(false, false))
//       ... read ANEXO_RREO_12 where BIMESTRE = '2', by CODIGO
//
// The five opening balances of the control rows are divided by the divisor like every
// amount the run reads.
class TDM_RREO_ANEXO12 : public SectionedAnnexCalculation
{
public:
    // Reads the client row (year, state, name). Throws AppError for a date that is not a
    // real "dd.mm.yyyy", a bimester other than "1" to "6", a layout of more than one letter
    // (empty counts as "S") or a divisor below 1. The connections stay the caller's;
    // `connAnt` (the previous exercise's) may be null.
    TDM_RREO_ANEXO12(Connection &conn, const QString &layoutStn, const QString &dataIni, const QString &dataFim,
        const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp, bool errata,
        bool layout1506, Connection *connAnt, double controlePercAnoAnt, double controlePercAnosAnt,
        double controleRestosAnoAnt, double controleRestosAnosAnt, double controleTotalRestosAnoAnt,
        AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes : BimonthlyLayoutOptions
    {
        bool layout1506 = false;
        Connection *connAnt = nullptr;
        double controlePercAnoAnt = 0;
        double controlePercAnosAnt = 0;
        double controleRestosAnoAnt = 0;
        double controleRestosAnosAnt = 0;
        double controleTotalRestosAnoAnt = 0;
    };
    TDM_RREO_ANEXO12(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO12(conn, o.layoutStn, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer,
            o.divisor, o.notaExp, o.errata, o.layout1506, o.connAnt, o.controlePercAnoAnt,
            o.controlePercAnosAnt, o.controleRestosAnoAnt, o.controleRestosAnosAnt,
            o.controleTotalRestosAnoAnt, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO12() override;

    // One run; true only when the rows were computed and, unless `naoSalva`, stored. A
    // year outside 2019-2022, a state court other than GO's and RO's, or GO with a layout
    // other than "S" and "N" is refused before anything is touched.
    bool CALCULA_ANEXO12(bool comImpressao, bool naoSalva);

    // Prints the rows stored for the bimester and layout (not the run's): Relatorio for the
    // 2019 family, RelatorioNovo from 2020. False when the print failed or was cancelled.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows. The heading is
    // read once per module (passou).
    Report statement();

    // The health listing (TDmMontaAnexo12::retornaSaudeFiltro) of the module's year.
    QString RETORNA_SAUDE(int linha, const QString &dataFim) const;

    // The work rows in place of every row stored for the bimester and layout (the typed
    // execution rows too), in code order, for the editing aids and SALVA_ANEXO. False, the
    // error shown, when they could not be read.
    bool loadStored();
    // Stores the work rows, each written over the stored row of its key (CODIGO,
    // TIPO_RELATORIO, BIMESTRE, LAYOUT_STN) in one transaction: edited rows replace their
    // stored selves, never a second copy. After a run that did not store, the run's own
    // delete (with APAGA, the bimester's rows but the execution rows) goes first in the same
    // transaction. False, the error shown and the stored rows as they were, when the store
    // failed.
    bool SALVA_ANEXO();

    // Editing aids of the execution of unpaid commitments by year of commitment (from 2020:
    // the "EXECUCAO_RESTOS" rows 58 to 62, columns (m) to (v), which the user types), over
    // the work rows: the stored ones (loadStored) or the last run's. A run with APAGA clear
    // builds those rows; with APAGA set they stay stored and the run's rows have none. Each
    // aid touches the execution rows only (a statement without them is left as it is) and
    // stores nothing; SALVA_ANEXO stores what they changed.
    //
    //   annex.loadStored();                  // the stored rows of the bimester
    //   annex.zeraRegistros();               // labelled by year, zeroed, (q) of row 58
    //   annex.workRows().setValue(...);      // (m), (n), (p), (s), (t), (u) typed
    //   annex.calculaCampos();               // (o), (r), (v)
    //   annex.calculaTotalRestosNegativos(); // rows 63 to 69 again
    //   annex.SALVA_ANEXO();                 // stored over their keys
    //
    // The number columns shown with "#,###,##0.00" (displayText).
    void formataCds();
    // (q) of the current year's row (58): the unprocessed commitments inscribed without cash
    // of the statement (row 45's committed column; 0 without row 45).
    void localizaRestos();
    // (o) = (n - m), (r) = (p - (q + o)), each 0 when negative, and (v) = ((o + q) - u) of
    // every execution row, exact to the cent.
    void calculaCampos();
    // The execution rows labelled with their years (58 the exercise's, 62 the fifth year
    // back "e anteriores"), their amounts (m) to (v) set to 0; then localizaRestos.
    void zeraRegistros();
    // Row 63 from the negative (v) of the execution rows (the work rows' when they hold
    // them, else, with APAGA set, the stored ones, as a run reads them), then the rest of
    // the cancelled commitments' rows (64 to 69) as a run computes them; the stored rows are
    // not touched. False, the error shown, when a query failed.
    bool calculaTotalRestosNegativos();

    // The work rows as an editing grid changes them.
    AnnexWorkTable &workRows() { return table(); }
    // A work cell as the grid shows it: number columns under the display format formataCds
    // set (the plain value before it), other columns as they are.
    QString displayText(int row, const QString &column) const;

    int Ano() const { return m_statement.client.year; }
    const QString &UF() const { return m_statement.client.state; }
    const QString &NomeCliente() const { return m_statement.client.name; }
    const Anexo12Context &context() const { return m_ctx; }

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    QList<AnnexSection> sections() const override;
    void computeRows() override;
    AnnexStoreScope storeScope() const override; // the key's rows but the typed execution rows
    void print() override;

private:
    void computeFrom2020(); // CALCULA_POR_ANO, 2020 family
    void compute2019(); // CALCULA_POR_ANO, 2019 family
    void applyGroup(int group);
    void fillRow(int code, int type, const ColumnMap &columns,
        const std::function<void(int row, const SqlRows &result)> &after);
    // A section's value rows filled with the row type's statements.
    void fill(const QString &section, int type, const ColumnMap &columns,
        const std::function<void(int row, const SqlRows &result)> &after = {});
    static ColumnMap revenueColumns();
    // The expense columns (the paid one from 2020), NPROCESSADA at the year end.
    ColumnMap expenseColumns(bool withPaid) const;
    // The row kinds' percentages: realised of the updated forecast, spent of the updated
    // appropriation (query values), and the 2019 family's shares of the health expense.
    void realisedShare(int row, const SqlRows &result);
    void spentShares(int row, const SqlRows &result, bool withPaid);
    void shareOfTotals(int row);
    // Deletes the row of that code (the minimum rows the municipal law leaves out).
    void removeRow(int code);

    // LINHAS_ESPECIAIS from 2020.
    void CALCULA_MINIMO(bool rondonia);
    double unpaidWithoutCash2020(const QString &commitmentSources, const QString &accountSources);
    void CALCULA_CONTROLE_PERCENTUAL();
    void CALCULA_TOTAL_RESTOS();
    void CALCULA_CONTROLE_RESTOS();
    // The 2019 family.
    void CALCULA_RP_SEM_DISPONIBILIDADE();
    void CALCULA_PERCENTUAL_2019(bool stateLayout);
    void CALCULA_DIFERENCA_2019(bool stateLayout);
    void restosByYear();
    void subfunctions2019();
    // A cell of the previous exercise's stored rows; nullopt when the read failed.
    std::optional<double> previousStored(int code) const;
    // The work rows of the execution of unpaid commitments, in code order.
    QList<int> execucaoRestosRows() const;

    Anexo12Context m_ctx;
    BimonthlyStatement m_statement;
    Connection *m_previous = nullptr;
    bool m_temAnoAnterior = false; // _temAnoAnterior
    double m_totalEmp = 0; // totalEmp
    double m_totalLiq = 0; // totalLiq
    // The revenue rows' movements, read once per run (computeRows) and merged by item.
    std::optional<ExpenseAmounts> m_amounts;
    FormulaOperation m_fazSoma;
    FormulaOperation m_fazSomaDespesa;
    FormulaOperation m_fazSomaControles;
    FormulaOperation m_fazSomaRpInscritos;
    QString m_displayFormat; // of the number columns (formataCds)
};

} // namespace vqt
