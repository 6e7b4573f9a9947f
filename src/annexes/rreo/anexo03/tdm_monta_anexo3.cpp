/*
 * Assembles what RREO annex 3 needs for one run: the row catalogue, the sum formulas and the SQL
 * text of each value row. variante picks the year of each piece, and catalogue takes its row list
 * from the rows year. GetFiltro checks that the code is a value row, then follows one of two
 * paths. The national path goes through revenueForm to nationalSlots. The state path gets a row
 * query from Anexo3StateQueries and turns it into slots in stateSlots, unless the query's form is
 * written directly. Slots hold condition texts on the item alias Y, an optional entity join and
 * deduction texts where the deducted item is X; Anexo3QueryForms writes the statement.
 */
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"

#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/month_window.h"
#include "annexes/rreo/anexo03/anexo3_catalogue.h"
#include "annexes/rreo/anexo03/anexo3_context.h"
#include "annexes/rreo/anexo03/anexo3_query_forms.h"
#include "annexes/rreo/anexo03/anexo3_state_queries.h"
#include "annexes/rreo/anexo03/anexo3_table.h"

namespace vqt {

namespace {

using S = Anexo3Conditions::Structure;
using Slots = Anexo3QuerySlots;

// Deduction items are codes starting with 9 but not with 999, 95 or 97, so '9110.x' passes while
// '9510.x' and '999.x' do not. This part stays on Y, and the condition added after it goes through
// onX, so Y is the deduction entry's item and X the item it deducts from.
const QString kDeductionAccounts
    = QStringLiteral(" AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') "
                     "AND (Y.CODRE NOT LIKE '97%')  ");
// Used wherever a row or its deduction must select nothing, so the slot still holds a condition
// instead of being empty.
const QString kMatchesNothing = QStringLiteral(" AND (Y.CODRE = '-1') ");
// Added only for conditions flagged entityType8; the entity test they carry (T.TIPO) needs this
// join on the item's entity.
const QString kEntityJoin = QStringLiteral("INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ");

// " AND (condition) " plus the contributions filter where the condition asks for it; empty
// for a condition that puts nothing on the item.
QString conditionText(const Anexo3Conditions::Condition &c, const Anexo3Context &context)
{
    // An empty predicate gives no " AND ()" wrapper, so a condition that constrains nothing adds
    // no text of its own.
    const QString predicate = Anexo3Conditions::predicate(c);
    QString text
        = predicate.isEmpty() ? QString() : QStringLiteral(" AND (") + predicate + QStringLiteral(") ");
    // This is appended even when the predicate is empty, so a condition may consist of the
    // contributions filter alone. The filter is written on Y, as prepareStateFilters builds it.
    if (c.appendFiltroContr)
        text += context.filtroContr;
    return text;
}

// Every "Y." is rewritten, including those inside appended filters, so " AND (Y.CODRE LIKE
// '1112%') " becomes " AND (X.CODRE LIKE '1112%') ". The text is taken by value, so the caller's
// copy is unchanged.
QString onX(QString text)
{
    return text.replace(QStringLiteral("Y."), QStringLiteral("X."));
}

// D's two parts, when the deducted item's part names neither the item nor the entity
// joined to it. The entity-type conjunct of a row condition moved to X is on the entity
// of the deduction item (the join is on Y): it goes to the item's part.
std::optional<std::pair<QString, QString>> deductionParts(QString item, QString deducted)
{
    const QString entity = QStringLiteral(" AND (T.TIPO = 8)");
    // Only a single occurrence is moved. With two, one is left behind, the "T." check below finds
    // it, and the result is none. Example: deducted " AND (X.CODRE LIKE '1%') AND (T.TIPO = 8) "
    // leaves " AND (X.CODRE LIKE '1%') ", and the item part gains " AND (T.TIPO = 8) ".
    if (deducted.count(entity) == 1) {
        deducted.remove(entity);
        item += entity + u' ';
    }
    // Gives none when the parts cannot be kept apart; the callers still set the combined deduction
    // text.
    if (deducted.contains(QStringLiteral("Y.")) || deducted.contains(QStringLiteral("T."))
        || item.contains(QStringLiteral("X.")))
        return std::nullopt;
    return std::pair { item, deducted };
}

// The national pieces of row `row` under the conditions of year `conditionsYear`.
std::optional<Slots> nationalSlots(const Anexo3Context &context, int conditionsYear, int row, bool current)
{
    const TDmMontaAnexo3::StructureChoice choice
        = TDmMontaAnexo3::structureFor(conditionsYear, context.state, current);
    // When the previous exercise has no row 34, both the row condition and its deduction match
    // nothing, and no structure lookup is made.
    if (row == 34 && choice.row34Nothing)
        return Slots { kMatchesNothing, {}, {}, kMatchesNothing, {}, deductionParts(kMatchesNothing, QString()) };
    // For the previous exercise of 2021, choice.structure is S19, but rows 7 and 30 take their
    // conditions from S20.
    const S structure = (choice.rows7And30FromS20 && (row == 7 || row == 30)) ? S::S20 : choice.structure;
    const auto condition = Anexo3Conditions::revenue(structure, row, context.state);
    // With no condition in the structure the row has no slots; GetFiltro then returns empty text,
    // and fillRow refuses such a row.
    if (!condition)
        return std::nullopt;

    Slots s;
    s.r = conditionText(*condition, context);
    if (condition->entityType8)
        s.j = kEntityJoin;
    const auto deducted = Anexo3Conditions::deductedAccount(structure, row);
    // A structure that names a deducted account for the row deducts from that account; otherwise
    // the deduction reuses the row's own condition, moved onto X.
    s.d = kDeductionAccounts + onX(deducted ? conditionText(*deducted, context) : s.r);
    s.dParts = deductionParts(kDeductionAccounts, onX(deducted ? conditionText(*deducted, context) : s.r));
    // The FUNDEB row's parts are rebuilt from the replacement text too, so the split form matches
    // the combined one.
    if (row == Anexo3Catalogue::kFundebDeduction) {
        s.d = QStringLiteral(" AND (Y.CODRE LIKE '-1')  "); // the FUNDEB row has no deduction part
        s.dParts = deductionParts(s.d, QString());
    }
    // The plain row condition is cleared, so only the two extra conditions carry row 3.
    // revenueForm then asks for the national form with its extra slots: from 2021 on the national
    // layout, and whenever they are filled on a state layout.
    if (row == 3 && choice.row3Form2021) {
        s.r2 = QStringLiteral("AND ((Y.CODRE LIKE '1118.01.1%') ) ");
        s.r3 = QStringLiteral("AND ((Y.CODRE LIKE '1118.01.1%') OR (Y.CODRE LIKE '9110%')) ");
        s.r.clear();
    }
    return s;
}

// The condition a state row puts on its items (its own and its binding list); empty when
// it selects nothing.
QString ownCondition(const Anexo3RowQuery &q, const Anexo3Context &context)
{
    // A missing condition still lets a binding list select the items, so a row may be defined by
    // its list alone.
    QString r = q.condition ? conditionText(*q.condition, context) : QString();
    switch (q.list) {
    case Anexo3RowQuery::List::PI:
        r += context.filtroPI;
        break;
    case Anexo3RowQuery::List::PIPrevious:
        r += context.filtroPIAnterior;
        break;
    case Anexo3RowQuery::List::Pacs:
        r += context.filtroPacs;
        break;
    case Anexo3RowQuery::List::None:
        break;
    }
    return r;
}

// Turns a state row query into slots. A query that names a national row delegates to
// nationalSlots, using its own conditions year when it has one, else the set's year, and the
// current structure when either the run or the query asks for it.
std::optional<Slots> stateSlots(
    const Anexo3RowQuery &q, const Anexo3Context &context, int conditionsYear, bool current)
{
    if (q.nationalCode > 0)
        return nationalSlots(context, q.nationalYear > 0 ? q.nationalYear : conditionsYear, q.nationalCode,
            current || q.currentStructure);
    Slots s;
    s.r = ownCondition(q, context);
    // A row with neither condition nor list selects nothing, never every item.
    if (s.r.isEmpty())
        s.r = kMatchesNothing;
    if (q.condition && q.condition->entityType8)
        s.j = kEntityJoin;
    switch (q.deduction) {
    case Anexo3RowQuery::Deduction::Standard:
        s.d = kDeductionAccounts + onX(s.r);
        s.dParts = deductionParts(kDeductionAccounts, onX(s.r));
        break;
    case Anexo3RowQuery::Deduction::Nothing:
        s.d = kMatchesNothing;
        s.dParts = deductionParts(kMatchesNothing, QString());
        break;
    // With no deducted condition, the deduction is kept to X.CODRE = '-1', which matches nothing.
    case Anexo3RowQuery::Deduction::OnDeducted:
        s.d = kDeductionAccounts + onX(q.deducted ? conditionText(*q.deducted, context) : kMatchesNothing);
        s.dParts = deductionParts(
            kDeductionAccounts, onX(q.deducted ? conditionText(*q.deducted, context) : kMatchesNothing));
        break;
    // A literal deduction is used as it stands, and no split parts are built for it.
    case Anexo3RowQuery::Deduction::Literal:
        s.d = q.literal;
        break;
    }
    return s;
}

QList<AnnexRowEntry> catalogue(const Anexo3Context &context, const TDmMontaAnexo3::Variante &v)
{
    return context.national() ? Anexo3Catalogue::national(v.rows)
                              : Anexo3Catalogue::state(context.state, v.rows);
}

// The first catalogue entry with the code decides. A code missing from the catalogue, or one whose
// filtro is not "SQL" (such as the month header or a sum row), has no query.
bool isValueRow(const QList<AnnexRowEntry> &rows, int code)
{
    for (const AnnexRowEntry &row : rows) {
        if (row.codigo == code)
            return row.filtro == QLatin1String("SQL");
    }
    return false;
}

} // namespace

// Example: year 2022, previous exercise, a state other than RS: structure S20 with row 34 empty.
// RS keeps S20 with the 2021 row-3 form in both exercises. Every year outside 2019 to 2021 takes
// the default branch.
TDmMontaAnexo3::StructureChoice TDmMontaAnexo3::structureFor(
    int year, const QString &state, bool currentExercise)
{
    StructureChoice c;
    switch (year) {
    case 2019:
        c.structure = currentExercise ? S::S19 : S::S18;
        break;
    case 2020:
        c.structure = currentExercise ? S::S20 : S::S19;
        break;
    case 2021:
        c.structure = currentExercise ? S::S20 : S::S19;
        c.row3Form2021 = true;
        c.rows7And30FromS20 = !currentExercise;
        break;
    default:
        if (state == QLatin1String("RS")) {
            c.structure = S::S20;
            c.row3Form2021 = true;
        } else {
            c.structure = currentExercise ? S::S22 : S::S20;
        }
        c.row34Nothing = !currentExercise;
        break;
    }
    return c;
}

std::optional<TDmMontaAnexo3::Variante> TDmMontaAnexo3::variante(const Anexo3Context &context)
{
    const int year = context.year;
    // A year outside 2019 to 2022 has no variant, whatever the layout or state.
    if (year < 2019 || year > 2022)
        return std::nullopt;
    if (context.national())
        return Variante { year, year, year };
    const QString &state = context.state;
    if (state == QLatin1String("SP")) {
        const int piece = year == 2021 ? 2020 : year;
        return Variante { piece, piece, piece };
    }
    if (state == QLatin1String("RO")) {
        if (year == 2019)
            return Variante { 2019, 2019, 2019 };
        // 2022 has no query set of its own: the 2021 set, the nearest, as PI takes its 2020 one.
        return Variante { 2020, 2020, year == 2020 ? 2020 : 2021 };
    }
    if (state == QLatin1String("GO")) {
        if (year == 2019 || year == 2022)
            return Variante { year, year, year };
        return Variante { 2020, 2019, 2020 };
    }
    if (state == QLatin1String("PI"))
        return year == 2019 ? Variante { 2019, 2019, 2019 } : Variante { 2020, 2020, 2020 };
    if (state == QLatin1String("RS")) {
        // 2022 keeps the 2020 code structure, as the national layout does for RS.
        if (year == 2019)
            return Variante { 2019, 2019, 2019 };
        return Variante { 2020, 2020, year == 2020 ? 2020 : 2021 };
    }
    return std::nullopt;
}

// Every variant variante returns names a query set, so this is true exactly when a variant exists.
// The queries check keeps a variant with queries 0 from counting.
bool TDmMontaAnexo3::temVariante(const Anexo3Context &context)
{
    const std::optional<Variante> v = variante(context);
    return v && v->queries > 0;
}

int TDmMontaAnexo3::InsereLinha(
    const Anexo3Context &context, AnnexWorkTable &table, const AnnexRowEntry &entry)
{
    AnnexStamps stamps { { QStringLiteral("TIPO_RELATORIO"), Anexo3Table::section() },
        { QStringLiteral("LAYOUT_STN"), context.layout } };
    // The typing template is stamped December of the previous year. These are the rows prepare
    // looks for and fillRow reads back when no previous database is available. The print type is
    // cleared on the template only.
    if (context.digitacao) {
        AnnexRowEntry templateRow = entry;
        templateRow.tipoImpressao.clear();
        stamps << std::pair { QStringLiteral("MES"), QVariant(QStringLiteral("12")) }
               << std::pair { QStringLiteral("ANO"), QVariant(QString::number(context.year - 1)) };
        return table.insertRow(templateRow, stamps);
    }
    stamps << std::pair { QStringLiteral("MES"), QVariant(context.period) }
           << std::pair { QStringLiteral("ANO"), QVariant(context.rowYear()) };
    const int row = table.insertRow(entry, stamps);
    // The header counts back from the year of the rows: a run for the previous December
    // (ANO = year - 1) captions its columns with that year's months, not the exercise's.
    if (entry.filtro == QLatin1String("MES"))
        MonthWindow(context.referenceMonth()).writeHeader(table, row, context.rowYear().toInt());
    return row;
}

void TDmMontaAnexo3::SetLinhasRelatorio(const Anexo3Context &context, AnnexWorkTable &table)
{
    const std::optional<Variante> v = variante(context);
    // Without a variant the table is left untouched, so no rows are inserted.
    if (!v)
        return;
    for (const AnnexRowEntry &entry : catalogue(context, *v))
        InsereLinha(context, table, entry);
}

const FormulaOperation &TDmMontaAnexo3::fazSoma()
{
    static const FormulaOperation op = [] {
        QStringList columns;
        for (int position = 1; position <= 12; ++position)
            columns << MonthWindow::column(position);
        columns << QStringLiteral("TOTAL") << QStringLiteral("DOT_ATUAL");
        return FormulaOperation::signedSum(QStringLiteral("FazSoma"), columns);
    }();
    return op;
}

// The formulas run in their list order, so a target used by a later formula is filled first.
void TDmMontaAnexo3::SetSomaLinhas(const Anexo3Context &context, AnnexWorkTable &table)
{
    const std::optional<Variante> v = variante(context);
    if (!v)
        return;
    const QList<Anexo3Catalogue::Formula> formulas = context.national()
        ? Anexo3Catalogue::nationalFormulas(v->sums)
        : Anexo3Catalogue::stateFormulas(context.state, v->sums);
    for (const Anexo3Catalogue::Formula &f : formulas)
        AnnexFormula::apply(table, fazSoma(), f.target, f.formula);
}

QString TDmMontaAnexo3::GetFiltro(const Anexo3Context &context, int codigoLinha, bool filtroAnoAtual,
    const QString &filtroAno, const QString &mesReferencia)
{
    const std::optional<Variante> v = variante(context);
    // Both checks run before the arguments are read. Example: filtroAno "<" or mesReferencia "14"
    // gives empty text, and so does "0" or text that is not a number; months 1 to 13 pass.
    if (!v || v->queries == 0 || !isValueRow(catalogue(context, *v), codigoLinha))
        return {};
    // Both go into the text: only the comparisons and month numbers the run passes.
    bool monthOk = false;
    const int month = mesReferencia.toInt(&monthOk);
    if ((filtroAno != QLatin1String("<=") && filtroAno != QLatin1String(">=")) || !monthOk || month < 1
        || month > 13)
        return {};

    const auto text = [&](const Anexo3RevenueAmounts::Form &f) {
        return f.national ? Anexo3QueryForms::national(f.slots, f.withExtraSlots, filtroAno, mesReferencia)
                          : Anexo3QueryForms::shortForm(f.slots, filtroAno, mesReferencia);
    };
    // The national layout has no state row queries; its text always comes from the revenue form.
    if (context.national()) {
        const std::optional<Anexo3RevenueAmounts::Form> f = revenueForm(context, codigoLinha, filtroAnoAtual);
        return f ? text(*f) : QString();
    }
    const std::optional<Anexo3RowQuery> q
        = Anexo3StateQueries::query(context.state, v->queries, codigoLinha, filtroAnoAtual, context);
    if (!q)
        return {};
    // These two forms are not revenue forms: revenueForm returns none for them, so they are
    // written here from the row query alone.
    switch (q->form) {
    case Anexo3RowQuery::Form::FundebLoss:
        return Anexo3QueryForms::fundebLoss(filtroAno, mesReferencia);
    case Anexo3RowQuery::Form::PacsExpense: {
        // An expense allocation has no revenue code: nothing is a condition of its own.
        const QString condition = ownCondition(*q, context);
        return Anexo3QueryForms::pacsExpense(
            condition.isEmpty() ? QStringLiteral(" AND (1 = 0) ") : condition, filtroAno, mesReferencia);
    }
    case Anexo3RowQuery::Form::Short:
    case Anexo3RowQuery::Form::National:
        break;
    }
    // This call repeats the variant, catalogue and query lookups that GetFiltro made above.
    const std::optional<Anexo3RevenueAmounts::Form> f = revenueForm(context, codigoLinha, filtroAnoAtual);
    return f ? text(*f) : QString();
}

std::optional<Anexo3RevenueAmounts::Form> TDmMontaAnexo3::revenueForm(
    const Anexo3Context &context, int codigoLinha, bool filtroAnoAtual)
{
    const std::optional<Variante> v = variante(context);
    if (!v || v->queries == 0 || !isValueRow(catalogue(context, *v), codigoLinha))
        return std::nullopt;
    if (context.national()) {
        const std::optional<Slots> s = nationalSlots(context, context.year, codigoLinha, filtroAnoAtual);
        if (!s)
            return std::nullopt;
        // On the national layout, the extra slots are used from 2021 on.
        return Anexo3RevenueAmounts::Form { *s, true, context.year >= 2021 };
    }
    const std::optional<Anexo3RowQuery> q
        = Anexo3StateQueries::query(context.state, v->queries, codigoLinha, filtroAnoAtual, context);
    if (!q || (q->form != Anexo3RowQuery::Form::Short && q->form != Anexo3RowQuery::Form::National))
        return std::nullopt;
    // The year of the national conditions can differ from the set's own year; nationalYear picks
    // it per state and set.
    const int conditionsYear = Anexo3StateQueries::nationalYear(context.state, v->queries, context.year);
    const std::optional<Slots> s = stateSlots(*q, context, conditionsYear, filtroAnoAtual);
    if (!s)
        return std::nullopt;
    // A short form never takes the extra slots; a national form takes them only when row 3's 2021
    // form filled them.
    if (q->form == Anexo3RowQuery::Form::Short)
        return Anexo3RevenueAmounts::Form { *s, false, false };
    return Anexo3RevenueAmounts::Form { *s, true, !s->r2.isEmpty() || !s->r3.isEmpty() };
}

} // namespace vqt
