/*
 * Two print modules on StatementModule. Each prepares CdsRel from a named statement SQL when
 * constructed, reopens it at print time, and passes a Report built by tableReport to
 * ImprimirRelatorio. Quadro 03 binds a year-end DATA parameter and adds a summary band with three
 * money totals. Modelo 05 reopens without parameters and prints a plain table.
 */
#include "resolution/tdm_bank_accounts.h"

#include "core/report_printing.h"
#include "resolution/statement_layout.h"
#include "resolution/statement_sql.h"

namespace vqt {

using namespace StatementLayout;

TdmQuadro03::TdmQuadro03(Connection *conexao)
    : StatementModule(conexao)
{
    // The constructor only prepares the query; nothing is read until Imprimir, so _Exercicio can
    // be set between the two.
    prepare(CdsRel, statementSql(QStringLiteral("quadro03")));
}

bool TdmQuadro03::Imprimir()
{
    // A blank or all-space _Exercicio falls back to exercicio(); " 2016 " is trimmed to "2016"
    // before fimExercicio builds the DATA parameter.
    const QString year = _Exercicio.trimmed().isEmpty() ? exercicio() : _Exercicio.trimmed();
    reopen(CdsRel, { { QStringLiteral("DATA"), fimExercicio(year) } });
    return ImprimirRelatorio(RelQuadro03());
}

Report TdmQuadro03::RelQuadro03()
{
    const QList<TableColumn> columns {
        { {}, QStringLiteral("Banco"), QStringLiteral("BANCO"), 14, false, ReportAlignment::Center },
        { {}, QStringLiteral("Conta Corrente"), QStringLiteral("CONTA"), 30 },
        { {}, QStringLiteral("Fonte"), QStringLiteral("FONTE"), 24 },
        { QStringLiteral("Saldo R$\nEm Conta Corrente"), QStringLiteral("Conta-Corrente"), QStringLiteral("DISPONIVEL"),
            30, true },
        { QStringLiteral("Saldo R$\nEm Conta Corrente"), QStringLiteral("Aplicação Financeira"),
            QStringLiteral("APLICACAO"), 30, true },
        { {}, QStringLiteral("Ajustes"), QString(), 30 },
        { {}, QStringLiteral("Conciliado"), QStringLiteral("SALDO"), 32, true },
    };
    Report report = tableReport(QStringLiteral("Quadro 03"), ReportPageSetup::a4Portrait(),
        { QStringLiteral("QUADRO 03"), kEntityLine, QStringLiteral("Demonstrativo Analítico das Contas Bancárias") },
        columns, CdsRel, 7);
    ReportBand &s = report.summary;
    s.height = 6;
    // The SOMA label spans from the left edge to one unit short of where DISPONIVEL begins, so its
    // right-aligned text sits just left of the first total.
    const double total = columnLeft(columns, QStringLiteral("DISPONIVEL"));
    s.addLine(QRectF(0, 0.5, 190, 0));
    s.addLabel(QRectF(0, 1.5, total - 1, 4), QStringLiteral("SOMA")).setFont(7, true).setAlignment(ReportAlignment::Right);
    // Each total goes in its own column's cell, 1.5 down and 4 high, so it lines up with the
    // detail values. Ajustes has no field and gets no total.
    for (const QString &field : { QStringLiteral("DISPONIVEL"), QStringLiteral("APLICACAO"), QStringLiteral("SALDO") }) {
        amountSum(s, columnCell(columns, field, 1.5, 4), field).setFont(7, true);
    }
    return report;
}

TdmModelo05_012_2016::TdmModelo05_012_2016(Connection *conexao)
    : StatementModule(conexao)
{
    prepare(CdsRel, statementSql(QStringLiteral("modelo05")));
}

bool TdmModelo05_012_2016::imprimir()
{
    // Unlike Quadro 03, no parameter is bound; the query runs as prepared.
    reopen(CdsRel);
    return ImprimirRelatorio(Rel());
}

Report TdmModelo05_012_2016::Rel()
{
    return tableReport(QStringLiteral("Modelo 05"), ReportPageSetup::a4Portrait(),
        { QStringLiteral("MODELO 05 - RELAÇÃO DAS CONTAS BANCÁRIAS") },
        {
            { {}, QStringLiteral("Banco"), QStringLiteral("BANCO"), 20, false, ReportAlignment::Center },
            { {}, QStringLiteral("Agência"), QStringLiteral("AGENCIA"), 25 },
            { {}, QStringLiteral("Conta"), QStringLiteral("CONTA"), 35 },
            { {}, QStringLiteral("Finalidade"), QStringLiteral("FINALIDADE"), 110 },
        },
        CdsRel, 8);
}

} // namespace vqt
