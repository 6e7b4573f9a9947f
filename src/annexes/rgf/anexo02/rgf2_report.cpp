// Layout of the RGF annex 2 statement.
#include "annexes/rgf/anexo02/rgf2_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/rgf_period_report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using R = RgfPeriodReport;

// The statement is A4 portrait, so the page width comes from the shared period report's portrait
// width.
constexpr double kWidth = R::kPortraitWidth;
// Each of the four balance columns is 25 units wide, so the balances take 100 units to the right
// of the description.
constexpr double kColumnWidth = 25;

// The previous year-end balance, then the three periods under the exercise's heading.
SubReport &addRgf2Section(ReportBand &summary, const QString &name, const QString &title, const Rgf2Report::Input &input,
    std::shared_ptr<const ReportDataSource> data, const QString &format, bool grouped)
{
    R::Section s;
    s.name = name;
    s.title = title;
    s.fields = QStringList { QStringLiteral("SALDO_ANTERIOR"), QStringLiteral("QUAD_1"), QStringLiteral("QUAD_2"),
        QStringLiteral("QUAD_3") };
    s.columnWidth = kColumnWidth;
    s.format = format;
    // Each print group ruled off: the debt, the net debt, the RCL, each percentage and limit.
    s.grouped = grouped;
    // The headings start at the description width; column c's left edge is description + c * 25,
    // so period k (0-based) sits at description + (k + 1) * 25.
    const double description = R::descriptionWidth(s);
    SubReport &sub = R::addSection(summary, s, std::move(data), [&](ReportBand &t) {
        R::centred(t, QRectF(description, 1, kColumnWidth, 3.3), QStringLiteral("SALDO DO"), 6);
        R::centred(t, QRectF(description, 4.3, kColumnWidth, 3.3), QStringLiteral("EXERCÍCIO ANTERIOR"), 6);
        // The exercise heading spans the three period columns and is named, for example,
        // "CAB_EXERCICIO_DIVIDA_CONSOLIDADA", so it can be found by name later.
        R::centred(t, QRectF(description + kColumnWidth, 1, 3 * kColumnWidth, 3.3),
            QStringLiteral("SALDO DO EXERCÍCIO DE %1").arg(input.year), 6)
            .setName(Rgf2Report::kYearHeading + u'_' + name);
        // This rule separates the exercise heading from the period headings below it.
        t.addLine(QRectF(description + kColumnWidth, 4.5, 3 * kColumnWidth, 0));
        const QStringList headings = Rgf2Report::periodHeadings(input.semesters);
        // Periods 1 to 3 are named CAB_PERIODO1_ to CAB_PERIODO3_ plus the section name.
        for (int k = 0; k < 3; ++k)
            R::centred(t, QRectF(description + (k + 1) * kColumnWidth, 5, kColumnWidth, 3.3), headings.at(k), 6)
                .setName(Rgf2Report::kPeriodHeading + QString::number(k + 1) + u'_' + name);
        // There are four vertical rules, one at the left edge of each balance column.
        for (int c = 0; c < 4; ++c)
            t.addLine(QRectF(description + c * kColumnWidth, 0.5, 0, t.height - 1));
    });
    // A semester run has only two periods, so the third balance field is hidden while its heading
    // shows "-".
    if (input.semesters)
        sub.detail.findElement(QStringLiteral("QUAD_3_") + name)->setVisible(false);
    return sub;
}

} // namespace

QString Rgf2Report::periodText(int period, bool semesters, int year)
{
    // The closing month is period times 6 or 4; for example, period 2 gives month 12 for semesters
    // and month 8 for quadrimesters.
    return R::periodText(period * (semesters ? 6 : 4), year);
}

QStringList Rgf2Report::periodHeadings(bool semesters)
{
    const QString name = R::periodName(semesters);
    if (semesters)
        return { QStringLiteral("1º ") + name, QStringLiteral("2º ") + name, QStringLiteral("-") };
    return { QStringLiteral("1º ") + name, QStringLiteral("2º ") + name, QStringLiteral("3º ") + name };
}

Report Rgf2Report::build(const Input &input, const QString &amountFormat)
{
    Report report = R::statement(rgfPageHeader(kWidth, QStringLiteral("DEMONSTRATIVO DA DÍVIDA CONSOLIDADA"),
        QStringLiteral("RGF – ANEXO 2 (LRF, art. 55, inciso I, alínea \"b\")"), 120, true));
    addRgf2Section(report.summary, kDebt, QStringLiteral("DÍVIDA CONSOLIDADA"), input, input.debt, amountFormat, true);
    SubReport &other = addRgf2Section(report.summary, kOther, QStringLiteral("OUTROS VALORES NÃO INTEGRANTES DA DC"),
        input, input.other, amountFormat, false);
    // The page is closed only after the second section, the one added last.
    R::close(other, kWidth);
    return report;
}

} // namespace vqt
