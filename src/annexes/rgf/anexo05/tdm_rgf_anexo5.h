#pragma once

#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/tdm_stn.h"
#include "annexes/rgf/anexo05/rgf5_context.h"
#include "annexes/rgf/anexo05/tdm_monta_anexo_rgf5.h"

#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class Report;
class SqlRows;

// RGF annex 5: for the whole exercise and one entity kind, the cash available per
// destination of resources against the unpaid commitments (of earlier years and of the
// year, liquidated or not), the other financial obligations and a consortium's
// insufficiency, with the net cash before and after the year's unliquidated commitments;
// stored in ANEXO_RGF_05 in one transaction. The RO court's layout (2019 to 2021) splits
// each destination group by funding source, from the stored group list
// "RELACAO_XML_RGF05_WURMA.XML". The court export runs it for court annex 19:
//
//   TDM_RGF_ANEXO5 annex(DM.Conexao, "S", "C", true, 1, false, false);
//   annex.CALCULA_ANEXO_RGF5(false, false);
class TDM_RGF_ANEXO5 : public SectionedAnnexCalculation
{
public:
    // `tipoEntidade` C, E, L or O (any other letter reads the chamber's entities with the
    // general list). Throws AppError for a layout of more than one letter, an empty kind or
    // a divisor below 1. The connection stays the caller's.
    TDM_RGF_ANEXO5(Connection &conn, const QString &layoutStn, const QString &tipoEntidade, bool apaga, int divisor,
        bool notaExp, bool errata, AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    struct Opcoes
    {
        QString layoutStn = QStringLiteral("S");
        QString tipoEntidade = QStringLiteral("C");
        bool apaga = true;
        int divisor = 1;
        bool notaExp = false;
        bool errata = false;
    };
    TDM_RGF_ANEXO5(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RGF_ANEXO5(
            conn, o.layoutStn, o.tipoEntidade, o.apaga, o.divisor, o.notaExp, o.errata, std::move(services))
    {
    }
    ~TDM_RGF_ANEXO5() override;

    static inline const QString kGroupList = QStringLiteral("RELACAO_XML_RGF05_WURMA.XML");

    // The calculation; true only when the rows were computed and, unless `naoSalva`, stored
    // (callers may ignore it). A refused or failed run keeps the stored rows. Without
    // `apaga` the rows are added beside the stored ones.
    bool CALCULA_ANEXO_RGF5(bool comImpressao, bool naoSalva);

    // Prints the stored statement of the layout and kind; false when printing failed.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows; the heading is
    // read by the module's first print and kept for the next ones.
    Report Relatorio();

    int Ano() const { return m_client.year; }
    const QString &NomeCliente() const { return m_client.name; }
    const Rgf5Context &context() const { return m_ctx; }

    // The module's own copies of the lists and queries, calls into TDmMontaAnexoRgf5 on this
    // module's context (nothing in the program calls them).
    QList<AnnexRowEntry> montaLinhas2019() const;
    QList<AnnexRowEntry> montaLinhasCamara2019() const;
    QList<AnnexRowEntry> montaLinhasConsorcio2021() const;
    QList<AnnexRowEntry> montaLinhasRO2019() const;
    QList<AnnexSumFormula> somaLinhas2019() const;
    QList<AnnexSumFormula> somaLinhasCamara2021() const;
    QList<AnnexSumFormula> somaLinhasConsorcio2021() const;
    QList<TDmMontaAnexoRgf5::LevelSum> somaLinhasRO2019() const;
    QString retornaSqlRestos2019(int tipo) const;
    QString retornaSqlRestos2021(int tipo) const;
    QString retornaSqlRestosConsorcio2021(int tipo) const;
    QString retornaSqlRestosCamara2021(int tipo) const;
    TDmMontaAnexoRgf5::Query retornaSqlRestosRO2019(int tipo) const;

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override;
    std::optional<QString> prepare() override;
    // One section ("RESTOS"), its rows those of the run's list; the RO detail rows are
    // appended to it while computing.
    QList<AnnexSection> sections() const override;
    AnnexStamps runKey() const override; // LAYOUT_STN, TIPO_ENTIDADE
    void computeRows() override;
    void print() override { IMPRIMIR(); }

private:
    // The derived columns g and i of a row from its stored amounts.
    void derived(int row);
    void fillRondonia(); // the detail rows of the RO groups
    void levelSum(const TDmMontaAnexoRgf5::LevelSum &sum); // FAZ_SOMA_RESTOS_RO
    QString nationalQuery(TDmMontaAnexoRgf5::Conditions conditions, int tipo, bool withInsufficiency) const;
    // The signatories' PARAMRELATORIO.ID of the kind: the entity of TIPO 1, 2 or 11, 0 for
    // "C"; when it has no row, the first signatories' row.
    std::optional<int> signatoryEntity() const;

    Rgf5Context m_ctx;
    AnnexClient m_client;
    bool m_notaExp = false;
    bool m_errata = false;
    std::unique_ptr<TdmSTN> m_dmSTN;
    std::unique_ptr<AnnexReportSetup> m_reportSetup;
};

} // namespace vqt
