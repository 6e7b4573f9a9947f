/*
 * Defines the three credit-opening schema units and the table that describes each credit document.
 * creditUnit builds one unit shape for all three: a root with the remessa header and one
 * collection, whose items hold the amount strings, framed by lei or by excecoesLoa depending on
 * byLaw. Each unit is a function-local static, built and checked on its first call. creditDocument
 * picks its table row by the enum's value.
 */
#include "xml/export/xsd_ca.h"

#include "xml/export/xml_schema.h"

namespace vqt::xml {
namespace {

// The element names are the court's, letter for letter: "Supervavit", "Opercao".
QList<XmlChildDef> amountElements()
{
    return { str(QStringLiteral("valorSupervavitFinanceiro")), str(QStringLiteral("valorExcessoArrecadacao")),
        str(QStringLiteral("valorAnulacao")), str(QStringLiteral("valorOpercaoCredito")) };
}

// byLaw puts lei before numeroDecreto; without it, excecoesLoa closes the item, so the two never
// appear in the same unit.
XmlSchemaUnit creditUnit(const QString &unitName, const QString &collectionTag,
    const QString &collectionClass, const QString &itemTag, const QString &itemClass, bool byLaw)
{
    QList<XmlChildDef> item;
    if (byLaw)
        item << str(QStringLiteral("lei"));
    item << str(QStringLiteral("numeroDecreto"));
    // The amounts are declared as String elements, not Int64, so the model takes them as text.
    item += amountElements();
    if (!byLaw)
        item << str(QStringLiteral("excecoesLoa"));
    return XmlSchemaUnit(unitName, QStringLiteral("TXMLRemessa"),
        {
            node(QStringLiteral("TXMLRemessa"),
                remessaHeader() + QList { complex(collectionTag, collectionClass) }),
            collection(collectionClass, itemTag, itemClass),
            node(itemClass, item),
        });
}

} // namespace

const XmlSchemaUnit &XSD_CA_Suplementar()
{
    // A static local is built once, on the first call, and the constructor's checks run then;
    // later calls return the same unit.
    static const XmlSchemaUnit unit = creditUnit(QStringLiteral("XSD_CA_Suplementar"),
        QStringLiteral("creditosSuplementares"), QStringLiteral("TXMLCreditosSuplementaresTipo"),
        QStringLiteral("creditoSuplementar"), QStringLiteral("TXMLCreditoSuplementarTipo"), false);
    return unit;
}

const XmlSchemaUnit &XSD_CA_Especial()
{
    static const XmlSchemaUnit unit = creditUnit(QStringLiteral("XSD_CA_Especial"),
        QStringLiteral("creditosEspeciais"), QStringLiteral("TXMLCreditosEspeciaisTipo"),
        QStringLiteral("creditoEspecial"), QStringLiteral("TXMLCreditoEspecialTipo"), true);
    return unit;
}

const XmlSchemaUnit &XSD_CA_Extraordinario()
{
    static const XmlSchemaUnit unit = creditUnit(QStringLiteral("XSD_CA_Extraordinario"),
        QStringLiteral("creditosExtraordinarios"), QStringLiteral("TXMLCreditosExtraordinariosTipo"),
        QStringLiteral("creditoExtraordinario"), QStringLiteral("TXMLCreditoExtraordinarioTipo"), true);
    return unit;
}

const CreditDocument &creditDocument(CreditKind kind)
{
    // The rows follow the enum's order because the return below indexes by its value, so
    // CreditKind and this table must keep the same order. The fields follow CreditDocument: kind,
    // unit, file, tipoRemessa, the two tags, byLaw, excecoesLoa, the filter, then the three report
    // texts.
    static const CreditDocument documents[] = {
        { CreditKind::Suplementar, &XSD_CA_Suplementar, QStringLiteral("creditos_suplementar.XML"), 4,
            QStringLiteral("creditosSuplementares"), QStringLiteral("creditoSuplementar"), false, true,
            QStringLiteral("((X.dotac > 0) OR (X.dotac = 0 AND X.credito NOT IN ('ES','EX')))"),
            QStringLiteral("creditos_suplementar_XML"), QStringLiteral("CRÉDITOS SUPLEMENTARES"),
            QStringLiteral(" NÃO EXISTEM DADOS DE CRÉDITO SUPLEMENTAR PARA SEREM GERADOS.") },
        { CreditKind::Especial, &XSD_CA_Especial, QStringLiteral("creditos_especiais.XML"), 5,
            QStringLiteral("creditosEspeciais"), QStringLiteral("creditoEspecial"), true, false,
            QStringLiteral("(X.dotac = 0 AND X.credito IN ('ES'))"), QStringLiteral("creditos_especiais_XML"),
            QStringLiteral("CRÉDITOS ESPECIAIS"),
            QStringLiteral(" NÃO EXISTEM DADOS DE CRÉDITO ESPECIAL PARA SEREM GERADOS.") },
        { CreditKind::Extraordinario, &XSD_CA_Extraordinario, QStringLiteral("creditos_extraordinarios.XML"),
            6, QStringLiteral("creditosExtraordinarios"), QStringLiteral("creditoExtraordinario"), true,
            false, QStringLiteral("(X.dotac = 0 AND X.credito IN ('EX'))"),
            QStringLiteral("creditos_extraordinarios_XML"), QStringLiteral("CRÉDITOS EXTRAORDINARIOS"),
            QStringLiteral(" NÃO EXISTEM DADOS DE CRÉDITO EXTRAORDINARIO PARA SEREM GERADOS.") },
    };
    // The enum's underlying value picks the row: Suplementar 0, Especial 1, Extraordinario 2.
    return documents[static_cast<int>(kind)];
}

} // namespace vqt::xml
