#pragma once

#include "annexes/engine/bimonthly_statement.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/rreo/anexo01/anexo1_catalogue.h"
#include "annexes/rreo/anexo01/anexo1_context.h"

#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class Report;

// RREO annex 1, the budget balance of one bimester: revenue forecast and collected, expense
// appropriated, committed, liquidated and paid, the intra-budget sections and the deficit or
// surplus, stored in ANEXO_RREO_01 by bimester and layout.
//
//   TDM_RREO_ANEXO1 annex(DM.Conexao, "S", "01.05.2022", "30.06.2022", "3", true, "", 1, false, false);
//   annex.CALCULA_ANEXO1(false, false);
class TDM_RREO_ANEXO1 : public SectionedAnnexCalculation
{
public:
    // Reads the client row (year, state, name) from `conn`. `dataIni`/`dataFim` are the
    // bimester's first and last day ("dd.mm.yyyy"), `bimestre` "1".."6", `layoutStn` "S"
    // (empty counts as "S") or another letter for a state court's layout. Throws AppError
    // naming the argument for a date not of that form, another bimester, a layout of more
    // than one letter or a divisor below 1.
    TDM_RREO_ANEXO1(Connection &conn, const QString &layoutStn, const QString &dataIni, const QString &dataFim,
        const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp, bool errata,
        AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    using Opcoes = BimonthlyLayoutOptions;
    TDM_RREO_ANEXO1(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO1(conn, o.layoutStn, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer,
            o.divisor, o.notaExp, o.errata, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO1() override;

    // Computes, stores (unless `naoSalva`) and prints (when `comImpressao`); true only when
    // the rows were computed and, when asked, stored. A refused or failed run leaves the
    // stored rows as they were.
    bool CALCULA_ANEXO1(bool comImpressao, bool naoSalva);

    // Prints the rows stored for the bimester and layout (RelTessal for the SP layout,
    // Relatorio otherwise); false when printing failed (the failure was shown).
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows. The heading is
    // read by the module's first print and kept for the next ones.
    Report Relatorio();

    int Ano() const { return m_statement.client.year; }
    const QString &UF() const { return m_statement.client.state; }
    const QString &NomeCliente() const { return m_statement.client.name; }
    const Anexo1Context &context() const { return m_ctx; }

    // The steps the assembler calls back, public so a test can run them on a work table.
    void FAZ_SOMA(int codigoSoma, const QString &codigoSql);
    void FAZ_SOMA_DESPESA(int codigoSoma, const QString &codigoSql);
    void FAZ_SOMA_OUTROS_SQL(int codigoSoma);
    void SUPERAVIT_DEFICIT();
    void AJUSTA_CAMPOS();
    // The SP layout's closing steps.
    void SUPERAVIT_DEFICIT_TESSAL();
    void AJUSTA_CAMPOS_TESSAL();

    // FAZ_SOMA of the national and RO layouts (with PERC1/PERC2) and of the SP layout.
    static const FormulaOperation &fazSoma();
    static const FormulaOperation &fazSomaTessal();
    static const FormulaOperation &fazSomaDespesa();

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override; // PREPARA_CALCULO
    QList<AnnexSection> sections() const override;
    void computeRows() override; // CALCULA_LINHAS
    void print() override { IMPRIMIR(); }

private:
    void fill(const QString &section, int kind);
    void fillSaoPaulo(const QString &section, int kind);
    bool saoPaulo() const;
    void blank(const QList<std::pair<int, QStringList>> &cells);
    void runSums(int section);

    Anexo1Context m_ctx;
    BimonthlyStatement m_statement;
};

} // namespace vqt
