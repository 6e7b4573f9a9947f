#pragma once

#include "annexes/engine/bimonthly_statement.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/rreo/anexo06/anexo6_context.h"
#include "annexes/rreo/anexo06/anexo6_ledger_rows.h"

#include <functional>
#include <optional>

#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class Report;

// RREO annex 6, the primary and nominal result, for one bimester, stored in ANEXO_RREO_06
// under BIMESTRE and LAYOUT_STN. Layout "S" is the national statement whatever the state;
// another layout gives Rondônia's (the national rows with its own queries) or São Paulo's
// own statement, by the client's state. Created by the submission-files generator:
//
//   TDM_RREO_ANEXO6 annex(DM.Conexao, "S", "01.03.2021", "30.04.2021", "2", true, "2", 1,
//       false, false, 0, 0, 0, 0, 0);
//   if (annex.CALCULA_ANEXO6(false, false))
//       ... read ANEXO_RREO_06 where BIMESTRE = '2' and LAYOUT_STN = 'S', by CODIGO
//
// Row 56's RP_NAO_PROCESSADO_PAGOS is the primary result; rows 57 and 61's VALOR the LDO
// targets; the methodological adjustments (70-78) keep their amounts in SALDO_BIM and the
// additional information (79-82) in SALDO_ANT.
class TDM_RREO_ANEXO6 : public SectionedAnnexCalculation
{
public:
    // Reads the client row (year, state, name). Throws AppError for a date that is not a
    // real "dd.mm.yyyy", a bimester other than "1" to "6", a layout of more than one letter
    // (empty counts as "S") or a divisor below 1. The connection stays the caller's.
    TDM_RREO_ANEXO6(Connection &conn, const QString &layoutStn, const QString &dataIni, const QString &dataFim,
        const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp,
        bool errata, double valorPagamento, double valorMetaNominal, double valorMetaPrimaria,
        double valorOutrosAjustes, double ajustesRelativos, AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes : BimonthlyLayoutOptions
    {
        double valorPagamento = 0;
        double valorMetaNominal = 0;
        double valorMetaPrimaria = 0;
        double valorOutrosAjustes = 0;
        double ajustesRelativos = 0;
    };
    TDM_RREO_ANEXO6(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO6(conn, o.layoutStn, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer,
            o.divisor, o.notaExp, o.errata, o.valorPagamento, o.valorMetaNominal, o.valorMetaPrimaria,
            o.valorOutrosAjustes, o.ajustesRelativos, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO6() override;

    // One run; true only when the rows were computed and, unless `naoSalva`, stored. A
    // year or layout without a statement is refused before anything is touched.
    bool CALCULA_ANEXO6(bool comImpressao, bool naoSalva);

    // Prints the stored statement of the bimester and layout (RelTessal for São Paulo's
    // layout, Relatorio otherwise); false when printing failed (the failure was shown).
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows. The heading is
    // read by the module's first print and kept for the next ones.
    Report Relatorio();

    int Ano() const { return m_statement.client.year; }
    const QString &UF() const { return m_statement.client.state; }
    const QString &NomeCliente() const { return m_statement.client.name; }
    const Anexo6Context &context() const { return m_ctx; }
    // The targets after a run: the parameters (AM, PI) or what LDO_META gave.
    double VALOR_META_PRIMARIA() const { return m_metaPrimaria; }
    double VALOR_META_NOMINAL() const { return m_metaNominal; }
    int linhaSuperavit() const { return m_linhaSuperavit; }

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    QList<AnnexSection> sections() const override;
    void computeRows() override;
    void print() override { IMPRIMIR(); }

private:
    // One step of CALCULA_LINHAS: the section's value rows filled from the queries of a row
    // type through a column map (São Paulo's fiscal rows with the section's accounts), then
    // the section's formulas and computed rows.
    struct Step
    {
        QString section;
        int rowType;
        ColumnMap columns;
        std::optional<Anexo6LedgerRows::SaoPauloAccounts> accounts;
        std::function<void()> after;
    };
    QList<Step> sequence();

    void primaryResult();
    void CARREGA_META(bool primary); // CARREGA_META_PRIMARIA, CARREGA_META_NOMINAL
    void CALCULA_JUROS_NOMINAIS();
    void CALCULA_NOMINAL();
    void CALCULA_AJUSTE_METODOLOGICO();
    void CALCULA_INF_ADICIONAL();
    bool saoPaulo() const { return m_ctx.statement() == Anexo6Context::Layout::SP; }

    Anexo6Context m_ctx;
    BimonthlyStatement m_statement;
    double m_valorPagamento = 0;
    double m_metaNominal = 0;
    double m_metaPrimaria = 0;
    double m_outrosAjustes = 0;
    double m_ajustesRelativos = 0;
    int m_linhaSuperavit = 0;
};

} // namespace vqt
