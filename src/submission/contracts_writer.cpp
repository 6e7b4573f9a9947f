/*
 * Writes the contracts file of a bimester: a header record, then one record ("3") for each
 * contract signed in the bimester's two months of the year, each followed by its amendments ("4"),
 * then a closing record ("9"). Contracts and amendments are each read in one statement. The
 * amendments are grouped in a hash by contract code and looked up for each contract, so the file
 * follows the contracts' code order. A missing or invalid field is only logged through the run,
 * and its record is still written.
 */
#include "submission/contracts_writer.h"

#include "core/document_check.h"
#include "core/text_helpers.h"
#include "platform/db/sql_rows.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"

#include <QHash>

namespace vqt {
namespace {

QDate dateOf(const SqlRows &rows, int row, const char *column)
{
    return rows.value(row, QString::fromLatin1(column)).toDate();
}

QString dateText(const SqlRows &rows, int row, const char *column)
{
    return dateField(dateOf(rows, row, column));
}

// Drops trailing blanks only, so "CT 01  " and "CT 01" give the same key while leading and inner
// blanks still count. An all-blank code gives the empty key.
QString codeKey(const QString &code)
{
    qsizetype n = code.size();
    while (n > 0 && code.at(n - 1) == u' ')
        --n;
    return code.left(n);
}

} // namespace

Anexo13Writer::Anexo13Writer(TDmGerarArquivos &run)
    : m_run(run)
{ }

void Anexo13Writer::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A13_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    // Runs before the two statements below, which bind r.M1 and r.M2 as the bimester's months.
    r.DefinirMesesBimestre(r.vBim.toInt());
    const SqlRows contracts = r.select(
        QStringLiteral("SELECT B.INSMF AS INSMF, B.CODTIP AS CODTIP, A.NPROLI, A.LICITACAO_VQT, A.CODIGO, "
                       "A.VALCON, A.VIGENI, A.VIGENF, A.DTASSI, A.DTPUBL FROM CONTRATOS A "
                       "LEFT JOIN DESFOR B ON (B.CODIF = A.CODIF) "
                       "WHERE EXTRACT(MONTH FROM A.DTASSI) IN (:M1, :M2) AND EXTRACT(YEAR FROM A.DTASSI) = :ANO "
                       "ORDER BY A.CODIGO"),
        SqlBinds { { QStringLiteral("M1"), r.M1.toInt() }, { QStringLiteral("M2"), r.M2.toInt() },
            { QStringLiteral("ANO"), r.vAno.toInt() } });

    // The bar's total counts one step for the header, one for each contract and one for the
    // closing record, matching the progressoArquivo steps below.
    r.progressoArquivo(false, false, int(contracts.size()) + 2);
    r.writeRecord(r.headerFields(QStringLiteral("A13_")) + QStringLiteral("  ")
            + FormatarTexto(r.Empresa_Software, 100) + QString(27, u' '),
        279);
    r.progressoArquivo(false, true, 0);

    // The amendments of every contract of the bimester in one statement, each contract's
    // in their order, taken by contract code (codes compare without trailing blanks).
    const SqlRows amendments = r.select(
        QStringLiteral("SELECT C.NPROLI, A.CONTRATO, A.TERMO, A.DESCRICAO, A.VALOR, A.DTLAN, A.DATAENCERRAMENTO "
                       "FROM CONTRATOSADITAMENTO A INNER JOIN CONTRATOS C ON (C.CODIGO = A.CONTRATO) "
                       "WHERE EXTRACT(MONTH FROM C.DTASSI) IN (:M1, :M2) AND EXTRACT(YEAR FROM C.DTASSI) = :ANO "
                       "ORDER BY A.CONTRATO, A.DTLAN, A.TERMO, A.VALOR"),
        SqlBinds { { QStringLiteral("M1"), r.M1.toInt() }, { QStringLiteral("M2"), r.M2.toInt() },
            { QStringLiteral("ANO"), r.vAno.toInt() } });
    QHash<QString, QList<int>> amendmentsOf;
    for (int i = 0; i < amendments.size(); ++i)
        amendmentsOf[codeKey(amendments.text(i, QStringLiteral("CONTRATO")))] << i;

    for (int i = 0; i < contracts.size(); ++i) {
        writeContract(contracts, i);
        r.atualiza();
        // value() gives an empty list for a contract with no amendments, so only its record is
        // written. Two contracts whose codes give the same key would each get all of that key's
        // amendments.
        writeAmendments(amendments, amendmentsOf.value(codeKey(contracts.text(i, QStringLiteral("CODIGO")))));
        r.progressoArquivo(false, true, 0);
    }

