#pragma once

#include "annexes/engine/bimonthly_statement.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/rreo/anexo08/anexo8_context.h"
#include "annexes/rreo/anexo08/anexo8_queries_2021.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

namespace vqt {

class ExpenseAmounts;

class Connection;

// RREO annex 8, maintenance and development of education (MDE) and the basic-education
// fund (FUNDEB), for one bimester, stored in ANEXO_RREO_08 under BIMESTRE and LAYOUT_STN.
// Created by the submission-files generator:
//
//   TDM_RREO_ANEXO8 annex(DM.Conexao, "S", "01.03.2022", "30.04.2022", "2", true, "2", 1,
//       false, false, 0, 0, 0, 0, 0);
//   if (annex.CALCULA_ANEXO8(false, false))
//       ... read ANEXO_RREO_08 where BIMESTRE = '2' and LAYOUT_STN = 'S', by CODIGO
//
// The five line values are what the user types for single lines (row 87 up to 2020; the
// surplus and the applied amounts of lines 23.1 and 23.2, rows 56 and 57, from 2021); they
// and the percentages are not divided by the divisor.
class TDM_RREO_ANEXO8 : public SectionedAnnexCalculation
{
public:
    // Reads the client row (year, state, name). Throws AppError for a date that is not a
    // real "dd.mm.yyyy", a bimester other than "1" to "6", a layout of more than one letter
    // (empty counts as "S") or a divisor below 1. The connection stays the caller's.
    TDM_RREO_ANEXO8(Connection &conn, const QString &layoutStn, const QString &dataIni, const QString &dataFim,
        const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp,
        bool errata, double linha31, double linha23Superavit, double linha23Aplicado, double linha232Superavit,
        double linha232Aplicado, AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes : BimonthlyLayoutOptions
    {
        double linha31 = 0;
        double linha23Superavit = 0;
        double linha23Aplicado = 0;
        double linha232Superavit = 0;
        double linha232Aplicado = 0;
    };
    TDM_RREO_ANEXO8(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO8(conn, o.layoutStn, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer,
            o.divisor, o.notaExp, o.errata, o.linha31, o.linha23Superavit, o.linha23Aplicado,
            o.linha232Superavit, o.linha232Aplicado, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO8() override;

    // One run; true only when the rows were computed and, unless `naoSalva`, stored. A
    // year, layout or state without a statement is refused before anything is touched.
    bool CALCULA_ANEXO8(bool comImpressao, bool naoSalva);

    // Print the rows stored for the bimester and layout (not the run's): the layout up to
    // 2020 (also every state court's) and the national layout from 2021. False when the
    // print failed or was cancelled.
    bool IMPRIMIR();
    bool IMPRIMIR_2021();
    // The statements they print, as report models over the stored rows. The heading is read
    // once per module (passou).
    Report Relatorio();
    Report Relatorio_2021();

    // The education-expense listing's statement (TDmMontaAnexo8::retornaEnsinoFiltro).
    static QString RETORNA_ENSINO(int linha, const QString &dataFim);

    int Ano() const { return m_statement.client.year; }
    const QString &UF() const { return m_statement.client.state; }
    const QString &NomeCliente() const { return m_statement.client.name; }
    const Anexo8Context &context() const { return m_ctx; }

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    QList<AnnexSection> sections() const override;
    void computeRows() override;
    void print() override;

private:
    // The rows computed by fixed rules (LINHAS_ESPECIAIS 1 to 3, LINHAS_ESPECIAIS_2021 1 to 4).
    enum class Special {
        SomaDeducoesFundeb, // SOMA_DEDUCOES_FUNDEB: rows 57, 60, 63 (up to 2020)
        IndicadorFundeb, // CALCULA_INDICADOR_FUNDEB: rows 64-67 (up to 2020)
        DeducaoLimite, // CALCULA_DEDUCAO_LIMITE(_PI): rows 85-93 (up to 2020)
        Indicadores2021, // CALCULA_INDICADORES_2021: FUNDEB indicators, rows 51-54, 56, 57
        DespesaLimite2021, // CALCULA_DESPESA_LIMITE_2021: rows 63-67
        Limite2021, // CALCULA_LIMITE_2021: row 69
        ValorMinimo2021, // CALCULA_VALOR_MINIMO_2021: row 18
    };
    // After a section fill: a formula group or a special step, in the order listed.
    struct Then
    {
        int formulaGroup = 0;
        std::optional<Special> special;
    };
    // One step of the section loop: the section's value rows filled with the row type's
    // statements through a column map (none: the step only computes), then its formulas
    // and special rows.
    struct Step
    {
        QString section;
        int rowType = 0;
        ColumnMap columns;
        std::function<void(int row, const SqlRows &result)> after;
        QList<Then> then;
    };
    QList<Step> sequence2020(); // CALCULA_LINHAS
    QList<Step> sequence(); // CALCULA_LINHAS_2021
    void applyGroup(int group);
    void runSpecial(Special special);

    void SOMA_DEDUCOES_FUNDEB();
    // Rows `first` to `first` + 3 (national 64-67, GO 67-70).
    void CALCULA_INDICADOR_FUNDEB(int first, int deductions);
    // The national step, or PI's (CALCULA_DEDUCAO_LIMITE_PI: rows 86 and 88 its own way).
    void CALCULA_DEDUCAO_LIMITE(bool pi);
    void SOMA_DEDUCOES_FUNDEB_GO();
    void CALCULA_DEDUCAO_LIMITE_GO();
    // One amount of CALCULA_DEDUCAO_LIMITE's own queries (column VALOR), divided and rounded.
    double amountOf(const QString &sql);
    void CALCULA_INDICADORES_2021();
    void CALCULA_DESPESA_LIMITE_2021();
    void CALCULA_LIMITE_2021();
    void CALCULA_VALOR_MINIMO_2021();

    Anexo8Context m_ctx;
    BimonthlyStatement m_statement;
    double m_linha31 = 0; // VALOR_LINHA31
    double m_linha23Sup = 0; // VALOR_LINHA23_SUP
    double m_linha23Apli = 0; // VALOR_LINHA23_APLI
    double m_linha232Sup = 0; // VALOR_LINHA232_SUP
    double m_linha232Apli = 0; // VALOR_LINHA232_APLI
    FormulaOperation m_fazSoma;
    FormulaOperation m_fazSomaDespesa;
    FormulaOperation m_fazSomaDisponibilidade;
    std::unique_ptr<ExpenseAmounts> m_expenseAmounts; // the run's expense rows, set-based
    // The run's merged amounts, made on first use.
    ExpenseAmounts &expenseAmounts();
    // The surplus rows' liquidations by line, read once per window ("from|to").
    QHash<QString, QHash<int, QString>> m_liquidatedByWindow;
    std::optional<SqlRows> surplusAppliedRow(int code);
    // The budget lines (FICHA) meeting a surplus row's condition on D.
    SqlRows surplusLines(const QString &condition);
    QStringList m_surplusColumns; // the lines' columns read so far
    std::optional<SqlRows> m_surplusLines; // FICHA and m_surplusColumns of every line
    // Row 103 from the receipts the revenue rows read; none when a condition is not one
    // SqlCondition tests (the row's own statement then runs).
    std::optional<SqlRows> receivedRow(const Anexo8Queries2021::Received &received);
    Report statement(bool from2021);
};

} // namespace vqt
