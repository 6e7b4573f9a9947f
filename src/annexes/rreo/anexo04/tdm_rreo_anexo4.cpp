/*
 * Computes the pension annex into a work table, one plan at a time, then hands it to the base
 * calculation to store and print. The constructor checks the arguments into m_context and opens
 * m_statement. prepare sets m_temAnoAnterior and the first-pass filters, and can refuse the run.
 * CALCULA_POR_ANO walks passSteps for plan "P", holds those rows, then rebuilds the table for plan
 * "F" and walks the steps again. Merged sections are read up front by prefetchMergedSections into
 * m_prefetched, keyed by prefetchKey. m_context.plano and filtroPrevidencia change between the
 * passes and steer every catalogue and statement call.
 */
#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/rreo/anexo04/anexo4_auxiliar.h"
#include "annexes/rreo/anexo04/anexo4_catalogue.h"
#include "annexes/rreo/anexo04/anexo4_expense_amounts.h"
#include "annexes/rreo/anexo04/anexo4_report.h"
#include "annexes/rreo/anexo04/anexo4_table.h"
#include "annexes/rreo/anexo04/tdm_monta_anexo4.h"
#include "core/app_error.h"
#include "core/data/tdm.h"
#include "core/number_helpers.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report.h"

#include <QDate>
#include <QRegularExpression>

