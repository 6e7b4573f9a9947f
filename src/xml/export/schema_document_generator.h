#pragma once

#include "xml/export/xml_document_generator.h"

namespace vqt::xml {

class XmlElement;
class XmlSchemaUnit;

// A generator whose document is built on its schema unit (xml_document.h) and saved
// through TDM::SALVA_ARQUIVO: the PPA, the credit documents, and later the LOA and LDO.
// It creates the document, writes the root's six header elements and then the content.
class SchemaDocumentGenerator : public XmlDocumentGenerator
{
public:
    using XmlDocumentGenerator::XmlDocumentGenerator;

    // The name every document gives as its generating system.
    static const QString kSistemaGerador;

protected:
    virtual const XmlSchemaUnit &unit() const = 0;
    // The document's code in the header: 1 PPA, 2 LDO, 3 LOA, 4 to 6 the credits.
    virtual quint32 tipoRemessa() const = 0;
    // Everything after the header.
    virtual void writeContent(XmlElement &remessa, const SqlRow &entity) = 0;

    // codigoOrgao := CODTESSAL as an integer, cpfGestor := CPF_AUTORID without ".", "-"
    // and "/", tipoRemessa, ano := _Exercicio as an integer, dataCriacao := today
    // "YYYY-MM-DD", sistemaGerador. A court code or year that is no whole number raises
    // ConversionError.
    void writeHeader(XmlElement &remessa, const SqlRow &entity) const;

private:
    void writeDocument(const SqlRow &entity, const QString &path) final;
};

} // namespace vqt::xml
