#include "annexes/rgf/anexo04/tdm_rgf_anexo4.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/rgf/anexo04/rgf4_report.h"
#include "annexes/rgf/anexo04/rgf4_table.h"
#include "annexes/rgf/anexo04/tdm_monta_anexo_rgf4.h"
#include "annexes/rgf/rgf_rcl.h"
#include "core/app_error.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"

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
    : RgfPeriodCalculation(T::definition(), std::move(services), QStringLiteral("IV"), notaExp, errata)
{
    // Any other period would leave the months empty and end the run at its first query.
    bindPeriod(m_ctx, conn, connAnt, layoutStn, quadrimestre, semestral, 3, apaga, divisor);
    m_ctx.setMonths(); // the period is fixed at creation, so are its months
}

QString TDM_RGF_ANEXO4::MES_INI() const
{
    return twoDigits(m_ctx.mesIni);
}

QString TDM_RGF_ANEXO4::MES_FIM() const
{
    return twoDigits(m_ctx.mesFim);
}

TDM_RGF_ANEXO4::TDM_RGF_ANEXO4(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services)
    : TDM_RGF_ANEXO4(conn, connAnt, o.layoutStn, o.quadrimestre, o.semestral, o.apaga, o.divisor, o.notaExp, o.errata,
        std::move(services))
{
}

bool TDM_RGF_ANEXO4::hasVariant() const
{
    return TDmMontaAnexoRgf4::temVariante(m_ctx);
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

Report TDM_RGF_ANEXO4::statement(const QString &)
{
    // Amounts and percentages keep two decimals whatever the unit.
    Rgf4Report::Input input;
    input.semesters = m_ctx.semesters();
    input.operations = storedSection(T::kOperations, 3);
    input.verification = storedSection(T::kVerification, 3);
    input.other = storedSection(T::kOther, 3);
    return Rgf4Report::build(input);
}

QString TDM_RGF_ANEXO4::periodText() const
{
    return Rgf4Report::periodText(m_ctx.mesFim, m_ctx.year);
}

} // namespace vqt