namespace vqt {

namespace {

using Catalogue = Anexo4Catalogue;

// One step of a plan pass: a section's value rows, or a sum group.
struct Step
{
    // True for a sum group, whose number is handed to SetSomaLinhas; false for a value section,
    // whose number is handed to sectionPass and the catalogue.
    bool sums;
    int number;
};

Step section(int n)
{
    return { false, n };
}

Step sums(int n)
{
    return { true, n };
}

// The step list of one plan pass for a year and plan. A year outside 2019 to 2022 gives an empty
// list, so its passes compute nothing.
QList<Step> passSteps(int year, bool planP)
{
    switch (year) {
    case 2019:
        if (planP)
            return { section(1), sums(1), section(2), sums(2), section(3), section(4), section(5) };
        return { section(1), sums(1), section(2), sums(2), section(3) };
    case 2020:
    case 2021:
        if (planP)
            return { section(1), sums(1), section(2), sums(2), section(3), section(4), section(5) };
        // Plan "F" of 2020 and 2021 adds sections 6 and 7, each followed by its sum group 3 or 4,
        // which plan "P" of those years does not have.
        return { section(1), sums(1), section(2), sums(2), section(3), section(6), sums(3), section(7), sums(4) };
    case 2022: {
        QList<Step> steps { section(1), sums(1), section(2), sums(2), section(3), section(4), section(5),
            section(6), sums(3), section(7), sums(4), section(8), section(9), sums(5), section(10), sums(6) };
        if (!planP) // the budget reserve is the capitalised fund's
            steps.removeAt(5);
        return steps;
    }
    default:
        return {};
    }
}

// Sections 5 and 8 hold balances. They are queried to a date (dataFim now, the previous year's 31
// December for the previous columns) rather than as movements, and their rows are prefetched as
// grouped asset sums.
bool balanceSection(int section)
{
    return section == 5 || section == 8;
}

} // namespace

TDM_RREO_ANEXO4::TDM_RREO_ANEXO4(Connection &conn, Connection *connAnt, const QString &dataIni,
    const QString &dataFim, const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor,
    bool notaExp, bool errata, const QString &layoutStn, AnnexServices services)
    : AnnexCalculation(Anexo4Table::definition(),
          [&] {
              // The previous exercise answers when its database file opens in its folder
              // (TestaConexao), read through the path codes of ZOLT.INI.
              if (!services.previousExerciseAnswers)
                  services.previousExerciseAnswers = [this](Connection *) {
                      // The lambda runs later, from prepare, not while the base is being built. By
                      // then m_statement is open and client.year holds the exercise, so year - 1
                      // names the previous exercise's file.
                      return TDM::TestaConexao(
                          exerciseDatabaseFile(QString::number(m_statement.client.year - 1)), QStringLiteral("DA"));
                  };
              // The caller's services go to the base, with the default previous-exercise test
              // filled in only when the caller left it empty.
              return std::move(services);
          }())
    , m_statement(bimestreRefer, notaExp, errata)
{
    const QString annex = QStringLiteral("ANEXO IV");
    // Each check throws AppError naming the argument. They run before open, so bad input fails
    // before anything is read from the database.
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_context.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_context.dataIni = AnnexRunContext::checkedDay(dataIni, annex, "data inicial");
    m_context.dataFim = AnnexRunContext::checkedDay(dataFim, annex, "data final");
    m_context.previousConnection = connAnt;
    // Runs last, once the context holds the checked dates, layout and bimester. bindContext adds
    // the connection, divisor and apaga to m_context.
    m_statement.open(conn, bindContext(m_context, conn, b, divisor, apaga), this->services().prompter);
}

TDM_RREO_ANEXO4::~TDM_RREO_ANEXO4() = default;

bool TDM_RREO_ANEXO4::CALCULA_ANEXO4(bool comImpressao, bool naoSalva)
{
    // Forwards to the base calculation with this module's context; the result and the
    // all-or-nothing store follow AnnexCalculation.
    return calculate(m_context, comImpressao, naoSalva);
}

QString TDM_RREO_ANEXO4::missingVariant() const
{
    // An empty string means a variant exists for the context; otherwise it returns the text that
    // names the annex and context.
    return TDmMontaAnexo4::temVariante(m_context) ? QString() : noVariantText(QStringLiteral("ANEXO IV do RREO"), m_context);
}

// Returns nullopt to let the run go ahead, or the message that refuses it.
std::optional<QString> TDM_RREO_ANEXO4::prepare()
{
    Connection &conn = *m_context.connection;
    // The previous database counts only when connAnt was given and the services test accepts it.
    // Otherwise the previous columns come from the typed rows.
    m_temAnoAnterior
        = m_context.previousConnection && services().previousExerciseAnswers(m_context.previousConnection);

    // The first pass is plan "P". anoLinha is cleared and the plan-"P" filter is set so the
    // catalogue and statements start from that plan.
    m_context.plano = QStringLiteral("P");
    m_context.anoLinha.clear();
    m_context.filtroPrevidencia = planFilter(false);
    // Commitments not yet liquidated count as unprocessed carried-over commitments only in
    // the year's last bimester.
    m_context.sqlRpNaoProcessado = m_context.sixthBimester() ? Anexo4Queries::unprocessedColumn() : QString();
    // The auxiliary table's alterations: each bimester's own column from 2021, the columns
    // accumulated to the bimester before.
    const int bimester = m_context.bimester();
    QStringList alterations;
    // For bimester 3, a 2020 run loops b = 1..3 and gives "+ Y.DOT_ALTER_1 + Y.DOT_ALTER_2 +
    // Y.DOT_ALTER_3", while a 2021 run loops only b = 3 and gives "+ Y.DOT_ALTER_3".
    for (int b = m_context.year >= 2021 ? bimester : 1; b <= bimester; ++b)
        alterations << QStringLiteral("+ Y.DOT_ALTER_") + QString::number(b);
    m_context.filtroDotacaoAltAuxiliar = alterations.join(u' ');

    // No typed-row check is needed when the previous database answers or from 2021 on. From 2021 a
    // run with neither source goes ahead and the previous columns stay empty.
    if (m_temAnoAnterior || m_context.year >= 2021)
        return std::nullopt;
    // Any one typed row of year - 1 for this bimester and layout is enough. A null LAYOUT_STN is
    // read as "S", matching how the layout is compared everywhere in this file.
    const SqlRows typed = query(conn,
        QStringLiteral("select first 1 * from ANEXO_RREO_04  where ANO = ? AND BIMESTRE = ? AND "
                       "COALESCE(LAYOUT_STN,'S') = ?"),
        { QString::number(m_context.year - 1), m_context.period, m_context.layout });
    if (!typed.isEmpty())
        return std::nullopt;
    // %1 is year - 1, the exercise whose data is missing; the text is shown as the refusal.
    return QStringLiteral("A base de %1, bem como os valores digitados não foram encontrados.\r"
                          "Por favor, digite os valores do ano anterior para o ANEXO IV na aba Digitação -> "
                          "Digitação para Preenchimento de Dados do Exercício Anterior.")
        .arg(m_context.year - 1);
}

// The filter for the current plan: false for plan "P" (the first pass), true for plan "F". Years
// after 2021, and any year not listed, take the default pair.
QString TDM_RREO_ANEXO4::planFilter(bool secondPass) const
{
    switch (m_context.year) {
    case 2019:
        // The pension entity of the plan.
        return secondPass ? QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'F') ")
                          : QStringLiteral("AND (TABEMPRESA.TIPO = 8) AND (TABEMPRESA.TIPO_PLANO_PREV = 'P') ");
    case 2020:
    case 2021:
        // The budget line's source.
        return secondPass ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.420%') ")
                          : QStringLiteral(" AND (D.FONTE_STN LIKE '_.410%') ");
    default:
        return secondPass ? QStringLiteral(" AND (D.FONTE_STN LIKE '_.801%') ")
                          : QStringLiteral(" AND (D.FONTE_STN LIKE '_.800%') ");
    }
}

