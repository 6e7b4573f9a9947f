#pragma once

#include "xml/export/plan_year.h"
#include "xml/export/schema_document_generator.h"

#include <QSet>

namespace vqt::xml {

// The PPA document ("PPA.XML", tipoRemessa 1): each program of the multi-year plan marked
// PPA = 'S' with its objective, funding, indicators and actions, on the schema unit
// XSD_PPA. Each action's function and subfunction code is checked against the court's
// lists; a code outside them is reported (code 3, log "log_erro_PPA.dat") and the action
// is still written with the code as read.
class TdmXML_PPA : public SchemaDocumentGenerator
{
public:
    using SchemaDocumentGenerator::SchemaDocumentGenerator;

    // Returns "PPA.XML".
    QString GERA_PPA_XML() { return gerar(); }

    QString documentFile() const override;

    // The court's lists, as the court publishes them (";"-separated). A code is in a list
    // when it equals one of its entries, each trimmed, empty entries ignored: "4" and "12"
    // are not codes, nor is an empty code.
    static const QString kFuncoes;
    static const QString kSubfuncoes;
    static bool isCourtCode(const QString &code, const QString &list);

protected:
    QString logToDelete() const override;
    const XmlSchemaUnit &unit() const override;
    quint32 tipoRemessa() const override { return 1; }
    void writeContent(XmlElement &remessa, const SqlRow &entity) override;

private:
    void writeIndicators(XmlElement &programa, const RowsByProgram &all, const QString &programCode);
    void writeActions(XmlElement &programa, const RowsByProgram &all, const QString &programCode);
};

} // namespace vqt::xml
