/*
 * Writes the PES_ file of suppliers and entity treasurers: a header, one 418-character record 1
 * per person, and a trailer. write must call DefinirFiltro before pessoas, because pessoas appends
 * vFiltro and copies its binds. The persons and the authorisers' CPFs are each read once. Every
 * person is checked by checkPerson, which logs problems but never drops the row, and is then
 * written with a kind, a document, a name and an authorises flag.
 */
#include "submission/pessoas_writer.h"

#include "core/document_check.h"
#include "core/text_helpers.h"
#include "platform/text/date_format.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"

#include <QSet>

namespace vqt {
namespace {

// Header, person records and trailer are all written with this length.
constexpr int kLength = 418;
const QString kRecord = QStringLiteral("1");

} // namespace

PessoasWriter::PessoasWriter(TDmGerarArquivos &run)
    : m_run(run)
{ }

SqlRows PessoasWriter::pessoas() const
{
    // Suppliers not blocked, and those blocked only after the bimester's last day (they
    // were active in it); then, repeats kept, the treasurers of the entities. Ordered by
    // document; a supplier and a treasurer with the same one, supplier first.
    SqlBinds binds = m_run.vFiltroBinds;
    // The bimester's final date is bound as FIM_BIMESTRE, so a supplier blocked on a later day
    // still appears.
    const QDate fim = parseDate(
        TDmGerarArquivos::PeriodoBimestre(m_run.vBim, m_run.vAno).DtFinal, QStringLiteral("dd.mm.yyyy"));
    binds.add(QStringLiteral("FIM_BIMESTRE"), fim);
    // vFiltro lands after FROM TABEMPRESA A, so the entity filter restricts only the treasurers.
    // CODTIP '01' becomes kind '1' (CNPJ) and '02' becomes '0' (CPF); any other code leaves the
    // kind empty, which checkPerson logs.
    return m_run.select(
        QStringLiteral("SELECT DISTINCT F.INSMF AS DOCUMENTO, F.NOMEFOR AS NOME, "
                       "CASE F.CODTIP WHEN '01' THEN '1' WHEN '02' THEN '0' ELSE '' END AS TIPO, "
                       "F.DATA_BLOQ AS DATA_BLOQ, CAST(NULL AS INTEGER) AS EMPRESA "
                       "FROM DESFOR F "
                       "WHERE COALESCE(F.BLOQ_OPCAO, '') <> 'B' OR F.DATA_BLOQ > :FIM_BIMESTRE "
                       "UNION ALL "
                       "SELECT DISTINCT A.CPF_TESOU, A.NOME_TESOU, '0', CAST(NULL AS DATE), A.EMPRESA "
                       "FROM TABEMPRESA A ")
            + m_run.vFiltro + QStringLiteral(" ORDER BY 1, 5, 2"),
        binds);
}

QSet<QString> PessoasWriter::authorisers() const
{
    // Read once for the run and matched by digits: one register may keep a CPF formatted
    // ("529.982.247-25") and another bare.
    const SqlRows rows = m_run.select(QStringLiteral("SELECT CPF FROM ORDENPER UNION SELECT CPF FROM "
                                                     "TABAUTORIZADOR UNION SELECT CPF FROM TABAUTORIZVALOR"));
    QSet<QString> documents;
    for (int i = 0; i < rows.size(); ++i) {
        // Blank or separator-only CPFs reduce to nothing and are left out of the set.
        const QString digits = SoNumeros(rows.text(i, QStringLiteral("CPF")));
        if (!digits.isEmpty())
            documents.insert(digits);
    }
    return documents;
}

void PessoasWriter::checkPerson(const SqlRows &rows, int row)
{
    const QString documento = trimBlanks(rows.text(row, QStringLiteral("DOCUMENTO")));
    const QString tipo = trimBlanks(rows.text(row, QStringLiteral("TIPO")));
    const QVariant empresa = rows.value(row, QStringLiteral("EMPRESA"));
    // An empty document is logged with the treasurer's entity when EMPRESA is set, and as a
    // supplier's CNPJ/CPF otherwise.
    if (documento.isEmpty()) {
        if (!empresa.isNull())
            m_run.logProblem(
                kRecord, 1, QStringLiteral("CPF do Tesoureiro da entidade: ") + empresa.toString());
        else
            m_run.logProblem(kRecord, 1, QStringLiteral("CNPJ/CPF"), QStringLiteral("Fornecedor "));
    }
    if (tipo.isEmpty()) {
        m_run.logProblem(kRecord, 4,
            QStringLiteral("Tipo do Fornecedor inválido: ")
                + trimBlanks(rows.text(row, QStringLiteral("NOME"))),
            QStringLiteral("Fornecedor"));
    }
    // Kind 0 is checked as a CPF and kind 1 as a CNPJ; an empty kind was logged above and gets no
    // document check.
    if (tipo == u"0" && !isValidDocument(documento, DocumentKind::Cpf))
        m_run.logProblem(kRecord, 4, QStringLiteral("CPF"), QStringLiteral("Fornecedor"));
    if (tipo == u"1" && !isValidDocument(documento, DocumentKind::Cnpj))
        m_run.logProblem(kRecord, 4, QStringLiteral("CNPJ"), QStringLiteral("Fornecedor"));
}

void PessoasWriter::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("PES_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    // The filter must be in place before pessoas reads vFiltro and vFiltroBinds.
    r.DefinirFiltro({}, QStringLiteral(" WHERE A.EMPRESA = :EMPRESA "));
    const SqlRows rows = pessoas();
    const QSet<QString> autorizadores = authorisers();

    r.progressoArquivo(false, false, int(rows.size()) + 2);
    const QDateTime now = r.now();
    // The header gives the date before the time.
    r.writeRecord(QStringLiteral("0PES_") + r.vAno + r.vBim + r.vTipo
            + now.toString(QStringLiteral("dd/MM/yyyy")) + now.toString(QStringLiteral("HH:mm:ss"))
            + r.organField(QStringLiteral("0")) + FormatarTexto(r.vNomeOrgao, 100) + QString(274, u' '),
        kLength);
    r.progressoArquivo(false, true, 0);

    for (int i = 0; i < rows.size(); ++i) {
        checkPerson(rows, i);
        // The digits-only document is used both for the field and for the authoriser lookup, so a
        // stored "529.982.247-25" matches a registered 52998224725.
        const QString documento = SoNumeros(rows.text(i, QStringLiteral("DOCUMENTO")));
        // A treasurer authorises payments; a supplier when an authorisers' register has its CPF.
        const bool autoriza = !rows.value(i, QStringLiteral("EMPRESA")).isNull()
            || (!documento.isEmpty() && autorizadores.contains(documento));
        // exactTextField checks the 14-character document and logs under "CNPJ/CPF" when it does
        // not fit.
        r.writeRecord(kRecord + FormatarTexto(rows.text(i, QStringLiteral("TIPO")), 1)
                + r.exactTextField(documento, 14, kRecord, QStringLiteral("CNPJ/CPF"))
                + FormatarTexto(rows.text(i, QStringLiteral("NOME")), 100)
                + (autoriza ? QStringLiteral("1") : QStringLiteral("0")) + QString(291, u' '),
            kLength);
        r.progressoArquivo(false, true, 0);
    }

    // The trailer is record type 9 followed by blanks, at the same length.
    r.writeRecord(QStringLiteral("9") + QString(407, u' '), kLength);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

} // namespace vqt
