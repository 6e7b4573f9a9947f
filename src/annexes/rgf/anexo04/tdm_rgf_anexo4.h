#pragma once

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/engine/tdm_stn.h"
#include "annexes/rgf/rgf_period_key.h"
#include "annexes/rgf/anexo04/rgf4_context.h"

#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class Report;
class RgfRcl;

// RGF annex 4: the credit operations of a quadrimester (or semester, when the entity
// reports so) and from January to its end, checked against the net current revenue (RCL)
// of RREO annex 3 with the Senate's general, alert and revenue-anticipation limits; stored
// in ANEXO_RGF_04 in one transaction. The submission-files generator creates it for the
// quadrimester of the bimester it exports (court annex 18):
//
//   TDM_RGF_ANEXO4 annex(DM.Conexao, &DM.ConexaoAnt, "S", "2", "N", true, 1, false, false);
//   annex.CALCULA_ANEXO_RGF4(false, false);
class TDM_RGF_ANEXO4 : public SectionedAnnexCalculation
{
public:
    // `quadrimestre` "1".."3"; `semestral` "S" or "N" (period 3 is September to December
    // either way). Throws AppError for anything else, a layout of more than one letter or a
    // divisor below 1. The connections stay the caller's; the previous one is only handed
    // to RREO annex 3.
    TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const QString &layoutStn, const QString &quadrimestre,
        const QString &semestral, bool apaga, int divisor, bool notaExp, bool errata, AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    using Opcoes = RgfPeriodOptions;
    TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services = {})
        : TDM_RGF_ANEXO4(conn, connAnt, o.layoutStn, o.quadrimestre, o.semestral, o.apaga, o.divisor,
            o.notaExp, o.errata, std::move(services))
    {
    }
    ~TDM_RGF_ANEXO4() override;

    // The calculation; true only when the rows were computed and, unless `naoSalva`, stored.
    // RREO annex 3 refusing or failing, and any error, keep the stored rows as they were.
    bool CALCULA_ANEXO_RGF4(bool comImpressao, bool naoSalva);

    // Prints the stored statement of the period; false when printing failed.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows. The heading is
    // read by the module's first print and kept for the next ones.
    Report Relatorio();

    int Ano() const { return m_client.year; }
    const QString &UF() const { return m_client.state; }
    const QString &NomeCliente() const { return m_client.name; }
    const Rgf4Context &context() const { return m_ctx; }
    // MES_INI and MES_FIM, "01".."12".
    QString MES_INI() const;
    QString MES_FIM() const;
    // CODIGO_LINHA_TOTAL_RCL: the RCL row of RREO annex 3 read for this layout and state.
    int codigoLinhaTotalRcl() const;

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    QList<AnnexSection> sections() const override;
    AnnexStamps runKey() const override; // QUADRIMESTRE, LAYOUT_STN, SEMESTRAL
    void computeRows() override;
    void print() override { IMPRIMIR(); }

private:
    bool buscaRcl(RgfRcl &rcl); // BUSCA_RCL; false when RREO annex 3 refused or failed
    // CALCULA_APURACAO: the revenue and the amendment transfers in R$ 1.
    void calculaApuracao(double revenue, double deduction);

    Rgf4Context m_ctx;
    AnnexClient m_client;
    bool m_notaExp = false;
    bool m_errata = false;
    std::unique_ptr<TdmSTN> m_dmSTN;
    std::unique_ptr<AnnexReportSetup> m_reportSetup;
};

} // namespace vqt
