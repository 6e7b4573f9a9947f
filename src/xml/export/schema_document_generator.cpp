/*
 * Fixes the order in which every schema-based document is written: create the document on the
 * subclass's schema unit, write the shared header into its root, then the subclass's content, then
 * save. writeDocument is final, so subclasses supply only unit(), tipoRemessa() and
 * writeContent().
 */
#include "xml/export/schema_document_generator.h"

#include "platform/db/sql_row.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {

const QString SchemaDocumentGenerator::kSistemaGerador = QStringLiteral("ZOLT - Plavenor");

void SchemaDocumentGenerator::writeHeader(XmlElement &remessa, const SqlRow &entity) const
{
    QString cpf = textValue(entity, QStringLiteral("CPF_AUTORID"));
    // Only the punctuation is stripped, so "123.456.789-00" becomes "12345678900". Every other
    // character stays as it is.
    cpf.remove(u'.').remove(u'-').remove(u'/');
    remessa.setU32(QStringLiteral("codigoOrgao"), unsignedValue(entity.value(QStringLiteral("CODTESSAL"))));
    remessa.setString(QStringLiteral("cpfGestor"), cpf);
    remessa.setU32(QStringLiteral("tipoRemessa"), tipoRemessa());
    remessa.setU32(QStringLiteral("ano"), unsignedValue(_Exercicio));
    // The creation date is taken from today() on each write, not from the exercise year.
    remessa.setString(QStringLiteral("dataCriacao"), isoDate(today()));
    remessa.setString(QStringLiteral("sistemaGerador"), kSistemaGerador);
}

void SchemaDocumentGenerator::writeDocument(const SqlRow &entity, const QString &path)
{
    XmlDocument document(unit());
    // The header goes in before the content so that its elements come first in the root.
    writeHeader(document.remessa(), entity);
    writeContent(document.remessa(), entity);
    document.save(path);
}

} // namespace vqt::xml
