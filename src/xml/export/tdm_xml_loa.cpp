#include "xml/export/tdm_xml_loa.h"

#include "core/error_log.h"
#include "platform/db/sql_row.h"
#include "xml/export/document_levels.h"
#include "xml/export/loa_annexes.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_element_level_sink.h"
#include "xml/export/xml_values.h"
#include "xml/export/xsd_loa.h"

#include <map>

namespace vqt::xml {
namespace {

// The amounts of a statement's rows added up per code: a code may come in several rows.
std::map<QString, Money> sumsByCode(const SqlRows &rows, const QString &codeColumn)
{
    std::map<QString, Money> sums;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        sums[textValue(row, codeColumn)]
            += Money::fromUnits(row.scaled(QStringLiteral("ORCADO"), Money::kDecimals));
    }
    return sums;
}

} // namespace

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

void TdmXML_LOA::writeContent(XmlElement &remessa, const SqlRow &)
{
    writeAnexo01(remessa);
    bar1(true, 0);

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
    using Source = Anexo01Element::Source;
    const std::map<QString, Money> revenue
        = sumsByCode(select(loaAnexo01RevenueSql(integerValue(_Exercicio))), QStringLiteral("CODRE"));
    const std::map<QString, Money> expense
        = sumsByCode(select(loaAnexo01ExpenseSql()), QStringLiteral("GRUPO"));

    XmlElement &anexo01 = remessa.child(QStringLiteral("anexo01"));
    for (const Anexo01Element &e : loaAnexo01Elements()) {
        Money amount;
        const std::map<QString, Money> *sums
            = e.source == Source::Revenue ? &revenue : (e.source == Source::Expense ? &expense : nullptr);
        if (sums) {
            if (const auto found = sums->find(e.code); found != sums->end())
                amount = found->second;
        }
        if (e.negated)
            amount = -amount;
        anexo01.setI64(e.element, roundHalfEven(amount.units(), Money::kDecimals));
    }
}

} // namespace vqt::xml
