// Layout of the RREO annex 3 statement.
#include "annexes/rreo/anexo03/anexo3_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/month_window_report.h"
#include "platform/report/report_data_source.h"

#include <QColor>

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (284.3 wide).
constexpr double kWidth = MonthWindowReport::kWidth;
// Column positions in millimetres: the twelve months run from 55 to 242.2, the total box starts at
// 242.6 and the forecast column at 262.1.
constexpr double kDescriptionWidth = 55;
constexpr double kMonthWidth = 15.6;
constexpr double kMonthsLeft = kDescriptionWidth;
constexpr double kMonthsRight = kMonthsLeft + 12 * kMonthWidth;
constexpr double kTotalShapeLeft = kMonthsRight + 0.4;
constexpr double kForecastLeft = kTotalShapeLeft + 19 + 0.5;
// The header is 41 high; the column headings span from 29 to 40.5, between the top and bottom
// rules.
constexpr double kHeaderHeight = 41;
constexpr double kColumnsTop = 29;
constexpr double kRowHeight = MonthWindowReport::kRowHeight;
constexpr double kAmountFont = MonthWindowReport::kFont;

const QColor kMoneyGreen(192, 220, 192);
const QColor kGrey(217, 217, 217);

// Returns the label so that callers can chain a visibility setting or a name onto it.
ReportElement &centred(
    ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = false)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

void addHeader(Report &report, const Anexo3Report::Input &input)
{
    AnnexReportHeader header;
    header.width = kWidth;
    header.height = kHeaderHeight;
    header.captions = { { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 7, 4.5, 9, false },
        { QStringLiteral("DEMONSTRATIVO DA RECEITA CORRENTE LÍQUIDA"), 11.5, 4.5, 9, true },
        { QStringLiteral("ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL"), 16, 5, 11, false } };
    header.reference = QStringLiteral("RREO – ANEXO 3 (LRF, Art. 53, inciso I)");
    header.referenceTop = 25;
    header.unitFont = 6;
    ReportBand &h = report.pageHeader;
    AnnexReportSetup::addPageHeader(h, header);

    // The column headings between two rules.
    h.addLine(QRectF(0, kColumnsTop, kWidth, 0));
    centred(h, QRectF(0, kColumnsTop + 4.5, kDescriptionWidth, 4), QStringLiteral("ESPECIFICAÇÃO"), 7, true);
    // The months heading spans all twelve months (187.2 wide), with a rule under it at 34.
    centred(h, QRectF(kMonthsLeft, kColumnsTop + 0.8, 12 * kMonthWidth, 4),
        QStringLiteral("EVOLUÇÃO DA RECEITA REALIZADA NOS ÚLTIMOS 12 MESES"), 7, true);
    h.addLine(QRectF(kMonthsLeft, kColumnsTop + 5, 12 * kMonthWidth, 0));
    MonthWindowReport::addCaptions(h, kMonthsLeft, kColumnsTop + 6.5, kMonthWidth, 4, input.captions, 6.5, false);
    // The three-line TOTAL caption, the forecast caption and its divider show only without SP
    // columns. SP instead gets one 36-wide TOTAL caption, named so that it can be looked up.
    const bool national = !input.spColumns;
    const double totalLeft = kTotalShapeLeft;
    for (const auto &[caption, top] :
        { std::pair { QStringLiteral("TOTAL"), 0.8 }, std::pair { QStringLiteral("(ÚLTIMOS"), 4.3 },
            std::pair { QStringLiteral("12 MESES)"), 7.8 } }) {
        // Each caption line sits at its own offset below the column top, 3.5 apart.
        centred(h, QRectF(totalLeft, kColumnsTop + top, 19, 3.5), caption, 6.5, true).setVisible(national);
    }
    for (const auto &[caption, top] :
        { std::pair { QStringLiteral("PREVISÃO"), 2.5 }, std::pair { QStringLiteral("ATUALIZADA"), 6.0 } }) {
        centred(h, QRectF(kForecastLeft, kColumnsTop + top, 19, 3.5), caption, 6.5, true)
            .setVisible(national);
    }
    h.addLine(QRectF(kForecastLeft - 0.25, kColumnsTop, 0, 11.5)).setVisible(national);
    centred(h, QRectF(totalLeft, kColumnsTop + 4.3, 36, 3.5), QStringLiteral("TOTAL (ULTIMOS 12 MESES)"), 6.5,
        true)
        .setName(Anexo3Report::kWideTotalCaption)
        .setVisible(!national);
    h.addLine(QRectF(0, kColumnsTop + 11.5, kWidth, 0));
}

