/*
 * Implements the common frame of the RGF annexes kept by four-month period. The module's
 * constructor calls bindPeriod to check its arguments and attach its context, connections and
 * report set-up. calcula then sets the print and save flags on that context and hands over to the
 * base run. Rows are keyed by QUADRIMESTRE, LAYOUT_STN and SEMESTRAL through RgfPeriodKey and read
 * back per section by storedSection. Relatorio prints them: it fills the shared heading options
 * and asks the annex for its layout and period line. m_period is null until bindPeriod runs, and
 * most members dereference it.
 */
#include "annexes/engine/rgf_period_calculation.h"

#include "core/report_printing.h"
#include "platform/report/report.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"

namespace vqt {

// The table name is kept for storedSection, which concatenates it into its query.
RgfPeriodCalculation::RgfPeriodCalculation(
    AnnexTableDef definition, AnnexServices services, QString roman, bool notaExp, bool errata)
    : SectionedAnnexCalculation(definition, std::move(services))
    , m_roman(std::move(roman))
    , m_tableName(definition.tableName)
    , m_notaExp(notaExp)
    , m_errata(errata)
{
}

RgfPeriodCalculation::~RgfPeriodCalculation() = default;

void RgfPeriodCalculation::bindPeriod(RgfPeriodContext &context, Connection &conn, Connection *connAnt,
    const QString &layoutStn, const QString &quadrimestre, const QString &semestral, int lastPeriod, bool apaga,
    int divisor)
{
    // Kept as a plain pointer to the module's context: the module owns it, so it must outlive this
    // object.
    m_period = &context;
    const QString annex = annexName();
    // The three checks come before bindContext, so a bad flag, period or layout throws AppError
    // before the client row or connections are bound.
    context.semestral = RgfPeriodKey::checkedSemestral(semestral, annex);
    // The normalized period is what bindContext receives: with lastPeriod 3, " 2 " becomes "2".
    const QString period = RgfPeriodKey::checkedPeriod(quadrimestre, lastPeriod, annex);
    context.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_client = bindContext(context, conn, period, divisor, apaga);
    context.previousConnection = connAnt;
    // m_dmSTN must exist before m_reportSetup, which takes a reference to it. Because it is
    // declared first, it is also destroyed after the set-up.
    m_dmSTN = std::make_unique<TdmSTN>(conn);
    m_reportSetup = std::make_unique<AnnexReportSetup>(conn, *m_dmSTN, services().prompter);
}

bool RgfPeriodCalculation::calcula(bool comImpressao, bool naoSalva)
{
    // Both flags go on the shared context before run(), which reads that context through
    // runContext().
    m_period->print = comImpressao;
    m_period->save = !naoSalva;
    return run();
}

QString RgfPeriodCalculation::annexName() const
{
    return QStringLiteral("ANEXO %1 do RGF").arg(m_roman);
}

QString RgfPeriodCalculation::missingVariant() const
{
    // An empty text means the run can go on; otherwise the message names the annex and the year.
    if (hasVariant())
        return {};
    return QStringLiteral("O %1 não está disponível para o exercício de %2.").arg(annexName()).arg(m_period->year);
}

int RgfPeriodCalculation::rclRow(int saoPaulo) const
{
    // A national layout always gives 29, whatever the state. Otherwise, for example, state "PI"
    // gives 30 and "SP" gives the caller's `saoPaulo`.
    if (!m_period->national()) {
        const QString &uf = m_period->state;
        if (uf == QLatin1String("SP"))
            return saoPaulo;
        if (uf == QLatin1String("RO"))
            return 31;
        if (uf == QLatin1String("PI"))
            return 30;
        if (uf == QLatin1String("GO"))
            return 27;
    }
    return 29;
}

AnnexStamps RgfPeriodCalculation::runKey() const
{
    return RgfPeriodKey::key(*m_period, m_period->semestral);
}

std::shared_ptr<const ReportDataSource> RgfPeriodCalculation::storedSection(const QString &section, int levels) const
{
    QStringList order;
    // With levels 2 the order clause becomes "NIVEL_1, NIVEL_2".
    for (int level = 1; level <= levels; ++level)
        order << QStringLiteral("NIVEL_%1").arg(level);
    // The table and its levels are the annex's own names.
    return AnnexReportSetup::rows(m_period->connection->select(QStringLiteral("SELECT * FROM ") + m_tableName
            + QStringLiteral(" WHERE TIPO_RELATORIO = ? AND QUADRIMESTRE = ? AND LAYOUT_STN = ? AND SEMESTRAL = ? ORDER BY ")
            + order.join(QStringLiteral(", ")),
        { section, m_period->period, m_period->layout, m_period->semestral }));
}

bool RgfPeriodCalculation::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report RgfPeriodCalculation::Relatorio()
{
    AnnexReportSetup::Options options;
    options.entityName = m_client.name;
    options.divisor = m_period->divisor;
    options.note = m_notaExp;
    options.errata = m_errata;
    // With roman "II" this is "ANEXO II -%", given twice in the notes list around the period.
    const QString notes = QStringLiteral("ANEXO %1 -%").arg(m_roman);
    options.notes = { QStringLiteral("RGF"), notes, m_period->period, notes, m_period->semestral };
    options.missingNoteKind = MessageKind::Warning;
    options.missingErrataKind = MessageKind::Warning;
    const AnnexReportHeading &heading = m_reportSetup->prepare(options);
    // The heading is prepared first so the statement can lay out its amounts in the unit's format.
    Report report = statement(heading.unit.format);
    report.setVariable(AnnexReportSetup::kPeriod, periodText());
    AnnexReportSetup::apply(heading, report);
    return report;
}

} // namespace vqt
