#pragma once

#include "annexes/engine/rgf_period_calculation.h"
#include "annexes/rgf/anexo02/rgf2_context.h"

#include <QString>

namespace vqt {

class Connection;
class RgfRcl;

// RGF annex 2: the consolidated debt at the end of the previous exercise and of each
// period (quadrimester, or semester when the entity reports so) up to the run's, its
// deductions and net debt against the net current revenue (RCL) of RREO annex 3, with the
// Senate limit (120 %) and the alert limit (108 %); stored in ANEXO_RGF_02 in one
// transaction. The submission-files generator creates it when it exports court annex 16:
//
//   TDM_RGF_ANEXO2 annex(DM.Conexao, &DM.ConexaoAnt, "S", "2", "N", true, 1, false, false);
//   annex.CALCULA_ANEXO_RGF2(false, false);
//
// A layout other than "S" gives São Paulo's court statement to a client of SP and the
// national statement to every other client.
class TDM_RGF_ANEXO2 : public RgfPeriodCalculation
{
public:
    // `quadrimestre` "1".."3" ("1" or "2" with `semestral` "S"); `semestral` "S" or "N".
    // Throws AppError for anything else, a layout of more than one letter or a divisor below
    // 1. The connections stay the caller's; the previous one is only probed and handed to
    // RREO annex 3.
    TDM_RGF_ANEXO2(Connection &conn, Connection *connAnt, const QString &layoutStn, const QString &quadrimestre,
        const QString &semestral, bool apaga, int divisor, bool notaExp, bool errata, AnnexServices services = {});
    TDM_RGF_ANEXO2(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services = {});

    bool CALCULA_ANEXO_RGF2(bool comImpressao, bool naoSalva) { return calcula(comImpressao, naoSalva); }

    // GERA_STN_SQL: from 2021, in the national layout, the default accounts of every annex
    // item into STN_SQL ("RGF02") when the exercise has none, all in one transaction; a
    // failure is told to the user and nothing is seeded. Returns the rows written.
    int GERA_STN_SQL();

    const Rgf2Context &context() const { return m_ctx; }
    // CODIGO_LINHA: the RCL row of RREO annex 3 read for this layout and state.
    int codigoLinha() const { return rclRow(m_ctx.year == 2019 ? 15 : 19); }
    bool temAnoAnterior() const { return m_temAnoAnterior; }

protected:
    bool hasVariant() const override;
    std::optional<QString> prepare() override;
    QList<AnnexSection> sections() const override;
    void computeRows() override;
    Report statement(const QString &amountFormat) override;
    QString periodText() const override;

private:
    void runFormulas(int fazSoma);
    void insuficiencia(); // INSUFICIENCIA_STN / INSUFICIENCIA_TESSAL
    bool buscaRcl(RgfRcl &rcl); // BUSCA_RCL; false when RREO annex 3 refused or failed
    // CALCULA_PERCENTUAIS: revenues and deductions in R$ 1, [0] the previous December.
    void calculaPercentuais(const QList<double> &revenue, const QList<double> &deduction);

    Rgf2Context m_ctx;
    bool m_temAnoAnterior = false;
};

} // namespace vqt
