/*
 * Builds the catalogue rows, the sum formulas and the SQL of each annex 12 line, chosen by the
 * context's year family, state and layout. GetFiltro sends type 1 to revenueStatement and type 2
 * to expenseQuery, or to ledgerRow107 for row 107 of national 2022 with LAYOUT1506. Type 3 goes to
 * restos2019 in the 2019 family, and types 3 and 4 go to controlQuery from 2020.
 * SetLinhasRelatorio, SetSomaLinhas, GetFiltro and revenueStatement return an empty result when
 * the context has no variant. retornaSaudeFiltro stands apart and lists health commitments by
 * year, line and dd.MM.yyyy end date.
 */
#include "annexes/rreo/anexo12/tdm_monta_anexo12.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo12/anexo12_conditions.h"
#include "annexes/rreo/anexo12/anexo12_context.h"
#include "annexes/rreo/commitment_listing.h"
#include "core/app_error.h"

namespace vqt {

namespace {

using C = Anexo12Conditions;

// True only for a context with a variant outside the 2019 family.
bool family2020(const Anexo12Context &ctx)
{
    return ctx.hasVariant() && !ctx.family2019();
}

// An empty row gives no statement, so GetFiltro returns an empty query for that line. Otherwise
// the row's line condition and deducted codes are summed up to the end date. The results are the
// forecast, updated forecast and collected amounts, named VlPrevisto, VlAtualizado and
// VlAcumulado.
std::optional<RevenueStatement> revenueStatementOf(const Anexo12Context &ctx, const C::RevenueRow &row)
{
    if (row.isEmpty())
        return std::nullopt;
    RevenueStatement s;
    s.lineCondition = row.line;
    s.deductionCondition = RevenueStatement::deductions(RevenueStatement::DeductionCodes::Ordinary, row.deducted);
    s.endDate = ctx.dataFim;
    s.outputs = { { QStringLiteral("VlPrevisto"), RevenueStatement::Column::Forecast },
        { QStringLiteral("VlAtualizado"), RevenueStatement::Column::Updated },
        { QStringLiteral("VlAcumulado"), RevenueStatement::Column::Collected } };
    return s;
}

// PREVISAO_DESPESA of a row: per budget line (GO's layout: the row's totals at once, the
// payments not tied to a line), without "RD" commitments, with SQL_RPNAOPROCESSADO.
QString expenseQuery(const Anexo12Context &ctx, const QString &condition, bool totals = false,
    const QString &commitmentNature = ExpenseStatement::kNature)
{
    // A line whose condition is blank after trimming gets no query, instead of one with an empty
    // filter.
    if (condition.trimmed().isEmpty())
        return {};
    ExpenseStatement s;
    s.condition = condition;
    s.commitmentNature = commitmentNature;
    s.endDate = ctx.dataFim;
    // GO's totals shape returns the row's sums at once; the default gives one record per budget
    // line.
    s.shape = totals ? ExpenseStatement::Shape::Totals : ExpenseStatement::Shape::PerBudgetLine;
    s.commitmentExclusion = ExpenseStatement::kWithoutRd;
    // The context's extra SQL columns are added to every expense statement.
    s.extraColumns = ctx.sqlRpNaoProcessado;
    using Col = ExpenseStatement::Column;
    // The aliases are the field names the report prints, so each query's columns land in the same
    // fields in every section.
    s.outputs = { { QStringLiteral("DOT_INICIAL"), Col::InitialAllocation },
        { QStringLiteral("DOT_ATUAL"), Col::UpdatedAllocation }, { QStringLiteral("DEMP_ACUMULADA"), Col::Committed },
        { QStringLiteral("DLIQ_ACUMULADA"), Col::Liquidated }, { QStringLiteral("DPAG_ACUMULADA"), Col::Paid } };
    return s.sql();
}

// Types 3 and 4 from 2020: the commitments, liquidations and payments of every function
// of modalities 36/46/76/96 (the unapplied minimum) or 35/45/75/95 (cancelled unpaid
// commitments) by the year they refer to.
QString controlQuery(const Anexo12Context &ctx, int type, int code)
{
    // The two years before the report year, compared as quoted text, which orders four-digit years
    // as numbers do. For 2021, codes 55 and 67 take ANO_REF = '2020', and codes 56 and 68 take
    // ANO_REF <= '2019'.
    const QString y1 = QString::number(ctx.year - 1);
    const QString y2 = QString::number(ctx.year - 2);
    QString w;
    // Only codes 55 and 56 of type 3 and codes 67 and 68 of type 4 have a query; any other pair
    // returns empty.
    if (type == 3 && code == 55)
        w = QStringLiteral("D.modalidade IN ('36','46','76','96')  AND Y.ANO_REF = '%1' ").arg(y1);
    else if (type == 3 && code == 56)
        w = QStringLiteral("D.modalidade IN ('36','46','76','96')  AND Y.ANO_REF <= '%1' ").arg(y2);
    else if (type == 4 && code == 67)
        w = QStringLiteral("D.modalidade IN ('35','45','75','95')  AND Y.ANO_REF = '%1' ").arg(y1);
    else if (type == 4 && code == 68)
        w = QStringLiteral("D.modalidade IN ('35','45','75','95') AND Y.ANO_REF <= '%1' ").arg(y2);
    else
        return {};
    const QString t = AnnexSql::date(ctx.dataFim);
    // Three subqueries sum amounts for budget lines with EXTRA = 'N' that match w, up to the end
    // date. They take commitments from DESPES by DATAE, liquidations from VIEWLIQ by their own
    // date and payments from RATEIO_PAGAMENTO by DTLAN. COALESCE turns a missing sum into 0, and
    // the outer select names the results as the report's fields.
    return QStringLiteral(
        "WITH RECURSIVE CONTROLE_PERCENTUAL AS (select '' as TIPO, "
        "COALESCE((SELECT SUM(Y.VADEM) FROM DESPES Y  INNER JOIN DESDIS D ON D.FICHA = Y.FICHA  WHERE %1 AND "
        "Y.DATAE <= %2 AND D.EXTRA = 'N' ),0) as DESPESA_EMP_ACUMULADA, "
        "COALESCE((SELECT SUM(V.VADEM) FROM VIEWLIQ V  INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP  INNER JOIN DESDIS D "
        "ON D.FICHA = Y.FICHA  WHERE %1 AND V.DATAE <= %2 AND D.EXTRA = 'N' ),0) AS DESPESA_LIQ_ACUMULADA, "
        "COALESCE((SELECT SUM(V.VALOR) FROM RATEIO_PAGAMENTO V  INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP  INNER JOIN "
        "DESDIS D ON D.FICHA = Y.FICHA  WHERE %1 AND V.DTLAN <= %2 AND D.EXTRA = 'N' ),0) AS DESPESA_PAGA_ACUMULADA "
        "FROM CADCLI) select sum(DESPESA_EMP_ACUMULADA) AS DEMP_ACUMULADA, SUM(DESPESA_LIQ_ACUMULADA) DLIQ_ACUMULADA, "
        "SUM(DESPESA_PAGA_ACUMULADA) AS DPAG_ACUMULADA from CONTROLE_PERCENTUAL")
        .arg(w, t);
}

// Row 107 of 2022 with LAYOUT1506: the health expense of the transferred sources read from
// the ledger entries of the budget lines, up to the end date.
QString ledgerRow107(const Anexo12Context &ctx)
{
    // Subfunctions 301 to 306, plus those returned by Anexo12Conditions::otherSubfunctions.
    QStringList subfunctions;
    for (const char *s : { "301", "302", "303", "304", "305", "306" })
        subfunctions << QString::fromLatin1(s);
    subfunctions << Anexo12Conditions::otherSubfunctions();
    // The nature with its dots removed, taken from the STN nature, or from the entry's own nature
    // when that is null.
    const QString q = QStringLiteral("COALESCE(REPLACE(CDCATEC_STN, '.', ''), REPLACE(CDCATEC, '.', ''))");
    // The row's filter: function 10, the subfunctions above, the listed STN sources and the two
    // nature filters on q. The nature filters are parenthesised so they act as one term of the
    // conjunction.
    const QString g = AnnexSql::conjunction({ QStringLiteral("CDFUNCAO LIKE '10%'"),
        CodeFilter(subfunctions).on(QStringLiteral("CDSUBFUNCAO")),
        CodeFilter({ QStringLiteral("_.600"), QStringLiteral("_.601"), QStringLiteral("_.602"), QStringLiteral("_.603"),
                       QStringLiteral("_.604"), QStringLiteral("_.621"), QStringLiteral("_.622"), QStringLiteral("_.631"),
                       QStringLiteral("_.632"), QStringLiteral("_.633"), QStringLiteral("_.636"), QStringLiteral("_.706"),
                       QStringLiteral("_.710") })
            .on(QStringLiteral("FONTE_STN")),
        u'('
            + CodeFilter({ QStringLiteral("3") },
                { QStringLiteral("3171"), QStringLiteral("3173"), QStringLiteral("3174"), QStringLiteral("3271"),
                    QStringLiteral("3273"), QStringLiteral("3274"), QStringLiteral("3371"), QStringLiteral("3373"),
                    QStringLiteral("3374") })
                  .orAny({ QStringLiteral("4") },
                      { QStringLiteral("4471"), QStringLiteral("4473"), QStringLiteral("4474"), QStringLiteral("4571"),
                          QStringLiteral("4573"), QStringLiteral("4574"), QStringLiteral("4671"), QStringLiteral("4673"),
                          QStringLiteral("4674") })
                  .on(q)
            + u')' });
    const QString t = AnnexSql::date(ctx.dataFim);
    const QStringList names { QStringLiteral("DOTACAO_INICIAL"), QStringLiteral("VLATUALIZADO"),
        QStringLiteral("DESPESA_EMP_ACUMULADA"), QStringLiteral("DESPESA_LIQ_ACUMULADA"),
        QStringLiteral("DESPESA_PAGA_ACUMULADA") };
    // One ledger balance: the accounts it reads, and whether debits or credits count as positive.
    struct Part
    {
        bool debit; // SUM(DEBIT) - SUM(CREDI); otherwise credits less debits
        QStringList accounts;
    };
    // One part per output, in the order of names. The initial and updated allocations come from
    // debit balances; the committed, liquidated and paid amounts come from credit balances.
    const QList<Part> parts { { true, { QStringLiteral("52211"), QStringLiteral("7531") } },
        { true, { QStringLiteral("52211"), QStringLiteral("52212"), QStringLiteral("52219"), QStringLiteral("7531") } },
        { false, { QStringLiteral("62213"), QStringLiteral("8532") } },
        { false,
            { QStringLiteral("6221303"), QStringLiteral("6221304"), QStringLiteral("6221307"), QStringLiteral("85323"),
                QStringLiteral("85324"), QStringLiteral("85327") } },
        { false, { QStringLiteral("6221304"), QStringLiteral("85324") } } };
    QStringList selects;
    // Each select fills only its own column i and casts zero into the others, so after UNION ALL
    // each sum collects exactly one part. For i = 2, DESPESA_EMP_ACUMULADA is SUM(CREDI) −
    // SUM(DEBIT) over accounts 62213 and 8532, and the other four columns are 0.
    for (int i = 0; i < parts.size(); ++i) {
        QStringList columns { QStringLiteral("FICHA_DES AS FICHA") };
        for (int c = 0; c < names.size(); ++c)
            columns << (c == i ? QStringLiteral("CAST(%1 AS NUMERIC(14,2)) AS %2")
                                     .arg(parts.at(i).debit ? QStringLiteral("SUM(DEBIT) - SUM(CREDI)")
                                                            : QStringLiteral("SUM(CREDI) - SUM(DEBIT)"),
                                         names.at(c))
                               : QStringLiteral("CAST(0 AS NUMERIC(14,2)) AS %1").arg(names.at(c)));
        // Each part reads CONDIA_VQT entries that have a budget line, dated up to the end date,
        // matching g and its own accounts, grouped into one record per budget line.
        selects << QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM CONDIA_VQT")
                + AnnexSql::where({ g, QStringLiteral("FICHA_DES IS NOT NULL"), QStringLiteral("DATAE <= ") + t,
                    CodeFilter(parts.at(i).accounts).on(QStringLiteral("BALCO")) })
                + QStringLiteral(" GROUP BY FICHA_DES");
    }
    // The outer select sums all parts under the names expenseQuery gives its outputs and appends
    // the context's extra columns. Row 107 therefore returns the same fields as the other type-2
    // rows.
    return QStringLiteral("WITH RECURSIVE PREVISAO_DESPESA AS (") + selects.join(QStringLiteral(" UNION ALL "))
        + QStringLiteral(") SELECT COALESCE(SUM(DOTACAO_INICIAL), 0) AS DOT_INICIAL, COALESCE(SUM(VLATUALIZADO), 0) "
                         "AS DOT_ATUAL, COALESCE(SUM(DESPESA_EMP_ACUMULADA), 0) AS DEMP_ACUMULADA, "
                         "COALESCE(SUM(DESPESA_LIQ_ACUMULADA), 0) AS DLIQ_ACUMULADA, "
                         "COALESCE(SUM(DESPESA_PAGA_ACUMULADA), 0) AS DPAG_ACUMULADA ")
        + ctx.sqlRpNaoProcessado.trimmed() + QStringLiteral(" FROM PREVISAO_DESPESA");
}

// Type 3 of the 2019 family: the unpaid commitments carried from earlier years of the
// health sources, by the year they were made in (one record per year).
QString restos2019(const Anexo12Context &ctx)
{
    const QString t = AnnexSql::date(ctx.dataFim);
    // The carried-commitment filter is written on given aliases, so the same text serves the outer
    // DESPES/DESDIS join and the XE/XD list of years.
    const auto carried = [](const QString &e, const QString &d) -> QString {
        return QStringLiteral("(%2.EXTRA = 'S') AND (%2.BALCO LIKE '3211%') AND (%1.CFPRO_ANT LIKE '10%') AND "
                              "((%1.FONTE_STN LIKE '_.211%') OR ((%1.FONTE_STN LIKE '_.001%') AND (%1.TIPO_MSC = "
                              "'SD'))) AND (%2.RPROC = 'N')")
            .arg(e, d);
    };
    // A commitment's origin year is its ANO_RESTO, or the year of its date when that is null.
    const QString origin = QStringLiteral("COALESCE(DESPES.ANO_RESTO, EXTRACT(YEAR FROM DESPES.DATAE))");
    const QString of = QStringLiteral(" FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA ");
    // Ties each amount subquery to the outer row's origin year, R.ANO.
    const QString same = QStringLiteral(" WHERE ") + carried(QStringLiteral("DESPES"), QStringLiteral("DESDIS"))
        + QStringLiteral(" AND ") + origin + QStringLiteral(" = R.ANO");
    // Gives one record per origin year of carried commitments, in ascending order. INSCRITOS sums
    // amounts dated up to the year before the report's. CANCELADOS sums negative amounts up to the
    // end date, with the sign turned positive. PAGOS sums payments up to the end date. APAGAR is
    // CALCULA_APAGAR at the end date, and PARCELA is CALCULA_APAGAR at 31 December of the origin
    // year.
    return QStringLiteral("SELECT R.ANO, ")
        + QStringLiteral("COALESCE((SELECT SUM(CAST(DESPES.VADEM AS DOUBLE PRECISION))") + of + same
        + QStringLiteral(" AND EXTRACT(YEAR FROM DESPES.DATAE) <= %1), 0) AS INSCRITOS, ").arg(ctx.year - 1)
        + QStringLiteral("COALESCE((SELECT SUM(CAST(DESPES.VADEM * -1 AS DOUBLE PRECISION))") + of + same
        + QStringLiteral(" AND DESPES.VADEM < 0 AND DESPES.DATAE <= %1), 0) AS CANCELADOS, ").arg(t)
        + QStringLiteral("COALESCE((SELECT SUM(RATEIO_PAGAMENTO.VALOR)") + of
        + QStringLiteral("INNER JOIN RATEIO_PAGAMENTO ON RATEIO_PAGAMENTO.PKEMP = DESPES.PKEMP") + same
        + QStringLiteral(" AND RATEIO_PAGAMENTO.DTLAN <= %1), 0) AS PAGOS, ").arg(t)
        + QStringLiteral("COALESCE((SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(%1) A INNER JOIN DESPES ON DESPES.PKEMP "
                         "= A.PKEMP INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA")
              .arg(t)
        + same + QStringLiteral("), 0) AS APAGAR, ")
        + QStringLiteral("COALESCE((SELECT SUM(A.APAGAR) FROM CALCULA_APAGAR(CAST('31.12.' || R.ANO AS DATE)) A "
                         "INNER JOIN DESPES ON DESPES.PKEMP = A.PKEMP INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA")
        + same + QStringLiteral("), 0) AS PARCELA ")
        + QStringLiteral("FROM (SELECT DISTINCT COALESCE(XE.ANO_RESTO, EXTRACT(YEAR FROM XE.DATAE)) AS ANO FROM DESPES "
                         "XE INNER JOIN DESDIS XD ON XD.FICHA = XE.FICHA WHERE ")
        + carried(QStringLiteral("XE"), QStringLiteral("XD")) + QStringLiteral(") R ORDER BY R.ANO");
}

} // namespace

// Tells only whether the context has a variant, the check the catalogue and query methods make
// before building anything.
bool TDmMontaAnexo12::temVariante(const Anexo12Context &context)
{
    return context.hasVariant();
}

// In the 2019 family, type 1 takes the list for year end and RO, type 2 the second list, and any
// other type nothing. From 2020, only type 1 has rows.
QList<Anexo12Catalogue::Section> TDmMontaAnexo12::SetLinhasRelatorio(const Anexo12Context &context, int tipoLinhas)
{
    if (!context.hasVariant())
        return {};
    if (context.family2019()) {
        if (tipoLinhas == 1)
            return Anexo12Catalogue::list2019(context.yearEnd(), context.rondonia());
        return tipoLinhas == 2 ? Anexo12Catalogue::secondList2019() : QList<Anexo12Catalogue::Section> {};
    }
    if (tipoLinhas != 1)
        return {};
    // RO's court keeps the 2020 catalogue in every year; the national one reads the
    // opening balance of row 54 from 2021.
    const bool saldoInicial = context.national() && context.year >= 2021;
    // saldoInicial is true for a national context from 2021 on, false for one of 2020, and false
    // for any other context. The third argument is the negation of deleteFirst.
    return Anexo12Catalogue::from2020(context.year, saldoInicial, !context.deleteFirst);
}

// Takes the formula group of the given report type from the family's catalogue.
Anexo12Catalogue::FormulaGroup TDmMontaAnexo12::SetSomaLinhas(const Anexo12Context &context, int tipoRelatorio)
{
    if (!context.hasVariant())
        return {};
    return context.family2019() ? Anexo12Catalogue::formulas2019(tipoRelatorio)
                                : Anexo12Catalogue::from2020Formulas(tipoRelatorio);
}

QString TDmMontaAnexo12::GetFiltro(const Anexo12Context &context, int codigoLinha, int codigoTipoRelatorio)
{
    if (!context.hasVariant())
        return {};
    // Type 1 is revenue in both families and is built by revenueStatement.
    if (codigoTipoRelatorio == 1) {
        const std::optional<RevenueStatement> s = revenueStatement(context, codigoLinha);
        return s ? s->sql() : QString();
    }
    if (context.family2019()) {
        switch (codigoTipoRelatorio) {
        case 2:
            // GO's layout gets the row's totals in one query, with the Totals shape.
            if (context.goias())
                return expenseQuery(context, C::expense(C::Expense::GO, codigoLinha), true);
            return expenseQuery(
                context, C::expense(context.rondonia() ? C::Expense::RO2019 : C::Expense::Y2019, codigoLinha));
        // The same query serves every line of type 3, because codigoLinha is not used.
        case 3: return restos2019(context);
        default: return {};
        }
    }
    if (!family2020(context))
        return {};
    // Only national contexts of 2022 take the 2022 conditions.
    const bool y2022 = context.national() && context.year == 2022;
    switch (codigoTipoRelatorio) {
    case 2:
        // RO is checked first and keeps its 2020 conditions in every year.
        if (context.rondonia())
            return expenseQuery(context, C::expense(C::Expense::RO2020, codigoLinha));
        // With LAYOUT1506 in national 2022, row 107 reads the ledger. Every other row uses its own
        // conditions, with the commitment's nature taken from CATEC_STN, or from CATEC when that
        // is null.
        if (y2022 && context.layout1506) {
            if (codigoLinha == 107)
                return ledgerRow107(context);
            // K: the commitment's STN nature, or its own when it has none.
            return expenseQuery(context, C::expense(C::Expense::Y2022Layout1506, codigoLinha), false,
                QStringLiteral("COALESCE(Y.CATEC_STN, Y.CATEC)"));
        }
        // Otherwise, national 2022 takes the 2022 conditions and all other contexts take the 2020
        // ones.
        return expenseQuery(context, C::expense(y2022 ? C::Expense::Y2022 : C::Expense::Y2020, codigoLinha));
    case 3:
    // The line is passed as controlQuery's code, so lines outside its four codes give an empty
    // query.
    case 4: return controlQuery(context, codigoTipoRelatorio, codigoLinha);
    default: return {};
    }
}

// The 2019 family reads the 2019 revenue rows. From 2020, national 2022 takes RS's variant first,
// then LAYOUT1506's, then the plain 2022 one, so an RS context with LAYOUT1506 gets the RS rows.
// Every other case uses the 2020 rows.
std::optional<RevenueStatement> TDmMontaAnexo12::revenueStatement(const Anexo12Context &context, int codigoLinha)
{
    if (!context.hasVariant())
        return std::nullopt;
    if (context.family2019())
        return revenueStatementOf(context, C::revenue(C::Revenue::Y2019, codigoLinha));
    if (!family2020(context))
        return std::nullopt;
    C::Revenue variant = C::Revenue::Y2020;
    if (context.national() && context.year == 2022)
        variant = context.state == QLatin1String("RS")
            ? C::Revenue::Y2022RS
            : (context.layout1506 ? C::Revenue::Y2022Layout1506 : C::Revenue::Y2022);
    return revenueStatementOf(context, C::revenue(variant, codigoLinha));
}

QString TDmMontaAnexo12::retornaSaudeFiltro(int year, int linha, const QString &dataFim)
{
    // The end date must parse as dd.MM.yyyy after trimming; otherwise AppError is thrown, quoting
    // the given text.
    const QDate end = QDate::fromString(dataFim.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!end.isValid())
        throw AppError(QStringLiteral("Data final inválida para a listagem da saúde: \"%1\" (dd.mm.aaaa).").arg(dataFim));
    // Applies a list of source patterns to the budget line's STN source.
    const auto on = [](const QStringList &patterns) { return CodeFilter(patterns).on(QStringLiteral("D.FONTE_STN")); };
    const QString function = QStringLiteral("(D.CFPRO LIKE '10%')");
    const QString currentOrCapital = QStringLiteral("((Y.CATEC_STN LIKE '3%') OR (Y.CATEC_STN LIKE '4%'))");
    const QStringList transferred2020 { QStringLiteral("_.212"), QStringLiteral("_.213"), QStringLiteral("_.214"),
        QStringLiteral("_.215"), QStringLiteral("_.220"), QStringLiteral("_.230"), QStringLiteral("_.240"),
        QStringLiteral("_.250"), QStringLiteral("_.290"), QStringLiteral("2.211") };
    const QString notComputed2020 = u'(' + on(transferred2020)
        + QStringLiteral(" OR ((D.FONTE_STN LIKE '_.001%') AND (D.TIPO_MSC = 'N')) OR ((D.FONTE_STN LIKE '2.001%') AND "
                         "(D.TIPO_MSC = 'SD')))");
    QString h;
    if (linha == 1 && year == 2019) {
        h = AnnexSql::conjunction({ function,
            CodeFilter({ QStringLiteral("3.1"), QStringLiteral("3.2"), QStringLiteral("3.3"), QStringLiteral("4.4"),
                           QStringLiteral("4.5"), QStringLiteral("4.6") })
                .on(QStringLiteral("Y.CATEC_STN")) });
    } else if (linha == 1 && (year == 2020 || year == 2021)) {
        h = AnnexSql::conjunction({ function,
            QStringLiteral("((D.FONTE_STN LIKE '1.211%') OR ((D.FONTE_STN LIKE '1.001%') AND (D.TIPO_MSC = 'SD')))"),
            currentOrCapital });
    } else if (linha == 1 && year == 2022) {
        h = AnnexSql::conjunction({ function,
            QStringLiteral("((D.FONTE_STN LIKE '1.500%') OR ((D.FONTE_STN LIKE '1.501%') AND (D.COMPFR_STN = '1002')))"),
            currentOrCapital });
    } else if (linha == 2 && year == 2019) {
        h = AnnexSql::conjunction({ function, notComputed2020 });
    } else if (linha == 2 && (year == 2020 || year == 2021)) {
        h = AnnexSql::conjunction({ function, notComputed2020, currentOrCapital });
    } else if (linha == 2 && year == 2022) {
        // Source 500 counts here only with a complement other than the minimum's (1002) and
        // the education's: a bare "_.500" would list line 1's commitments here too.
        const QString sources = on({ QStringLiteral("_.600"), QStringLiteral("_.621"), QStringLiteral("_.622"),
            QStringLiteral("_.601"), QStringLiteral("_.603"), QStringLiteral("_.631"), QStringLiteral("_.632"),
            QStringLiteral("_.633"), QStringLiteral("_.636"), QStringLiteral("_.634"), QStringLiteral("_.635"),
            QStringLiteral("_.659") });
        h = AnnexSql::conjunction({ function,
            u'(' + sources
                + QStringLiteral(" OR (((D.FONTE_STN LIKE '_.500%') OR (D.FONTE_STN LIKE '_.501%')) AND (D.COMPFR_STN "
                                 "NOT IN ('1070','1001','1002'))) OR (((D.FONTE_STN LIKE '2.500%') OR (D.FONTE_STN "
                                 "LIKE '2.501%')) AND (D.COMPFR_STN = '1002')))"),
            currentOrCapital });
    }
    // Another line or year: no listing (the text the database would reject is not built).
    if (h.isEmpty())
        return {};
    // Lists the commitments of DESPES joined to their budget lines, dated up to the parsed end
    // date and matching h.
    return CommitmentListing::select(QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA"),
        QStringLiteral("D.FONTE_STN"), { QStringLiteral("Y.DATAE <= ") + AnnexSql::date(end), h });
}

} // namespace vqt
