#include "annexes/rgf/anexo04/tdm_rgf_anexo4.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/rgf/anexo04/rgf4_report.h"
#include "annexes/rgf/anexo04/rgf4_table.h"
#include "annexes/rgf/anexo04/tdm_monta_anexo_rgf4.h"
#include "annexes/rgf/rgf_period_key.h"
#include "annexes/rgf/rgf_rcl.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"

namespace vqt {

namespace {

using T = Rgf4Table;

// FAZ_SOMA: both period columns of the operations.
const FormulaOperation &fazSoma()
{
    static const FormulaOperation op
        = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { QStringLiteral("NO_QUAD"), QStringLiteral("ATE_QUAD") });
    return op;
}

QString twoDigits(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace

TDM_RGF_ANEXO4::TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const QString &layoutStn,
    const QString &quadrimestre, const QString &semestral, bool apaga, int divisor, bool notaExp, bool errata,
    AnnexServices services)
    : SectionedAnnexCalculation(T::definition(), std::move(services))
    , m_notaExp(notaExp)
    , m_errata(errata)
{
    const QString annex = QStringLiteral("ANEXO IV do RGF");
    m_ctx.semestral = RgfPeriodKey::checkedSemestral(semestral, annex);
    // Any other period would leave the months empty and end the run at its first query.
    const QString period = RgfPeriodKey::checkedPeriod(quadrimestre, 3, annex);
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_client = bindContext(m_ctx, conn, period, divisor, apaga);
    m_ctx.previousConnection = connAnt;
    m_ctx.setMonths();
    m_dmSTN = std::make_unique<TdmSTN>(conn);
    m_reportSetup = std::make_unique<AnnexReportSetup>(conn, *m_dmSTN, this->services().prompter);
}

TDM_RGF_ANEXO4::~TDM_RGF_ANEXO4() = default;

bool TDM_RGF_ANEXO4::CALCULA_ANEXO_RGF4(bool comImpressao, bool naoSalva)
{
    m_ctx.print = comImpressao;
    m_ctx.save = !naoSalva;
    return run();
}

QString TDM_RGF_ANEXO4::MES_INI() const
{
    return twoDigits(m_ctx.mesIni);
}

QString TDM_RGF_ANEXO4::MES_FIM() const
{
    return twoDigits(m_ctx.mesFim);
}

QString TDM_RGF_ANEXO4::missingVariant() const
{
    if (TDmMontaAnexoRgf4::temVariante(m_ctx))
        return {};
    return QStringLiteral("O ANEXO IV do RGF não está disponível para o exercício de %1.").arg(m_ctx.year);
}

int TDM_RGF_ANEXO4::codigoLinhaTotalRcl() const
{
    if (!m_ctx.national()) {
        const QString &uf = m_ctx.state;
        if (uf == QLatin1String("SP"))
            return 15;
        if (uf == QLatin1String("RO"))
            return 31;
        if (uf == QLatin1String("PI"))
            return 30;
        if (uf == QLatin1String("GO"))
            return 27;
    }
    return 29;
}

std::optional<QString> TDM_RGF_ANEXO4::prepare()
{
    m_ctx.setMonths();
    return std::nullopt;
}

AnnexStamps TDM_RGF_ANEXO4::runKey() const
{
    return RgfPeriodKey::key(m_ctx, m_ctx.semestral);
}

QList<AnnexSection> TDM_RGF_ANEXO4::sections() const
{
    return TDmMontaAnexoRgf4::SetLinhasRelatorio(m_ctx);
}

void TDM_RGF_ANEXO4::computeRows()
{
    const ColumnMap periods { { QStringLiteral("SALDO_NO_QUADRIMESTRE"), QStringLiteral("NO_QUAD") },
        { QStringLiteral("SALDO_ATE_QUADRIMESTRE"), QStringLiteral("ATE_QUAD") } };
    const auto rowQuery = [this](int code) { return TDmMontaAnexoRgf4::statement(m_ctx, code); };
    fillLedgerSection({ T::kOperations }, *m_ctx.connection, rowQuery, periods);
    applyFormulas(fazSoma(), TDmMontaAnexoRgf4::SetSomaLinhas(m_ctx, 1));
    fillLedgerSection({ T::kVerification }, *m_ctx.connection, rowQuery,
        { { QStringLiteral("SALDO_NO_QUADRIMESTRE"), QStringLiteral("VALOR") } });
    RgfRcl rcl(*m_ctx.connection, m_ctx.previousConnection, services());
    if (!buscaRcl(rcl))
        throw SilentAbort(); // annex 3 told the user why
    fillLedgerSection({ T::kOther }, *m_ctx.connection, rowQuery, periods);
    applyFormulas(fazSoma(), TDmMontaAnexoRgf4::SetSomaLinhas(m_ctx, 2));
}

bool TDM_RGF_ANEXO4::buscaRcl(RgfRcl &rcl)
{
    const QString layout = RgfRcl::annex3Layout(m_ctx.layout, m_ctx.state);
    const QString mes = MES_FIM();
    const QString year = QString::number(m_ctx.year);
    // The computed rows of the month: a typed amendment row alone does not hide a missing month.
    if (!rcl.ensure(mes, layout))
        return false;
    const int c = codigoLinhaTotalRcl();
    // In R$ 1: divided by the run's divisor with the verification.
    const double revenue = rcl.value(c, QStringLiteral("TOTAL"), mes, year, layout, 1);
    const double deduction = m_ctx.year >= 2020 ? rcl.value(c + 1, QStringLiteral("TOTAL"), mes, year, layout, 1) : 0.0;
    calculaApuracao(revenue, deduction);
    return true;
}

void TDM_RGF_ANEXO4::calculaApuracao(double revenue, double deduction)
{
    AnnexWorkTable &t = table();
    const TDmMontaAnexoRgf4::Verification rows = TDmMontaAnexoRgf4::verification(m_ctx);
    const int d = m_ctx.divisor;
    const bool from2020 = rows.adjusted > 0;
    // The base of the percentages: the RCL, from 2020 less the amendment transfers.
    const DecimalDigits base = AnnexAmount::exact(revenue) - AnnexAmount::exact(deduction);
    const double b = AnnexAmount::divided(base, 1);
    // 2019 writes a percentage only for a revenue above 0; from 2020, 0 for a base of 0.
    const bool withPercentages = from2020 ? b != 0 : revenue > 0;
    // x is in the display unit: back to R$ 1 before dividing by the base.
    const auto percentageOf = [&](double x) { return withPercentages ? AnnexAmount::percentage(x * d, b) : 0.0; };
    const auto limit = [&](double percent) { return AnnexAmount::percentOf(b, percent / d); };
    const auto set = [&t](int code, const QString &column, double value) {
        if (code > 0)
            t.setValueOf(code, column, value);
    };
    const QString valor = QStringLiteral("VALOR");
    const QString perc = QStringLiteral("PERC_RCL");

    set(rows.rcl, valor, AnnexAmount::divided(revenue, d));
    if (!from2020 && revenue > 0)
        set(rows.rcl, perc, 100.0);
    if (from2020) {
        set(rows.amendments, valor, AnnexAmount::divided(deduction, d));
        set(rows.adjusted, valor, AnnexAmount::divided(base, d));
    }
    const double prohibited = t.valueOf(rows.prohibited, valor);
    if (withPercentages)
        set(rows.prohibited, perc, percentageOf(prohibited));
    // Operations, plus the prohibited ones, less those not subject to the limit.
    const double total = AnnexAmount::sum({ t.valueOf(17, QStringLiteral("ATE_QUAD")), prohibited,
        -t.valueOf(10, QStringLiteral("ATE_QUAD")), -t.valueOf(16, QStringLiteral("ATE_QUAD")) });
    set(rows.total, valor, total);
    if (withPercentages)
        set(rows.total, perc, percentageOf(total));
    set(rows.generalLimit, valor, limit(16));
    set(rows.generalLimit, perc, 16.0);
    set(rows.alertLimit, valor, limit(14.4));
    set(rows.alertLimit, perc, 14.4);
    if (withPercentages)
        set(rows.anticipation, perc, percentageOf(t.valueOf(rows.anticipation, valor)));
    set(rows.anticipationLimit, valor, limit(7));
    set(rows.anticipationLimit, perc, 7.0);
}

bool TDM_RGF_ANEXO4::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RGF_ANEXO4::Relatorio()
{
    Connection &conn = *m_ctx.connection;
    const auto section = [&](const QString &name) -> std::shared_ptr<const ReportDataSource> {
        return AnnexReportSetup::rows(conn.select(
            QStringLiteral("SELECT * FROM ANEXO_RGF_04 WHERE TIPO_RELATORIO = ? AND QUADRIMESTRE = ? AND LAYOUT_STN = ? "
                           "AND SEMESTRAL = ? ORDER BY NIVEL_1, NIVEL_2, NIVEL_3"),
            { name, m_ctx.period, m_ctx.layout, m_ctx.semestral }));
    };
    Rgf4Report::Input input;
    input.semesters = m_ctx.semesters();
    input.operations = section(T::kOperations);
    input.verification = section(T::kVerification);
    input.other = section(T::kOther);

    AnnexReportSetup::Options options;
    options.entityName = m_client.name;
    options.divisor = m_ctx.divisor;
    options.note = m_notaExp;
    options.errata = m_errata;
    options.notes = { QStringLiteral("RGF"), QStringLiteral("ANEXO IV -%"), m_ctx.period, QStringLiteral("ANEXO IV -%"),
        m_ctx.semestral };
    options.missingNoteKind = MessageKind::Warning;
    options.missingErrataKind = MessageKind::Warning;
    const AnnexReportHeading &heading = m_reportSetup->prepare(options);
    Report report = Rgf4Report::build(input);
    report.setVariable(AnnexReportSetup::kPeriod, Rgf4Report::periodText(m_ctx.mesFim, m_ctx.year));
    AnnexReportSetup::apply(heading, report);
    return report;
}

} // namespace vqt
