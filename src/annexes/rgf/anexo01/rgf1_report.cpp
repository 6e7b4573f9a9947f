// Layout of the RGF annex 1 statement.
#include "annexes/rgf/anexo01/rgf1_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/month_window_report.h"
#include "annexes/rgf/anexo01/rgf1_trajectory.h"
#include "platform/report/report_data_source.h"
#include "platform/report/sub_report.h"

#include <cmath>

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (284.3 wide).
constexpr double kWidth = MonthWindowReport::kWidth;
constexpr double kDescriptionWidth = 62;
constexpr double kMonthWidth = 14.6;
constexpr double kMonthsLeft = kDescriptionWidth;
// Total column start: 62 + 12 × 14.6 = 237.2, plus a 0.4 gap gives 237.6.
constexpr double kTotalLeft = kMonthsLeft + 12 * kMonthWidth + 0.4;
constexpr double kTotalWidth = 23;
// Starts at 237.6 + 23 + 0.5 = 261.1 and runs to the right margin, so about 23.2 mm wide at a
// width of 284.3.
constexpr double kRnprocLeft = kTotalLeft + kTotalWidth + 0.5;
constexpr double kRowHeight = MonthWindowReport::kRowHeight;
constexpr double kFont = MonthWindowReport::kFont;

// Returns the element so that callers can chain setName on a heading they need to address later.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = false)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center).setWordWrap();
}

