// Layout of Quadro 04 (relQuadro4).
#include "resolution/statement_layout.h"
#include "resolution/tdm_quadro4.h"

#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// 117 + 4 × 40 = 277 is the full width of the titles column plus the four amount columns.
constexpr double kTitlesWidth = 117;
constexpr double kAmountWidth = 40;
// These are the field names in header column order: balance (a), inscription (b), write-off (c)
// and next balance (a + b − c).
const QString kAmounts[] = { QStringLiteral("INICIAL"), QStringLiteral("INCRICAO"), QStringLiteral("BAIXA"),
    QStringLiteral("ATUAL") };

// For example, column 2 (BAIXA) gives x = 117 + 2 × 40 + 0.5 = 197.5 and a width of 39. That
// leaves half a unit of margin on each side of the cell.
QRectF amountCell(int column, double top = 0.3)
{
    return QRectF(kTitlesWidth + column * kAmountWidth + 0.5, top, kAmountWidth - 1, 3.5);
}

void addHeader(Report &report)
{
    ReportBand &h = report.pageHeader;
    // The header rows end at 17 + 16 = 33, so 34 leaves one unit below the last cell.
    h.height = 34;
    centred(h, 0, kWidth, QStringLiteral("QUADRO Nº 4"), 10);
    h.addVariable(QRectF(0, 5, kWidth, kLineHeight), QStringLiteral("nomeEnt"))
        .setName(QStringLiteral("nomeEnt"))
        .setFont(10, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, 10, kWidth,
        QStringLiteral("DEMONSTRAÇÃO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO"), 10);
    headCell(h, QRectF(0, 17, kTitlesWidth, 16), QStringLiteral("Títulos"));
    headCell(h, QRectF(kTitlesWidth, 17, kAmountWidth, 16), QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR (a)"));
    // "MOVIMENTO DO EXERCÍCIO" spans the two middle columns in the top half (17 to 25). INSCRIÇÃO
    // and BAIXA sit under it, from 25 to 33.
    headCell(h, QRectF(kTitlesWidth + kAmountWidth, 17, 2 * kAmountWidth, 8), QStringLiteral("MOVIMENTO DO EXERCÍCIO"));
    headCell(h, QRectF(kTitlesWidth + kAmountWidth, 25, kAmountWidth, 8), QStringLiteral("INSCRIÇÃO (b)"));
    headCell(h, QRectF(kTitlesWidth + 2 * kAmountWidth, 25, kAmountWidth, 8), QStringLiteral("BAIXA (c)"));
    headCell(h, QRectF(kTitlesWidth + 3 * kAmountWidth, 17, kAmountWidth, 16),
        QStringLiteral("SALDO PARA O EXERCÍCIO SEGUINTE (a+ b - c)"));
}

// A section on its table: its title lines, then one line per row.
SubReport &addSection(ReportBand &band, const QString &name, MemTable &table, const QStringList &titles)
{
    SubReport &sub = band.addSubReport(name, rowsOf(table));
    // Each title line takes 4.5 units after a 1-unit top margin. For example, two titles give a
    // title height of 1 + 9 = 10.
    sub.title.height = 1 + 4.5 * titles.size();
    for (int i = 0; i < titles.size(); ++i)
        sub.title.addLabel(QRectF(0, 1 + 4.5 * i, kTitlesWidth, 4), titles[i]).setFont(8, true);
    return sub;
}

void addTitleLine(SubReport &sub)
{
    ReportBand &d = sub.detail;
    d.height = 4;
    // The title starts 3 units in and ends 1 unit before the first amount column.
    textField(d, QRectF(3, 0.3, kTitlesWidth - 4, 3.5), QStringLiteral("TITCO")).setFont(7);
    for (int c = 0; c < 4; ++c)
        amountField(d, amountCell(c), kAmounts[c]).setFont(7);
}

} // namespace

Report TdmQuadro4::relQuadro4()
{
    Report report = landscapeReport(QStringLiteral("Quadro 4"));
    report.setVariable(QStringLiteral("nomeEnt"), nomeEnt);
    addHeader(report);

    ReportBand &body = report.detail;
    // The body band has no height of its own, so the sections alone set the page flow.
    body.height = 0;
    addTitleLine(addSection(body, QStringLiteral("ppDBPipeline1"), cdsAdiantamento,
        { QStringLiteral("APLICAÇÕES (CONTAS DO ATIVO)"), QStringLiteral("ADIANTAMENTOS") }));
    addTitleLine(addSection(body, QStringLiteral("ppDBPipeline2"), cdsOValores, { QStringLiteral("OUTROS VALORES") }));

    SubReport &restos = addSection(body, QStringLiteral("ppDBPipeline3"), cdsRPagar,
        { QStringLiteral("ORIGENS (CONTAS DO PASSIVO)"), QStringLiteral("RESTOS A PAGAR") });
    // Each year opens with its totals, summed ahead over the year's lines.
    ReportGroup &year = restos.addGroup(QStringLiteral("ANO"), 4.5);
    year.header.addLabel(QRectF(3, 0.5, 20, 3.5), QStringLiteral("EXERCÍCIO:")).setFont(7, true);
    textField(year.header, QRectF(23, 0.5, 20, 3.5), QStringLiteral("ANO"))
        .setName(QStringLiteral("ANO"))
        .setFont(7, true);
    for (int c = 0; c < 4; ++c)
        amountSum(year.header, amountCell(c, 0.5), kAmounts[c]).setFont(7, true);
    ReportBand &d = restos.detail;
    d.height = 4;
    // The budget unit's code is indented further (x = 6) than the year label (x = 3), which sets
    // the lines apart from their year.
    textField(d, QRectF(6, 0.3, 19.5, 3.5), QStringLiteral("CODLO")).setFont(7);
    textField(d, QRectF(26, 0.3, kTitlesWidth - 27, 3.5), QStringLiteral("NOME")).setFont(7);
    for (int c = 0; c < 4; ++c)
        amountField(d, amountCell(c), kAmounts[c]).setFont(7);

    addTitleLine(addSection(body, QStringLiteral("ppDBPipeline4"), cdsDepositos, { QStringLiteral("DEPÓSITOS") }));
    addTitleLine(
        addSection(body, QStringLiteral("ppDBPipeline5"), cdsDTesouraria, { QStringLiteral("DÉBITOS DE TESOURARIA") }));
    addTitleLine(
        addSection(body, QStringLiteral("ppDBPipeline6"), cdsOObrigacoes, { QStringLiteral("OUTRAS OBRIGAÇÕES") }));
    return report;
}

} // namespace vqt
