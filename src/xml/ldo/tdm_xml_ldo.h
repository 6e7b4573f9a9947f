#pragma once

#include "xml/export/schema_document_generator.h"

namespace vqt::xml {

struct LdoCodedAnnex;

// The budget-guidelines law's document ("LDO.XML", tipoRemessa 2) on the schema unit
// XSD_LDO: after the header, the eleven annexes in their fixed order, from the plan's
// programs marked LDO = 'S' and the LDO tables. Annexes 01, 02, 09 and 10 are left out
// when their source has no rows; the others always stand, zeros where the tables are
// silent. Missing programs and incomplete fiscal risks are reported to
// "log_erro_LDO.dat"; nothing else is.
class TdmXML_LDO : public SchemaDocumentGenerator
{
public:
    using SchemaDocumentGenerator::SchemaDocumentGenerator;

    // Returns "LDO.XML".
    QString GERA_LDO_XML() { return gerar(); }

    // 11 when LDO_RISCOS lacks its structure row (code 10), else 7 when LDO_RPPS lacks
    // its own (code 51), else 0: the numbers of the plan module's annex entry whose table
    // has to be imported again.
    int VerificaLDO() override;

    QString documentFile() const override;

    // The projected inflation's text: a percentage read exactly (scaled at four decimals)
    // divided by 100, with a point, trailing zeros dropped down to two decimals:
    // 4.5 gives "0.045", 10 gives "0.10", -0.25 gives "-0.0025".
    static QString inflationText(qint64 percentScaled4);

protected:
    QString logToDelete() const override;
    const XmlSchemaUnit &unit() const override;
    quint32 tipoRemessa() const override { return 2; }
    void writeContent(XmlElement &remessa, const SqlRow &entity) override;

private:
    void programas01(XmlElement &remessa);
    void riscosFiscais02(XmlElement &remessa);
    void metasAnuais03(XmlElement &remessa);
    void metasExerciciosAnteriores04(XmlElement &remessa);
    void projecaoRPPS09(XmlElement &remessa);
    void renunciaReceitas10(XmlElement &remessa);
    // A flat annex filled from its coded table.
    void codedAnnex(XmlElement &remessa, const LdoCodedAnnex &annex);
    // The rows of a coded table, the exercise's only where the table keeps a set per year.
    SqlRows codedRows(const LdoCodedAnnex &annex) const;
    // Fills a passivoContingente02 or outroRiscoFiscalPassivo02 from its LDO_RISCOS row.
    void riskItem(XmlElement &item, const QString &descriptionElement, const SqlRow &row);

    qint32 m_ano = 0; // CADCLI.MEXER, read at the start of the content
};

} // namespace vqt::xml
