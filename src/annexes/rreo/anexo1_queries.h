#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

struct Anexo1Context;

// A revenue row's code condition: the item's code meets one of `like` and none of `notLike`.
struct Anexo1CodePattern
{
    QStringList like;
    QStringList notLike;

    bool isEmpty() const { return like.isEmpty(); }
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
};

} // namespace vqt