    r.atualiza();
    // The closing record is "9" followed by blanks only; it carries no count of the records
    // written.
    r.writeRecord(QStringLiteral("9") + QString(280, u' '), 291);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

void Anexo13Writer::writeContract(const SqlRows &c, int i)
{
    TDmGerarArquivos &r = m_run;
    const QString rec = QStringLiteral("3");
    const QString contratos = QStringLiteral("CONTRATOS");
    const QString fornecedor = QStringLiteral("Fornecedor");
    // Only supplier kinds "01" and "02" are recognised: "01" is written as 1 and checked as a
    // CNPJ, "02" is written as 0 and checked as a CPF.
    const QString codtip = trimBlanks(c.text(i, QStringLiteral("CODTIP")));
    // An empty kind (no supplier, or another code) is written as a blank.
    const QString tipo = codtip == u"01" ? QStringLiteral("1") : codtip == u"02" ? QStringLiteral("0") : QString();
    const QString documento = trimBlanks(LimpaTexto(c.text(i, QStringLiteral("INSMF"))));

    // Every check here only logs a problem; none of them stops the record from being written with
    // whatever the row holds.
    if (trimBlanks(c.text(i, QStringLiteral("NPROLI"))).isEmpty())
        r.logProblem(rec, 1, QStringLiteral("PROCESSO"), contratos);
    if (documento.isEmpty())
        r.logProblem(rec, 1, QStringLiteral("DOCUMENTO"), fornecedor);
    if (tipo == u"0" && !isValidDocument(documento, DocumentKind::Cpf))
        r.logProblem(rec, 4, QStringLiteral("CPF"), fornecedor);
    if (tipo == u"1" && !isValidDocument(documento, DocumentKind::Cnpj))
        r.logProblem(rec, 4, QStringLiteral("CNPJ"), fornecedor);
    const QDate inicio = dateOf(c, i, "VIGENI");
    if (!inicio.isValid())
        r.logProblem(rec, 1, QStringLiteral("INICIO DA VIGENCIA"), contratos);
    if (!dateOf(c, i, "VIGENF").isValid())
        r.logProblem(rec, 1, QStringLiteral("FINAL DA VIGENCIA"), contratos);
    if (!dateOf(c, i, "DTASSI").isValid())
        r.logProblem(rec, 1, QStringLiteral("DATA DA ASSINATURA"), contratos);
    if (!dateOf(c, i, "DTPUBL").isValid())
        r.logProblem(rec, 1, QStringLiteral("DATA DE PUBLICACAO"), contratos);
    // The missing receipt number is logged only for a contract whose start of validity is valid
    // and later than the fixed cutoff date. An invalid start is already logged above instead.
    if (trimBlanks(c.text(i, QStringLiteral("LICITACAO_VQT"))).isEmpty() && inicio.isValid()
        && inicio > QDate(2016, 8, 7))
        r.logProblem(rec, 1, QStringLiteral("Nº RECIBO ANEXO 38"), contratos);

    // The document as its digits, right-aligned; a longer number is cut and logged.
    const QString digits = SoNumeros(documento);
    // For a document written "123.456.789-09" the digits are "12345678909": eleven characters,
    // which fit the 14-character field.
    if (digits.size() > 14)
        r.logProblem(rec, 4, QStringLiteral("DOCUMENTO"), fornecedor);
    r.writeRecord(rec + r.vAno + r.vBim + FormatarTexto(c.text(i, QStringLiteral("LICITACAO_VQT")), 14)
            + FormatarTexto(c.text(i, QStringLiteral("NPROLI")), 20) + QString(11, u' ')
            + FormatarTexto(c.text(i, QStringLiteral("CODIGO")), 30)
            + r.amountField(c.cents(i, QStringLiteral("VALCON")), 14, rec, QStringLiteral("VALCON"))
            + dateText(c, i, "VIGENI") + dateText(c, i, "VIGENF") + dateText(c, i, "DTASSI")
            + dateText(c, i, "DTPUBL") + FormatarTexto(tipo, 1) + FormatarTextoDireita(digits, 14)
            + QString(130, u' '),
        291);
}

void Anexo13Writer::writeAmendments(const SqlRows &a, const QList<int> &rows)
{
    TDmGerarArquivos &r = m_run;
    const QString rec = QStringLiteral("4");
    const QString tabela = QStringLiteral("CONTRATOSADITAMENTO");
    // rows holds indexes into `a` in the statement's order (date, term, value), so a contract's
    // amendments come out in that order.
    for (const int i : rows) {
        if (!dateOf(a, i, "DTLAN").isValid())
            r.logProblem(rec, 1, QStringLiteral("DATA INICIAL"), tabela);
        if (!dateOf(a, i, "DATAENCERRAMENTO").isValid())
            r.logProblem(rec, 1, QStringLiteral("DATA FINAL"), tabela);
        // The launch date fills three date fields of the record: one after the amount, and two
        // after the closing date.
        const QString lancamento = dateText(a, i, "DTLAN");
        // The description is cleaned and cut to 145 characters before it goes into its
        // 150-character field.
        r.writeRecord(rec + r.vAno + r.vBim + FormatarTexto(a.text(i, QStringLiteral("NPROLI")), 20)
                + QString(10, u' ') + FormatarTexto(a.text(i, QStringLiteral("CONTRATO")), 30) + QStringLiteral(" ")
                + FormatarTexto(a.text(i, QStringLiteral("TERMO")), 16)
                + FormatarTexto(LimpaTexto(a.text(i, QStringLiteral("DESCRICAO"))).left(145), 150) + QStringLiteral("00")
                + r.amountField(a.cents(i, QStringLiteral("VALOR")), 14, rec, QStringLiteral("VALOR")) + lancamento
                + dateText(a, i, "DATAENCERRAMENTO") + lancamento + lancamento + QString(11, u' '),
            311);
        // One refresh per amendment, while the progress bar steps only once per contract in
        // write().
        r.atualiza();
    }
}

} // namespace vqt
