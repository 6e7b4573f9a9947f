// Layout of Quadro 06 (Relatorio).
#include "resolution/statement_layout.h"
#include "resolution/tdm_quadro06_012_2016.h"

#include "platform/report/sub_report.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// The value column is 45 wide, and the caption column takes the rest of the page width.
constexpr double kValueWidth = 45;
constexpr double kCaptionWidth = kWidth - kValueWidth;

// Builds one sub-report over a table: a title line, a two-cell heading, and a detail row with the
// caption field beside the amount field. amount names the field to print, which is VALOR for
// blocks A, C and D and ACUMULADO for block B.
SubReport &addBlock(ReportBand &band, const QString &name, MemTable &table, const QString &title,
    const QString &heading, const QString &caption, const QString &amount)
{
    SubReport &sub = band.addSubReport(name, rowsOf(table));
    ReportBand &t = sub.title;
    t.height = 15;
    t.addLabel(QRectF(0, 2, kWidth, 4), title).setFont(8, true);
    headCell(t, QRectF(0, 7, kCaptionWidth, 7), heading);
    headCell(t, QRectF(kCaptionWidth, 7, kValueWidth, 7), QStringLiteral("VALOR"));
    ReportBand &d = sub.detail;
    d.height = 4;
    textField(d, QRectF(1, 0.3, kCaptionWidth - 2, 3.5), caption).setFont(7);
    amountField(d, QRectF(kCaptionWidth + 0.5, 0.3, kValueWidth - 1, 3.5), amount).setFont(7);
    // A thin line drawn under each detail row at its bottom edge.
    d.addLine(QRectF(0, 4, kWidth, 0)).setLineWidth(0.1).setFollowsBottom();
    return sub;
}

} // namespace

Report TDMQuadro06_012_2016::Relatorio()
{
    Report report = landscapeReport(QStringLiteral("Quadro 6"));
    // R is not a row of any block, so it reaches block B's summary only through this report
    // variable, passed as a double.
    report.setVariable(QStringLiteral("ppVariable1"), RESULTADO_TRANSFERENCIA_FUNDEB.toDouble());
    ReportBand &h = report.pageHeader;
    h.height = 8;
    centred(h, 0, kWidth,
        QStringLiteral("QUADRO Nº 6 - DEMONSTRATIVO DAS RECEITAS E DESPESAS COM MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO"),
        10);

    ReportBand &body = report.detail;
    // A height of zero leaves the detail band holding only the four sub-reports, printed one after
    // another.
    body.height = 0;
    addBlock(body, QStringLiteral("PipeBlocoA"), CdsBlocoA, QStringLiteral("BLOCO A - RECEITAS DO ENSINO"),
        QStringLiteral("RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS CONSTITUCIONAIS E LEGAIS"), QStringLiteral("NOME"),
        QStringLiteral("VALOR"));
    // The reference is kept so that block B can get a summary line with R.
    SubReport &b = addBlock(body, QStringLiteral("PipeBlocoB"), CdsBlocoB, QStringLiteral("BLOCO B - RESULTADO DO FUNDEB"),
        QStringLiteral("RECEITAS DO FUNDEB"), QStringLiteral("NOME"), QStringLiteral("ACUMULADO"));
    b.summary.height = 6;
    b.summary.addLabel(QRectF(1, 1, kCaptionWidth - 2, 4), QStringLiteral("Resultado Líquido da Transferência do FUNDEB"))
        .setFont(7, true);
    amountVariable(b.summary, QRectF(kCaptionWidth + 0.5, 1, kValueWidth - 1, 4), QStringLiteral("ppVariable1"))
        .setName(QStringLiteral("ppVariable1"))
        .setFont(7, true);
    addBlock(body, QStringLiteral("PipeBlocoC"), CdsBlocoC,
        QStringLiteral("BLOCO C - APLICAÇÃO NA REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO"),
        QStringLiteral("DESPESAS DO FUNDEB"), QStringLiteral("NOME"), QStringLiteral("VALOR"));
    addBlock(body, QStringLiteral("PipeBlocoD"), CdsBlocoD,
        QStringLiteral("BLOCO D - DEMONSTRATIVO DAS DESPESAS PARA FINS DE LIMITE"),
        QStringLiteral("DESPESAS COM AÇÕES TÍPICAS DE MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO"), QStringLiteral("NOME"),
        QStringLiteral("VALOR"));
    return report;
}

} // namespace vqt
