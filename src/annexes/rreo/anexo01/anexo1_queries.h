#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

struct Anexo1Context;

// A revenue row's code condition: the item's code meets one of `like` or `undottedLike`
// and none of `notLike` or `undottedNotLike`. The undotted patterns (the state courts'
// refinancing codes, "21180161%") are matched against the code with its points removed.
struct Anexo1CodePattern
{
    Anexo1CodePattern() = default;
    Anexo1CodePattern(QStringList likeCodes, QStringList notLikeCodes = {}, QStringList undottedLikeCodes = {},
        QStringList undottedNotLikeCodes = {})
        : like(std::move(likeCodes))
        , notLike(std::move(notLikeCodes))
        , undottedLike(std::move(undottedLikeCodes))
        , undottedNotLike(std::move(undottedNotLikeCodes))
    {
    }

    QStringList like;
    QStringList notLike;
    QStringList undottedLike;
    QStringList undottedNotLike;

    bool isEmpty() const { return like.isEmpty() && undottedLike.isEmpty(); }
    // The condition written over `column` ("A.CODRE"); empty for an empty pattern.
    QString condition(const QString &column) const;
};

// RREO annex 1's national row queries: the revenue patterns and expense filters by row and
// year, and the statements built from them.
class Anexo1Queries
{
public:
    // The code pattern of a national revenue or intra-budget revenue row; empty when the
    // row has none. `state` matters for 2022's row 35 (RS counts 177).
    static Anexo1CodePattern revenuePattern(int year, const QString &state, int code);
    // The expense filter of a national expense or intra-budget expense row, written over
    // Y.CATEC_STN, D.SUBFUNCAO and D.CFPRO; empty when the row has none.
    static QString expenseFilter(int year, int code);

    // The revenue statement of a row (VlPrevisto, VlAtualizado, VlPeriodo, VlAcumulado).
    static QString revenue(const Anexo1Context &ctx, int code);
    // The expense statement of a row (DOT_INICIAL ... DPAG_ACUMULADA, NPROCESSADA in bimester 6).
    static QString expense(const Anexo1Context &ctx, int code);
    // The revenue statement for a pattern (exposed for the state layouts and tests).
    static QString revenueStatement(const Anexo1Context &ctx, const Anexo1CodePattern &pattern, bool withDeductions);
    static QString expenseStatement(const Anexo1Context &ctx, const QString &filter);

    // The RO court's layout: the 2019-2021 codes in every year.
    static Anexo1CodePattern revenuePatternRo(int code);
    static QString expenseFilterRo(int code);
    static QString revenueRo(const Anexo1Context &ctx, int code);
    static QString expenseRo(const Anexo1Context &ctx, int code);

    // The SP court's statements over the daily ledger CONDIA_VQT, accumulated from the start
    // of the exercise to `ctx.dataFim`. Revenue: DOT_INICIAL, DOT_ATUAL, PREVISTA (by entry
    // month), REALIZADA; expense: DOT_INICIAL, CREDITO, EMPENHADO, LIQUIDADO, PAGO. The
    // balances the Part derives from them (DOT_ATUAL = DOT_INICIAL + CREDITO, the amounts
    // left) are the module's row fill's.
    static QString revenueSaoPaulo(const Anexo1Context &ctx, int code);
    static QString expenseSaoPaulo(const Anexo1Context &ctx, int code);
};

} // namespace vqt
