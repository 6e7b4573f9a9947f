// Layout of the RREO annex 7 statement.
#include "annexes/rreo/anexo07/anexo7_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/rreo/anexo07/anexo7_table.h"
#include "platform/report/report_data_source.h"

#include <QColor>

namespace vqt {

namespace {

// Millimetres inside the margins of an A4 landscape page (297 - 2 × 4).
constexpr double kWidth = 289;
// The code column and the name column together take kValuesLeft = 77 mm; the other 212 mm split
// into twelve value columns of 17.67 mm each, so the last column ends exactly at kWidth.
constexpr double kCodeWidth = 12;
constexpr double kNameWidth = 65;
constexpr double kValuesLeft = kCodeWidth + kNameWidth;
constexpr double kValueWidth = (kWidth - kValuesLeft) / 12;
// Each field is placed 0.3 mm down and is 3.2 mm tall, so it fits inside this 3.8 mm row.
constexpr double kRowHeight = 3.8;
// The column headings start 4 mm below the reference line, which is set at 26 mm.
constexpr double kHeadingsTop = 30;

const QColor kGrey(225, 225, 225);

// Captions are bold unless a caller passes false; long captions wrap inside their rectangle.
ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center).setWordWrap(true, false);
}

// A row whose NIVEL_3 is 0 or null counts as a fixed or branch row, because toInt() on a null
// value gives 0.
bool bodyRow(const ReportRowContext &row)
{
    return row.value(QStringLiteral("NIVEL_3")).toInt() != 0;
}

void addTitle(Report &report, int year)
{
    AnnexReportHeader header;
    header.width = kWidth;
    header.captions = { { QStringLiteral("RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA"), 7, 4.5, 9, false },
        { QStringLiteral("DEMONSTRATIVO DOS RESTOS A PAGAR POR PODER E ORGÃO"), 11.5, 4.5, 9, true },
        { QStringLiteral("ORÇAMENTO FISCAL E DA SEGURIDADE SOCIAL"), 16, 5, 11, false } };
    header.captionsWrap = true;
    header.reference = QStringLiteral("RREO – Anexo 7 (LRF, art. 53, inciso V)");
    header.referenceTop = 26;
    // On the title band: the statement prints its heading once, above its columns.
    ReportBand &t = report.title;
    AnnexReportSetup::addPageHeader(t, header);

    // Column headings: two groups of six columns, then the total.
    const double top = kHeadingsTop;
    // This caption belongs to columns (b) and (g); for year 2021 it reads "Em 31 de Dezembro
    // 2020".
    const QString yearEnd = QStringLiteral("Em 31 de Dezembro %1").arg(year - 1);
    t.addLine(QRectF(0, top, kWidth, 0));
    centred(t, QRectF(0, top + 8, kValuesLeft, 4), QStringLiteral("PODER / ORGÃO"), 7);
    // This gives the left edge of value column i; for example, column(5) = 77 + 5 × 17.67 = 165.33
    // mm.
    const auto column = [&](int index) { return kValuesLeft + index * kValueWidth; };
    // The processed group covers five columns, (a) to (e), and the unprocessed group covers six,
    // (f) to (k), because only the unprocessed group has a liquidated column (h). Column 11 holds
    // the total L.
    centred(t, QRectF(column(0), top + 0.5, 5 * kValueWidth, 3),
        QStringLiteral("RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS"), 6);
    centred(t, QRectF(column(0), top + 3.5, 5 * kValueWidth, 3), QStringLiteral("LIQUIDADOS EM EXERCÍCIOS ANTERIORES"), 6);
    centred(t, QRectF(column(5), top + 0.5, 6 * kValueWidth, 6), QStringLiteral("RESTOS A PAGAR NÃO PROCESSADOS"), 6);
    centred(t, QRectF(column(11), top + 0.5, kValueWidth, 3), QStringLiteral("Saldo"), 6);
    centred(t, QRectF(column(11), top + 3.5, kValueWidth, 3), QStringLiteral("Total"), 6);
    struct Heading
    {
        int column;
        QString first;
        QString second;
    };
    const QList<Heading> headings = {
        { 0, QStringLiteral("Inscritos"), QStringLiteral("Exercicios Anteriores (a)") },
        { 1, QStringLiteral("Inscritos"), yearEnd + QStringLiteral(" (b)") },
        { 2, QStringLiteral("Pagos"), QStringLiteral("(c)") },
        { 3, QStringLiteral("Cancelados"), QStringLiteral("(d)") },
        { 4, QStringLiteral("Saldo"), QStringLiteral("e = (a+b) - (c+d)") },
        { 5, QStringLiteral("Inscritos"), QStringLiteral("Exercicios Anteriores (f)") },
        { 6, QStringLiteral("Inscritos"), yearEnd + QStringLiteral(" (g)") },
        { 7, QStringLiteral("Liquidados"), QStringLiteral("(h)") },
        { 8, QStringLiteral("Pagos"), QStringLiteral("(i)") },
        { 9, QStringLiteral("Cancelados"), QStringLiteral("(j)") },
        { 10, QStringLiteral("Saldo"), QStringLiteral("k = (f+g) - (i+j)") },
        { 11, QString(), QStringLiteral("L = (e + k)") },
    };
    for (const Heading &h : headings) {
        if (!h.first.isEmpty())
            centred(t, QRectF(column(h.column), top + 7, kValueWidth, 3), h.first, 6);
        ReportElement &second = centred(t, QRectF(column(h.column), top + 10, kValueWidth, 6), h.second, 5.5, false);
        // The two year-end captions are named kPreviousYearEnd followed by their column number,
        // for example CAB_EXERCICIO_ANTERIOR1.
        if (h.column == 1 || h.column == 6)
            second.setName(Anexo7Report::kPreviousYearEnd + QString::number(h.column));
        // A vertical rule runs the full 16.5 mm heading height at each value column's left edge.
        t.addLine(QRectF(column(h.column), top, 0, 16.5));
    }
    // This rule sits under the group captions and spans columns 0 to 10 only, leaving the total
    // column's two-line caption uncut.
    t.addLine(QRectF(column(0), top + 6.5, 11 * kValueWidth, 0));
    t.addLine(QRectF(0, top + 16.5, kWidth, 0));
    // 30 + 17 gives a 47 mm title band, leaving 0.5 mm below the closing rule.
    t.height = top + 17;
}

