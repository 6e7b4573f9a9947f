#pragma once

#include <QString>

namespace vqt::xml {

class XmlSchemaUnit;

// The three credit-opening documents of a month differ only in what this table holds:
// their schema unit, file, code, element names, the credit kinds they take and the texts
// of the report made when the month has none.
enum class CreditKind { Suplementar, Especial, Extraordinario };

struct CreditDocument
{
    CreditKind kind;
    const XmlSchemaUnit &(*unit)();
    QString documentFile; // "creditos_suplementar.XML"
    quint32 tipoRemessa;
    QString collectionTag; // "creditosSuplementares"
    QString itemTag; // "creditoSuplementar"
    // Special and extraordinary credits: one item per law and decree, `lei` first.
    bool byLaw;
    // Supplementary credits: each item ends with an empty `excecoesLoa`.
    bool excecoesLoa;
    // The budget items whose credits the document takes (X is DESDIS).
    QString kindFilter;
    // The report of a month without decrees: arquiv, nomearq (also tabela and the log's
    // name) and campo.
    QString arquiv;
    QString nomearq;
    QString campo;
};

const CreditDocument &creditDocument(CreditKind kind);

// The court's schemas of the three documents (tipoRemessa 4, 5 and 6).
const XmlSchemaUnit &XSD_CA_Suplementar();
const XmlSchemaUnit &XSD_CA_Especial();
const XmlSchemaUnit &XSD_CA_Extraordinario();

} // namespace vqt::xml
