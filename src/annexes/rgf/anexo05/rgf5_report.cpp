// Layout of the RGF annex 5 statement.
#include "annexes/rgf/anexo05/rgf5_report.h"

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/rgf_period_report.h"
#include "platform/report/report_data_source.h"
#include "platform/report/report_row_context.h"
#include "platform/report/sub_report.h"

#include <QColor>

namespace vqt {

namespace {

// Millimetres inside the 6.35 mm margins of an A4 landscape page.
constexpr double kWidth = RgfPeriodReport::kLandscapeWidth;
constexpr double kRowHeight = RgfPeriodReport::kRowHeight;
constexpr double kHeadingHeight = 26;
// Fill of the box behind the total rows of the executive sub-report.
const QColor kGrey(0xe0, 0xe0, 0xe0);

// One amount column: the ANEXO_RGF_05 field its cells print, and the lines of its heading, joined
// with line breaks when drawn.
struct Column
{
    QString field;
    QStringList caption;
};

// The chamber leaves out RESTOS_INSU, so it has nine columns against ten and its letters shift:
// its net cash before unprocessed commitments is (f)=(a-(b+c+d+e)), where the others print
// (g)=(a-(b+c+d+e)-f). The heading code takes indices 1 to 4 as the four obligations, so the order
// here decides which captions are shared.
QList<Column> columns(bool chamber)
{
    QList<Column> c { { QStringLiteral("DISP_CAIXA"), { "DISPONIBILIDADE", "DE CAIXA BRUTA", "(a)" } },
        { QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"),
            { "Restos a Pagar Liquidados e Não Pagos", "De Exercícios", "Anteriores", "(b)" } },
        { QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), { "Restos a Pagar Liquidados e Não Pagos", "Do Exercício", "(c)" } },
        { QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"),
            { "Restos a Pagar", "Empenhados e Não", "Liquidados  de ", "Exercícios Anteriores", "(d)" } },
        { QStringLiteral("RESTOS_DEMAIS_OBRIG"), { "Demais", "Obrigações", "Financeiras", "(e)" } } };
    if (!chamber)
        c << Column { QStringLiteral("RESTOS_INSU"),
            { "INSUFICIÊNCIA", "FINANCEIRA", "VERIFICADA", "NO CONSÓRCIO", "PÚBLICO", "(f)" } };
    c << Column { QStringLiteral("RESTOS_DISP_LIQ_ANT"),
        { "DISPONIBILIDADE", "DE CAIXA LÍQUIDA", "(Antes da Inscrição ", "em Restos a Pagar", "Não Processados)",
            chamber ? "(f)=(a-(b+c+d+e))" : "(g)=(a-(b+c+d+e)-f)" } }
      << Column { QStringLiteral("RESTOS_EMPENHADOS_EXERC"),
             { "RESTOS A ", "PAGAR", "EMPENHADOS E  NÃO", "LIQUIDADOS", "DO EXERCÍCIO", chamber ? "(g)" : "(h)" } }
      << Column { QStringLiteral("RESTOS_CANCELADOS"),
             { "EMPENHOS NÃO", "LIQUIDADOS", "CANCELADOS", " (Não Inscritos ", "por Insuficiência", "Financeira)" } }
      << Column { QStringLiteral("RESTOS_DISP_LIQ_APOS"),
             { "DISPONIBILIDADE", "DE CAIXA LÍQUIDA", "(Após a Inscrição ", "em Restos a Pagar", "Não Processados)",
                 chamber ? "(h) = (f - g)" : "(i) = (g - h)" } };
    return c;
}

// Shows the grey box only on rows whose FILTRO is SOMA, SOMA2 or SOMA3.
bool totalRow(const ReportRowContext &row)
{
    const QString kind = row.value(QStringLiteral("FILTRO")).toString();
    return kind == QLatin1String("SOMA") || kind == QLatin1String("SOMA2") || kind == QLatin1String("SOMA3");
}

SubReport &addSubReport(ReportBand &band, const QString &name, const Rgf5Report::Input &input, bool chamber)
{
    SubReport &sub = band.addSubReport(name, input.rows);
    const QList<Column> cols = columns(chamber);
    const double valueWidth = 20.5;
    // The description takes the width the amounts leave: kWidth less 205 mm for ten columns, or
    // 184.5 mm for the chamber's nine.
    const double description = kWidth - cols.size() * valueWidth;
    const QString format = AnnexReportUnit::twoDecimals();

    ReportBand &t = sub.title;
    t.height = kHeadingHeight;
    t.addLine(QRectF(0, 0.3, kWidth, 0));
    t.addLabel(QRectF(0, 10, description, 4), QStringLiteral("DESTINAÇÃO DE RECURSOS"))
        .setFont(6.5, true)
        .setAlignment(ReportAlignment::Center);
    // The four obligations share a caption above their own.
    t.addLabel(QRectF(description + valueWidth, 0.8, 4 * valueWidth, 3.5), QStringLiteral("OBRIGAÇÕES FINANCEIRAS"))
        .setFont(6, true)
        .setAlignment(ReportAlignment::Center);
    for (int c = 0; c < cols.size(); ++c) {
        const double left = description + c * valueWidth;
        // Obligation captions start at 4.8 mm, below "OBRIGAÇÕES FINANCEIRAS" and its rule at 4.5
        // mm. The other columns use the full height from 1 mm.
        const bool obligation = c >= 1 && c <= 4;
        const double top = obligation ? 4.8 : 1;
        QStringList caption = cols.at(c).caption;
        // Columns 1 and 2 drop their first line, which is drawn once across both, and their
        // captions start 3.5 mm lower to sit under it.
        if (c == 1 || c == 2)
            caption.removeFirst(); // under "Restos a Pagar Liquidados e Não Pagos"
        t.addLabel(QRectF(left + 0.3, top + (c == 1 || c == 2 ? 3.5 : 0), valueWidth - 0.6, kHeadingHeight - top - 1),
             caption.join(u'\n'))
            .setName(QStringLiteral("CAB_") + cols.at(c).field + u'_' + name)
            .setFont(5, true)
            .setAlignment(ReportAlignment::Center)
            .setWordWrap();
        // The left line of the first obligation and of every other column starts at the top rule.
        // Lines between obligations start at the rule under their shared caption, so that caption
        // runs unbroken.
        t.addLine(QRectF(left, obligation && c != 1 ? 4.5 : 0.3, 0, kHeadingHeight - 0.6));
    }
    t.addLabel(QRectF(description + valueWidth, 4.8, 2 * valueWidth, 3.5),
         QStringLiteral("Restos a Pagar Liquidados e Não Pagos"))
        .setFont(5, true)
        .setAlignment(ReportAlignment::Center);
    t.addLine(QRectF(description + valueWidth, 4.5, 4 * valueWidth, 0));
    t.addLine(QRectF(0, kHeadingHeight - 0.3, kWidth, 0));

    ReportBand &d = sub.detail;
    d.height = kRowHeight;
    // Only the executive sub-report gets the box, and only when the input asks for shading. It is
    // named kShade and shown row by row through totalRow.
    if (input.shading && !chamber)
        d.addBox(QRectF(0, 0, kWidth, kRowHeight))
            .setName(Rgf5Report::kShade)
            .setFill(kGrey)
            .setLineWidth(0)
            .setVisibleWhen(totalRow);
    d.addField(QRectF(0.5, 0.3, description - 1, kRowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + name)
        .setFont(6)
        .setWordWrap();
    for (int c = 0; c < cols.size(); ++c) {
        const double left = description + c * valueWidth;
        // Amounts print with two decimals whatever the run's unit.
        d.addField(QRectF(left + 0.3, 0.3, valueWidth - 0.8, kRowHeight - 0.6), cols.at(c).field, format)
            .setName(cols.at(c).field + u'_' + name)
            .setFont(6)
            .setAlignment(ReportAlignment::Right);
        d.addLine(QRectF(left, 0, 0, kRowHeight));
    }
    sub.summary.height = 2;
    sub.summary.addLine(QRectF(0, 0.3, kWidth, 0));
    // Both sub-reports are always built; this leaves only the one matching the input's chamber
    // flag visible.
    sub.visible = input.chamber == chamber;
    return sub;
}

} // namespace

QString Rgf5Report::periodText(int year)
{
    return QStringLiteral("Referência: JANEIRO A DEZEMBRO /%1").arg(year);
}

QString Rgf5Report::title(bool consolidated)
{
    return consolidated ? QStringLiteral("DEMONSTRATIVO CONSOLIDADO DA DISPONIBILIDADE DE CAIXA E DOS RESTOS A PAGAR")
                        : QStringLiteral("DEMONSTRATIVO DA DISPONIBILIDADE DE CAIXA E DOS RESTOS A PAGAR");
}

// The header's second caption is the title, named kTitle so that it can be found by name. The
// reference, with its own name, sits at 28 mm.
Report Rgf5Report::build(const Input &input)
{
    AnnexReportHeader header;
    header.width = kWidth;
    header.entityMargins = 60;
    header.captions = { { QStringLiteral("RELATÓRIO DE GESTÃO FISCAL"), 7, 4.5, 9, false },
        { title(input.consolidated), 11.5, 4.5, 10, true },
        { QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 16, 4.5, 9, false } };
    header.captionNames = { QString(), kTitle };
    header.periodTop = 20.5;
    header.reference = QStringLiteral("RGF – ANEXO 5 (LRF, art. 55, Inciso III, alínea \"a\")");
    header.referenceName = QStringLiteral("REFERENCIA_ANEXO");
    header.referenceTop = 28;
    header.referenceWidth = 140;
    Report report = RgfPeriodReport::statement(header, true);
    // Both go in the summary band, executive first.
    SubReport &executive = addSubReport(report.summary, kExecutive, input, false);
    SubReport &chamber = addSubReport(report.summary, kChamber, input, true);
    // The signatures and the note below the sub-report shown.
    RgfPeriodReport::close(input.chamber ? chamber : executive, kWidth);
    return report;
}

} // namespace vqt
