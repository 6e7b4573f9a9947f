/*
 * Holds what a bimonthly module's printed statement needs and is used in a fixed order. open binds
 * the client row and creates the readers. heading prepares the heading from options built out of
 * the client name, divisor, note and errata flags. finish writes the period text and applies that
 * heading to the report. sectionRows is static and reads one section's stored rows for a
 * sub-report.
 */
#include "annexes/engine/bimonthly_statement.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_run_context.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report.h"

#include <utility>

namespace vqt {

BimonthlyStatement::BimonthlyStatement(const QString &bimestreRefer, bool notaExp, bool errata)
    : bimestreReferencia(bimestreRefer)
    , notaExp(notaExp)
    , errata(errata)
{ }

BimonthlyStatement::~BimonthlyStatement() = default;

void BimonthlyStatement::open(Connection &connection, AnnexClient boundClient, Prompter *prompter)
{
    // open must run before heading or finish, because client and reportSetup are set only here and
    // heading dereferences reportSetup.
    client = std::move(boundClient);
    dmSTN = std::make_unique<TdmSTN>(connection);
    // The setup is given dmSTN, so dmSTN is made first; with the members' declaration order,
    // reportSetup is destroyed before dmSTN.
    reportSetup = std::make_unique<AnnexReportSetup>(connection, *dmSTN, prompter);
}

AnnexReportSetup::Options BimonthlyStatement::reportOptions(
    int divisor, const QString &annex, const std::optional<QString> &notePeriod) const
{
    AnnexReportSetup::Options options;
    options.entityName = client.name;
    options.divisor = divisor;
    options.note = notaExp;
    options.errata = errata;
    // The same "annex -%" LIKE pattern fills the second and fourth entries of the notes, for
    // example "ANEXO VI -%".
    const QString pattern = annex + QStringLiteral(" -%");
    options.notes = { QStringLiteral("RRE"), pattern, notePeriod, pattern };
    return options;
}

const AnnexReportHeading &BimonthlyStatement::heading(
    int divisor, const QString &annex, const std::optional<QString> &notePeriod)
{
    return heading(reportOptions(divisor, annex, notePeriod));
}

const AnnexReportHeading &BimonthlyStatement::heading(const AnnexReportSetup::Options &options)
{
    return reportSetup->prepare(options);
}

void BimonthlyStatement::finish(Report &report, const AnnexReportHeading &heading, int bimester) const
{
    // The period text combines the client year bound at open with the reference text given at
    // construction.
    report.setVariable(
        AnnexReportSetup::kPeriod, AnnexPeriodText::bimonthly(bimester, client.year, bimestreReferencia));
    AnnexReportSetup::apply(heading, report);
}

std::shared_ptr<MemoryDataSource> BimonthlyStatement::sectionRows(const AnnexRunContext &context,
    const QString &table, const QString &section, const QString &orderBy, const QString &extraCondition)
{
    // The table, condition and order are the module's own texts; the key is bound.
    return AnnexReportSetup::rows(context.connection->select(
        QStringLiteral(
            "SELECT * FROM %1 WHERE TIPO_RELATORIO = ? AND BIMESTRE = ? AND LAYOUT_STN = ?%2 ORDER BY %3")
            .arg(table, extraCondition, orderBy),
        { section, context.period, context.layout }));
}

} // namespace vqt