void addDetail(Report &report, const QString &format)
{
    ReportBand &d = report.detail;
    d.height = kRowHeight;
    // Fixed and branch rows on grey, drawn first; body rows indented and plain.
    d.addBox(QRectF(0, 0, kWidth, kRowHeight))
        .setName(Anexo7Report::kShade)
        .setFill(kGrey)
        .setLineWidth(0)
        .setVisibleWhen([](const ReportRowContext &row) { return !bodyRow(row); });
    // Each kind of row gets its own code field and description field, and only the set that
    // matches bodyRow shows. Body rows sit 1.56 mm further right (3.148 − 1.588) and are not bold.
    for (const bool body : { false, true }) {
        const double code = body ? 3.148 : 1.588;
        const double name = body ? 12.937 : 11.377;
        const auto when = [body](const ReportRowContext &row) { return bodyRow(row) == body; };
        d.addField(QRectF(code, 0.3, kCodeWidth - 1, 3.2), QStringLiteral("ORGAO"))
            .setName(body ? QStringLiteral("ORGAO_ORGAO") : QStringLiteral("ORGAO_PODER"))
            .setFont(6, !body)
            .setVisibleWhen(when);
        // The description runs up to 0.5 mm before the first value column.
        d.addField(QRectF(name, 0.3, kValuesLeft - name - 0.5, 3.2), QStringLiteral("DESCRICAO"))
            .setName(body ? QStringLiteral("DESCRICAO_ORGAO") : QStringLiteral("DESCRICAO_PODER"))
            .setFont(6, !body)
            .setVisibleWhen(when);
    }
    const QStringList &columns = Anexo7Table::valueColumns();
    // Field c binds the c-th name from valueColumns, so the stored columns line up with the
    // headings 0 to 11. Each field is inset 0.3 mm and is 0.8 mm narrower than its column.
    for (int c = 0; c < columns.size(); ++c)
        d.addField(QRectF(kValuesLeft + c * kValueWidth + 0.3, 0.3, kValueWidth - 0.8, 3.2), columns.at(c), format)
            .setName(columns.at(c))
            .setFont(6)
            .setAlignment(ReportAlignment::Right);
    // The rows of one branch stay together.
    report.addGroup(QStringLiteral("NIVEL_2"));
}

} // namespace

Report Anexo7Report::build(std::shared_ptr<const ReportDataSource> rows, const QString &format, int year)
{
    Report report(QStringLiteral("Relatorio"));
    // The 289 mm width used above assumes this page, 297 mm wide with 4 mm left and right margins.
    report.page = ReportPageSetup::a4Landscape({ 4, 6.35, 4, 6.35 });
    report.data = std::move(rows);
    addTitle(report, year);
    addDetail(report, format);

    AnnexReportSetup::addPageFooter(report.pageFooter, kWidth, true);

    // The summary starts at 2 mm; the signature and note regions are added to it after that.
    report.summary.height = 2;
    AnnexReportSetup::addSignatureRegions(report.summary, kWidth);
    AnnexReportSetup::addNoteRegion(report.summary, kWidth);
    return report;
}

} // namespace vqt
