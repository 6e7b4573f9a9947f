// Layout of the RGF annex 4 statement.
#include "annexes/rgf/anexo04/rgf4_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/rgf_period_report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using R = RgfPeriodReport;

// Every section is laid out on the portrait page width, and the last section is closed with this
// same width.
constexpr double kWidth = R::kPortraitWidth;
// Each of a section's two amount columns is this wide, so headings and rules step by 32 from the
// right edge of the description column.
constexpr double kColumnWidth = 32;

// One section: its title, two column headings and a row per stored row.
// `headingNames` (when given) names the two headings "<name>_<section>", for the period's.
SubReport &addRgf4Section(ReportBand &summary, const QString &name, const QString &title, const QStringList &headings,
    const QStringList &headingNames, const QStringList &fields, std::shared_ptr<const ReportDataSource> data,
    bool grouped)
{
    R::Section s;
    s.name = name;
    s.title = title;
    s.fields = fields;
    s.columnWidth = kColumnWidth;
    s.format = AnnexReportUnit::twoDecimals();
    s.grouped = grouped; // each verification row ruled off
    s.summaryHeight = 3;
    // The headings are placed from this width, so it is taken after the fields and the column
    // width are set on the section.
    const double description = R::descriptionWidth(s);
    return R::addSection(summary, s, std::move(data), [&](ReportBand &t) {
        // For a description width of 100, the first heading spans 100–132 and the second spans
        // 132–164, and each has a vertical rule at its left edge that runs from 0.5 to 0.5 above
        // the band's bottom.
        for (int c = 0; c < 2; ++c) {
            const double left = description + c * kColumnWidth;
            ReportElement &heading = R::centred(t, QRectF(left, 1.5, kColumnWidth, 9), headings.at(c), 6);
            heading.setWordWrap();
            // The verification section passes no names, so its headings stay fixed. The two period
            // sections name theirs, for example CAB_NO_PERIODO_OPERACOES_CREDITO and
            // CAB_ATE_PERIODO_OUTRAS_OPERACOES.
            if (!headingNames.isEmpty())
                heading.setName(headingNames.at(c) + u'_' + name);
            t.addLine(QRectF(left, 0.5, 0, t.height - 1));
        }
    });
}

} // namespace

QString Rgf4Report::periodText(int lastMonth, int year)
{
    return R::periodText(lastMonth, year);
}

QString Rgf4Report::inPeriodHeading(bool semesters)
{
    return QStringLiteral("No ") + R::periodName(semesters);
}

QString Rgf4Report::upToPeriodHeading(bool semesters)
{
    return QStringLiteral("Até o ") + R::periodName(semesters);
}

Report Rgf4Report::build(const Input &input)
{
    Report report = R::statement(rgfPageHeader(kWidth, QStringLiteral("DEMONSTRATIVO DAS OPERAÇÕES DE CRÉDITO"),
        QStringLiteral("RGF – ANEXO 4 (LRF, art. 55, inciso I, alínea \"d\" e inciso III alínea \"c\")"), 140, false));
    // With semesters the two headings read "No Semestre de Referência" and "Até o Semestre de
    // Referência (a)"; otherwise they name the quadrimester.
    const QString in = inPeriodHeading(input.semesters) + QStringLiteral(" de Referência");
    const QString upTo = upToPeriodHeading(input.semesters) + QStringLiteral(" de Referência (a)");
    // Both period sections print the stored NO_QUAD and ATE_QUAD columns under these two headings.
    const QStringList periods { QStringLiteral("NO_QUAD"), QStringLiteral("ATE_QUAD") };
    addRgf4Section(report.summary, kOperations, QStringLiteral("OPERAÇÕES DE CRÉDITO"),
        { QStringLiteral("VALOR REALIZADO ") + in, upTo }, { kInPeriod, kUpToPeriod }, periods, input.operations, false);
    // This is the only grouped section, and its two columns are the stored VALOR and PERC_RCL.
    addRgf4Section(report.summary, kVerification, QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"),
        { QStringLiteral("VALOR"), QStringLiteral("% SOBRE A RCL") }, {}, { QStringLiteral("VALOR"), QStringLiteral("PERC_RCL") },
        input.verification, true);
    SubReport &other = addRgf4Section(report.summary, kOther,
        QStringLiteral("OUTRAS OPERAÇÕES QUE INTEGRAM A DÍVIDA CONSOLIDADA"),
        { QStringLiteral("VALOR REALIZADO ") + in, upTo }, { kInPeriod, kUpToPeriod }, periods, input.other, false);
    // Only the last section is closed, after all three have been added in order below one another.
    R::close(other, kWidth);
    return report;
}

} // namespace vqt
