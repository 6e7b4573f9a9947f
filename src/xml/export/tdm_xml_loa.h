#pragma once

#include "xml/export/schema_document_generator.h"

namespace vqt::xml {

// The budget-law document ("LOA.XML", tipoRemessa 3) on the schema unit XSD_LOA: the
// budget by economic category (anexo01), the expense by nature and the revenue by code
// (anexo02), and the appropriations along the program structure (anexo06 to anexo09),
// all read from the exercise's budget (loa_annexes.h holds what it reads, as data).
// OnBar1 is reset to six steps and then steps once after each of the six annexes. The document
// has no error log: an old "log_erro_LOA.dat" is deleted and none is written. An annex
// (or a list) whose statement yields no row is absent from the document; anexo01 is
// always there.
class TdmXML_LOA : public SchemaDocumentGenerator
{
public:
    using SchemaDocumentGenerator::SchemaDocumentGenerator;

    // Returns "LOA.XML".
    QString GERA_LOA_XML() { return gerar(); }

    QString documentFile() const override;

protected:
    QString logToDelete() const override;
    const XmlSchemaUnit &unit() const override;
    quint32 tipoRemessa() const override { return 3; }
    void writeContent(XmlElement &remessa, const SqlRow &entity) override;
    // anexo01 and each walked annex: one step each, so the bar moves during the run.
    int initialBarTotal() const override;

private:
    void writeAnexo01(XmlElement &remessa) const;
};

} // namespace vqt::xml