void TDM_RREO_ANEXO4::CRIA_METADATA_RELATORIO()
{
    // The catalogue depends on m_context.plano, so the plan must be set before this is called.
    table().clear();
    TDmMontaAnexo4::SetLinhasRelatorio(m_context, table());
}

double TDM_RREO_ANEXO4::BUSCA_VALOR(int codigo, const QString &campo) const
{
    return workTable().valueOf(codigo, campo);
}

QString TDM_RREO_ANEXO4::previousEndDate() const
{
    // dataFim was checked to "dd.MM.yyyy" in the constructor, so the parse gives a valid day.
    const QDate end = QDate::fromString(m_context.dataFim, QStringLiteral("dd.MM.yyyy"));
    if (m_context.year == 2019)
        return m_context.dataFim.left(6) + QString::number(end.year() - 1);
    const int year = m_context.year - 1;
    // From 2020 the day is the last day of the same month in year - 1. A bimester ending on a leap
    // 29 February therefore quotes the 28th.
    return QStringLiteral("%1.%2.%3")
        .arg(UltimoDiaMes(end.month(), year), 2, 10, QLatin1Char('0'))
        .arg(end.month(), 2, 10, QLatin1Char('0'))
        .arg(year);
}

void TDM_RREO_ANEXO4::CALCULA_POR_ANO()
{
    // The state layout computes plan "P" only and skips the prefetch, because mergedSection is
    // false for every section there.
    if (m_context.spLayout()) {
        // One plan-"P" pass of the revenue and expense sections, then the result row.
        m_context.filtroPrevidencia = planFilter(false);
        sectionPass(1);
        TDmMontaAnexo4::SetSomaLinhas(m_context, table(), 1);
        sectionPass(2);
        TDmMontaAnexo4::SetSomaLinhas(m_context, table(), 2);
        spResultRow();
        return;
    }
    // Both plans' merged rows are read here, before pass 1 changes anything, because the prefetch
    // builds its own copy of the context for each plan.
    prefetchMergedSections();
    const int passes = 2; // CONTADOR
    for (int pass = 1; pass <= passes; ++pass) {
        for (const Step &step : passSteps(m_context.year, m_context.planP())) {
            if (step.sums)
                TDmMontaAnexo4::SetSomaLinhas(m_context, table(), step.number);
            else
                sectionPass(step.number);
        }
        // Between the passes the plan-"P" rows are held for the store, and only then is the table
        // rebuilt. The plan switches before CRIA_METADATA_RELATORIO so the new table carries plan
        // "F"'s catalogue, and the filter switches before the second walk reads it.
        if (pass < passes) {
            holdRowsForStore();
            m_context.plano = QStringLiteral("F");
            CRIA_METADATA_RELATORIO();
            m_context.filtroPrevidencia = planFilter(true);
        }
    }
}

