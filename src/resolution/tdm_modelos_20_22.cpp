/*
 * Three print modules for Modelos 20, 21 and 22. Each prepares CdsRel from its named statement
 * SQL, reopens it in Imprimir, and prints a Report laid out by tableReport. Modelo 20 binds the
 * exercise's start, end and year, groups the table by PROGRAMA, and puts per-programme sums in
 * each group header. Modelo 21 prints on a custom page size with a total of the amounts passed on.
 * Modelo 22 is a plain table with no totals. TdmModelo21 is the only one built without a
 * connection argument.
 */
#include "resolution/tdm_modelos_20_22.h"

#include "core/report_printing.h"
#include "resolution/statement_layout.h"
#include "resolution/statement_sql.h"

namespace vqt {

using namespace StatementLayout;

TdmModelo20_012_2016::TdmModelo20_012_2016(Connection *conexao)
    : StatementModule(conexao)
{
    prepare(CdsRel, statementSql(QStringLiteral("modelo20")));
}

void TdmModelo20_012_2016::abrir(const QString &year)
{
    // For year "2016", INICIO and FIM come from inicioExercicio("2016") and fimExercicio("2016"),
    // and EXERCICIO is the integer 2016. A year that is not a number binds 0, from QString::toInt.
    reopen(CdsRel,
        { { QStringLiteral("INICIO"), inicioExercicio(year) }, { QStringLiteral("FIM"), fimExercicio(year) },
            { QStringLiteral("EXERCICIO"), year.toInt() } });
}

bool TdmModelo20_012_2016::Imprimir()
{
    // The year always comes from exercicio(); abrir is the way to open another year without
    // printing.
    abrir(exercicio());
    return ImprimirRelatorio(Rel());
}

Report TdmModelo20_012_2016::Rel()
{
    const QList<TableColumn> columns {
        { {}, QStringLiteral("Ações"), QStringLiteral("ACAO"), 55 },
        { {}, QStringLiteral("Dotação Autorizada"), QStringLiteral("DOTAC_ATUAL"), 24, true },
        { {}, QStringLiteral("Despesa Liquidada"), QStringLiteral("LIQUIDADO"), 24, true },
        { {}, QStringLiteral("%"), QStringLiteral("PERCENTUAL"), 14, true },
        { {}, QStringLiteral("Produto"), QStringLiteral("PRODUTO"), 35 },
        { {}, QStringLiteral("Meta Física Prevista"), QStringLiteral("META_PREVISTA"), 20, true },
        { {}, QStringLiteral("Meta Física Realizada"), QStringLiteral("META_REALIZADA"), 20, true },
        { {}, QStringLiteral("Comentário"), QStringLiteral("COMENTARIO"), 55 },
        { {}, QStringLiteral("Indicador do Programa"), QStringLiteral("MEDIDA"), 30 },
    };
    Report report = tableReport(QStringLiteral("Modelo 20"), ReportPageSetup::a4Landscape(),
        { QStringLiteral("MODELO 20 - RELATÓRIO DE DESEMPENHO DE GESTÃO") }, columns, CdsRel, 7);
    // Each programme opens with its totals, summed ahead over its lines.
    ReportGroup &programme = report.addGroup(QStringLiteral("PROGRAMA"), 5);
    // A programme is read as a whole: it starts on a new page rather than being split.
    programme.keepTogether = true;
    ReportBand &g = programme.header;
    // The programme's code and name follow the caption, wrapped within the actions' column.
    const QString caption = QStringLiteral("PROGRAMA:");
    // The caption's width at 7 pt bold, plus 1 mm, so the programme name starts right after it.
    const double captionWidth = textWidth(caption, 7, true) + 1;
    const double actions = columnLeft(columns, QStringLiteral("DOTAC_ATUAL"));
    g.addLabel(QRectF(0.3, 0.8, captionWidth, 3.5), caption).setFont(7, true);
    // The cell starts at 0.3 + captionWidth + 0.5 and is actions − captionWidth − 1.1 wide, so its
    // right edge falls at actions − 0.3, just inside the start of the DOTAC_ATUAL column.
    const QRectF nameCell(0.3 + captionWidth + 0.5, 0.8, actions - captionWidth - 1.1, 3.5);
    textField(g, nameCell, QStringLiteral("PROGRAMA"))
        .setName(QStringLiteral("PROGRAMA"))
        .setFont(7, true);
    // Only these four columns are summed in the header. PERCENTUAL, the text columns, and MEDIDA
    // get no total.
    for (const QString &field : { QStringLiteral("DOTAC_ATUAL"), QStringLiteral("LIQUIDADO"),
             QStringLiteral("META_PREVISTA"), QStringLiteral("META_REALIZADA") }) {
        amountSum(g, columnCell(columns, field, 0.8, 3.5), field).setFont(7, true);
    }
    return report;
}

TdmModelo21::TdmModelo21()
{
    // No connection is passed to the base, unlike the other two modules.
    prepare(CdsRel, statementSql(QStringLiteral("modelo21")));
}

bool TdmModelo21::Imprimir()
{
    reopen(CdsRel);
    return ImprimirRelatorio(Rel());
}

Report TdmModelo21::Rel()
{
    // The court's form is a 210 x 210 mm page.
    ReportPageSetup page = ReportPageSetup::a4Landscape();
    // Starts from the landscape A4 setup and overrides only its size.
    page.customSize = QSizeF(210, 210);
    const QList<TableColumn> columns {
        { {}, QStringLiteral("MÊS"), QStringLiteral("MES"), 25 },
        { {}, QStringLiteral("UNIDADE ORÇAMENTÁRIA"), QStringLiteral("UNIDADE_RECEBE"), 70 },
        { {}, QStringLiteral("DATA"), QStringLiteral("DATA"), 25, false, ReportAlignment::Center },
        { {}, QStringLiteral("VALOR PREVISTO"), QStringLiteral("VALOR_PREVISTO"), 35, true },
        { {}, QStringLiteral("VALOR REPASSADO"), QStringLiteral("VALOR_RECEBIDO"), 35, true },
    };
    Report report = tableReport(QStringLiteral("Modelo 21"), page,
        { QStringLiteral("MODELO 21 - MAPA DEMONSTRATIVO DO REPASSE DO DUODÉCIMO ORÇAMENTÁRIO") }, columns, CdsRel, 8);
    ReportBand &s = report.summary;
    s.height = 7;
    // The rule runs from 0 to left + 35, the right edge of VALOR_RECEBIDO, whose width is 35.
    // TOTAL: is right-aligned just short of that column.
    const double left = columnLeft(columns, QStringLiteral("VALOR_RECEBIDO"));
    s.addLine(QRectF(0, 0.5, left + 35, 0));
    s.addLabel(QRectF(0, 1.5, left - 1, 4), QStringLiteral("TOTAL:")).setFont(8, true).setAlignment(ReportAlignment::Right);
    // Only the amounts passed on are totalled; VALOR_PREVISTO has no sum.
    amountSum(s, columnCell(columns, QStringLiteral("VALOR_RECEBIDO"), 1.5, 4), QStringLiteral("VALOR_RECEBIDO"))
        .setFont(8, true);
    return report;
}

TdmModelo22_012_2016::TdmModelo22_012_2016(Connection *conexao)
    : StatementModule(conexao)
{
    prepare(CdsRel, statementSql(QStringLiteral("modelo22")));
}

bool TdmModelo22_012_2016::Imprimir()
{
    reopen(CdsRel);
    return ImprimirRelatorio(Rel());
}

Report TdmModelo22_012_2016::Rel()
{
    const auto centre = ReportAlignment::Center;
    // No summary band: the negative annulment lines print as they come, and no total is shown.
    return tableReport(QStringLiteral("Modelo 22"), ReportPageSetup::a4Portrait(),
        { QStringLiteral("MODELO 22 - DEMONSTRATIVO DE CRÉDITOS ADICIONAIS") },
        {
            { {}, QStringLiteral("Lei Autorizativa"), QStringLiteral("LEI"), 18, false, centre },
            { {}, QStringLiteral("Decreto Executivo"), QStringLiteral("DECRETO"), 18, false, centre },
            { {}, QStringLiteral("Data da Publicação"), QStringLiteral("DATAPUB"), 20, false, centre },
            { {}, QStringLiteral("Natureza do Crédito"), QStringLiteral("NATUREZA"), 22 },
            { {}, QStringLiteral("Origem do Recurso"), QStringLiteral("ORIGEM"), 32 },
            { {}, QStringLiteral("Dotação Suplementada"), QStringLiteral("FUNCIONAL"), 52 },
            { {}, QStringLiteral("Valor"), QStringLiteral("VALOR"), 28, true },
        },
        CdsRel, 7);
}

} // namespace vqt
