// Layout of Quadro 05 (RelQuadro5).
#include "resolution/statement_layout.h"
#include "resolution/tdm_quadro5.h"

#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// Describes one printed column of blocks A and B: its head caption, its field and its width.
// amount marks a source column, which is printed right-aligned as money and summed in the totals
// line.
struct Column
{
    QString caption;
    QString field; // empty: a column left blank for the user
    double width;
    bool amount = false;
};

const QString kSources = QStringLiteral("FONTES DE RECURSO");
// The four source columns together take 4 × 30 = 120 units under the shared "FONTES DE RECURSO"
// head.
constexpr double kSourceWidth = 30;

// The four source columns, in print order.
QList<Column> sourceColumns()
{
    return { { QStringLiteral("SUPERÁVIT"), QStringLiteral("SUPERAVIT"), kSourceWidth, true },
        { QStringLiteral("EXCESSO DE ARRECADAÇÃO"), QStringLiteral("EXCESSO"), kSourceWidth, true },
        { QStringLiteral("ANULAÇÃO"), QStringLiteral("ANULACAO"), kSourceWidth, true },
        { QStringLiteral("OPERAÇÕES DE CRÉDITO"), QStringLiteral("OPERACAO"), kSourceWidth, true } };
}

// A block on a table: its title, the column heads (the four sources under one head),
// one line per row and a totals line of the sources.
SubReport &addBlock(ReportBand &band, const QString &name, MemTable &table, const QString &title,
    const QList<Column> &columns, const QString &totalCaption)
{
    // The title band takes heads from 7 to 23, with the block's title above them at 1.
    SubReport &sub = band.addSubReport(name, rowsOf(table));
    ReportBand &t = sub.title;
    t.height = 24;
    t.addLabel(QRectF(0, 1, kWidth, 4), title).setName(name + QStringLiteral("_TITULO")).setFont(8, true);
    ReportBand &d = sub.detail;
    d.height = 4;
    ReportBand &s = sub.summary;
    s.height = 5;
    double left = 0;
    bool sourcesHeaded = false;
    double firstSource = -1;
    for (const Column &c : columns) {
        if (c.amount) {
            // The shared head is drawn once, at the first amount column, and spans four source
            // widths. It only lines up when the four source columns are adjacent, as
            // sourceColumns() gives them.
            if (!sourcesHeaded) {
                headCell(t, QRectF(left, 7, 4 * kSourceWidth, 8), kSources);
                sourcesHeaded = true;
                firstSource = left;
            }
            // A source column's own caption goes in the lower half (15 to 23), under the shared
            // head.
            headCell(t, QRectF(left, 15, c.width, 8), c.caption);
            amountField(d, QRectF(left + kCellInset, 0.3, c.width - 2 * kCellInset, 3.5), c.field).setFont(7);
            amountSum(s, QRectF(left + kCellInset, 1, c.width - 2 * kCellInset, 3.5), c.field).setFont(7, true);
        } else {
            // A non-source column's head fills both halves (7 to 23).
            headCell(t, QRectF(left, 7, c.width, 16), c.caption);
            // A column with no field keeps its head but prints nothing on the detail lines.
            if (!c.field.isEmpty()) {
                const bool date = c.field == QLatin1String("DATAPUB");
                const QString format = date ? QStringLiteral("dd/mm/yyyy") : QString();
                textField(d, QRectF(left + kCellInset, 0.3, c.width - 2 * kCellInset, 3.5), c.field, format)
                    .setFont(7)
                    .setAlignment(date || c.field == QLatin1String("DECRETO") ? ReportAlignment::Center : ReportAlignment::Left);
            }
        }
        left += c.width;
    }
    s.addLine(QRectF(0, 0.5, kWidth, 0));
    // The total's caption is right-aligned to end 1 unit before the first source column.
    // firstSource stays −1 when no amount column exists.
    s.addLabel(QRectF(0, 1, firstSource - 1, 3.5), totalCaption).setFont(7, true).setAlignment(ReportAlignment::Right);
    return sub;
}

