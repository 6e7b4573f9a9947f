/*
 * Writes the works file for one bimester: a header, one record 1 per work registered in the
 * bimester's two months, then the contract (2), monitoring (3) and amendment (4) records, and a
 * trailer. Every query binds ANO. When a single entity is chosen it also binds EMPRESA, and
 * entityCondition and binds apply the same test so that the placeholder and its value always
 * appear together. The field helpers hand the formatting and the checks to TDmGerarArquivos. write
 * opens the file with AbrirArquivo before any record and closes it with FecharArquivo after the
 * trailer, and each detail section starts its own progress count.
 */
#include "submission/obras_writer.h"

#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"

#include <QDate>

namespace vqt {
namespace {

// Only hands the column text to FormatarTexto at the given width; unlike digits and amount, it
// passes no record or column name along.
QString text(const SqlRows &rows, int row, const char *column, int width)
{
    return FormatarTexto(rows.text(row, QString::fromLatin1(column)), width);
}

} // namespace

ObrasWriter::ObrasWriter(TDmGerarArquivos &run)
    : m_run(run)
{ }

QString ObrasWriter::monthList() const
{
    // With M1 "01" and M2 "02" this gives '01','02', which goes inside the MES IN (...) lists.
    return QStringLiteral("'") + m_run.M1 + QStringLiteral("','") + m_run.M2 + QStringLiteral("'");
}

QString ObrasWriter::entityCondition(const QString &alias) const
{
    // One entity restricts the works; the consolidated entity and a fund take them all.
    if (m_run.choices.vTipoEntidade && m_run.vEmpresa != u"0")
        return QStringLiteral(" AND ") + alias + QStringLiteral(".EMPRESA = :EMPRESA ");
    // Returns no condition, so every entity's rows are selected.
    return {};
}

SqlBinds ObrasWriter::binds() const
{
    // EMPRESA is bound under the same test as entityCondition; a bind without its placeholder, or
    // the reverse, would break the query.
    SqlBinds b;
    b.add(QStringLiteral("ANO"), m_run.vAno);
    if (m_run.choices.vTipoEntidade && m_run.vEmpresa != u"0")
        b.add(QStringLiteral("EMPRESA"), m_run.vEmpresa.toInt());
    return b;
}

SqlRows ObrasWriter::rows(const QString &sql) const
{
    return m_run.select(sql, binds());
}

QString ObrasWriter::amount(const SqlRows &rows, int row, const char *column, const QString &record)
{
    const QString name = QString::fromLatin1(column);
    // Amounts are passed as cents with a fixed width of 14, and the record and column name go
    // along for the check.
    return m_run.amountField(rows.row(row).cents(name), 14, record, name);
}

QString ObrasWriter::digits(
    const SqlRows &rows, int row, const char *column, int width, const QString &record)
{
    const QString name = QString::fromLatin1(column);
    return m_run.digitsField(rows.text(row, name), width, record, name);
}

QString ObrasWriter::date(const SqlRows &rows, int row, const char *column) const
{
    // The column value is turned into a QDate before dateField formats it.
    return dateField(rows.value(row, QString::fromLatin1(column)).toDate());
}

void ObrasWriter::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("OBRAS"), r.choices.vLocal, 1, list);
    const QString months = monthList();

    const SqlRows works = rows(
        QStringLiteral("SELECT A.* FROM VQTZQ_OBRA A WHERE A.ANO = :ANO AND A.MES IN (") + months
        + QStringLiteral(")") + entityCondition(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.CODIGO"));
    // The total is the works plus 2: the header counted at 407 and the trailer at 439. The detail
    // sections start their own totals in writeDetails.
    r.progressoArquivo(false, false, int(works.size()) + 2);
    const QDateTime now = r.now();
    // The header gives the time before the date, the reverse of the persons file.
    r.writeRecord(QStringLiteral("0OBRAS     ") + r.vAno + r.vBim + r.vTipo
            + now.toString(QStringLiteral("HH:mm:ss")) + now.toString(QStringLiteral("dd/MM/yyyy"))
            + r.organField(QStringLiteral("0")) + FormatarTexto(r.vNomeOrgao, 100) + QString(10, u' '),
        160);
    r.progressoArquivo(false, true, 0);
    for (int i = 0; i < works.size(); ++i) {
        writeWork(works, i);
        r.progressoArquivo(false, true, 0);
    }

    // Contracts are joined to their work so that the entity condition can apply to the work's
    // alias B.
    writeDetails(rows(QStringLiteral("SELECT A.* FROM VQTZQ_CONTOBRA A "
                                     "INNER JOIN VQTZQ_OBRA B ON (B.CODIGO = A.CODOBRA) "
                                     "WHERE A.ANO = :ANO AND A.MES IN (")
                     + months + QStringLiteral(")") + entityCondition(QStringLiteral("B"))
                     + QStringLiteral(" ORDER BY A.CODIGO")),
        &ObrasWriter::writeContract);

    // Monitoring events and amendments are picked by the year and month of their own date column,
    // which %1 names. With M1 "03" and M2 "04", toInt drops the leading zeros and the list reads
    // IN (3, 4).
    const QString inBimester = QStringLiteral(") = CAST(:ANO AS INTEGER) AND EXTRACT(MONTH FROM A.%1) IN (")
        + QString::number(r.M1.toInt()) + QStringLiteral(", ") + QString::number(r.M2.toInt())
        + QStringLiteral(")");
    writeDetails(rows(QStringLiteral("SELECT A.* FROM VQTZQ_ACOMPOBRA A "
                                     "INNER JOIN VQTZQ_CONTOBRA C ON (C.CODIGO = A.CODCONTOBRA) "
                                     "INNER JOIN VQTZQ_OBRA B ON (B.CODIGO = C.CODOBRA) "
                                     "WHERE EXTRACT(YEAR FROM A.DATAEVENTO")
                     + inBimester.arg(QStringLiteral("DATAEVENTO")) + entityCondition(QStringLiteral("B"))
                     + QStringLiteral(" ORDER BY A.DATAEVENTO, A.CODIGO")),
        &ObrasWriter::writeMonitoring);
    writeDetails(rows(QStringLiteral("SELECT A.* FROM VQTZQ_ADITOBRA A "
                                     "INNER JOIN VQTZQ_CONTOBRA C ON (C.CODIGO = A.CODCONTOBRA) "
                                     "INNER JOIN VQTZQ_OBRA B ON (B.CODIGO = C.CODOBRA) "
                                     "WHERE EXTRACT(YEAR FROM A.DATAADITIVO")
                     + inBimester.arg(QStringLiteral("DATAADITIVO")) + entityCondition(QStringLiteral("B"))
                     + QStringLiteral(" ORDER BY A.DATAADITIVO, A.CODIGO")),
        &ObrasWriter::writeAmendment);

    // The trailer is record type 9 followed by blanks.
    r.writeRecord(QStringLiteral("9") + QString(149, u' '), 160);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

void ObrasWriter::writeDetails(const SqlRows &details, void (ObrasWriter::*writeOne)(const SqlRows &, int))
{
    // An empty section writes nothing and leaves the progress count as it was.
    if (details.isEmpty())
        return;
    m_run.progressoArquivo(false, false, int(details.size()));
    for (int i = 0; i < details.size(); ++i) {
        (this->*writeOne)(details, i);
        m_run.progressoArquivo(false, true, 0);
    }
}

void ObrasWriter::writeWork(const SqlRows &w, int i)
{
    const QString rec = QStringLiteral("1");
    // Work records use writeRecordWithoutSequence with a length of 694; the header and trailer use
    // writeRecord with 160.
    m_run.writeRecordWithoutSequence(rec + digits(w, i, "CODIGO", 6, rec) + text(w, i, "DESCRICAO", 150)
            + text(w, i, "OBJETIVO", 50) + text(w, i, "LOCALIZACAO", 50) + digits(w, i, "CODCIDADE", 6, rec)
            + digits(w, i, "FONTE1", 3, rec) + amount(w, i, "VLR_FONTE1", rec)
            + digits(w, i, "FONTE2", 3, rec) + amount(w, i, "VLR_FONTE2", rec)
            + digits(w, i, "FONTE3", 3, rec) + amount(w, i, "VLR_FONTE3", rec)
            + amount(w, i, "VLRORCAMENTO", rec) + text(w, i, "PROJETOEXISTENTE", 255) + text(w, i, "OBS", 100)
            + QString(11, u' '),
        694);
}

void ObrasWriter::writeContract(const SqlRows &c, int i)
{
    const QString rec = QStringLiteral("2");
    // A CNPJ typed with its separators is reduced to its digits.
    m_run.writeRecordWithoutSequence(rec + digits(c, i, "CODIGO", 4, rec) + digits(c, i, "CODOBRA", 6, rec)
            + text(c, i, "SERVICO", 255) + text(c, i, "PROCLICIT", 10) + text(c, i, "EMPRESA", 50)
            + digits(c, i, "CNPJ", 14, rec) + text(c, i, "NUMEROCONTRATO", 50)
            + amount(c, i, "VALORCONTRATO", rec) + amount(c, i, "EXECUTADOEXERCICIO", rec)
            + amount(c, i, "AEXECUTAR", rec) + date(c, i, "INICIOCONTRATO") + date(c, i, "FIMCONTRATO")
            + text(c, i, "ART", 50) + amount(c, i, "ISS", rec) + text(c, i, "CMA", 10)
            + amount(c, i, "INSS", rec) + text(c, i, "FISCALCONTRATO", 255),
        795);
}

void ObrasWriter::writeMonitoring(const SqlRows &m, int i)
{
    const QString rec = QStringLiteral("3");
    // SITOBRA gets one character, enough for the single situation digit.
    m_run.writeRecordWithoutSequence(rec + digits(m, i, "CODIGO", 4, rec)
            + digits(m, i, "CODCONTOBRA", 4, rec) + date(m, i, "DATAEVENTO") + text(m, i, "RESPONSAVEIS", 255)
            + text(m, i, "SITOBRA", 1) + text(m, i, "JUSTIFICATIVA", 255),
        530);
}

void ObrasWriter::writeAmendment(const SqlRows &a, int i)
{
    const QString rec = QStringLiteral("4");
    m_run.writeRecordWithoutSequence(rec + digits(a, i, "CODIGO", 4, rec)
            + digits(a, i, "CODCONTOBRA", 4, rec) + text(a, i, "NUMEROADITIVO", 10)
            + date(a, i, "DATAADITIVO") + text(a, i, "PRAZO", 100) + text(a, i, "PRAZOADITADO", 100)
            + amount(a, i, "VALOR", rec) + amount(a, i, "VALORADITADO", rec) + text(a, i, "ART", 50)
            + text(a, i, "MOTIVO", 255),
        562);
}

} // namespace vqt
