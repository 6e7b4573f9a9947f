/*
 * Prints Quadro 04 from six query tables. Four of them share one accounts statement and differ
 * only in their PREFIXO parameter. The other two tables each have their own statement. abrir opens
 * all six for the client's exercise, and only cdsRPagar gets the period dates. Imprimir sets the
 * entity's name and then prints.
 */
#include "resolution/tdm_quadro4.h"

#include "core/conversion_error.h"
#include "core/report_printing.h"
#include "resolution/statement_sql.h"

#include <utility>

namespace vqt {

namespace {

// The court account prefix of each account table.
const QString kAdiantamentos = QStringLiteral("1131%");
const QString kOutrosValores = QStringLiteral("1138%");
const QString kDepositos = QStringLiteral("2188%");
const QString kOutrasObrigacoes = QStringLiteral("2189%");

} // namespace

TdmQuadro4::TdmQuadro4(Connection *conexao)
    : StatementModule(conexao)
{
    const QString contas = statementSql(QStringLiteral("quadro4_contas"));
    // Each table gets its own copy of the shared statement and its own account prefix.
    for (auto [table, prefix] : { std::pair { &cdsAdiantamento, kAdiantamentos },
             std::pair { &cdsOValores, kOutrosValores }, std::pair { &cdsDepositos, kDepositos },
             std::pair { &cdsOObrigacoes, kOutrasObrigacoes } }) {
        prepare(*table, contas);
        table->setParam(QStringLiteral("PREFIXO"), prefix);
    }
    prepare(cdsRPagar, statementSql(QStringLiteral("quadro4_rpagar")));
    prepare(cdsDTesouraria, statementSql(QStringLiteral("quadro4_dtesouraria")));
}

void TdmQuadro4::abrir()
{
    const QString year = exercicio();
    const QDate inicio = inicioExercicio(year);
    // An invalid exercise throws before any table is reopened.
    if (!inicio.isValid())
        throw ConversionError(QStringLiteral("'%1' não é um exercício válido").arg(year));
    reopen(cdsAdiantamento);
    reopen(cdsOValores);
    // cdsRPagar is the only statement that takes the exercise's start and end dates.
    reopen(cdsRPagar, { { QStringLiteral("inicio"), inicio }, { QStringLiteral("termino"), fimExercicio(year) } });
    reopen(cdsDepositos);
    reopen(cdsDTesouraria);
    reopen(cdsOObrigacoes);
}

bool TdmQuadro4::Imprimir()
{
    abrir();
    // nomeEnt must be set before relQuadro4(), which copies it into the report variable.
    nomeEnt = nomeCliente();
    return ImprimirRelatorio(relQuadro4());
}

} // namespace vqt
