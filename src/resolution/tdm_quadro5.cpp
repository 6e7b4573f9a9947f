/*
 * Prints Quadro 05 from three query tables. Imprimir reopens them, reads the budget law's number
 * into block A's title, and then computes block C's seven items. It does this before RelQuadro5,
 * which copies nomeEnt and varItem into the report variables. descItems gives the captions that
 * both block C's matching and its layout use.
 */
#include "resolution/tdm_quadro5.h"

#include "core/data/tdm.h"
#include "core/report_printing.h"
#include "resolution/statement_sql.h"

namespace vqt {

TdmQuadro5::TdmQuadro5(Connection *conexao)
    : StatementModule(conexao)
{
    prepare(cdsQuadro5A, statementSql(QStringLiteral("quadro5_a")));
    prepare(cdsQuadro5B, statementSql(QStringLiteral("quadro5_b")));
    prepare(cdsQuadro5C, statementSql(QStringLiteral("quadro5_c")));
}

const std::array<QString, 7> &TdmQuadro5::descItems()
{
    // The captions are built once and shared. ppTitleBand3BeforePrint and the layout both index
    // into them.
    static const std::array<QString, 7> captions = {
        QStringLiteral("(1) Orçamento Inicial - LOA"),
        QStringLiteral("(2) Créditos Adicionais (2.1+2.2+2.3)"),
        QStringLiteral("      2.1 - Créditos Suplementares"),
        QStringLiteral("      2.2 - Créditos Especiais"),
        QStringLiteral("      2.3 -Créditos Extraordinários"),
        QStringLiteral("(3) Anulações de Dotações(deduzir)"),
        QStringLiteral("(4) ORÇAMENTO FINAL APURADO (1+2-3)"),
    };
    return captions;
}

void TdmQuadro5::ppTitleBand3BeforePrint()
{
    // Every item is reset to zero first, so a caption with no matching row prints 0.
    varItem.fill(Money());
    if (!cdsQuadro5C.isActive())
        cdsQuadro5C.open();
    if (cdsQuadro5C.isEmpty())
        return;
    for (cdsQuadro5C.first(); !cdsQuadro5C.eof(); cdsQuadro5C.next()) {
        const QString description = cdsQuadro5C.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().toUpper();
        // Only items 1 to 6 are matched against DESCRICAO. When two rows match the same caption,
        // the later row's VALOR wins.
        for (size_t i = 0; i < 6; ++i) {
            if (description == descItems()[i].trimmed().toUpper())
                varItem[i] = Money::fromUnits(cdsQuadro5C.fieldByName(QStringLiteral("VALOR")).asScaled(Money::kDecimals));
        }
    }
    // This rewinds the table so that later walks start at the first row.
    cdsQuadro5C.first();
    varItem[6] = varItem[0] + varItem[1] + varItem[5];
}

bool TdmQuadro5::Imprimir()
{
    reopen(cdsQuadro5A);
    reopen(cdsQuadro5B);
    reopen(cdsQuadro5C);
    nomeEnt = nomeCliente();

    // DM->CdsAux is shared, so it is closed before being repointed and closed again after use.
    QueryTable &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(QStringLiteral("SELECT LEI FROM PARAMORC"));
    aux.open();
    // Without a PARAMORC row, the law's number is empty and tituloA ends with "Nº ".
    const QString lei = aux.isEmpty() ? QString() : aux.fieldByName(QStringLiteral("LEI")).asString();
    aux.close();
    tituloA = kTituloA + QStringLiteral(" ") + lei;

    // The items must be filled before RelQuadro5(), which reads varItem when it builds the report.
    ppTitleBand3BeforePrint();
    return ImprimirRelatorio(RelQuadro5());
}

} // namespace vqt
