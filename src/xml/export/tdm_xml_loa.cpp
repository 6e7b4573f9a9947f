/*
 * Writes LOA.XML in two stages. anexo01 is built first, from one revenue statement and one expense
 * statement. Then the levels of each walked annex pass through a LevelWalker into a sink over
 * remessa. initialBarTotal counts anexo01 plus each walked annex, which matches the steps in
 * writeContent: one after anexo01 and one after each annex.
 */
#include "xml/export/tdm_xml_loa.h"

#include "core/error_log.h"
#include "platform/db/sql_row.h"
#include "xml/export/document_levels.h"
#include "xml/export/loa_annexes.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_element_level_sink.h"
#include "xml/export/xml_values.h"
#include "xml/export/xsd_loa.h"


namespace vqt::xml {
QString TdmXML_LOA::documentFile() const
{
    return QStringLiteral("LOA.XML");
}

QString TdmXML_LOA::logToDelete() const
{
    return errorLogFileName(QStringLiteral("LOA"));
}

const XmlSchemaUnit &TdmXML_LOA::unit() const
{
    return XSD_LOA();
}

int TdmXML_LOA::initialBarTotal() const
{
    return 1 + int(loaWalkedAnnexes().size());
}

void TdmXML_LOA::writeContent(XmlElement &remessa, const SqlRow &)
{
    writeAnexo01(remessa);
    bar1(true, 0);

    // One walker and one sink serve every annex, so all levels are appended to the same remessa.
    LevelWalker walker(conexao());
    XmlElementLevelSink sink(remessa);
    for (const LoaWalkedAnnex &annex : loaWalkedAnnexes()) {
        for (const DocumentLevel &level : annex.levels)
            walker.walk(level, sink);
        bar1(true, 0);
    }
}

void TdmXML_LOA::writeAnexo01(XmlElement &remessa) const
{
    XmlElement &anexo01 = remessa.child(QStringLiteral("anexo01"));
    const auto amounts = anexo01WholeAmounts(loaAnexo01Elements(),
        select(loaAnexo01RevenueSql(integerValue(_Exercicio))), select(loaAnexo01ExpenseSql()));
    for (const auto &[element, amount] : amounts)
        anexo01.setI64(element, amount);
}

} // namespace vqt::xml
