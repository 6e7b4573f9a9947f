// Layout of the RGF annex 2 statement.
#include "annexes/rgf/anexo02/rgf2_report.h"

#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Millimetres inside the 6.35 mm margins of an A4 portrait page.
constexpr double kWidth = 210 - 2 * 6.35;
constexpr double kRowHeight = 3.8;
constexpr double kColumnWidth = 25;
constexpr double kDescriptionWidth = kWidth - 4 * kColumnWidth;

ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

SubReport &addSection(ReportBand &summary, const QString &name, const QString &title, const Rgf2Report::Input &input,
    std::shared_ptr<const ReportDataSource> data, const QString &format, bool grouped)
{
    SubReport &sub = summary.addSubReport(name, std::move(data));
    ReportBand &t = sub.title;
    t.height = 12;
    t.addLine(QRectF(0, 0.5, kWidth, 0));
    centred(t, QRectF(0, 4, kDescriptionWidth, 4), title, 7);
    centred(t, QRectF(kDescriptionWidth, 1, kColumnWidth, 3.3), QStringLiteral("SALDO DO"), 6);
    centred(t, QRectF(kDescriptionWidth, 4.3, kColumnWidth, 3.3), QStringLiteral("EXERCÍCIO ANTERIOR"), 6);
    centred(t, QRectF(kDescriptionWidth + kColumnWidth, 1, 3 * kColumnWidth, 3.3),
        QStringLiteral("SALDO DO EXERCÍCIO DE %1").arg(input.year), 6)
        .setName(Rgf2Report::kYearHeading + u'_' + name);
    t.addLine(QRectF(kDescriptionWidth + kColumnWidth, 4.5, 3 * kColumnWidth, 0));
    const QStringList headings = Rgf2Report::periodHeadings(input.semesters);
    for (int k = 0; k < 3; ++k)
        centred(t, QRectF(kDescriptionWidth + (k + 1) * kColumnWidth, 5, kColumnWidth, 3.3), headings.at(k), 6)
            .setName(Rgf2Report::kPeriodHeading + QString::number(k + 1) + u'_' + name);
    for (int c = 0; c < 4; ++c)
        t.addLine(QRectF(kDescriptionWidth + c * kColumnWidth, 0.5, 0, t.height - 1));
    t.addLine(QRectF(0, t.height - 0.5, kWidth, 0));

    ReportBand &d = sub.detail;
    d.height = kRowHeight;
    d.addField(QRectF(0.5, 0.3, kDescriptionWidth - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + name)
        .setFont(6.5)
        .setWordWrap();
    const QStringList fields { QStringLiteral("SALDO_ANTERIOR"), QStringLiteral("QUAD_1"), QStringLiteral("QUAD_2"),
        QStringLiteral("QUAD_3") };
    for (int c = 0; c < 4; ++c) {
        const double left = kDescriptionWidth + c * kColumnWidth;
        ReportElement &field = d.addField(QRectF(left + 0.5, 0.3, kColumnWidth - 1.5, kRowHeight - 0.6), fields.at(c), format)
                                   .setName(fields.at(c) + u'_' + name)
                                   .setFont(6.5)
                                   .setAlignment(ReportAlignment::Right);
        if (c == 3 && input.semesters)
            field.setVisible(false);
        d.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    if (grouped) {
        // Each print group ruled off: the debt, the net debt, the RCL, each percentage and limit.
        ReportGroup &g = sub.addGroup(QStringLiteral("TIPO_IMPRESSAO"), 0, 0.6);
        g.footer.addLine(QRectF(0, 0.3, kWidth, 0));
    }
    sub.summary.height = 1;
    sub.summary.addLine(QRectF(0, 0.3, kWidth, 0));
    return sub;
}

} // namespace

QString Rgf2Report::periodText(int period, bool semesters, int year)
{
    const int month = period * (semesters ? 6 : 4);
    return QStringLiteral("JANEIRO/%1 A %2/%1").arg(year).arg(AnnexPeriodText::monthAbbreviation(month).toUpper());
}

QStringList Rgf2Report::periodHeadings(bool semesters)
{
    if (semesters)
        return { QStringLiteral("1º Semestre"), QStringLiteral("2º Semestre"), QStringLiteral("-") };
    return { QStringLiteral("1º Quadrimestre"), QStringLiteral("2º Quadrimestre"), QStringLiteral("3º Quadrimestre") };
}

Report Rgf2Report::build(const Input &input, const QString &amountFormat)
{
    Report report(QStringLiteral("Relatorio"));
    report.page = ReportPageSetup::a4Portrait({ 6.35, 6.35, 6.35, 6.35 });

    AnnexReportSetup::addPageHeader(report.pageHeader,
        rgfPageHeader(kWidth, QStringLiteral("DEMONSTRATIVO DA DÍVIDA CONSOLIDADA"),
            QStringLiteral("RGF – ANEXO 2 (LRF, art. 55, inciso I, alínea \"b\")"), 120, true));

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, true);
    report.detail.height = 0;
    addSection(report.summary, kDebt, QStringLiteral("DÍVIDA CONSOLIDADA"), input, input.debt, amountFormat, true);
    SubReport &other = addSection(report.summary, kOther, QStringLiteral("OUTROS VALORES NÃO INTEGRANTES DA DC"), input,
        input.other, amountFormat, false);
    other.summary.height = 2;
    AnnexReportSetup::addSignatureRegions(other.summary, kWidth, { 5 });
    AnnexReportSetup::addNoteRegion(other.summary, kWidth);
    return report;
}

} // namespace vqt
