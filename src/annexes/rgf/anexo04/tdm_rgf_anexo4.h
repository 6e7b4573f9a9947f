#pragma once

#include "annexes/engine/rgf_period_calculation.h"
#include "annexes/rgf/anexo04/rgf4_context.h"

#include <QString>

namespace vqt {

class Connection;
class RgfRcl;

// RGF annex 4: the credit operations of a quadrimester (or semester, when the entity
// reports so) and from January to its end, checked against the net current revenue (RCL)
// of RREO annex 3 with the Senate's general, alert and revenue-anticipation limits; stored
// in ANEXO_RGF_04 in one transaction. The submission-files generator creates it for the
// quadrimester of the bimester it exports (court annex 18):
//
//   TDM_RGF_ANEXO4 annex(DM.Conexao, &DM.ConexaoAnt, "S", "2", "N", true, 1, false, false);
//   annex.CALCULA_ANEXO_RGF4(false, false);
class TDM_RGF_ANEXO4 : public RgfPeriodCalculation
{
public:
    // `quadrimestre` "1".."3"; `semestral` "S" or "N" (period 3 is September to December
    // either way). Throws AppError for anything else, a layout of more than one letter or a
    // divisor below 1. The connections stay the caller's; the previous one is only handed
    // to RREO annex 3.
    TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const QString &layoutStn, const QString &quadrimestre,
        const QString &semestral, bool apaga, int divisor, bool notaExp, bool errata, AnnexServices services = {});
    TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services = {});

    bool CALCULA_ANEXO_RGF4(bool comImpressao, bool naoSalva) { return calcula(comImpressao, naoSalva); }

    const Rgf4Context &context() const { return m_ctx; }
    // MES_INI and MES_FIM, "01".."12".
    QString MES_INI() const;
    QString MES_FIM() const;
    // CODIGO_LINHA_TOTAL_RCL: the RCL row of RREO annex 3 read for this layout and state.
    int codigoLinhaTotalRcl() const { return rclRow(15); }

protected:
    bool hasVariant() const override;
    QList<AnnexSection> sections() const override;
    void computeRows() override;
    Report statement(const QString &amountFormat) override;
    QString periodText() const override;

private:
    bool buscaRcl(RgfRcl &rcl); // BUSCA_RCL; false when RREO annex 3 refused or failed
    // CALCULA_APURACAO: the revenue and the amendment transfers in R$ 1.
    void calculaApuracao(double revenue, double deduction);

    Rgf4Context m_ctx;
};

} // namespace vqt