// Pairs of (statement column, work-table column) for the current-year values. The section's kind
// is judged by its first catalogue name.
TDM_RREO_ANEXO4::ColumnMap TDM_RREO_ANEXO4::currentColumns(int section) const
{
    switch (Catalogue::kindOf(Catalogue::sectionNames(section).value(0))) {
    case Catalogue::Kind::Revenue: {
        ColumnMap map { { QStringLiteral("VlPrevisto"), QStringLiteral("DOT_INICIAL") },
            { QStringLiteral("VlAtualizado"), QStringLiteral("DOT_ATUAL") },
            { QStringLiteral("VlAcumulado"), QStringLiteral("ACUMULADA") } };
        if (m_context.spLayout())
            map << std::pair { QStringLiteral("VlPrevistoBim"), QStringLiteral("DOT_PREV") };
        return map;
    }
    case Catalogue::Kind::Expense: {
        ColumnMap map;
        for (const char *column : { "DOT_INICIAL", "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA" })
            map << std::pair { QString::fromLatin1(column), QString::fromLatin1(column) };
        if (m_context.year >= 2021)
            map << std::pair { QStringLiteral("DPAG_ACUMULADA"), QStringLiteral("DPAG_ACUMULADA") };
        // The unprocessed column is mapped only in the sixth bimester, when prepare put
        // sqlRpNaoProcessado into the statements.
        if (m_context.sixthBimester())
            map << std::pair { QStringLiteral("NPROCESSADA"), QStringLiteral("RP_NAO_PROCESSADO") };
        return map;
    }
    case Catalogue::Kind::Other:
        break;
    }
    // For an Other section, section 4 (the reserve) maps only its initial dotation, and each
    // remaining Other section maps ACUMULADA to itself.
    if (section == 4)
        return { { QStringLiteral("VlPrevisto"), QStringLiteral("DOT_INICIAL") } };
    return { { QStringLiteral("ACUMULADA"), QStringLiteral("ACUMULADA") } };
}

bool TDM_RREO_ANEXO4::mergedSection(int section) const
{
    // Only national layouts merge, and only revenue, expense or balance sections. Other sections
    // run one statement per row through fillSection.
    return !m_context.spLayout()
        && (Catalogue::kindOf(Catalogue::sectionNames(section).value(0)) != Catalogue::Kind::Other
            || balanceSection(section));
}

QString TDM_RREO_ANEXO4::prefetchKey(const QString &plan, int section, int code, bool ant)
{
    // The key is plan, section, code and a previous-exercise flag joined by bars. For example,
    // plan "F", section 2, code 41 of the previous exercise gives "F|2|41|1".
    return QStringLiteral("%1|%2|%3|%4").arg(plan).arg(section).arg(code).arg(ant ? 1 : 0);
}