void addDetail(Report &report, const Anexo3Report::Input &input)
{
    ReportBand &d = report.detail;
    d.height = kRowHeight;
    // One two-decimal format shared by the month, total and forecast fields.
    const QString amount = AnnexReportUnit::twoDecimals();
    // SP's totals on grey, drawn first so the texts print over it.
    d.addBox(QRectF(0, 0, kMonthsRight, kRowHeight))
        .setName(Anexo3Report::kSomaShape)
        .setFill(kGrey)
        .setLineWidth(0)
        .setVisible(input.spColumns)
        .setVisibleWhen([](const ReportRowContext &row) {
            // Besides the SP switch, each row shows the grey box only when its FILTRO, trimmed,
            // reads SOMA.
            return row.value(QStringLiteral("FILTRO")).toString().trimmed() == QLatin1String("SOMA");
        });
    // SP has no forecast column, so the green total box widens from 19 to 36 and covers that
    // space.
    d.addBox(QRectF(kTotalShapeLeft, 0, input.spColumns ? 36 : 19, kRowHeight))
        .setName(Anexo3Report::kTotalShape)
        .setFill(kMoneyGreen)
        .setLineWidth(0);
    MonthWindowReport::addMonthRow(d, kDescriptionWidth, kMonthWidth, amount);
    // The total field follows the box: 34 wide for SP and 18 otherwise, inset 0.5 from its left
    // edge.
    d.addField(
         QRectF(kTotalShapeLeft + 0.5, 0.3, input.spColumns ? 34 : 18, 3), QStringLiteral("TOTAL"), amount)
        .setName(Anexo3Report::kTotal)
        .setFont(kAmountFont)
        .setAlignment(ReportAlignment::Right);
    d.addField(QRectF(kForecastLeft, 0.3, 18.5, 3), QStringLiteral("DOT_ATUAL"), amount)
        .setName(Anexo3Report::kForecast)
        .setFont(kAmountFont)
        .setAlignment(ReportAlignment::Right)
        .setVisible(!input.spColumns);
    // Divider between the total and the forecast, drawn only in the national columns.
    d.addLine(QRectF(kForecastLeft - 0.25, 0, 0, kRowHeight)).setVisible(!input.spColumns);

    // With roRows, rows with CODIGO 29 are hidden unless irrf is set, and rows with CODIGO 30
    // unless pacs is. The flags are copied into the lambda, so it does not depend on input
    // afterwards.
    if (input.roRows) {
        const bool irrf = input.irrf;
        const bool pacs = input.pacs;
        d.visibleWhen = [irrf, pacs](const ReportRowContext &row) {
            const int code = row.value(QStringLiteral("CODIGO")).toInt();
            return !(code == 29 && !irrf) && !(code == 30 && !pacs);
        };
    }

    MonthWindowReport::ruleGroups(report);
}

} // namespace

Report Anexo3Report::build(const Input &input)
{
    Report report(QStringLiteral("RREO - ANEXO 3"));
    // A4 landscape with 6.35 mm margins on every side, leaving the 284.3 width the columns are
    // laid out in.
    report.page = ReportPageSetup::a4Landscape({ 6.35, 6.35, 6.35, 6.35 });
    report.data = input.rows;
    addHeader(report, input);
    addDetail(report, input);

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, true);

    // The summary starts 2 high before the note and signature regions are added to it.
    report.summary.height = 2;
    AnnexReportSetup::addNoteRegion(report.summary, kWidth);
    AnnexReportSetup::addSignatureRegions(report.summary, kWidth);
    return report;
}

} // namespace vqt
