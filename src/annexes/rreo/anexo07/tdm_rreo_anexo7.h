#pragma once

#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_run_context.h"
#include "annexes/engine/bimonthly_statement.h"

#include <QDate>
#include <QString>
#include <memory>
#include <utility>

namespace vqt {

class Connection;
class Report;

// RREO annex 7, the unpaid commitments of earlier exercises ("restos a pagar") by branch
// (poder) and body (órgão), stored in ANEXO_RREO_07 under BIMESTRE: three fixed rows (I
// outside the intra-budget modality, II intra-budget, III their total), then one row per
// branch and body of section I and per branch of section II, from one query (SQL_RESTOS)
// walked by MONTA_RESTOS. Created by the submission-files generator:
//
//   TDM_RREO_ANEXO7 annex(DM.Conexao, "01.05.2021", "30.06.2021", "3", true, "3", 1, false, false);
//   if (annex.CALCULA_ANEXO7(false, false))
//       ... read ANEXO_RREO_07 where BIMESTRE = '3'
//
// Each row's sums keep the commitments of its entity kind ("L" legislative, "E"
// executive), so a branch with both kinds has a row of each and counts nothing twice.
class TDM_RREO_ANEXO7 : public AnnexCalculation
{
public:
    // Reads the client row (year, name). Throws AppError for a date that is not a real
    // "dd.mm.yyyy", a bimester other than "1" to "6" or a divisor below 1.
    TDM_RREO_ANEXO7(Connection &conn, const QString &dataIni, const QString &dataFim, const QString &bimestre,
        bool apaga, const QString &bimestreRefer, int divisor, bool notaExp, bool errata,
        AnnexServices services = {});
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    using Opcoes = BimonthlyOptions;
    TDM_RREO_ANEXO7(Connection &conn, const Opcoes &o, AnnexServices services = {})
        : TDM_RREO_ANEXO7(conn, o.dataIni, o.dataFim, o.bimestre, o.apaga, o.bimestreRefer, o.divisor,
            o.notaExp, o.errata, std::move(services))
    {
    }
    ~TDM_RREO_ANEXO7() override;

    // One run; true only when the rows were computed and, unless `naoSalva`, stored.
    bool CALCULA_ANEXO7(bool comImpressao, bool naoSalva);
    // Whether a carried commitment (with a supplier) lacks its previous budget unit or
    // nature: null, or shorter than five characters.
    bool VERIFICA_RESTOS();

    // Prints the stored rows of the bimester; false when printing failed (shown).
    bool IMPRIMIR();
    Report Relatorio();

    // The annex's statement: one record per branch and body and modality, each value a
    // sub-select over the commitments of the record's branch (and body).
    QString SQL_RESTOS() const;
    // The rows SQL_RESTOS returns, in its order and with its columns, read as one pass over
    // the carried commitments, one over their liquidations and one over their payments,
    // merged into the records in memory (the sub-selects grow with records times entries).
    SqlRows restosRecords() const;

    int Ano() const { return m_statement.client.year; }
    const QString &NomeCliente() const { return m_statement.client.name; }

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override { return {}; }
    std::optional<QString> prepare() override { return std::nullopt; }
    void buildRows() override;
    void computeRows() override;
    AnnexStoreScope storeScope() const override;
    AnnexStamps rowStamps() const override;
    void print() override { IMPRIMIR(); }

private:
    void MONTA_RESTOS();
    void FAZ_SOMA_GRUPO(int fixedRow, const QString &modality, const QString &entityKind);

    AnnexRunContext m_ctx;
    BimonthlyStatement m_statement;
    QDate m_dataIni;
    QDate m_dataFim;
    int m_fixed[3] = { -1, -1, -1 }; // the work table's rows I, II and III
};

} // namespace vqt