// The power and title variables are filled by build through setVariable. The period and unit
// variables are only declared here by name.
void addHeader(Report &report)
{
    ReportBand &h = report.pageHeader;
    h.height = 32;
    AnnexReportSetup::addCoatOfArms(h, QRectF(0, 0, 18, 18));
    h.addSystem(QRectF(kWidth - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    h.addVariable(QRectF(20, 0, kWidth - 40, 6), Rgf1Report::kPower)
        .setName(Rgf1Report::kPower)
        .setFont(12, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, QRectF(0, 6.5, kWidth, 4.5), QStringLiteral("RELATÓRIO DE GESTÃO FISCAL"), 9);
    centred(h, QRectF(0, 11, kWidth, 4.5), QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 9);
    h.addVariable(QRectF(0, 15.5, kWidth, 4.5), Rgf1Report::kTitle)
        .setName(Rgf1Report::kTitle)
        .setFont(9, true)
        .setAlignment(ReportAlignment::Center);
    h.addVariable(QRectF(0, 20, kWidth, 4), AnnexReportSetup::kPeriod)
        .setName(AnnexReportSetup::kPeriod)
        .setFont(8)
        .setAlignment(ReportAlignment::Center);
    h.addLabel(QRectF(0, 25, 140, 3.5), QStringLiteral("RGF – ANEXO 1 (LRF, art. 55, inciso I, alínea \"a\")")).setFont(7);
    h.addVariable(QRectF(kWidth - 60, 25, 60, 3.5), AnnexReportSetup::kUnit)
        .setName(AnnexReportSetup::kUnit)
        .setFont(7)
        .setAlignment(ReportAlignment::Right);
}

// (1) The expense: the months liquidated, the total and the unprocessed payables.
void addExpense(Report &report, const Rgf1Report::Input &input, const QString &amount)
{
    ReportBand &t = report.title;
    t.height = 14;
    t.addLine(QRectF(0, 0, kWidth, 0));
    centred(t, QRectF(0, 4, kDescriptionWidth, 4), QStringLiteral("DESPESA COM PESSOAL"), 7, true);
    centred(t, QRectF(kMonthsLeft, 0.5, 12 * kMonthWidth, 3.5), QStringLiteral("DESPESAS EXECUTADAS (últimos 12 meses)"), 7, true);
    centred(t, QRectF(kMonthsLeft, 4, 12 * kMonthWidth, 3.5), QStringLiteral("LIQUIDADAS"), 6.5, true);
    MonthWindowReport::addCaptions(t, kMonthsLeft, 8, kMonthWidth, 5.5, input.captions, 5.5, true);
    centred(t, QRectF(kTotalLeft, 1, kTotalWidth, 12), QStringLiteral("TOTAL (últimos 12 meses) (a)"), 6, true);
    centred(t, QRectF(kRnprocLeft, 1, kWidth - kRnprocLeft, 12),
        QStringLiteral("INSCRITAS EM RESTOS A PAGAR NÃO PROCESSADOS (b)"), 6, true);
    t.addLine(QRectF(0, 13.8, kWidth, 0));

    // The detail band runs once per expense row, printing its MES1..MES12 fields, TOTAL and RNPROC
    // in the run's unit.
    report.data = input.expense;
    ReportBand &d = report.detail;
    d.height = kRowHeight;
    MonthWindowReport::addMonthRow(d, kDescriptionWidth, kMonthWidth, amount);
    d.addField(QRectF(kTotalLeft, 0.3, kTotalWidth - 0.5, 3), QStringLiteral("TOTAL"), amount)
        .setName(QStringLiteral("TOTAL"))
        .setFont(kFont)
        .setAlignment(ReportAlignment::Right);
    d.addField(QRectF(kRnprocLeft, 0.3, kWidth - kRnprocLeft - 0.5, 3), QStringLiteral("RNPROC"), amount)
        .setName(QStringLiteral("RNPROC"))
        .setFont(kFont)
        .setAlignment(ReportAlignment::Right);
    // Rondonia's deduction rows 16, 17 and 18 each hide unless their switch is on. For example,
    // with irrf false, the row whose CODIGO is 16 is hidden. Any other code is always shown.
    if (input.roRows) {
        const bool irrf = input.irrf;
        const bool pacs = input.pacs;
        const bool verbas = input.verbas;
        // The switches are copied into the predicate because the band keeps the lambda after
        // `input` goes out of scope.
        d.visibleWhen = [irrf, pacs, verbas](const ReportRowContext &row) {
            const int code = row.value(QStringLiteral("CODIGO")).toInt();
            return !(code == 16 && !irrf) && !(code == 17 && !pacs) && !(code == 18 && !verbas);
        };
    }
    MonthWindowReport::ruleGroups(report);
}

// (4) The compliance with the legal limit: value and % of the RCL of each row.
void addRcl(ReportBand &band, const Rgf1Report::Input &input, const QString &amount)
{
    // Used only when the monthly RCL detail is off. It lists each input.rcl row with its value and
    // its two-decimal percentage of the RCL.
    SubReport &sub = band.addSubReport(Rgf1Report::kRcl, input.rcl);
    ReportBand &t = sub.title;
    t.height = 6;
    t.addLine(QRectF(0, 1.5, kWidth, 0));
    t.addLabel(QRectF(0.5, 2, 150, 3.5), QStringLiteral("APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL")).setFont(7, true);
    centred(t, QRectF(kWidth - 70, 2, 35, 3.5), QStringLiteral("VALOR"), 7, true);
    centred(t, QRectF(kWidth - 35, 2, 35, 3.5), QStringLiteral("% SOBRE RCL"), 7, true);
    t.addLine(QRectF(0, 5.8, kWidth, 0));
    ReportBand &d = sub.detail;
    d.height = kRowHeight + 0.4;
    d.addField(QRectF(0.5, 0.3, kWidth - 71, 3.4), QStringLiteral("DESCRICAO")).setFont(kFont).setWordWrap();
    d.addField(QRectF(kWidth - 70, 0.3, 34.5, 3), QStringLiteral("VALOR"), amount).setFont(kFont).setAlignment(ReportAlignment::Right);
    d.addField(QRectF(kWidth - 35, 0.3, 34.5, 3), QStringLiteral("PERC1"), AnnexReportUnit::twoDecimals())
        .setFont(kFont)
        .setAlignment(ReportAlignment::Right);
    sub.summary.height = 1;
    sub.summary.addLine(QRectF(0, 0.5, kWidth, 0));
}

// (2) The detail row (% of the expenditure over the RCL, month by month) and (3) the
// monthly RCL table: the months, the value and the % of the RCL of each row.
void addMonthly(ReportBand &band, const QString &name, std::shared_ptr<const ReportDataSource> data,
    const Rgf1Report::Input &input, const QString &amount, bool withTotals)
{
    // Serves two tables. With withTotals false (the detail row), the title shrinks to 1 mm and
    // only the month percentages are printed. With true, there are month captions, VALOR and PERC1
    // columns.
    SubReport &sub = band.addSubReport(name, std::move(data));
    ReportBand &t = sub.title;
    t.height = withTotals ? 9.5 : 1;
    if (withTotals) {
        t.addLine(QRectF(0, 1.5, kWidth, 0));
        t.addLabel(QRectF(0.5, 2, kDescriptionWidth - 1, 7), QStringLiteral("APURAÇÃO DO CUMPRIMENTO DO LIMITE LEGAL"))
            .setFont(6.5, true)
            .setWordWrap();
        for (int column = 1; column <= 12; ++column)
            centred(t, QRectF(kMonthsLeft + (column - 1) * kMonthWidth, 2, kMonthWidth, 7), input.captions.value(column - 1), 5.5, true)
                .setName(Rgf1Report::rclCaptionName(column));
        centred(t, QRectF(kTotalLeft, 3, kTotalWidth, 3.5), QStringLiteral("VALOR"), 6.5, true);
        centred(t, QRectF(kRnprocLeft, 3, kWidth - kRnprocLeft, 3.5), QStringLiteral("% SOBRE RCL"), 6.5, true);
        t.addLine(QRectF(0, 9.3, kWidth, 0));
    }
    ReportBand &d = sub.detail;
    d.height = kRowHeight + 0.4;
    d.addField(QRectF(0.5, 0.3, kDescriptionWidth - 1, 3.4), QStringLiteral("DESCRICAO")).setFont(kFont).setWordWrap();
    for (int column = 1; column <= 12; ++column) {
        const QString field = QStringLiteral("MES") + QString::number(column);
        d.addField(QRectF(kMonthsLeft + (column - 1) * kMonthWidth, 0.3, kMonthWidth - 0.4, 3), field,
             withTotals ? amount : AnnexReportUnit::twoDecimals())
            .setName(name + u'_' + field)
            .setFont(kFont)
            .setAlignment(ReportAlignment::Right);
    }
    if (withTotals) {
        d.addField(QRectF(kTotalLeft, 0.3, kTotalWidth - 0.5, 3), QStringLiteral("VALOR"), amount).setFont(kFont).setAlignment(ReportAlignment::Right);
        d.addField(QRectF(kRnprocLeft, 0.3, kWidth - kRnprocLeft - 0.5, 3), QStringLiteral("PERC1"), AnnexReportUnit::twoDecimals())
            .setFont(kFont)
            .setAlignment(ReportAlignment::Right);
    }
    sub.summary.height = 1;
    sub.summary.addLine(QRectF(0, 0.5, kWidth, 0));
}

// The trajectory table chosen: the columns of each period shown up to its number. The
// excess (c) is the stored one in the one-period table; in the others (c), (d), (e) and (g)
// are the figures computed for the printed row against the limits (Rgf1Trajectory).
void addTrajectory(ReportBand &band, const Rgf1Report::Input &input)
{
    SubReport &sub = band.addSubReport(Rgf1Report::kTrajectory, input.trajectory);
    // The table is hidden for None, and periods is 0 then, so no column is laid out.
    sub.visible = input.trajectoryTable != Rgf1Report::Trajectory::None;
    // Relies on the enum's value being its period count: byPeriod.at(p) has exactly three periods,
    // so this must not exceed 3.
    const int periods = int(input.trajectoryTable);
    struct Column
    {
        QString heading;
        QString field; // a stored text or a figure; empty: the limit
    };
    const auto figure = [](int n) { return Rgf1Trajectory::figureColumn(n); };
    const bool two = input.trajectoryTable == Rgf1Report::Trajectory::Two;
    // The excess column reads the stored EXED in the one-period table, figure 5 in the two-period
    // table and figure 3 in the three-period table.
    const QString excess = input.trajectoryTable == Rgf1Report::Trajectory::One ? QStringLiteral("EXED")
        : two                                                                     ? figure(5)
                                                                                  : figure(3);
    const QList<QList<Column>> byPeriod {
        { { QStringLiteral("Limite Máximo ( a )"), QString() }, { QStringLiteral("% DTP ( b )"), QStringLiteral("DTP_E") },
            { QStringLiteral("% Excedente ( c ) = (b - a)"), excess } },
        { { QStringLiteral("Redutor Mínimo de 1/3 do Excedente ( d ) = (1/3*c)"), two ? figure(6) : figure(4) },
            { QStringLiteral("Limite (e) = (b - d)"), two ? figure(1) : figure(2) },
            { QStringLiteral("% DTP ( f )"), QStringLiteral("DTP_2") } },
        { { QStringLiteral("Redutor Residual ( g ) = ( f - a )"), figure(7) }, { QStringLiteral("Limite ( h ) = ( a )"), QString() },
            { QStringLiteral("% DTP ( i )"), QStringLiteral("DTP_3") } },
    };
    ReportBand &t = sub.title;
    t.height = 22;
    t.addLine(QRectF(0, 1.5, kWidth, 0));
    centred(t, QRectF(0, 2, kWidth, 4), QStringLiteral("TRAJETÓRIA DE RETORNO AO LIMITE DA DESPESA TOTAL COM PESSOAL"), 7, true);
    // The width is split into nine equal columns, three per period. Period p starts at p × 3
    // columns, so period 2 starts at 3 × width.
    const double width = kWidth / 9;
    ReportBand &d = sub.detail;
    d.height = kRowHeight + 0.4;
    for (int p = 0; p < periods; ++p) {
        const double left = p * 3 * width;
        centred(t, QRectF(left, 6.5, 3 * width, 3.5), input.periodCaptions.value(p), 6.5, true).setName(QStringLiteral("PERIODO_TRAJETORIA%1").arg(p + 1));
        for (int c = 0; c < 3; ++c) {
            const Column &column = byPeriod.at(p).at(c);
            // Columns are named 0 to 8 as p × 3 + c. For example, the second period's third column
            // is name index 5.
            const QString name = Rgf1Report::trajectoryColumnName(p * 3 + c);
            centred(t, QRectF(left + c * width, 10.5, width, 11), column.heading, 5.5, true);
            // A column with no field prints the limit text as a fixed label on every row.
            if (column.field.isEmpty())
                centred(d, QRectF(left + c * width, 0.3, width, 3), input.limit, kFont).setName(name);
            else
                d.addField(QRectF(left + c * width, 0.3, width, 3), column.field)
                    .setName(name)
                    .setFont(kFont)
                    .setAlignment(ReportAlignment::Center);
        }
    }
    t.addLine(QRectF(0, 21.8, kWidth, 0));
}

void addFixedNote(ReportBand &band)
{
    ReportBand &r = band.addRegion(Rgf1Report::kNote, 26);
    r.addLabel(QRectF(0, 1, kWidth, 24),
         QStringLiteral(
             "Nota: \n"
             "1 - Durante o exercício, somente as despesas liquidadas são consideradas executadas. No encerramento do "
             "exercício, as despesas não liquidadas inscritas em restos a pagar não-processados são também "
             "consideradas executadas. \n"
             "Dessa forma, para maior transparência, as despesas executadas estão segregadas em:\n"
             "\ta) Despesas liquidadas, consideradas aquelas em que houve a entrega do material ou serviço, nos "
             "termos do art. 63 da Lei 4.320/64;\n"
             "\tb) Despesas empenhadas mas não liquidadas, inscritas em Restos a Pagar não-processados, consideradas "
             "liquidadas no encerramento do exercício, por força inciso II do art.35 da Lei 4.320/64\n"
             "2 - A Câmara Municipal não gastará mais de setenta por cento de sua receita com folha de pagamento, "
             "incluído o gasto com o subsídio de seus Vereadores, nos termos do Art. 29-A da Constituição Federal"))
        .setName(Rgf1Report::kNote)
        .setFont(6)
        .setWordWrap();
}

} // namespace

Rgf1Report::Trajectory Rgf1Report::trajectoryTable(
    int month, int year, int monthsPerPeriod, bool semestral, int quad, int ano, const QString &prazo)
{
    // Only reference months 1, 4, 6, 8 and 12 with a positive period length can have a trajectory
    // table.
    if (!(month == 1 || month == 4 || month == 6 || month == 8 || month == 12) || monthsPerPeriod <= 0)
        return Trajectory::None;
    // Periods elapsed: month 8 with 4 months per period gives 2, and month 6 semestral with 6
    // gives 1.
    const double k = double(month) / monthsPerPeriod;
    // prazo is read at fixed positions: character 0 is the first deadline's period, characters 1
    // to 4 its year, character 6 the second period and characters 7 to 10 its year. Anything
    // unparseable reads as 0.
    const int q1 = prazo.mid(0, 1).toInt();
    const int y1 = prazo.mid(1, 4).toInt();
    const int q2 = prazo.mid(6, 1).toInt();
    const int y2 = prazo.mid(7, 4).toInt();
    const bool s = semestral;
    const bool one = (((quad == k && !s) || (s && quad == k + 1 && quad != 2)) && ano == year)
        || (quad <= k && year < y1) || (quad <= k && q1 > k && ano == year && (std::round(k * 100) / 100 != 1.33 || !s))
        || (q1 > k && y1 != year && year < ano);
    // One is tested first, so when the later tests also hold, the one-period table wins.
    if (one)
        return Trajectory::One;
    if ((q1 * 4 == month && y1 == year) || (q1 * 4 <= month && month < q2 * 4 && y1 == y2 && y2 == year)
        || (month < q2 * 4 && y2 == year && year < ano))
        return Trajectory::Two;
    // month / 4.0 keeps fractions: month 8 with q2 = 2 matches, while month 6 gives 1.5 and never
    // equals a whole period.
    if (q2 == month / 4.0 && y2 == year)
        return Trajectory::Three;
    return Trajectory::None;
}

int Rgf1Report::signatureSlots(const QList<TdmSTN::Signatory> &signatories)
{
    // signatories.value keeps a short list from going out of range.
    const auto signs = [&](int n) { return signatories.value(n - 1).shown; };
    // The highest shown slot decides. If 6 is shown, the result is 6; else if 5 is shown, 5. When
    // 1 and 2 are shown but 4 is not, the result is 3 or 2 depending on slot 3. Every other case
    // gives 4, for example 1 and 4 shown.
    if (signs(6))
        return 6;
    if (signs(5))
        return 5;
    if (signs(1) && signs(2) && !signs(4)) {
        if (signs(3))
            return 3;
        return 2;
    }
    return 4;
}

Report Rgf1Report::build(const Input &input)
{
    Report report(QStringLiteral("RGF - ANEXO 1"));
    // The margins are 6.35 mm on each side, which are the margins the layout widths above are
    // measured within.
    report.page = ReportPageSetup::a4Landscape({ 6.35, 6.35, 6.35, 6.35 });
    const QString amount = AnnexReportUnit::twoDecimals();
    addHeader(report);
    addExpense(report, input, amount);
    report.setVariable(kTitle, input.title);
    report.setVariable(kPower, input.power);

    ReportBand &footer = report.pageFooter;
    footer.height = 8;
    footer.addLine(QRectF(0, 0.5, kWidth, 0));
    AnnexReportSetup::addFooterTexts(footer, 1, kWidth);
    AnnexReportSetup::addErrataRegion(footer, kWidth);

    ReportBand &summary = report.summary;
    summary.height = 2;
    // With the monthly detail, two month tables replace the single value and percentage RCL table.
    if (input.rclDetail) {
        addMonthly(summary, kDetail, input.detail, input, amount, false);
        addMonthly(summary, kRclMonthly, input.rclMonthly, input, amount, true);
    } else {
        addRcl(summary, input, amount);
    }
    addTrajectory(summary, input);
    addFixedNote(summary);
    // The region counts 2 to 6 are exactly the values signatureSlots can return.
    AnnexReportSetup::addSignatureRegions(summary, kWidth, { 2, 3, 4, 5, 6 });
    AnnexReportSetup::addNoteRegion(summary, kWidth);
    return report;
}

} // namespace vqt