void addBlockC(ReportBand &band)
{
    // This is a fixed region, not a sub-report: its seven lines come from the varItem report
    // variables.
    ReportBand &c = band.addRegion(QStringLiteral("BlocoC"), 56);
    constexpr double kDescription = 157;
    constexpr double kValue = 60;
    c.addLabel(QRectF(0, 4, kWidth, 4), QStringLiteral("BLOCO C – DOTAÇÃO ORÇAMENTÁRIA - MOVIMENTAÇÃO")).setFont(8, true);
    headCell(c, QRectF(0, 9, kDescription, 6), QStringLiteral("DESCRIÇÃO"));
    headCell(c, QRectF(kDescription, 9, kValue, 6), QStringLiteral("VALOR (R$)"));
    headCell(c, QRectF(kDescription + kValue, 9, kValue, 6), QStringLiteral("VALOR (R$)"));
    for (int i = 0; i < 7; ++i) {
        // Item 7 (i = 6) sits at 16 + 27 = 43. The closing "Total Contabilizado" line goes at 16 +
        // 31.5 + 2 = 49.5, inside the region's height of 56.
        const double top = 16 + 4.5 * i;
        const QString n = QString::number(i + 1);
        // The description column plus two value columns gives 157 + 2 × 60 = 277 units.
        c.addLabel(QRectF(1, top, kDescription - 2, 4), TdmQuadro5::descItems()[size_t(i)])
            .setName(QStringLiteral("descItem") + n)
            .setFont(7, i == 6);
        // Items 3 to 5 (the parts of item 2) in the inner column, the others outside.
        const double left = i >= 2 && i <= 4 ? kDescription : kDescription + kValue;
        // The names varItem1 to varItem7 match the variables that RelQuadro5 sets from varItem.
        amountVariable(c, QRectF(left + 0.5, top, kValue - 1, 4), QStringLiteral("varItem") + n)
            .setName(QStringLiteral("varItem") + n)
            .setFont(7, i == 6);
    }
    c.addLabel(QRectF(1, 16 + 4.5 * 7 + 2, kDescription - 2, 4),
         QStringLiteral("Total Contabilizado (Anexo 11 Consolidado)"))
        .setFont(7, true);
}

} // namespace

Report TdmQuadro5::RelQuadro5()
{
    Report report = landscapeReport(QStringLiteral("Quadro 5"));
    report.setVariable(QStringLiteral("nomeEnt"), nomeEnt);
    for (size_t i = 0; i < varItem.size(); ++i)
        report.setVariable(QStringLiteral("varItem") + QString::number(i + 1), varItem[i].toDouble());

    ReportBand &h = report.pageHeader;
    h.height = 16;
    centred(h, 0, kWidth, QStringLiteral("QUADRO Nº 5"), 10);
    h.addVariable(QRectF(0, 5, kWidth, kLineHeight), QStringLiteral("nomeEnt"))
        .setName(QStringLiteral("nomeEnt"))
        .setFont(10, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, 10, kWidth, QStringLiteral("CRÉDITOS ADICIONAIS"), 10);

    ReportBand &body = report.detail;
    body.height = 0;
    // Block A's widths add up to 20 + 25 + 60 + 120 + 52 = 277, the same total as block B's 25 +
    // 18 + 22 + 52 + 120 + 40.
    QList<Column> a = { { QStringLiteral("DECRETO Nº"), QStringLiteral("DECRETO"), 20 },
        { QStringLiteral("DATA DA PUBLICAÇÃO DO DECRETO"), QStringLiteral("DATAPUB"), 25 },
        { QStringLiteral("JORNAL DA PUBLICAÇÃO"), QStringLiteral("VEICPUB"), 60 } };
    a += sourceColumns();
    a += Column { QStringLiteral("EXCEÇÕES PREVISTAS NA LOA (nota explicativa)"), QString(), 52 };
    addBlock(body, QStringLiteral("BlocoA"), cdsQuadro5A, tituloA, a, QStringLiteral("TOTAL - R$"));

    QList<Column> b = { { QStringLiteral("LEI AUTORIZATIVA Nº/ANO"), QStringLiteral("LEI"), 25 },
        { QStringLiteral("DECRETO Nº"), QStringLiteral("DECRETO"), 18 },
        { QStringLiteral("DATA DA PUBLICAÇÃO DO DECRETO"), QStringLiteral("DATAPUB"), 22 },
        { QStringLiteral("JORNAL DA PUBLICAÇÃO"), QStringLiteral("VEICPUB"), 52 } };
    b += sourceColumns();
    b += Column { QStringLiteral("TIPO DE CRÉDITO"), QStringLiteral("TIPOCREDITO"), 40 };
    addBlock(body, QStringLiteral("BlocoB"), cdsQuadro5B,
        QStringLiteral("BLOCO B – LEIS E DECRETOS DE ABERTURA DE CRÉDITOS ADICIONAIS ESPECIAIS E EXTRAORDINÁRIOS"), b,
        QStringLiteral("TOTAL"));

    addBlockC(body);
    return report;
}

} // namespace vqt
