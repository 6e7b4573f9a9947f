#include "submission/agreements_writer.h"

#include "core/text_helpers.h"
#include "platform/db/sql_rows.h"
#include "platform/text/date_format.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"
#include "platform/text/engine_text.h"

#include <QHash>

namespace vqt {
namespace {

// The file's text of a null date, as the court receives it today.
const QString kZeroDate = QStringLiteral("30/12/1899");

QString dateText(const SqlRows &rows, int row, const char *column, const QString &whenNull = {})
{
    return dateField(rows.value(row, QString::fromLatin1(column)).toDate(), whenNull);
}

QString text(const SqlRows &rows, int row, const char *column, int width)
{
    return FormatarTexto(rows.text(row, QString::fromLatin1(column)), width);
}

QString cleanText(const SqlRows &rows, int row, const char *column, int width)
{
    return FormatarTexto(LimpaTexto(rows.text(row, QString::fromLatin1(column))), width);
}

QString movement(int number)
{
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace

// ---- A21

Anexo21Writer::Anexo21Writer(TDmGerarArquivos &run)
    : m_run(run)
{ }

SqlRows Anexo21Writer::rows(const QString &sql) const
{
    return m_run.select(sql,
        SqlBinds { { QStringLiteral("M1"), m_run.M1.toInt() }, { QStringLiteral("M2"), m_run.M2.toInt() } });
}

void Anexo21Writer::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A21_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    r.DefinirMesesBimestre(r.vBim.toInt());

    // "+ 0" as in the advances' returns below: one pass over the commitments, each line,
    // agreement and supplier read by its key, rather than every line's commitments
    // through the line index, page by page over again once the table outgrows the cache.
    // "IS NOT NULL" keeps the engine from probing the agreements' key for each of the many
    // commitments without an agreement; they could never join.
    const SqlRows agreements = rows(QStringLiteral(
        "SELECT DISTINCT A.PROCESSO, C.INSMF, A.NUMERO, A.ESPECIF, "
        "TRIM(COALESCE(B.FONINDUSO, '')) || TRIM(COALESCE(B.VINGRUPO, '')) || '0' || TRIM(COALESCE(B.VINCODIGO, '')) "
        "AS FONTE, A.VALOR, A.DATA, A.DTVENC, A.DTPUB, A.CONVENIO "
        "FROM DESPES D INNER JOIN DESDIS B ON (B.FICHA = D.FICHA + 0) "
        "INNER JOIN CADCONV A ON (A.CONVENIO = D.CONVENIO) "
        "INNER JOIN DESFOR C ON (C.CODIF = D.CODIF) "
        "WHERE D.CONVENIO IS NOT NULL AND EXTRACT(MONTH FROM A.DATA) IN (:M1, :M2) "
        "ORDER BY A.PROCESSO, A.CONVENIO, C.INSMF, 5"));

    r.progressoArquivo(false, false, int(agreements.size()) + 2);
    r.writeRecord(r.headerFields(QStringLiteral("A21_"), true) + QString(100, u' '), 250);
    r.progressoArquivo(false, true, 0);

    // The running number of the first agreement record of each process.
    QHash<QString, int> movementOf;
    int numero = 1;
    const QString rec1 = QStringLiteral("1");
    for (int i = 0; i < agreements.size(); ++i) {
        const QString signature = dateText(agreements, i, "DATA", kZeroDate);
        const bool noPublication = agreements.value(i, QStringLiteral("DTPUB")).isNull();
        r.writeRecord(rec1 + r.vAno + r.vBim + text(agreements, i, "PROCESSO", 10)
                + r.exactTextField(SoNumeros(agreements.text(i, QStringLiteral("INSMF"))), 14, rec1,
                    QStringLiteral("DOCUMENTO"))
                + text(agreements, i, "NUMERO", 50) + cleanText(agreements, i, "ESPECIF", 150)
                + text(agreements, i, "FONTE", 38)
                + r.amountField(agreements.cents(i, QStringLiteral("VALOR")), 14, rec1, QStringLiteral("VALOR"))
                + QString(30, u' ') + QString(14, u'0') + QString(30, u' ') + QString(14, u'0') + signature
                + dateText(agreements, i, "DTVENC", kZeroDate) + signature
                + (noPublication ? signature : dateText(agreements, i, "DTPUB")) + QString(9, u' ')
                + movement(numero),
            435);
        const QString processo = trimBlanks(agreements.text(i, QStringLiteral("PROCESSO")));
        if (!movementOf.contains(processo))
            movementOf.insert(processo, numero);
        r.progressoArquivo(false, true, 0);
        ++numero;
    }

    const SqlRows transfers = rows(QStringLiteral(
        "SELECT DISTINCT B.PROCESSO, B.CONTA, B.DTVENC, B.VALOR, B.BALCO, D.DATAE, "
        "(SELECT FIRST 1 Q.VALOR FROM CADCONVQUITADO Q WHERE Q.CONVENIO = B.CONVENIO "
        "ORDER BY Q.DTLAN, Q.VALOR) AS EXECUTADO, "
        "(SELECT FIRST 1 Q.DTLAN FROM CADCONVQUITADO Q WHERE Q.CONVENIO = B.CONVENIO "
        "ORDER BY Q.DTLAN, Q.VALOR) AS PRESTACAO, B.CONVENIO "
        "FROM DESPES D INNER JOIN CONTRATOS A ON (A.CODIGO = D.CONTRATO) "
        "INNER JOIN CADCONV B ON (B.CONVENIO = D.CONVENIO) "
        "WHERE D.CONVENIO IS NOT NULL AND D.CONTRATO IS NOT NULL AND EXTRACT(MONTH FROM B.DATA) IN (:M1, :M2) "
        "ORDER BY B.PROCESSO, B.CONVENIO, D.DATAE, B.CONTA"));
    numero = 1;
    const QString rec2 = QStringLiteral("2");
    if (!transfers.isEmpty())
        r.progressoArquivo(false, false, int(transfers.size()) + 1);
    for (int i = 0; i < transfers.size(); ++i) {
        numero = movementOf.value(trimBlanks(transfers.text(i, QStringLiteral("PROCESSO"))), numero);
        r.writeRecord(rec2 + r.vAno + r.vBim + text(transfers, i, "PROCESSO", 10) + QStringLiteral(" ")
                + text(transfers, i, "CONTA", 51) + dateText(transfers, i, "DTVENC", kZeroDate)
                + r.amountField(transfers.cents(i, QStringLiteral("VALOR")), 14, rec2, QStringLiteral("VALOR"))
                + r.digitsField(transfers.text(i, QStringLiteral("BALCO")), 14, rec2, QStringLiteral("BALCO"))
                + r.amountField(transfers.cents(i, QStringLiteral("EXECUTADO")), 14, rec2, QStringLiteral("EXECUTADO"))
                + dateText(transfers, i, "DATAE", kZeroDate) + dateText(transfers, i, "PRESTACAO", kZeroDate)
                + QString(19, u' ') + movement(numero),
            175);
        r.progressoArquivo(false, true, 0);
        ++numero;
    }

    // An amendment once, however many commitments name its contract.
    const SqlRows amendments = rows(QStringLiteral(
        "SELECT DISTINCT B.PROCESSO, A.TERMO, A.DESCRICAO, A.VALOR, C.VIGENI, C.VIGENF, C.DTASSI, C.DTPUBL, "
        "B.CONVENIO, A.CONTRATO, A.DTLAN "
        "FROM DESPES D INNER JOIN CONTRATOS C ON (C.CODIGO = D.CONTRATO) "
        "INNER JOIN CONTRATOSADITAMENTO A ON (A.CONTRATO = C.CODIGO) "
        "INNER JOIN CADCONV B ON (B.CONVENIO = D.CONVENIO) "
        "WHERE EXTRACT(MONTH FROM B.DATA) IN (:M1, :M2) "
        "ORDER BY B.PROCESSO, B.CONVENIO, A.CONTRATO, A.DTLAN, A.TERMO, A.VALOR"));
    const QString rec3 = QStringLiteral("3");
    if (!amendments.isEmpty())
        r.progressoArquivo(false, false, int(amendments.size()) + 1);
    for (int i = 0; i < amendments.size(); ++i) {
        numero = movementOf.value(trimBlanks(amendments.text(i, QStringLiteral("PROCESSO"))), numero);
        r.writeRecord(rec3 + r.vAno + r.vBim + text(amendments, i, "PROCESSO", 10) + QStringLiteral("  ")
                + text(amendments, i, "TERMO", 20) + cleanText(amendments, i, "DESCRICAO", 150)
                + r.amountField(amendments.cents(i, QStringLiteral("VALOR")), 14, rec3, QStringLiteral("VALOR"))
                + dateText(amendments, i, "VIGENI", kZeroDate) + dateText(amendments, i, "VIGENF", kZeroDate)
                + dateText(amendments, i, "DTASSI", kZeroDate) + dateText(amendments, i, "DTPUBL", kZeroDate)
                + QString(7, u' ') + movement(numero),
            265);
        r.progressoArquivo(false, true, 0);
    }

    r.writeRecord(QStringLiteral("9") + QString(239, u' '), 250);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

// ---- A25

namespace {

// A key text as the engine compares it: trailing blanks do not count.
QString a25Key(const QVariant &value)
{
    return withoutTrailingBlanks(value.toString());
}

} // namespace

// The returns of every advance and what each process was advanced, read once for the file
// (a statement per advance with look-ups per process grew with the square of the year).
struct Anexo25Writer::Accountabilities
{
    // The returns ('DA') of the entity's lines by commitment number, per commitment in
    // the file's order.
    SqlRows returns;
    QHash<qint64, QList<int>> byCommitment;
    // Per process: the first advance's date (NULL when one of them has none, as it sorts
    // first) and their sum.
    SqlRows advanced;
    QHash<QString, int> byProcess;
};

Anexo25Writer::Anexo25Writer(TDmGerarArquivos &run)
    : m_run(run)
{ }

Anexo25Writer::Accountabilities Anexo25Writer::readAccountabilities() const
{
    TDmGerarArquivos &r = m_run;
    Accountabilities all;
    // "+ 0" keeps the commitments' line index out of the join: the engine would otherwise
    // read every line's commitments through it, page by page over again once the table
    // outgrows the page cache, where one pass over the commitments reads each page once.
    all.returns = r.select(
        QStringLiteral("SELECT A.NEMPG, A.PROC AS PROC, '30' AS PRAZO, -SUM(A.VADEM) AS SALDO, A.DATAE AS DEVOLUCAO, "
                       "B.DTPRESTACAO AS PRESTACAO "
                       "FROM DESPES A INNER JOIN DESDIS C ON (C.FICHA = A.FICHA + 0) "
                       "LEFT JOIN DESPESAD B ON (B.PKEMP = A.PKEMP) "
                       "WHERE A.TPEM = 'DA' AND A.NEMPG IS NOT NULL AND C.EXTRA = 'N' ")
            + r.filtroComAlias(QStringLiteral("C"))
            + QStringLiteral(" GROUP BY A.NEMPG, A.PROC, A.DATAE, B.DTPRESTACAO "
                             "ORDER BY A.NEMPG, A.DATAE, A.PROC, B.DTPRESTACAO"),
        r.vFiltroBinds);
    for (int i = 0; i < all.returns.size(); ++i)
        all.byCommitment[all.returns.value(i, QStringLiteral("NEMPG")).toLongLong()].append(i);
    all.advanced = r.select(QStringLiteral(
        "SELECT X.PROC, IIF(COUNT(*) > COUNT(X.DATAE), NULL, MIN(X.DATAE)) AS ENTREGA, SUM(X.VADEM) AS ADIANTADO "
        "FROM DESPES X WHERE X.TPEM = 'AD' AND X.PROC IS NOT NULL GROUP BY X.PROC"));
    for (int i = 0; i < all.advanced.size(); ++i)
        all.byProcess.insert(a25Key(all.advanced.value(i, QStringLiteral("PROC"))), i);
    return all;
}

void Anexo25Writer::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A25_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    r.DefinirMesesBimestre(r.vBim.toInt());
    r.DefinirFiltro(QStringLiteral(" and B.FUNDO = :FUNDO "), QStringLiteral(" AND B.EMPRESA = :EMPRESA "));
    // The bimester's months of the exercise, as a range of dates the date index serves
    // (month and year taken apart read every commitment of every year).
    const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(r.vBim, r.vAno);
    SqlBinds binds = r.vFiltroBinds;
    binds.add(QStringLiteral("INICIO"), parseDate(period.DtInicial, QStringLiteral("dd.mm.yyyy")));
    binds.add(QStringLiteral("FIM"), parseDate(period.DtFinal, QStringLiteral("dd.mm.yyyy")));
    // Organ and holder by left joins: an advance with neither is still written.
    const SqlRows advances = r.select(
        QStringLiteral("SELECT A.PROC, T.NOME AS ORGAO, SUBSTRING(A.PRODU FROM 1 FOR 50) AS PRODU, '06' AS BASE, "
                       "C.NOME AS NOME, C.INSMF AS INSMF, C.MATRICULA, C.CARGO, A.DATAE, A.NEMPG, A.VADEM "
                       "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                       "LEFT JOIN DESFOR C ON (C.CODIF = A.CODIF) "
                       "LEFT JOIN TABORGAO T ON (T.PODER = B.PODER AND T.ORGAO = B.ORGAO) "
                       "WHERE A.TPEM = 'AD' AND A.VADEM > 0 AND B.EXTRA = 'N' ")
            + r.vFiltro
            + QStringLiteral(" AND A.DATAE BETWEEN :INICIO AND :FIM "
                             "ORDER BY A.DATAE, A.PKEMP"),
        binds);

    r.progressoArquivo(false, false, int(advances.size()) + 2);
    r.writeRecord(r.headerFields(QStringLiteral("A25_"), true) + QString(90, u' '), 240);
    r.progressoArquivo(false, true, 0);

    const Accountabilities accountabilities = readAccountabilities();
    const QString rec = QStringLiteral("1");
    for (int i = 0; i < advances.size(); ++i) {
        const QString empenho = trimBlanks(advances.text(i, QStringLiteral("NEMPG")));
        if (trimBlanks(advances.text(i, QStringLiteral("PROC"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("PROCESSO DO EMPENHO ") + empenho, QStringLiteral("EMPENHO"));
        if (trimBlanks(advances.text(i, QStringLiteral("INSMF"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO ") + empenho,
                QStringLiteral("FORNECEDOR"));
        r.writeRecord(rec + r.vBim + r.vAno + text(advances, i, "PROC", 20) + QStringLiteral(" ")
                + text(advances, i, "ORGAO", 50) + cleanText(advances, i, "PRODU", 50) + QStringLiteral("06")
                + text(advances, i, "NOME", 50)
                + r.exactTextField(SoNumeros(advances.text(i, QStringLiteral("INSMF"))), 11, rec, QStringLiteral("CPF"))
                + text(advances, i, "MATRICULA", 20) + text(advances, i, "CARGO", 40) + dateText(advances, i, "DATAE")
                + FormatarTexto(empenho, 12)
                + r.amountField(advances.cents(i, QStringLiteral("VADEM")), 14, rec, QStringLiteral("VADEM"))
                + QString(4, u' '),
            301);
        r.atualiza();
        writeAccountability(advances, i, accountabilities);
        r.progressoArquivo(false, true, 0);
    }

    r.writeRecord(QStringLiteral("9") + QString(229, u' '), 240);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

void Anexo25Writer::writeAccountability(const SqlRows &advances, int row, const Accountabilities &all)
{
    TDmGerarArquivos &r = m_run;
    const QVariant commitment = advances.value(row, QStringLiteral("NEMPG"));
    if (commitment.isNull())
        return;
    const SqlRows &a = all.returns;
    const QString rec = QStringLiteral("2");
    for (const int i : all.byCommitment.value(commitment.toLongLong())) {
        if (trimBlanks(a.text(i, QStringLiteral("PROC"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("PROCESSO"), QStringLiteral("DESPES"));
        // A return without process, or of a process never advanced, has neither date nor sum.
        const QVariant process = a.value(i, QStringLiteral("PROC"));
        const int p = process.isNull() ? -1 : all.byProcess.value(a25Key(process), -1);
        const QString entrega = p < 0 ? dateField(QDate(), {}) : dateText(all.advanced, p, "ENTREGA");
        const qint64 adiantado = p < 0 ? 0 : all.advanced.cents(p, QStringLiteral("ADIANTADO"));
        r.writeRecord(rec + r.vBim + r.vAno + text(a, i, "PROC", 20) + QStringLiteral(" ") + entrega
                + FormatarTexto(QStringLiteral("30"), 10)
                + r.amountField(adiantado, 14, rec, QStringLiteral("ADIANTADO"))
                + r.amountField(a.cents(i, QStringLiteral("SALDO")), 14, rec, QStringLiteral("SALDO"))
                + dateText(a, i, "DEVOLUCAO") + dateText(a, i, "PRESTACAO") + QString(134, u' '),
            240);
        r.atualiza();
    }
}

} // namespace vqt
