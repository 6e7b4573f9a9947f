// The budget sections of the annual accounts: anexo01 (budget by economic category),
// anexo02 (expense by nature), anexo06 to anexo09 (along the program structure), anexo10
// (revenue by code) and anexo11 (expense and additional credits by unit).
#include "platform/db/sql_rows.h"
#include "xml/export/loa_annexes.h"
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

namespace vqt::xml {

// Whole amounts: the items of one place are added and the sum rounded once, halves to
// even; the revenue side is the budget law's reading of the same items.
void TdmXML_Contas_Anuais::GERA_ANEXO01()
{
    const auto amounts = anexo01WholeAmounts(
        contasAnexo01Elements(), contasAnexo01RevenueItems(*m_execution), select(loaAnexo01ExpenseSql()));
    xml().beginTag(QStringLiteral("anexo01")).beginTag(QStringLiteral("anexoDados01"));
    for (const auto &[element, amount] : amounts)
        writeText(element, QString::number(amount));
    xml().endTag(QStringLiteral("anexoDados01")).endTag(QStringLiteral("anexo01"));
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO02()
{
    walkNest(contasAnexo02Nest());
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO06()
{
    walkNest(contasAnexo06Nest());
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO07()
{
    walkNest(contasAnexo07Nest());
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO08()
{
    walkNest(contasAnexo08Nest());
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO09()
{
    xml().beginTag(QStringLiteral("anexo09"));
    walkNest(contasAnexo09Nest(), QStringLiteral("anexoJustificativa09"), QStringLiteral("NÃO possui informação."));
    xml().endTag(QStringLiteral("anexo09"));
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO10()
{
    xml().beginTag(QStringLiteral("anexo10"));
    walkNest(m_anexo10, QStringLiteral("anexoJustificativa10"), QStringLiteral("Informações Inexistentes."));
    xml().endTag(QStringLiteral("anexo10"));
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_ANEXO11()
{
    xml().beginTag(QStringLiteral("anexo11"));
    walkNest(m_anexo11, QStringLiteral("anexoJustificativa11"), QStringLiteral("Informações Inexistentes."));
    xml().endTag(QStringLiteral("anexo11"));
    sectionDone();
}

} // namespace vqt::xml