void TDM_RREO_ANEXO4::prefetchMergedSections()
{
    // The expense, revenue and asset rows of both plans, this exercise's and the previous
    // one's, read together before the passes: the entry tables are read once per exercise,
    // not once per row (the revenue rows: changes and collections grouped by item and
    // deducted item, each row then asking only which items it takes; the asset sums: one
    // statement of a member per distinct condition).
    m_prefetched.clear();
    // One batch per exercise. Each keys list runs in step with its statement list by index, so
    // result i of a batch belongs to key i.
    struct Pending
    {
        QList<Anexo4Queries::Expense> expenses;
        QStringList expenseKeys;
        QList<RevenueStatement> revenues;
        QStringList revenueKeys;
        // The asset sums of the exercise's one date: each distinct condition a member.
        QStringList assetConditions;
        QList<std::pair<QString, int>> assetKeys; // prefetch key, condition
    };
    Pending current, previous;
    const QString previousEnd = previousEndDate();
    // Pass 1 builds plan "P" and pass 2 plan "F", each on a copy of the context, so m_context
    // keeps plan "P" for CALCULA_POR_ANO.
    for (int pass = 1; pass <= 2; ++pass) {
        Anexo4Context c = m_context;
        c.plano = pass == 1 ? QStringLiteral("P") : QStringLiteral("F");
        c.filtroPrevidencia = planFilter(pass == 2);
        const QList<Anexo4Catalogue::Row> rows = Catalogue::rows(c);
        for (const Step &step : passSteps(c.year, c.planP())) {
            if (step.sums || !mergedSection(step.number))
                continue;
            const QStringList names = Catalogue::sectionNames(step.number);
            for (const Anexo4Catalogue::Row &row : rows) {
                // Only value rows ("SQL") of the step's section names are read; sum rows are left
                // to SetSomaLinhas.
                if (row.entry.filtro != QLatin1String("SQL") || !names.contains(row.section))
                    continue;
                const int code = row.entry.codigo;
                for (const bool ant : { false, true }) {
                    // Previous-exercise statements are batched only when its database answers;
                    // otherwise previousValues reads the typed rows.
                    if (ant && !m_temAnoAnterior)
                        continue;
                    Pending &p = ant ? previous : current;
                    const QString key = prefetchKey(c.plano, step.number, code, ant);
                    const QString end = ant ? previousEnd : c.dataFim;
                    if (balanceSection(step.number)) {
                        const QString condition = TDmMontaAnexo4::assetCondition(c, code, step.number);
                        // A row with no condition is left out of the batch. sectionPass then finds
                        // no key for it and runs the row's own statement.
                        if (condition.isEmpty())
                            continue;
                        if (!p.assetConditions.contains(condition))
                            p.assetConditions << condition;
                        // Conditions are deduplicated. If three rows share one condition, the
                        // statement has one member and all three keys point at index 0.
                        p.assetKeys << std::pair { key, int(p.assetConditions.indexOf(condition)) };
                    } else if (auto statement = TDmMontaAnexo4::expenseStatement(c, code, step.number, ant, end)) {
                        p.expenses << std::move(*statement);
                        p.expenseKeys << key;
                    } else if (auto revenue = TDmMontaAnexo4::revenueStatement(c, code, step.number, ant, end)) {
                        p.revenues << std::move(*revenue);
                        p.revenueKeys << key;
                    }
                }
            }
        }
    }
    for (const bool ant : { false, true }) {
        Pending &p = ant ? previous : current;
        if (p.expenses.isEmpty() && p.revenues.isEmpty() && p.assetConditions.isEmpty())
            continue;
        // The previous batch runs only when m_temAnoAnterior is set, which requires a non-null
        // previousConnection.
        Connection &conn = ant ? *m_context.previousConnection : *m_context.connection;
        const auto select = [this, &conn](const QString &sql) { return query(conn, sql); };
        if (!p.expenses.isEmpty()) {
            // totals returns one result per statement in the order given, which is what ties
            // expenses.at(i) to expenseKeys.at(i).
            const QList<SqlRows> expenses = Anexo4ExpenseAmounts(select).totals(p.expenses);
            for (int i = 0; i < expenses.size(); ++i)
                m_prefetched.insert(p.expenseKeys.at(i), expenses.at(i));
        }
        ExpenseAmounts revenue(conn, select);
        // Dozens of rows each name their items: tested in memory on the items read once.
        revenue.setKeysInMemory(true);
        for (int i = 0; i < p.revenues.size(); ++i)
            m_prefetched.insert(p.revenueKeys.at(i), revenue.totals(p.revenues.at(i)));
        if (!p.assetConditions.isEmpty()) {
            // Balances: at the previous year's end on the previous exercise, to the end date on this one.
            const SqlRows sums = query(conn,
                Anexo4Queries::assetsTogether(p.assetConditions,
                    ant ? QStringLiteral("31.12.") + QString::number(m_context.year - 1) : m_context.dataFim));
            // Column 0 of the grouped sum is the condition's index and column 1 its total. A
            // condition with no result row gets an empty QVariant below.
            QHash<int, QVariant> byCondition;
            for (qsizetype r = 0; r < sums.size(); ++r)
                byCondition.insert(sums.value(r, 0).toInt(), sums.value(r, 1));
            for (const auto &[key, condition] : p.assetKeys)
                m_prefetched.insert(key,
                    SqlRows({ QStringLiteral("ACUMULADA") }, { sums.columnScale(1) }, { { byCondition.value(condition) } }));
        }
    }
}

void TDM_RREO_ANEXO4::sectionPass(int section)
{
    // A merged section takes each row from m_prefetched first, current and previous alike, under
    // the plan set for the running pass.
    if (mergedSection(section)) {
        const auto prefetched = [&](int code, bool ant) -> const SqlRows * {
            const auto found = m_prefetched.constFind(prefetchKey(m_context.plano, section, code, ant));
            return found == m_prefetched.constEnd() ? nullptr : &*found;
        };
        fillSectionRows(
            Catalogue::sectionNames(section),
            [&](int code) -> std::optional<SqlRows> {
                if (const SqlRows *result = prefetched(code, false))
                    return *result;
                // Another shape (none of the national rows today): its own statement.
                const QString sql = TDmMontaAnexo4::GetFiltro(m_context, code, section, false,
                    balanceSection(section) ? m_context.dataFim : QString(), m_context.dataFim);
                // A blank statement gives no result for that row.
                if (sql.trimmed().isEmpty())
                    return std::nullopt;
                return query(*m_context.connection, sql);
            },
            currentColumns(section),
            [&](int row, const SqlRows &) { previousValues(row, section, prefetched(table().code(row), true)); });
        return;
    }
    fillSection(
        Catalogue::sectionNames(section), *m_context.connection,
        [&](int code) {
            return TDmMontaAnexo4::GetFiltro(m_context, code, section, false,
                balanceSection(section) ? m_context.dataFim : QString(), m_context.dataFim);
        },
        currentColumns(section), [&](int row, const SqlRows &) { previousValues(row, section); });
}

