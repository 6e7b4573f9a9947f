// Layout of the RGF annex 4 statement.
#include "annexes/rgf/anexo04/rgf4_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the 6.35 mm margins of an A4 portrait page.
constexpr double kWidth = 210 - 2 * 6.35;
constexpr double kRowHeight = 3.8;
constexpr double kColumnWidth = 32;
constexpr double kDescriptionWidth = kWidth - 2 * kColumnWidth;

ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

// One section: its title, two column headings and a row per stored row.
// `headingNames` (when given) names the two headings "<name>_<section>", for the period's.
SubReport &addSection(ReportBand &summary, const QString &name, const QString &title, const QStringList &headings,
    const QStringList &headingNames, const QStringList &fields, std::shared_ptr<const ReportDataSource> data,
    bool grouped)
{
    const QString format = AnnexReportUnit::twoDecimals();
    SubReport &sub = summary.addSubReport(name, std::move(data));
    ReportBand &t = sub.title;
    t.height = 12;
    t.addLine(QRectF(0, 0.5, kWidth, 0));
    centred(t, QRectF(0, 4, kDescriptionWidth, 4), title, 7);
    for (int c = 0; c < 2; ++c) {
        const double left = kDescriptionWidth + c * kColumnWidth;
        ReportElement &heading = centred(t, QRectF(left, 1.5, kColumnWidth, 9), headings.at(c), 6);
        heading.setWordWrap();
        if (!headingNames.isEmpty())
            heading.setName(headingNames.at(c) + u'_' + name);
        t.addLine(QRectF(left, 0.5, 0, t.height - 1));
    }
    t.addLine(QRectF(0, t.height - 0.5, kWidth, 0));

    ReportBand &d = sub.detail;
    d.height = kRowHeight;
    d.addField(QRectF(0.5, 0.3, kDescriptionWidth - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + name)
        .setFont(6.5)
        .setWordWrap();
    for (int c = 0; c < 2; ++c) {
        const double left = kDescriptionWidth + c * kColumnWidth;
        d.addField(QRectF(left + 0.5, 0.3, kColumnWidth - 1.5, kRowHeight - 0.6), fields.at(c), format)
            .setName(fields.at(c) + u'_' + name)
            .setFont(6.5)
            .setAlignment(ReportAlignment::Right);
        d.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    if (grouped) {
        // Each verification row ruled off.
        ReportGroup &g = sub.addGroup(QStringLiteral("TIPO_IMPRESSAO"), 0, 0.6);
        g.footer.addLine(QRectF(0, 0.3, kWidth, 0));
    }
    sub.summary.height = 3;
    sub.summary.addLine(QRectF(0, 0.3, kWidth, 0));
    return sub;
}

} // namespace

QString Rgf4Report::periodText(int lastMonth, int year)
{
    return QStringLiteral("JANEIRO/%1 A %2/%1").arg(year).arg(AnnexPeriodText::monthAbbreviation(lastMonth).toUpper());
}

QString Rgf4Report::inPeriodHeading(bool semesters)
{
    return semesters ? QStringLiteral("No Semestre") : QStringLiteral("No Quadrimestre");
}

QString Rgf4Report::upToPeriodHeading(bool semesters)
{
    return semesters ? QStringLiteral("Até o Semestre") : QStringLiteral("Até o Quadrimestre");
}

Report Rgf4Report::build(const Input &input)
{
    Report report(QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Portrait({ 6.35, 6.35, 6.35, 6.35 });

    AnnexReportSetup::addPageHeader(report.pageHeader,
        rgfPageHeader(kWidth, QStringLiteral("DEMONSTRATIVO DAS OPERAÇÕES DE CRÉDITO"),
            QStringLiteral("RGF – ANEXO 4 (LRF, art. 55, inciso I, alínea \"d\" e inciso III alínea \"c\")"), 140,
            false));

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, true);
    report.detail.height = 0;
    const QString in = inPeriodHeading(input.semesters) + QStringLiteral(" de Referência");
    const QString upTo = upToPeriodHeading(input.semesters) + QStringLiteral(" de Referência (a)");
    const QStringList periods { QStringLiteral("NO_QUAD"), QStringLiteral("ATE_QUAD") };
    addSection(report.summary, kOperations, QStringLiteral("OPERAÇÕES DE CRÉDITO"),
        { QStringLiteral("VALOR REALIZADO ") + in, upTo }, { kInPeriod, kUpToPeriod }, periods, input.operations, false);
    addSection(report.summary, kVerification, QStringLiteral("APURAÇÃO DO CUMPRIMENTO DOS LIMITES"),
        { QStringLiteral("VALOR"), QStringLiteral("% SOBRE A RCL") }, {}, { QStringLiteral("VALOR"), QStringLiteral("PERC_RCL") },
        input.verification, true);
    SubReport &other = addSection(report.summary, kOther,
        QStringLiteral("OUTRAS OPERAÇÕES QUE INTEGRAM A DÍVIDA CONSOLIDADA"),
        { QStringLiteral("VALOR REALIZADO ") + in, upTo }, { kInPeriod, kUpToPeriod }, periods, input.other, false);
    other.summary.height = 2;
    AnnexReportSetup::addSignatureRegions(other.summary, kWidth, { 5 });
    AnnexReportSetup::addNoteRegion(other.summary, kWidth);
    return report;
}

} // namespace vqt
