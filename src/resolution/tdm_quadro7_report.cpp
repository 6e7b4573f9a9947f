// Layout of Quadro 07 (RelQuadro7).
#include "resolution/statement_layout.h"
#include "resolution/tdm_quadro7.h"

#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// Width of the value column. The caption column takes the rest of kWidth, so both blocks and their
// summaries share one column edge.
constexpr double kValueWidth = 45;
constexpr double kCaptionWidth = kWidth - kValueWidth;

// Adds a sub-report over the rows of `table` to `band`. Its 15-high title holds the block title
// and a two-cell heading: `heading` over the caption column and "VALOR" over the value column. Its
// 4-high detail shows DESCRICAO and VALOR in 7-point type. The sub-report is returned so the
// caller can fill its summary.
SubReport &addBlock(ReportBand &band, const QString &name, MemTable &table, const QString &title, const QString &heading)
{
    SubReport &sub = band.addSubReport(name, rowsOf(table));
    ReportBand &t = sub.title;
    t.height = 15;
    t.addLabel(QRectF(0, 2, kWidth, 4), title).setFont(8, true);
    headCell(t, QRectF(0, 7, kCaptionWidth, 7), heading);
    headCell(t, QRectF(kCaptionWidth, 7, kValueWidth, 7), QStringLiteral("VALOR"));
    ReportBand &d = sub.detail;
    d.height = 4;
    textField(d, QRectF(1, 0.3, kCaptionWidth - 2, 3.5), QStringLiteral("DESCRICAO")).setFont(7);
    amountField(d, QRectF(kCaptionWidth + 0.5, 0.3, kValueWidth - 1, 3.5), QStringLiteral("VALOR")).setFont(7);
    // A hairline at the foot of each row, set to follow the band's bottom.
    d.addLine(QRectF(0, 4, kWidth, 0)).setLineWidth(0.1).setFollowsBottom();
    return sub;
}

// A summary line: its caption and its value (an element added by the caller).
QRectF summaryCaption(int line)
{
    return QRectF(1, 1 + 4.5 * line, kCaptionWidth - 2, 4);
}

QRectF summaryValue(int line)
{
    // Same row as summaryCaption, inset 0.5 into the value column, matching the detail's VALOR
    // field above it.
    return QRectF(kCaptionWidth + 0.5, 1 + 4.5 * line, kValueWidth - 1, 4);
}

} // namespace

// The variables take the figures Imprimir computes through calcular, so those must be computed
// before this model is built.
Report TdmQuadro7::RelQuadro7()
{
    Report report = landscapeReport(QStringLiteral("Quadro 7"));
    report.setVariable(QStringLiteral("EntidadeNome"), EntidadeNome);
    report.setVariable(QStringLiteral("Variable1"), Impostos15.toDouble());
    report.setVariable(QStringLiteral("Item10B"), Item10.toDouble());
    report.setVariable(QStringLiteral("Item11B"), percentualAplicado());
    report.setVariable(QStringLiteral("Item12B"), Item12);

    ReportBand &h = report.pageHeader;
    h.height = 16;
    centred(h, 0, kWidth, QStringLiteral("QUADRO Nº 7"), 10);
    h.addVariable(QRectF(0, 5, kWidth, kLineHeight), QStringLiteral("EntidadeNome"))
        .setName(QStringLiteral("EntidadeNome"))
        .setFont(10, true)
        .setAlignment(ReportAlignment::Center);
    centred(h, 10, kWidth,
        QStringLiteral("DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"), 10);

    ReportBand &body = report.detail;
    // The detail band has no height of its own. Its content is the two sub-reports, block A added
    // before block B.
    body.height = 0;
    SubReport &a = addBlock(body, QStringLiteral("BlocoA"), cdsQuadro7A, QStringLiteral("BLOCO A - RECEITAS DA SAÚDE"),
        QStringLiteral("RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS"));
    a.summary.height = 11;
    a.summary.addLabel(summaryCaption(0), QStringLiteral("TOTAL DOS IMPOSTOS E TRANSFERÊNCIAS (I)")).setFont(7, true);
    amountSum(a.summary, summaryValue(0), QStringLiteral("VALOR")).setName(QStringLiteral("totalImpostos")).setFont(7, true);
    a.summary.addLabel(summaryCaption(1), QStringLiteral("Valor a aplicar: 15% de (I) conforme art. 77 do ADCT"))
        .setFont(7, true);
    amountVariable(a.summary, summaryValue(1), QStringLiteral("Variable1"))
        .setName(QStringLiteral("Variable1"))
        .setFont(7, true);

    SubReport &b = addBlock(body, QStringLiteral("BlocoB"), cdsQuadro7B,
        QStringLiteral("BLOCO B - DEMONSTRATIVO DAS DESPESAS PARA FINS DE LIMITE"),
        QStringLiteral("DESPESAS PRÓPRIA COM AÇÕES E SERVIÇOS PÚBLICOS DE SAÚDE"));
    b.summary.height = 15;
    b.summary.addLabel(summaryCaption(0), QStringLiteral("(=) Despesas com Recursos Próprios")).setFont(7, true);
    amountVariable(b.summary, summaryValue(0), QStringLiteral("Item10B"))
        .setName(QStringLiteral("Item10B"))
        .setFont(7, true);
    b.summary.addLabel(summaryCaption(1), QStringLiteral("PERCENTUAL APLICADO")).setFont(7, true);
    // Item11B and Item12B are texts, so they are right-aligned to line up with the amounts above.
    b.summary.addVariable(summaryValue(1), QStringLiteral("Item11B"))
        .setName(QStringLiteral("Item11B"))
        .setFont(7, true)
        .setAlignment(ReportAlignment::Right);
    b.summary.addLabel(summaryCaption(2), QStringLiteral("SUPERÁVIT / DÉFICIT DE APLICAÇÃO")).setFont(7, true);
    b.summary.addVariable(summaryValue(2), QStringLiteral("Item12B"))
        .setName(QStringLiteral("Item12B"))
        .setFont(7, true)
        .setAlignment(ReportAlignment::Right);
    return report;
}

} // namespace vqt