// The previous columns come from three sources in order: the prefetched result, then the row's own
// statement on the previous database, then the typed rows of year - 1.
void TDM_RREO_ANEXO4::previousValues(int row, int section, const SqlRows *previousResult)
{
    if (section == 3 || section == 4) // contributions and reserve have no previous columns
        return;
    AnnexWorkTable &t = table();
    const int code = t.code(row);
    const bool revenue = Catalogue::kindOf(Catalogue::sectionNames(section).value(0)) == Catalogue::Kind::Revenue;
    const bool balance = balanceSection(section);

    ColumnMap map;
    // Revenue and balance rows take one previous column, ACUMULADA_ANT. Expense rows take the
    // committed and liquidated amounts, plus the unprocessed amount in the sixth bimester.
    if (revenue || balance)
        map << std::pair { balance ? QStringLiteral("ACUMULADA") : QStringLiteral("VlAcumulado"),
            QStringLiteral("ACUMULADA_ANT") };
    else {
        map << std::pair { QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DEMP_ACUMULADA_ANT") }
            << std::pair { QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DLIQ_ACUMULADA_ANT") };
        if (m_context.sixthBimester())
            map << std::pair { QStringLiteral("NPROCESSADA"), QStringLiteral("RP_NAO_PROCESSADO_ANT") };
    }

    if (m_temAnoAnterior && previousResult) {
        writeColumns(row, code, *previousResult, map);
        return;
    }
    if (m_temAnoAnterior) {
        // Balances at the previous year's end; movements to the same point a year earlier.
        const QString sql = balance
            ? TDmMontaAnexo4::GetFiltro(m_context, code, section, false,
                QStringLiteral("31.12.") + QString::number(m_context.year - 1), m_context.dataFim)
            : TDmMontaAnexo4::GetFiltro(m_context, code, section, true, QString(), previousEndDate());
        // A row without a previous-exercise statement throws AppError, which stops the whole run
        // rather than leaving the row empty.
        if (sql.isEmpty())
            throw AppError(QStringLiteral("A linha %1 do ANEXO IV não tem consulta para o exercício anterior.").arg(code));
        writeColumns(row, code, query(*m_context.previousConnection, sql), map);
        return;
    }

    // The values the user typed for the previous exercise, kept in this database.
    ColumnMap typed;
    QStringList columns;
    for (const auto &[queryColumn, rowColumn] : map) {
        typed << std::pair { rowColumn, rowColumn };
        columns << rowColumn;
    }
    const QString sectionName = t.text(row, QStringLiteral("TIPO_RELATORIO"));
    // Up to 2021 only plan "P" has assets, and their typed rows are that plan's.
    const QString plan = section == 5 && m_context.year <= 2021 ? QStringLiteral("P") : m_context.plano;
    // Matches the typed row by bimester, year - 1, code, section text, plan and layout. When
    // nothing matches, writeColumns receives no rows.
    const SqlRows stored = query(*m_context.connection,
        QStringLiteral("SELECT %1 FROM ANEXO_RREO_04  WHERE BIMESTRE = ? AND ANO = ? AND CODIGO = ? AND "
                       "TIPO_RELATORIO = ? AND TIPO_PLANO = ? AND COALESCE(LAYOUT_STN,'S') = ?")
            .arg(columns.join(QStringLiteral(", "))),
        { m_context.period, QString::number(m_context.year - 1), code, sectionName, plan, m_context.layout });
    writeColumns(row, code, stored, typed);
}

// Fills the state layout's result row from the total revenue and total expense rows; a catalogue
// without that row is left unchanged.
void TDM_RREO_ANEXO4::spResultRow()
{
    AnnexWorkTable &t = table();
    const int result = t.find(Catalogue::kSpResult);
    if (result < 0)
        return;
    const auto difference = [&](const char *revenueColumn, const char *expenseColumn) {
        // Revenue minus expense, divided by 1 as an exact amount. For example, 1000 against 800
        // stores 200.
        return AnnexAmount::divided(
            AnnexAmount::exact(BUSCA_VALOR(Catalogue::kSpTotalRevenue, QLatin1String(revenueColumn)))
                - AnnexAmount::exact(BUSCA_VALOR(Catalogue::kSpTotalExpense, QLatin1String(expenseColumn))),
            1);
    };
    t.setValue(result, QStringLiteral("DOT_INICIAL"), difference("DOT_INICIAL", "DOT_INICIAL"));
    t.setValue(result, QStringLiteral("DOT_ATUAL"), difference("DOT_ATUAL", "DOT_ATUAL"));
    // The committed column sets the bimester's previewed revenue against committed expense, and
    // the next line sets collected revenue against liquidated expense.
    t.setValue(result, QStringLiteral("DEMP_ACUMULADA"), difference("DOT_PREV", "DEMP_ACUMULADA"));
    t.setValue(result, QStringLiteral("DLIQ_ACUMULADA"), difference("ACUMULADA", "DLIQ_ACUMULADA"));
}

AnnexStoreScope TDM_RREO_ANEXO4::storeScope() const
{
    // The store replaces only computed rows: ANO is null there, while typed rows carry year - 1.
    // "S" is passed as the layout's default, in line with the COALESCE reads.
    AnnexStoreScope scope;
    scope.equal(QStringLiteral("BIMESTRE"), m_context.period)
        .isNull(QStringLiteral("ANO"))
        .equal(QStringLiteral("LAYOUT_STN"), m_context.layout, QStringLiteral("S"));
    return scope;
}

bool TDM_RREO_ANEXO4::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RREO_ANEXO4::Relatorio()
{
    Connection &conn = *m_context.connection;
    Anexo4Report::Input input;
    input.model = Anexo4Report::modelFor(m_statement.client.year, m_context.national(), m_statement.client.state);
    input.year = m_statement.client.year;
    input.bimester = m_context.bimester();
    // Only the computed rows of the bimester and layout print, one table per section and plan.
    for (const Anexo4Report::Table &table : Anexo4Report::tables()) {
        if (m_statement.client.year < table.fromYear)
            continue;
        const SqlRows rows = conn.select(
            QStringLiteral("SELECT * FROM ANEXO_RREO_04  WHERE TIPO_RELATORIO = ? AND TIPO_PLANO = ? AND BIMESTRE = ? "
                           "AND ANO IS NULL AND COALESCE(LAYOUT_STN,'S') = ? ORDER BY ")
                + (table.byLevels ? QStringLiteral("NIVEL_1, NIVEL_2, NIVEL_3, NIVEL_4, CODIGO") : QStringLiteral("CODIGO")),
            { table.section, table.plan, m_context.period, m_context.layout });
        // Each table's rows are handed to the report under the table's name.
        input.tables.insert(table.name, std::shared_ptr<const ReportDataSource>(AnnexReportSetup::rows(rows)));
    }

    AnnexReportSetup::Options options = m_statement.reportOptions(m_context.divisor, QStringLiteral("ANEXO IV"), m_context.period);
    // A missing explanatory note is reported as information, and a missing errata as a warning.
    options.missingNoteKind = MessageKind::Information;
    options.missingErrataKind = MessageKind::Warning;
    const AnnexReportHeading &heading = m_statement.heading(options);
    input.amountFormat = heading.unit.format;

    Report report = Anexo4Report::build(input);
    m_statement.finish(report, heading, m_context.bimester());
    return report;
}

Anexo4Auxiliar &TDM_RREO_ANEXO4::auxiliar()
{
    // Created on first use, on the main connection and the current context, then kept for the
    // object's lifetime.
    if (!m_auxiliar)
        m_auxiliar = std::make_unique<Anexo4Auxiliar>(*m_context.connection, m_context, services());
    return *m_auxiliar;
}

} // namespace vqt
