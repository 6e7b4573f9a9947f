/*
 * Builds a month's credit-opening document from one statement over DESALD and CADDECRETO.
 * decreeQuery joins four branches, one per credit source, and each branch sums Z.VALOR into its
 * own column with zeros in the other three. The outer select then adds them per decree (and per
 * law when byLaw), giving one row per decree with four amounts. writeContent checks _Mes, runs the
 * statement with :MES bound and turns each row into one item. The remaining accessors read their
 * answers from the CreditDocument picked by the constructor.
 */
#include "xml/export/tdm_xml_credito.h"

#include "core/conversion_error.h"
#include "core/error_log.h"
#include "core/text_helpers.h"
#include "platform/db/sql_row.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {
namespace {

// One branch per source of the credit (DESALD.IE), in this order, each filling its own
// column; the columns always stand in the order ANULACAO, EXCESSO, SUPERAVIT, OPERACAO.
struct Source
{
    int ie;
    const char *column;
};
// decreeQuery treats s.ie == 4 as the last column, so OPERACAO must stay last with ie 4, or the
// select list would end in a comma.
constexpr Source kSources[] = { { 1, "ANULACAO" }, { 2, "EXCESSO" }, { 3, "SUPERAVIT" }, { 4, "OPERACAO" } };

} // namespace

// m_document binds to what creditDocument returns for the kind, so that entry must outlive the
// generator.
TdmXML_Credito::TdmXML_Credito(CreditKind kind, XmlGeneratorServices services)
    : SchemaDocumentGenerator(std::move(services))
    , m_document(creditDocument(kind))
{ }

QString TdmXML_Credito::documentFile() const
{
    return m_document.documentFile;
}

QString TdmXML_Credito::logToDelete() const
{
    return errorLogFileName(m_document.nomearq);
}

const XmlSchemaUnit &TdmXML_Credito::unit() const
{
    return m_document.unit();
}

quint32 TdmXML_Credito::tipoRemessa() const
{
    return m_document.tipoRemessa;
}

QString TdmXML_Credito::decreeQuery() const
{
    const bool byLaw = m_document.byLaw;
    QStringList branches;
    for (const Source &branch : kSources) {
        QString columns;
        for (const Source &s : kSources) {
            // For the branch with ie 2 this gives 0 AS ANULACAO, SUM(Z.VALOR) AS EXCESSO, 0 AS
            // SUPERAVIT, 0 AS OPERACAO, so UNION ALL lines up the same four columns in every
            // branch.
            columns += (s.ie == branch.ie ? QStringLiteral("SUM(Z.VALOR)") : QStringLiteral("0"))
                + QStringLiteral(" AS ") + QLatin1String(s.column)
                + (s.ie == 4 ? QStringLiteral(" ") : QStringLiteral(", "));
        }
        // With byLaw, law number 123 dated in year Y becomes LEI '123/Y', and rows group on both
        // columns; without it, rows group on the decree alone.
        branches << (byLaw ? QStringLiteral(
                         "SELECT CAST(A.LEI AS VARCHAR(10))||'/'||EXTRACT(YEAR FROM A.DTLEI) "
                         "AS LEI, A.DECRETO, ")
                           : QStringLiteral("SELECT A.DECRETO, "))
                + columns
                + QStringLiteral("FROM DESALD Z "
                                 "INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO "
                                 "INNER JOIN DESDIS X ON X.ficha = Z.ficha "
                                 "WHERE Z.IE = ")
                + QString::number(branch.ie) + QStringLiteral(" AND ") + m_document.kindFilter
                + QStringLiteral(" AND Z.VALOR > 0 AND EXTRACT(MONTH FROM A.DTLAN) = :MES ")
                + (byLaw ? QStringLiteral("GROUP BY 1,2") : QStringLiteral("GROUP BY 1"));
    }
    // Ordered by decree (and law), so the document is the same on every run.
    return QStringLiteral("WITH RECURSIVE TABELA AS (") + branches.join(QStringLiteral(" UNION ALL "))
        + (byLaw ? QStringLiteral(") SELECT LEI, DECRETO, ") : QStringLiteral(") SELECT DECRETO, "))
        + QStringLiteral("SUM(ANULACAO) AS ANULACAO, SUM(EXCESSO) AS EXCESSO, SUM(SUPERAVIT) AS SUPERAVIT, "
                         "SUM(OPERACAO) AS OPERACAO FROM TABELA ")
        + (byLaw ? QStringLiteral("GROUP BY 1,2 ORDER BY 2,1") : QStringLiteral("GROUP BY 1 ORDER BY 1"));
}

void TdmXML_Credito::writeContent(XmlElement &remessa, const SqlRow &)
{
    bool ok = false;
    // A value such as ' 3' passes after trimming; '00', '13' or text throws before any statement
    // runs.
    const int month = trimBlanks(_Mes).toInt(&ok);
    if (!ok || month < 1 || month > 12)
        throw ConversionError(u'\'' + _Mes + QStringLiteral("' não é um mês válido"));

    const SqlRows rows = select(decreeQuery(), SqlBinds { { QStringLiteral("MES"), month } });
    // Sets the bar to one step per decree row; each item below steps it once.
    bar1(false, int(rows.size()));
    if (rows.isEmpty()) {
        // When there is no decree, code 1 is reported and remessa gets no collection element.
        erro(m_document.arquiv, QString(), m_document.campo, m_document.nomearq, m_document.nomearq, 0, 1);
        return;
    }
    XmlElement &items = remessa.child(m_document.collectionTag);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow r = rows.row(i);
        XmlElement &item = items.add();
        if (m_document.byLaw)
            item.setString(QStringLiteral("lei"), textValue(r, QStringLiteral("LEI")));
        item.setString(
            QStringLiteral("numeroDecreto"), ZerosEsquerda(textValue(r, QStringLiteral("DECRETO")), 2));
        item.setString(
            QStringLiteral("valorSupervavitFinanceiro"), amountText(r, QStringLiteral("SUPERAVIT")));
        item.setString(QStringLiteral("valorExcessoArrecadacao"), amountText(r, QStringLiteral("EXCESSO")));
        item.setString(QStringLiteral("valorAnulacao"), amountText(r, QStringLiteral("ANULACAO")));
        item.setString(QStringLiteral("valorOpercaoCredito"), amountText(r, QStringLiteral("OPERACAO")));
        // Only document kinds whose entry sets excecoesLoa write this element, and it is always
        // empty.
        if (m_document.excecoesLoa)
            item.setString(QStringLiteral("excecoesLoa"), QString());
        bar1(true, 0);
    }
}

} // namespace vqt::xml
