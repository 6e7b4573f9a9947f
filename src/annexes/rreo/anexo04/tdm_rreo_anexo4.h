#pragma once

#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/bimonthly_statement.h"
#include "annexes/rreo/anexo04/anexo4_context.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Anexo4Auxiliar;
class SqlRows;
class Connection;
class Report;

// RREO annex 4, the revenues and expenses of the entity's own pension regime (RPPS) for the
// capitalised fund (plan "P") and the pay-as-you-go fund (plan "F"), stored in ANEXO_RREO_04
// for one bimester. Created by the court export of annex 04 for a bimester, run once, freed:
//
//   TDM_RREO_ANEXO4 annex(DM.Conexao, &DM.ConexaoAnt, "01.03.2022", "30.04.2022", "2", true, "04", 1,
//       false, false, "S");
//   annex.CALCULA_ANEXO4(false, false);   // both plans stored together, or neither
//   ... read ANEXO_RREO_04 where BIMESTRE = '2' and ANO is null
//
// The previous exercise's columns come from its database when it answers (the file "ZOLT" +
// (year - 1) + ".FDB" in the previous exercise's folder, and `connAnt` open on it), else from
// the rows the user typed for that year (ANO = year - 1); up to 2020 a run with neither is
// refused, from 2021 it goes ahead with zeros.
class TDM_RREO_ANEXO4 : public AnnexCalculation
{
public:
    // Reads the client row (year, state, name) from `conn`. `dataIni` and `dataFim` are the
    // bimester's first and last day ("dd.mm.yyyy"), `bimestre` its digit "1".."6",
    // `bimestreRefer` the reference text printed after the period, `layoutStn` "S" (empty
    // counts as "S") or another letter for a state court's layout. Throws AppError naming
    // the argument for a date that is not a day of that form, another bimester, a layout of
    // more than one letter or a divisor of 0 or less. The connections stay the caller's.
    TDM_RREO_ANEXO4(Connection &conn, Connection *connAnt, const QString &dataIni, const QString &dataFim,
        const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp, bool errata,
        const QString &layoutStn, AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    using Opcoes = BimonthlyLayoutOptions;
    TDM_RREO_ANEXO4(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO4(conn, connAnt, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer,
            o.divisor, o.notaExp, o.errata, o.layoutStn, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO4() override;

    // The calculation: both plans computed, then stored in one transaction unless
    // `naoSalva` (the bimester's computed rows of the layout replaced when created with
    // `apaga`), then printed when `comImpressao`. True only when the rows were computed and,
    // when asked, stored; a refused or failed run leaves the stored rows as they were.
    bool CALCULA_ANEXO4(bool comImpressao, bool naoSalva);

    // Empties the work table and appends the catalogue of the current plan.
    void CRIA_METADATA_RELATORIO();
    // The column of the work-table row with that code (any section); 0 when none.
    double BUSCA_VALOR(int codigo, const QString &campo) const;

    // Prints the stored statement of the module's bimester and layout through
    // ImprimirRelatorio; false when printing failed (the failure was shown). Database errors
    // are raised.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints: one of four models by year, layout and state, over the
    // stored computed rows of each section and plan.
    Report Relatorio();

    // The auxiliary split of the generic personnel elements' dotations between the plans
    // (ANEXO_RREO_04_AUXILIAR), kept by the user; see Anexo4Auxiliar.
    Anexo4Auxiliar &auxiliar();

    int Ano() const { return m_statement.client.year; }
    const QString &UF() const { return m_statement.client.state; }
    const QString &NomeCliente() const { return m_statement.client.name; }
    const QString &BIMESTRE() const { return m_context.period; }
    const QString &BIMESTRE_REFERENCIA() const { return m_statement.bimestreReferencia; }
    bool temAnoAnterior() const { return m_temAnoAnterior; }
    const Anexo4Context &context() const { return m_context; }
    TdmSTN &dmSTN() { return *m_statement.dmSTN; }

    // The previous exercise's end date the queries of the previous-exercise columns quote:
    // 2019 the same day a year earlier, from 2020 the last day of the same month a year
    // earlier ("29.02.2020" gives "28.02.2019").
    QString previousEndDate() const;

protected:
    const AnnexRunContext &runContext() const override { return m_context; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override; // PREPARA_CALCULO
    void buildRows() override { CRIA_METADATA_RELATORIO(); }
    void computeRows() override { CALCULA_POR_ANO(); }
    AnnexStoreScope storeScope() const override;
    AnnexStamps rowStamps() const override { return {}; }
    void print() override { IMPRIMIR(); }

private:
    // The plan passes of the module's year: plan "P", then (held for the store) plan "F".
    void CALCULA_POR_ANO();
    void sectionPass(int section);
    // The expense, revenue and asset sections of the national layouts: every row's
    // statement of both plans read together before the passes (merged by key; the asset
    // sums one statement per exercise), kept by prefetchKey.
    bool mergedSection(int section) const;
    void prefetchMergedSections();
    static QString prefetchKey(const QString &plan, int section, int code, bool ant);
    // The previous exercise's columns of a row: from `previousResult` when the section read
    // it already, else from the row's own statement or the typed values.
    void previousValues(int row, int section, const SqlRows *previousResult = nullptr);
    ColumnMap currentColumns(int section) const;
    void spResultRow();
    QString planFilter(bool secondPass) const;

    Anexo4Context m_context;
    BimonthlyStatement m_statement;
    bool m_temAnoAnterior = false;
    std::unique_ptr<Anexo4Auxiliar> m_auxiliar;
    QHash<QString, SqlRows> m_prefetched;
};

} // namespace vqt
