// Layout of the unpaid-commitments statement (Quadro 02 / Modelo 23).
#include "resolution/statement_layout.h"
#include "resolution/tm23.h"

#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// One column's heading and horizontal span.
struct Column
{
    const char *caption;
    double left;
    double width;
};

// Left to right across the landscape page.
constexpr Column kColumns[] = {
    { "Unidade Orçamentária", 0, 22 },
    { "Fonte de Recurso", 22, 28 },
    { "Empenho", 50, 16 },
    { "Data Inscrição", 66, 18 },
    { "Classificação Funcional", 84, 42 },
    { "Credor", 126, 81 },
    { "Valor Processado", 207, 35 },
    { "Valor Não Processado", 242, 35 },
};

// The texts of one section: the sub-report name, its title, its total's caption, and the two
// amount fields that its summary sums.
struct Section
{
    QString name;
    QString title;
    QString totalCaption;
    QString processed;
    QString notProcessed;
};

// Adds a sub-report over `table`. Its 14-high title has the section title at y=1 and eight heading
// cells at y=6. Its 4-high detail has one field per column, and its summary has a rule, the
// caption and the two sums.
void addSection(ReportBand &band, MemTable &table, const Section &s)
{
    SubReport &sub = band.addSubReport(s.name, rowsOf(table));
    sub.title.height = 14;
    sub.title.addLabel(QRectF(0, 1, kWidth, kLineHeight), s.title).setFont(9, true);
    for (const Column &c : kColumns)
        headCell(sub.title, QRectF(c.left, 6, c.width, 8), QString::fromUtf8(c.caption));

    ReportBand &d = sub.detail;
    d.height = 4;
    // Each field is inset 0.5 on each side of its column. For example, Empenho (left 50, width 16)
    // spans 50.5 to 65.5.
    const auto cell = [](const Column &c) { return QRectF(c.left + 0.5, 0.3, c.width - 1, 3.5); };
    // Names and codes wrap within their columns; the line grows.
    textField(d, cell(kColumns[0]), QStringLiteral("UNIDADE")).setFont(7);
    textField(d, cell(kColumns[1]), QStringLiteral("FONTE")).setFont(7);
    textField(d, cell(kColumns[2]), QStringLiteral("NEMPG")).setFont(7).setAlignment(ReportAlignment::Right);
    textField(d, cell(kColumns[3]), QStringLiteral("DATAE"), QStringLiteral("dd/mm/yyyy"))
        .setFont(7)
        .setAlignment(ReportAlignment::Center);
    textField(d, cell(kColumns[4]), QStringLiteral("FUNCIONAL")).setFont(7);
    textField(d, cell(kColumns[5]), QStringLiteral("DESFORNOME")).setFont(7);
    amountField(d, cell(kColumns[6]), s.processed).setFont(7);
    amountField(d, cell(kColumns[7]), s.notProcessed).setFont(7);

    ReportBand &total = sub.summary;
    total.height = 8;
    total.addLine(QRectF(0, 0.5, kWidth, 0));
    // The caption runs from 0 to 2 short of the processed column, that is up to 205.
    total.addLabel(QRectF(0, 1.5, kColumns[6].left - 2, 4), s.totalCaption).setFont(7, true);
    // The sums are shifted 1.2 down so they sit below the rule at 0.5. Their top, 0.3+1.2=1.5,
    // matches the caption's top.
    amountSum(total, cell(kColumns[6]).translated(0, 1.2), s.processed).setFont(7, true);
    amountSum(total, cell(kColumns[7]).translated(0, 1.2), s.notProcessed).setFont(7, true);
}

} // namespace

Report TM23::Relatorio()
{
    Report report = landscapeReport(QStringLiteral("Relação de Restos a Pagar"));
    report.title.height = 10;
    centred(report.title, 2, kWidth,
        QStringLiteral("RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS"), 11);

    // The sections follow in this order: inscribed, paid, cancelled. Each one is sized by its own
    // sub-report.
    report.detail.height = 0;
    addSection(report.detail, CdsInscr,
        { QStringLiteral("Inscricao"), QStringLiteral("Restos a Pagar Inscritos"),
            QStringLiteral("Total dos restos a pagar processados e não processados inscritos"),
            QStringLiteral("INSCR_PROC"), QStringLiteral("INSCR_NAOPROC") });
    addSection(report.detail, CdsPagos,
        { QStringLiteral("Pagos"), QStringLiteral("Restos a Pagar Pagos"),
            QStringLiteral("Total dos restos a pagar processados e não processados pagos"),
            QStringLiteral("PAGO_PROC"), QStringLiteral("PAGO_NAOPROC") });
    addSection(report.detail, CdsCanc,
        { QStringLiteral("Cancelados"), QStringLiteral("Restos a Pagar Cancelados"),
            QStringLiteral("Total dos restos a pagar processados e não processados cancelados"),
            QStringLiteral("ANULA_PROC"), QStringLiteral("ANULA_NAOPROC") });

    // The justification block: two captions, each with a line to write on.
    ReportBand &block = report.summary.addRegion(kJustificativa, 24);
    block.addLabel(QRectF(0, 4, 90, 4), QStringLiteral("Justificativa para os cancelamentos:"))
        .setName(QStringLiteral("ppLabel31"))
        .setFont(8, true);
    // Each writing line starts at x=90, past its 90-wide caption, at the caption box's bottom
    // (4+4=8; later 14+4=18).
    block.addLine(QRectF(90, 8, kWidth - 90, 0)).setName(QStringLiteral("ppLine1"));
    block.addLabel(QRectF(0, 14, 90, 4), QStringLiteral("Justificativa para pendências de exercícios anteriores:"))
        .setName(QStringLiteral("ppLabel32"))
        .setFont(8, true);
    block.addLine(QRectF(90, 18, kWidth - 90, 0)).setName(QStringLiteral("ppLine2"));
    // Both the region and each named element are hidden or shown. The loop's four names must match
    // the setName calls above.
    block.visible = _Justificativa;
    for (const char *name : { "ppLabel31", "ppLabel32", "ppLine1", "ppLine2" })
        block.findElement(QString::fromLatin1(name))->setVisible(_Justificativa);
    return report;
}

} // namespace vqt
