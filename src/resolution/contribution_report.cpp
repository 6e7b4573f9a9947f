/*
 * Lays out the report pieces the contribution statements share, each built on a ReportBand passed
 * in. setEntity fills the CLNT1 and MEXER variables that addHeading's variable boxes name.
 * addMonthBlock and addPlanBlock each add a SubReport fed by rowsOf a MemTable and fill its title,
 * detail and summary bands. Each names its totals after the block and sets keepWithNext so a
 * block's heading is not left alone at the foot of a page. The plan block nests a payments
 * sub-report tied to each plan.
 */
#include "resolution/contribution_report.h"

#include "core/data/tdm.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/sub_report.h"
#include "resolution/statement_layout.h"

#include <algorithm>

namespace vqt::ContributionReport {

using namespace StatementLayout;

namespace {

// The format string given to every date field of both blocks.
const QString kDate = QStringLiteral("dd/mm/yyyy");

// The gap between a caption and its value.
constexpr double kGap = 1.5;
// The rows of a table kept on the page of its heading and captions.
constexpr double kFirstRows = 2;

// A caption followed by its field on one line, the field where the caption ends (and not
// before `valueLeft`), printed smaller where longer than its own width; returns where the
// field ends.
double captioned(ReportBand &band, double left, double top, const QString &caption, const QString &field,
    double fieldWidth, const QString &format = {}, double valueLeft = 0)
{
    // The caption's width is measured in the same bold 7-point font it is drawn in, so the field
    // starts right after it. A caption 20 wide at left 0 puts the field at 21.5, unless valueLeft
    // lies further right.
    const double width = textWidth(caption, 7, true);
    band.addLabel(QRectF(left, top, width, 4), caption).setFont(7, true);
    const double at = std::max(left + width + kGap, valueLeft);
    band.addField(QRectF(at, top, fieldWidth, 4), field, format).setFont(7).setConfined();
    return at + fieldWidth;
}

} // namespace

void setEntity(Report &report)
{
    QueryTable &cliente = DM->cdscliente;
    // The entity query is opened when it is closed. With no row, both variables are empty instead
    // of reading a field of an empty table.
    if (!cliente.isActive())
        cliente.open();
    const bool row = !cliente.isEmpty();
    report.setVariable(
        QStringLiteral("CLNT1"), row ? cliente.fieldByName(QStringLiteral("CLNT1")).asString() : QString());
    report.setVariable(
        QStringLiteral("MEXER"), row ? cliente.fieldByName(QStringLiteral("MEXER")).asString() : QString());
}

double addHeading(ReportBand &band, const QString &title)
{
    band.addLabel(QRectF(0, 0, kWidth, 9), title)
        .setName(QStringLiteral("Titulo"))
        .setFont(9, true)
        .setAlignment(ReportAlignment::Center)
        .setWordWrap(true, false);
    const QString municipio = QStringLiteral("Município de:");
    // The entity box starts where the bold caption ends and runs to 178, two units short of the
    // exercise caption at 180.
    const double entity = textWidth(municipio, 8, true) + kGap;
    band.addLabel(QRectF(0, 10, entity, kLineHeight), municipio).setFont(8, true);
    band.addVariable(QRectF(entity, 10, 178 - entity, kLineHeight), QStringLiteral("CLNT1"))
        .setFont(8)
        .setConfined();
    const QString exercicio = QStringLiteral("Exercício de:");
    // year is the right edge of the exercise caption plus the gap, where the 30-wide year box
    // starts.
    const double year = 180 + textWidth(exercicio, 8, true) + kGap;
    band.addLabel(QRectF(180, 10, year - 180, kLineHeight), exercicio).setFont(8, true);
    band.addVariable(QRectF(year, 10, 30, kLineHeight), QStringLiteral("MEXER")).setFont(8);
    return 16;
}

SubReport &addMonthBlock(ReportBand &band, const QString &name, MemTable &table, const QString &bloco,
    const QString &heading, const QString &secondCaption, const QString &secondField)
{
    struct Column
    {
        QString caption;
        QString field;
        double width;
        bool amount;
    };
    // The widths add up to 277: five columns of 35, one of 40 and two of 31. Each column's left
    // edge is the sum of the widths before it.
    const QList<Column> columns = { { QStringLiteral("COMPETÊNCIA"), QStringLiteral("MES"), 35, false },
        { QStringLiteral("VALOR"), QStringLiteral("VALOR"), 35, true },
        { secondCaption, secondField, 35, true },
        { QStringLiteral("CONTABILIZADA"), QStringLiteral("CONTABILIZADA"), 35, true },
        { QStringLiteral("BENEFÍCIOS PAGOS DIRETAMENTE"), QStringLiteral("BENEF"), 40, true },
        { QStringLiteral("RECOLHIDA"), QStringLiteral("RECOLHIDA"), 35, true },
        { QStringLiteral("DATA DO VENCIMENTO"), QStringLiteral("DATAVENC"), 31, false },
        { QStringLiteral("DATA DO REPASSE"), QStringLiteral("DATAREPASSE"), 31, false } };

    SubReport &sub = band.addSubReport(name, rowsOf(table));
    ReportBand &t = sub.title;
    t.height = 34;
    t.addLabel(QRectF(0, 2, kWidth, 4), bloco).setFont(8, true);
    t.addLabel(QRectF(0, 6, kWidth, 4), heading).setFont(8, true);
    t.addLabel(QRectF(0, 10, kWidth, 4), kNota).setFont(7);
    // Spans the first two columns (35 + 35), whose own captions sit beneath it from 22. The other
    // captions fill the full height from 16 to 34.
    headCell(t, QRectF(0, 16, 70, 6), QStringLiteral("BASE DE CÁLCULO"));
    ReportBand &d = sub.detail;
    d.height = 4;
    // The block's heading and captions stay with its first rows.
    t.keepWithNext = kFirstRows * d.height;
    ReportBand &s = sub.summary;
    s.height = 6;
    double left = 0;
    for (const Column &c : columns) {
        const bool base = c.field == u"MES" || c.field == u"VALOR";
        headCell(t, base ? QRectF(left, 22, c.width, 12) : QRectF(left, 16, c.width, 18), c.caption);
        if (c.amount) {
            // Values sit 0.5 inside each column edge, 1 narrower than the column.
            amountField(d, QRectF(left + 0.5, 0.3, c.width - 1, 3.5), c.field).setFont(7);
            amountSum(s, QRectF(left + 0.5, 1, c.width - 1, 3.5), c.field)
                .setName(name + QStringLiteral("_TOTAL_") + c.field)
                .setFont(7, true);
        } else {
            // MES is written plain and left-aligned; the other non-amount columns are dates,
            // centred and written in kDate's form.
            const bool date = c.field != u"MES";
            d.addField(QRectF(left + 0.5, 0.3, c.width - 1, 3.5), c.field, date ? kDate : QString())
                .setFont(7)
                .setAlignment(date ? ReportAlignment::Center : ReportAlignment::Left);
        }
        left += c.width;
    }
    s.addLine(QRectF(0, 0.5, kWidth, 0));
    s.addLabel(QRectF(0.5, 1, 34, 3.5), QStringLiteral("TOTAL")).setFont(7, true);
    return sub;
}

SubReport &addPlanBlock(ReportBand &band, const QString &name, MemTable &plans, MemTable &payments,
    const QString &bloco, const QString &heading)
{
    SubReport &sub = band.addSubReport(name, rowsOf(plans));
    ReportBand &t = sub.title;
    t.height = 20;
    t.addLabel(QRectF(0, 2, kWidth, 4), bloco).setFont(8, true);
    t.addLabel(QRectF(0, 6, kWidth, 4), heading).setFont(8, true);
    t.addLabel(QRectF(0, 10, kWidth, 4), QStringLiteral("Informações Gerais Sobre o Parcelamento"))
        .setFont(8, true);
    t.addLabel(QRectF(0, 14, kWidth, 4), kNota).setFont(7);

    ReportBand &d = sub.detail;
    // Five lines at 1, 6, 11, 16 and 21, each 4 high, fit in the 30-unit band.
    d.height = 30;
    // Three columns of captioned values; each value starts where the longest caption of its
    // column ends.
    const double termo
        = captioned(d, 0, 1, QStringLiteral("Termo de Parcelamento Nº"), QStringLiteral("TERMO"), 25);
    // The date follows the term number's field, one gap to the right of where it ends.
    captioned(d, termo + kGap, 1, QStringLiteral(", de"), QStringLiteral("DATATERMO"), 25, kDate);
    captioned(d, 0, 6, QStringLiteral("Origem da dívida:"), QStringLiteral("ORIGEM_DIVIDA"), 240);
    const auto valueLeft = [](double left, const QStringList &captions) {
        double widest = 0;
        for (const QString &caption : captions)
            widest = std::max(widest, textWidth(caption, 7, true));
        return left + widest + kGap;
    };
    const QString ente = QStringLiteral("Contribuições do ente:R$");
    const QString acrescimos = QStringLiteral("Acréscimos legais:R$");
    const QString parcelas = QStringLiteral("Número total deparcelas:");
    const QString segurados = QStringLiteral("Contribuições dos segurados:R$");
    const QString confessado = QStringLiteral("Total confessado:R$");
    const QString indice = QStringLiteral("Índice de atualização legal:");
    // Values of the left column start after the widest of its three captions. Values of the right
    // column start after the widest of the captions placed at 90.
    const double first = valueLeft(0, { ente, acrescimos, parcelas });
    const double second = valueLeft(90, { segurados, confessado, indice });
    const auto money
        = [&d](double left, double top, double at, const QString &caption, const QString &field) {
              d.addLabel(QRectF(left, top, at - kGap - left, 4), caption).setFont(7, true);
              amountField(d, QRectF(at, top, 30, 4), field).setFont(7);
          };
    money(0, 11, first, ente, QStringLiteral("CONTR_ENTE"));
    money(90, 11, second, segurados, QStringLiteral("CONTR_SEGURADOS"));
    money(0, 16, first, acrescimos, QStringLiteral("ACRESCIMOS"));
    money(90, 16, second, confessado, QStringLiteral("TOTAL_CONFESSADO"));
    // Not an amount, but aligned with the left column's values through valueLeft.
    captioned(d, 0, 21, parcelas, QStringLiteral("TOTAL_PARCELAS"), 20, {}, first);
    money(90, 21, second, indice, QStringLiteral("INDICE"));
    // Placed 4 past the end of the right column's 30-wide value.
    captioned(d, second + 30 + 4, 21, QStringLiteral("Data de vencimento de cada parcela:"),
        QStringLiteral("VENC_PARCELA"), 25, kDate);

    // Every payment, whatever the screen's filter shows; the link picks each plan's own.
    const bool filtered = payments.filtered();
    // The filter is lifted only while the rows are read and is restored at once, so the screen
    // keeps what it showed.
    payments.setFiltered(false);
    auto allPayments = rowsOf(payments);
    payments.setFiltered(filtered);
    SubReport &pagamentos = d.addSubReport(name + QStringLiteral("_Pagamentos"), allPayments);
    // Payments are tied to the current plan through ID and ID_BLOCOD.
    pagamentos.linkTo(QStringLiteral("ID"), QStringLiteral("ID_BLOCOD"));
    ReportBand &pt = pagamentos.title;
    pt.height = 16;
    pt.addLabel(QRectF(0, 1, kWidth, 4), QStringLiteral("Discriminação dos Pagamentos")).setFont(8, true);
    // Four columns of 60 make 240, the width of the summary's rule.
    const QList<std::pair<QString, double>> heads
        = { { QStringLiteral("NÚMERO DE ORDEM DA PARCELA"), 60 }, { QStringLiteral("DATA DO REPASSE"), 60 },
              { QStringLiteral("VALOR DA PARCELA"), 60 }, { QStringLiteral("SALDO DA DÍVIDA"), 60 } };
    double left = 0;
    for (const auto &[caption, width] : heads) {
        headCell(pt, QRectF(left, 6, width, 9), caption);
        left += width;
    }
    ReportBand &pd = pagamentos.detail;
    pd.height = 4;
    // The block's heading stays with the first plan, its payments' captions and first rows;
    // a plan's information with its payments' captions and first rows.
    pt.keepWithNext = kFirstRows * pd.height;
    d.keepWithNext = pt.height + pt.keepWithNext;
    t.keepWithNext = d.height + d.keepWithNext;
    // Each value is inset 0.5 in its 60-wide column, giving left edges 0.5, 60.5, 120.5 and 180.5.
    pd.addField(QRectF(0.5, 0.3, 59, 3.5), QStringLiteral("PARCELA"))
        .setFont(7)
        .setAlignment(ReportAlignment::Center);
    pd.addField(QRectF(60.5, 0.3, 59, 3.5), QStringLiteral("DATAREPASSE"), kDate)
        .setFont(7)
        .setAlignment(ReportAlignment::Center);
    amountField(pd, QRectF(120.5, 0.3, 59, 3.5), QStringLiteral("VALOR")).setFont(7);
    amountField(pd, QRectF(180.5, 0.3, 59, 3.5), QStringLiteral("SALDO")).setFont(7);
    ReportBand &ps = pagamentos.summary;
    ps.height = 7;
    ps.addLine(QRectF(0, 0.5, 240, 0));
    // The TOTAL caption sits in the first column, and the sum sits under VALOR DA PARCELA.
    ps.addLabel(QRectF(0.5, 1, 59, 3.5), QStringLiteral("TOTAL")).setFont(7, true);
    // The balance is what is still owed after each payment: adding the balances up makes
    // no debt total, so that cell of the TOTAL line stays empty.
    amountSum(ps, QRectF(120.5, 1, 59, 3.5), QStringLiteral("VALOR"))
        .setName(name + QStringLiteral("_TOTAL_VALOR"))
        .setFont(7, true);
    return sub;
}

} // namespace vqt::ContributionReport
