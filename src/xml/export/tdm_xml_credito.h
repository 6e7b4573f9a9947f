#pragma once

#include "xml/export/schema_document_generator.h"
#include "xml/export/xsd_ca.h"

namespace vqt::xml {

// A month's credit-opening document: for each decree whose entry date (CADDECRETO.DTLAN)
// lies in the month `_Mes`, one item with the decree's positive amounts by source of the
// credit (budget annulment, revenue in excess, financial surplus, credit operation). The
// three documents are this one implementation over the table in xsd_ca.h; a month without
// decrees of the kind is reported (code 1) and gives a document with the header only. A
// month (_Mes) other than "01" to "12" raises ConversionError.
class TdmXML_Credito : public SchemaDocumentGenerator
{
public:
    TdmXML_Credito(CreditKind kind, XmlGeneratorServices services);

    QString documentFile() const override;
    const CreditDocument &document() const { return m_document; }
    // The decree query of the document (the month bound as :MES).
    QString decreeQuery() const;

protected:
    // The log the reports go to, "log_erro_CRÉDITOS SUPLEMENTARES.dat" and its twins.
    QString logToDelete() const override;
    const XmlSchemaUnit &unit() const override;
    quint32 tipoRemessa() const override;
    void writeContent(XmlElement &remessa, const SqlRow &entity) override;

private:
    const CreditDocument &m_document;
};

class TdmXML_Credito_Suplementar : public TdmXML_Credito
{
public:
    explicit TdmXML_Credito_Suplementar(XmlGeneratorServices services)
        : TdmXML_Credito(CreditKind::Suplementar, std::move(services))
    { }
    // Returns "creditos_suplementar.XML".
    QString GERA_CREDITO_SUPLEM_XML() { return gerar(); }
};

class TdmXML_Credito_Especial : public TdmXML_Credito
{
public:
    explicit TdmXML_Credito_Especial(XmlGeneratorServices services)
        : TdmXML_Credito(CreditKind::Especial, std::move(services))
    { }
    // Returns "creditos_especiais.XML".
    QString GERA_CREDITO_ESPECIAL_XML() { return gerar(); }
};

class TdmXML_Credito_Extraordinario : public TdmXML_Credito
{
public:
    explicit TdmXML_Credito_Extraordinario(XmlGeneratorServices services)
        : TdmXML_Credito(CreditKind::Extraordinario, std::move(services))
    { }
    // Returns "creditos_extraordinarios.XML".
    QString GERA_CREDITO_EXTRA_XML() { return gerar(); }
};

} // namespace vqt::xml
