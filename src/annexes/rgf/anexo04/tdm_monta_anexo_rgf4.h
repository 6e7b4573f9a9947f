#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/ledger_statement.h"
#include "annexes/rgf/anexo04/rgf4_context.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace vqt {

// The rows, formulas and row queries of RGF annex 4 (credit operations), by exercise year
// (2019; 2020 and 2021; 2022, whose queries differ for a client of RS). Every layout shares
// them. Class functions only; the context is handed in.
class TDmMontaAnexoRgf4
{
public:
    using Section = std::pair<QString, QList<AnnexRowEntry>>;

    static bool temVariante(const Rgf4Context &ctx) { return ctx.year >= 2019 && ctx.year <= 2022; }

    // SetLinhasRelatorio: the credit operations, the limit verification and the other
    // operations, rows in insertion order (2022 appends its row 32 after row 30).
    static QList<Section> SetLinhasRelatorio(const Rgf4Context &ctx);

    // SetSomaLinhas: the formulas of the credit operations (1) or the other operations (2).
    static QList<AnnexSumFormula> SetSomaLinhas(const Rgf4Context &ctx, int tipoRelatorio);

    // The codes of the limit verification's rows: from 2020 the RCL, the amendment
    // transfers and the adjusted RCL are three rows; 2019 has the RCL alone (the other two 0).
    struct Verification
    {
        int rcl = 0;
        int amendments = 0; // 0: none
        int adjusted = 0; // 0: none
        int prohibited = 0;
        int total = 0;
        int generalLimit = 0;
        int alertLimit = 0;
        int anticipation = 0;
        int anticipationLimit = 0;
    };
    static Verification verification(const Rgf4Context &ctx);

    // The row condition of a value row over the ledger entries P (empty for a code without
    // one): the revenue form (accounts 6212/6213 and the revenue codes) or the account form.
    static QString condicao(const Rgf4Context &ctx, int codigoLinha);
    // GetFiltro: the ledger statement of a value row, SALDO_NO_QUADRIMESTRE (the period's
    // months, opening and closing kinds left out) and SALDO_ATE_QUADRIMESTRE (January to the
    // period's last month, closing kind 34 left out); empty for a code without a condition.
    static QString GetFiltro(const Rgf4Context &ctx, int codigoLinha);
    // The same statement, to be read with the others of the run; none without a condition.
    static std::optional<LedgerStatement> statement(const Rgf4Context &ctx, int codigoLinha);
};

} // namespace vqt
