/*
 * Writes the budget execution's expense and revenue files as fixed-width records. For expenses,
 * write opens the file and sets the bimester's dates and the fund or company filter. It reads the
 * expense keys: the current budget lines united with the earlier years' commitments. It reads the
 * executed amounts and the unprocessed unpaid commitments once each and merges them in a hash by
 * key text. It then writes the header, the programme, project and unit records, one record per
 * key, and the trailer. For revenue, revenueLines builds the gross and deduction lines, adding
 * each deduction's changes and receipts by item code. write emits the header, the source records,
 * those lines and the trailer. The helpers read m_inicio, m_fim and the filter that write sets
 * before it calls them.
 */
#include "submission/budget_execution_writer.h"

#include "core/text_helpers.h"
#include "platform/db/sql_rows.h"
#include "platform/text/date_format.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"
#include "platform/text/engine_text.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace vqt {
namespace {

// The length of every expense record, and of the header, source and trailer records of both files.
// A revenue line sets its own length from its code field.
constexpr int kLength = 419;
constexpr int kRevenueCodeWidth = 9; // the revenue line's code field, blank-filled
constexpr int kRevenueCodeDigits = 10; // a court revenue code's digits

// PeriodoBimestre gives its days as "dd.mm.yyyy" text. This turns such text into the QDate that
// the INICIO and FIM binds take.
QDate dateOf(const QString &ddmmyyyy)
{
    return parseDate(ddmmyyyy, QStringLiteral("dd.mm.yyyy"));
}

// The funding source as both files write it: use identifier, binding group, "0", binding code.
QString sourceText(const SqlRow &row)
{
    // Each part is trimmed, so a padded column does not shift the parts after it. For example, use
    // "1", group "10" and code "0010" give "1" + "10" + "0" + "0010" = "11000010", eight
    // characters.
    return trimBlanks(row.text(QStringLiteral("FONINDUSO"))) + trimBlanks(row.text(QStringLiteral("VINGRUPO")))
        + QStringLiteral("0") + trimBlanks(row.text(QStringLiteral("VINCODIGO")));
}

// The columns an expense key is told apart by, in the keys, amounts and unpaid queries.
const QStringList kKeyColumns { QStringLiteral("CATEC"), QStringLiteral("FONINDUSO"), QStringLiteral("VINGRUPO"),
    QStringLiteral("VINCODIGO"), QStringLiteral("CODLO"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
    QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV") };

// One text per key, null apart from empty, so a key matches only itself.
QString keyOf(const SqlRow &row)
{
    // Each column's text is followed by the separator, so the columns keep their borders. Without
    // it, "1" then "23" and "12" then "3" would make the same key.
    QString key;
    for (const QString &column : kKeyColumns) {
        const QVariant &v = row.value(column);
        key += v.isNull() ? QStringLiteral("\x1e") : v.toString();
        key += u'\x1f';
    }
    return key;
}

// The key's expressions of the budget lines (alias B) and of the earlier years'
// commitments (alias A on their line B); the keys, amounts and unpaid queries use the same.
// The binding group and code are those of the registry VINCODIGO (VG): a pair the registry
// lacks leaves both blank, so the line is written and its checks log the missing source.
const QString kLineKey = QStringLiteral(
    "COALESCE(B.CATEC, '0.0.00.00.00') AS CATEC, B.FONINDUSO AS FONINDUSO, VG.VINGRUPO AS VINGRUPO, "
    "VG.VINCODIGO AS VINCODIGO, B.CODLO AS CODLO, TF.FUNCAO_VQT AS FUNCAO, TS.SUBFUNCAO_VQT AS SUBFUNCAO, "
    "B.PROGRAMA AS PROGRAMA, B.PROJATIV AS PROJATIV");
// Function and subfunction are turned into their VQT codes by left joins. An unmapped one stays in
// the key as null and is logged by checkKey.
const QString kLineJoins = QStringLiteral(
    "LEFT JOIN VINCODIGO VG ON (VG.VINGRUPO = B.VINGRUPO AND VG.VINCODIGO = B.VINCODIGO) "
    "LEFT JOIN TABFUNCAO TF ON (TF.FUNCAO = B.FUNCAO) "
    "LEFT JOIN TABSUBFUNCAO TS ON (TS.SUBFUNCAO = B.SUBFUNCAO) ");
// The commitment's own carried classification wins over its budget line's. The expressions are in
// the same order as kLineKey, because the UNION and the unpaid query's positional key columns rely
// on that order. CFPRO_ANT is read at positions 1-2 (function), 4-6 (subfunction), 8-11
// (programme) and 13-16 (project), so positions 3, 7 and 12 are skipped.
const QString kCommitmentKey = QStringLiteral(
    "COALESCE(A.CATEC_ANT, '0.0.00.00.00'), COALESCE(A.FRI, B.FONINDUSO), VG.VINGRUPO, VG.VINCODIGO, "
    "COALESCE(A.CODLO_ANT, B.CODLO), TF.FUNCAO_VQT, TS.SUBFUNCAO_VQT, "
    "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 8 FOR 4), B.PROGRAMA), "
    "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 13 FOR 4), B.PROJATIV)");
const QString kCommitmentJoins = QStringLiteral(
    "LEFT JOIN VINCODIGO VG ON (VG.VINGRUPO = A.VINGRUPO AND VG.VINCODIGO = A.VINCODIGO) "
    "LEFT JOIN TABFUNCAO TF ON (TF.FUNCAO = COALESCE(SUBSTRING(A.CFPRO_ANT FROM 1 FOR 2), B.FUNCAO)) "
    "LEFT JOIN TABSUBFUNCAO TS ON (TS.SUBFUNCAO = COALESCE(SUBSTRING(A.CFPRO_ANT FROM 4 FOR 3), B.SUBFUNCAO)) ");
// The binding group and code of a revenue item (alias B), as the registry holds them.
const QString kRevenueSource =
    QStringLiteral("LEFT JOIN VINCODIGO VG ON (VG.VINGRUPO = B.VINGRUPO AND VG.VINCODIGO = B.VINCODIGO) ");
// The budget lines that hold earlier years' commitments: a BALCO beginning "3211" and EXTRA 'S'.
// The current lines are the EXTRA = 'N' ones.
const QString kEarlierYears = QStringLiteral("B.BALCO LIKE '3211%' AND B.EXTRA = 'S' ");

// A key that none of the amount queries returns gets this all-zero value from QHash::value, so its
// line is written with zero amounts.
struct ExpenseAmounts
{
    std::array<qint64, 7> executed {}; // initial, updated, committed (bim, year), liquidated (bim, year), paid
    qint64 unpaid = 0;
};

// The order matches ExpenseAmounts::executed. Each name is both the column read from the amounts
// query and the field name that amountField logs.
const char *const kExecutedColumns[] = { "DOTACAO_INICIAL", "DOTACAO_ATUALIZADA", "EMPMES", "EMPATUAL",
    "LIQMES", "LIQATUAL", "PAGOATUAL" };

} // namespace

// ---- Expense file

Anexo01DespesaWriter::Anexo01DespesaWriter(TDmGerarArquivos &run)
    : m_run(run)
{ }

// The order matters: the file is opened, then the period and the filter are set, then every query
// is read. The count and the header come before the programme, project and unit records, and those
// come before the expense lines.
void Anexo01DespesaWriter::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A1D_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(r.vBim, r.vAno);
    m_inicio = period.DtInicial;
    m_fim = period.DtFinal;
    // Both the fund and the company condition go to DefinirFiltro. Every query below uses the
    // result through filtroComAlias and vFiltroBinds.
    r.DefinirFiltro(QStringLiteral(" AND B.FUNDO = :FUNDO "), QStringLiteral(" AND B.EMPRESA = :EMPRESA "));
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));

    // UNION keeps one row per distinct key and VQT nature code, so a key found both in the current
    // lines and in the carried commitments is written once. The ten-column ORDER BY sets the order
    // of the file's expense lines.
    const SqlRows keys = r.select(QStringLiteral("SELECT ") + kLineKey + QStringLiteral(", TC.COD_VQT AS CATEC_VQT "
                                                                                        "FROM DESDIS B ")
            + kLineJoins + QStringLiteral("LEFT JOIN TABCATEC TC ON (TC.CATEC = B.CATEC) WHERE B.EXTRA = 'N' ") + f
            + QStringLiteral(" UNION SELECT ") + kCommitmentKey
            + QStringLiteral(", TC.COD_VQT FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) ")
            + kCommitmentJoins + QStringLiteral("LEFT JOIN TABCATEC TC ON (TC.CATEC = A.CATEC_ANT) WHERE ")
            + kEarlierYears + f + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10"),
        m_run.vFiltroBinds);

    // The amounts of every key at once, merged by key: the same sums the file would get
    // asking once per key.
    QHash<QString, ExpenseAmounts> amounts;
    // A copy, so that INICIO and FIM do not reach vFiltroBinds, which the queries without these
    // parameters go on using.
    SqlBinds periodBinds = m_run.vFiltroBinds;
    periodBinds.add(QStringLiteral("INICIO"), dateOf(m_inicio));
    periodBinds.add(QStringLiteral("FIM"), dateOf(m_fim));
    // Grouped by the same nine key columns as the keys query, so keyOf of each row matches keyOf
    // of a key row.
    const SqlRows executed = r.select(QStringLiteral("SELECT ") + kLineKey
            + QStringLiteral(", CAST(SUM(N.DOTAC) AS NUMERIC(18,2)) AS DOTACAO_INICIAL, "
                             "CAST(SUM(N.DOTAC + N.ALTDO) AS NUMERIC(18,2)) AS DOTACAO_ATUALIZADA, "
                             "CAST(SUM(N.EMPMES) AS NUMERIC(18,2)) AS EMPMES, "
                             "CAST(SUM(N.EMPATUAL) AS NUMERIC(18,2)) AS EMPATUAL, "
                             "CAST(SUM(N.LIQMES) AS NUMERIC(18,2)) AS LIQMES, "
                             "CAST(SUM(N.LIQATUAL) AS NUMERIC(18,2)) AS LIQATUAL, "
                             "CAST(SUM(N.PAGOATUAL) AS NUMERIC(18,2)) AS PAGOATUAL "
                             "FROM DESPESA_NIVEL(:INICIO, :FIM) N INNER JOIN DESDIS B ON (B.FICHA = N.FICHA) ")
            + kLineJoins + QStringLiteral("WHERE B.EXTRA = 'N' ") + f
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"),
        periodBinds);
    // cents reads each sum as a whole number of cents. For example, 1234.50 is read as 123450.
    for (qsizetype i = 0; i < executed.size(); ++i) {
        ExpenseAmounts &a = amounts[keyOf(executed.row(i))];
        for (size_t k = 0; k < a.executed.size(); ++k)
            a.executed[k] = executed.cents(i, QString::fromLatin1(kExecutedColumns[k]));
    }
    // Unprocessed: earlier years' commitments none of whose liquidations is of an earlier year.
    SqlBinds yearBinds = m_run.vFiltroBinds;
    // Bound as a number, because the query compares it with EXTRACT(YEAR FROM ...).
    yearBinds.add(QStringLiteral("ANO"), r.vAno.toInt());
    // Sums VADEM over the commitments of the 3211 lines that have no liquidation dated before the
    // run's year. The query returns one row per key.
    const SqlRows unpaid = r.select(QStringLiteral("SELECT ") + kCommitmentKey
            + QStringLiteral(", CAST(SUM(A.VADEM) AS NUMERIC(18,2)) AS APAGAR "
                             "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) ")
            + kCommitmentJoins + QStringLiteral("WHERE B.BALCO LIKE '3211%' ") + f
            + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VIEWLIQ L WHERE L.PKEMP = A.PKEMP "
                             "AND EXTRACT(YEAR FROM L.DATAE) < :ANO) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"),
        yearBinds);
    // The unpaid query's key columns are unnamed: name them as the keys'.
    for (qsizetype i = 0; i < unpaid.size(); ++i) {
        // The key must be built exactly as keyOf builds it, columns 0 to 8 in kKeyColumns' order.
        // Otherwise no key matches and every unpaid amount is written as zero.
        QString key;
        for (int c = 0; c < kKeyColumns.size(); ++c) {
            const QVariant &v = unpaid.value(i, c);
            key += v.isNull() ? QStringLiteral("\x1e") : v.toString();
            key += u'\x1f';
        }
        // A key found here but not among the keys is stored but never written, because the expense
        // lines only look up the keys query's rows.
        amounts[key].unpaid = unpaid.cents(i, QStringLiteral("APAGAR"));
    }

    // The total is one step per expense line plus the header and the trailer. The programme,
    // project and unit records go through atualiza rather than this count.
    r.progressoArquivo(false, false, int(keys.size()) + 2);
    // headerFields followed by 269 blanks, written at the record length.
    r.writeRecord(r.headerFields(QStringLiteral("A1D_")) + QString(269, u' '), kLength);
    r.progressoArquivo(false, true, 0);

    writePrograms();
    writeProjects();
    writeUnits();

    // The record type that exactTextField and amountField are given for the logs of this line's
    // fields.
    const QString rec = QStringLiteral("4");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const SqlRow key = keys.row(i);
        // The checks only log. The line is written whatever they find.
        checkKey(key);
        const ExpenseAmounts a = amounts.value(keyOf(key));
        // The nature field is the first six characters of TiraPontos' result followed by "00". The
        // programme and the project are each written as "0" plus four characters.
        QString line = QStringLiteral("4 ")
            + FormatarTexto(TiraPontos(trimBlanks(key.text(QStringLiteral("CATEC_VQT")))).left(6) + QStringLiteral("00"), 8)
            + QString(2, u' ') + r.exactTextField(sourceText(key), 8, rec, QStringLiteral("FONTE DE RECURSO VQT"))
            + QStringLiteral(" ") + FormatarTexto(key.text(QStringLiteral("CODLO")), 11)
            + FormatarTexto(trimBlanks(key.text(QStringLiteral("FUNCAO"))) + trimBlanks(key.text(QStringLiteral("SUBFUNCAO"))), 5)
            + QStringLiteral("0") + r.exactTextField(key.text(QStringLiteral("PROGRAMA")), 4, rec, QStringLiteral("PROGRAMA"))
            + QStringLiteral("0") + r.exactTextField(key.text(QStringLiteral("PROJATIV")), 4, rec, QStringLiteral("PROJETO/ATIVIDADE"));
        // Seven executed amounts and the unpaid amount, each 14 characters wide, so 112 characters
        // of amounts.
        for (size_t k = 0; k < a.executed.size(); ++k)
            line += r.amountField(a.executed[k], 14, rec, QString::fromLatin1(kExecutedColumns[k]));
        line += r.amountField(a.unpaid, 14, rec, QStringLiteral("RESTOS A PAGAR NÃO PROCESSADOS"));
        r.writeRecord(line + QString(250, u' '), kLength);
        r.progressoArquivo(false, true, 0);
    }

    // The trailer is "9" followed by 408 blanks, 409 characters, written at the record length.
    r.writeRecord(QStringLiteral("9") + QString(408, u' '), kLength);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

// Each blank part is logged under record type "1". A blank binding group is logged under two
// messages. A blank binding code is logged both as missing and as shorter than three characters,
// kind 4.
void Anexo01DespesaWriter::checkKey(const SqlRow &key)
{
    TDmGerarArquivos &r = m_run;
    const auto blank = [&key](const char *column) { return trimBlanks(key.text(QString::fromLatin1(column))).isEmpty(); };
    const QString fonte = QStringLiteral("FONTE DE RECURSO");
    const QString ficha = QStringLiteral("EMPENHO/FICHA");
    // A missing VQT nature code is logged twice: once against record "4" and DESPESA_NIVEL, and
    // once against record "1" and DESPESA.
    if (blank("CATEC_VQT")) {
        r.logProblem(QStringLiteral("4"), 1, QStringLiteral("CODIGO DA DESPESA"), QStringLiteral("DESPESA_NIVEL"));
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("CÓDIGO DESPESA VQT NÃO INFORMADA"), QStringLiteral("DESPESA"));
    }
    if (blank("VINGRUPO"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("FONTE DE RECURSO GRUPO VQT NÃO INFORMADA"), fonte);
    if (blank("VINCODIGO"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("FONTE DE RECURSO CODIGO VQT NÃO INFORMADA"), fonte);
    if (blank("PROGRAMA"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("EMPENHO/FICHA - PROGRAMA NÃO INFORMADO"), ficha);
    if (blank("PROJATIV"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("EMPENHO/FICHA - PROJETO/ATIVIDADE NÃO INFORMADO"), ficha);
    if (blank("FUNCAO"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("EMPENHO/FICHA - FUNCÃO NÃO INFORMADO"), ficha);
    if (blank("SUBFUNCAO"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("EMPENHO/FICHA - SUBFUNCAO NÃO INFORMADO"), ficha);
    if (blank("VINGRUPO"))
        r.logProblem(QStringLiteral("1"), 1, QStringLiteral("FONTE DE RECURSO VQT"), fonte);
    if (trimBlanks(key.text(QStringLiteral("VINCODIGO"))).size() < 3)
        r.logProblem(QStringLiteral("1"), 4, QStringLiteral("FONTE DE RECURSO VQT"), fonte);
}

// Each programme of the current lines and each programme carried by earlier years' commitments.
// UNION keeps each programme and name pair once. A programme without a name is logged and still
// written with a blank name.
void Anexo01DespesaWriter::writePrograms()
{
    TDmGerarArquivos &r = m_run;
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));
    const SqlRows rows = r.select(
        QStringLiteral("SELECT B.PROGRAMA AS PROGRAMA, P.NOME AS NOME FROM DESDIS B "
                       "LEFT JOIN TABPROGRAMA P ON (P.PROGRAMA = B.PROGRAMA) WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" UNION SELECT COALESCE(SUBSTRING(A.CFPRO_ANT FROM 8 FOR 4), B.PROGRAMA), P.NOME "
                             "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                             "LEFT JOIN TABPROGRAMA P ON (P.PROGRAMA = COALESCE(SUBSTRING(A.CFPRO_ANT FROM 8 FOR 4), "
                             "B.PROGRAMA)) WHERE ")
            + kEarlierYears + f + QStringLiteral(" ORDER BY 1, 2"),
        m_run.vFiltroBinds);
    const QString rec = QStringLiteral("10");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString programa = rows.text(i, QStringLiteral("PROGRAMA"));
        const QString nome = rows.text(i, QStringLiteral("NOME"));
        if (trimBlanks(nome).isEmpty())
            r.logProblem(QStringLiteral("1"), 1,
                QStringLiteral("PROGRAMA ") + trimBlanks(programa) + QStringLiteral(" SEM DESCRIÇÃO NA TABELA DA DESPESA"),
                QStringLiteral("PROGRAMA"));
        // Record "10": the programme in four characters, then its name in 255 characters, then 148
        // blanks.
        r.writeRecord(rec + r.exactTextField(programa, 4, rec, QStringLiteral("PROGRAMA")) + FormatarTexto(nome, 255)
                + QString(148, u' '),
            kLength);
        r.atualiza();
    }
}

// Record "20": the programme, "0" and the project. The rows are ordered by project, then
// programme, then name, so a project used under two programmes gives one record for each.
void Anexo01DespesaWriter::writeProjects()
{
    TDmGerarArquivos &r = m_run;
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));
    const SqlRows rows = r.select(
        QStringLiteral("SELECT B.PROJATIV AS PROJATIV, P.NOME AS NOME, B.PROGRAMA AS PROGRAMA FROM DESDIS B "
                       "LEFT JOIN TABPROJATIV P ON (P.PROJATIV = B.PROJATIV) WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" UNION SELECT COALESCE(SUBSTRING(A.CFPRO_ANT FROM 13 FOR 4), B.PROJATIV), P.NOME, "
                             "COALESCE(SUBSTRING(A.CFPRO_ANT FROM 8 FOR 4), B.PROGRAMA) "
                             "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                             "LEFT JOIN TABPROJATIV P ON (P.PROJATIV = COALESCE(SUBSTRING(A.CFPRO_ANT FROM 13 FOR 4), "
                             "B.PROJATIV)) WHERE ")
            + kEarlierYears + f + QStringLiteral(" ORDER BY 1, 3, 2"),
        m_run.vFiltroBinds);
    const QString rec = QStringLiteral("20");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        r.writeRecord(rec + r.exactTextField(rows.text(i, QStringLiteral("PROGRAMA")), 4, rec, QStringLiteral("PROGRAMA"))
                + QStringLiteral("0")
                + r.exactTextField(rows.text(i, QStringLiteral("PROJATIV")), 4, rec, QStringLiteral("PROJETO/ATIVIDADE"))
                + FormatarTexto(rows.text(i, QStringLiteral("NOME")), 255) + QString(143, u' '),
            kLength);
        r.atualiza();
    }
}

// Record "3": the budget units. The current lines join the unit table by power, organ and unit.
// The carried codes match the concatenation of those three columns, so a code with no unit row is
// written with a blank name.
void Anexo01DespesaWriter::writeUnits()
{
    TDmGerarArquivos &r = m_run;
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));
    const SqlRows rows = r.select(
        QStringLiteral("SELECT B.CODLO AS CODLO, U.NOME AS NOME FROM DESDIS B "
                       "LEFT JOIN TABUNIDADE U ON (U.PODER = B.PODER AND U.ORGAO = B.ORGAO AND U.UNIDADE = B.UNIDADE) "
                       "WHERE B.EXTRA = 'N' ")
            + f
            // The carried commitments' units by their code: each code once, then its names,
            // rather than a search of every unit per commitment.
            + QStringLiteral(" UNION SELECT K.CODLO, U.NOME FROM (SELECT DISTINCT COALESCE(A.CODLO_ANT, B.CODLO) AS CODLO "
                             "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) WHERE ")
            + kEarlierYears + f
            + QStringLiteral(") K LEFT JOIN TABUNIDADE U ON (U.PODER || U.ORGAO || U.UNIDADE = K.CODLO) ORDER BY 1, 2"),
        m_run.vFiltroBinds);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        r.writeRecord(QStringLiteral("3") + FormatarTexto(rows.text(i, QStringLiteral("CODLO")), 11)
                + FormatarTexto(rows.text(i, QStringLiteral("NOME")), 255) + QString(142, u' '),
            kLength);
        r.atualiza();
    }
}

// ---- Revenue file

Anexo01ReceitaWriter::Anexo01ReceitaWriter(TDmGerarArquivos &run)
    : m_run(run)
{ }

// The rows are in ascending order, so the first is the smallest prefix. With prefixes "95" and
// "97" the result is "95". With only "97", or with no deductions at all, it is "97".
QString Anexo01ReceitaWriter::excludedPrefix(const TDmGerarArquivos &run)
{
    // The first prefix of the planned deductions, in the prefixes' own order.
    const SqlRows rows = run.select(QStringLiteral(
        "SELECT DISTINCT SUBSTRING(A.CODRE_REF FROM 1 FOR 2) AS REC FROM RECORC_DEDUCOES A ORDER BY 1"));
    const QString first = rows.isEmpty() ? QString() : trimBlanks(rows.text(0, QStringLiteral("REC")));
    return first == u"95" ? QStringLiteral("95") : QStringLiteral("97");
}

// Two row sets are joined with UNION ALL. The first is the gross revenue, kind "90": items whose
// code does not begin with the excluded prefix, summed by court code and source. The second is the
// planned deductions, kind "95": the code's first 14 characters, the planned value as both the
// initial and the updated amount, and zeros for the bimester and the year. ORDER BY 5 puts every
// "90" line before every "95" line.
QList<Anexo01ReceitaWriter::Line> Anexo01ReceitaWriter::revenueLines() const
{
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));
    SqlBinds b = m_run.vFiltroBinds;
    b.add(QStringLiteral("INICIO"), dateOf(m_inicio));
    b.add(QStringLiteral("FIM"), dateOf(m_fim));
    b.add(QStringLiteral("EXCLUIDO"), excludedPrefix(m_run));
    // The deductions' lines carry their item code (DEDUZIDO) so the changes and receipts
    // below, read once for the run, are added to them by code.
    const SqlRows rows = m_run.select(
        QStringLiteral("SELECT C.COD_VQT AS CODRE, B.FONINDUSO AS FONINDUSO, "
                       "VG.VINGRUPO AS VINGRUPO, VG.VINCODIGO AS VINCODIGO, '90' AS TIPO, "
                       "CAST(SUM(N.ORCADA_INICIAL) AS NUMERIC(18,2)) AS INICIAL, "
                       "CAST(SUM(N.ORCADA_ATUAL) AS NUMERIC(18,2)) AS ATUALIZADA, "
                       "CAST(SUM(N.MES) AS NUMERIC(18,2)) AS BIMESTRE, "
                       "CAST(SUM(N.ATUAL) AS NUMERIC(18,2)) AS EXERCICIO, "
                       "CAST(NULL AS VARCHAR(25)) AS DEDUZIDO "
                       "FROM RECEITA_NIVEL(:INICIO, :FIM) N INNER JOIN RECDIS B ON (B.FICHA = N.FICHA) "
                       "INNER JOIN RECTAB C ON (C.CODRE = B.CODRE) ")
            + kRevenueSource + QStringLiteral("WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" AND SUBSTRING(B.CODRE FROM 1 FOR 2) <> :EXCLUIDO "
                             "GROUP BY 1, 2, 3, 4 "
                             "UNION ALL "
                             "SELECT SUBSTRING(B.CODRE FROM 1 FOR 14), B.FONINDUSO, VG.VINGRUPO, "
                             "VG.VINCODIGO, '95', CAST(SUM(C.VALOR) AS NUMERIC(18,2)), "
                             "CAST(SUM(C.VALOR) AS NUMERIC(18,2)), 0, 0, B.CODRE "
                             "FROM RECORC_DEDUCOES C INNER JOIN RECDIS B ON (B.FICHA = C.FICHA) ")
            + kRevenueSource + QStringLiteral("WHERE 1 = 1 ") + f
            + QStringLiteral(" GROUP BY B.CODRE, B.FONINDUSO, VG.VINGRUPO, VG.VINCODIGO "
                                 "ORDER BY 5, 1, 2, 3, 4"),
        b);

    // Each code's changes of the forecast up to the bimester's end and its receipts in the
    // bimester and up to its end, over the items of that code a deduction is planned on
    // (each item once, however many deductions it has): grouped by item, added by code.
    // Codes compare without trailing blanks, as the database compares them.
    const auto codeKey = withoutTrailingBlanks;
    // Maps each item (FICHA) that has a planned deduction, under the run's filter, to its code
    // without trailing blanks.
    QHash<int, QString> codeOfItem;
    const SqlRows items = m_run.select(QStringLiteral("SELECT DISTINCT C2.FICHA AS FICHA, B2.CODRE AS CODRE "
                                                      "FROM RECORC_DEDUCOES C2 INNER JOIN RECDIS B2 ON (B2.FICHA = C2.FICHA) "
                                                      "WHERE 1 = 1 ")
            + m_run.filtroComAlias(QStringLiteral("B2")),
        m_run.vFiltroBinds);
    for (qsizetype i = 0; i < items.size(); ++i)
        codeOfItem.insert(items.value(i, 0).toInt(), codeKey(items.text(i, QStringLiteral("CODRE"))));
    struct Deducted
    {
        qint64 changes = 0, bimester = 0, year = 0;
    };
    QHash<QString, Deducted> byCode;
    // No filter binds here, because the changes and receipts queries are not filtered. An item
    // outside the filter is dropped when it is missing from codeOfItem.
    SqlBinds periodBinds;
    periodBinds.add(QStringLiteral("INICIO"), dateOf(m_inicio));
    periodBinds.add(QStringLiteral("FIM"), dateOf(m_fim));
    // Every change to a deducting item's forecast dated up to the bimester's last day, with no
    // lower bound, summed by item.
    const SqlRows changes = m_run.select(QStringLiteral("SELECT Z.FICHA_DEDUZ AS FICHA, SUM(Z.VALOR) AS VALOR FROM RECALP Z "
                                                        "WHERE Z.FICHA_DEDUZ IS NOT NULL AND Z.DTLAN <= :FIM GROUP BY 1"),
        periodBinds);
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const auto code = codeOfItem.constFind(changes.value(i, 0).toInt());
        if (code != codeOfItem.cend())
            byCode[*code].changes += changes.cents(i, QStringLiteral("VALOR"));
    }
    // BIMESTRE adds only the receipts from the bimester's first day on. EXERCICIO adds every
    // receipt up to the last day.
    const SqlRows receipts = m_run.select(
        QStringLiteral("SELECT R.FICHADEDUZ AS FICHA, SUM(CASE WHEN R.DTLAN >= :INICIO THEN R.VAREC ELSE 0 END) AS BIMESTRE, "
                       "SUM(R.VAREC) AS EXERCICIO FROM RECEIT R "
                       "WHERE R.FICHADEDUZ IS NOT NULL AND R.DTLAN <= :FIM GROUP BY 1"),
        periodBinds);
    for (qsizetype i = 0; i < receipts.size(); ++i) {
        const auto code = codeOfItem.constFind(receipts.value(i, 0).toInt());
        if (code == codeOfItem.cend())
            continue;
        Deducted &d = byCode[*code];
        d.bimester += receipts.cents(i, QStringLiteral("BIMESTRE"));
        d.year += receipts.cents(i, QStringLiteral("EXERCICIO"));
    }

    QList<Line> lines;
    lines.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        Line line { row.text(QStringLiteral("CODRE")), sourceText(row), row.text(QStringLiteral("TIPO")),
            { row.cents(QStringLiteral("INICIAL")), row.cents(QStringLiteral("ATUALIZADA")),
                row.cents(QStringLiteral("BIMESTRE")), row.cents(QStringLiteral("EXERCICIO")) } };
        // Only deduction lines carry DEDUZIDO. For example, a planned 1000.00 (100000 cents) with
        // changes of -50.00 is written with an updated amount of 95000 cents. Its initial amount
        // stays 100000, and its bimester and year amounts come from the receipts.
        const QVariant &deducted = row.value(QStringLiteral("DEDUZIDO"));
        if (!deducted.isNull()) {
            const Deducted d = byCode.value(codeKey(deducted.toString()));
            line.amounts[1] += d.changes;
            line.amounts[2] = d.bimester;
            line.amounts[3] = d.year;
        }
        lines << line;
    }
    return lines;
}

void Anexo01ReceitaWriter::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A1R_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(r.vBim, r.vAno);
    m_inicio = period.DtInicial;
    m_fim = period.DtFinal;
    r.DefinirFiltro(QStringLiteral(" AND B.FUNDO = :FUNDO "), QStringLiteral(" AND B.EMPRESA = :EMPRESA "));

    // The lines are built before the header, so that the progress total can count them.
    const QList<Line> lines = revenueLines();
    r.progressoArquivo(false, false, int(lines.size()) + 2);
    r.writeRecord(r.headerFields(QStringLiteral("A1R_")) + QString(269, u' '), kLength);
    r.progressoArquivo(false, true, 0);

    writeSources();

    const QString rec = QStringLiteral("2");
    const char *const columns[] = { "INICIAL", "ATUALIZADA", "BIMESTRE", "EXERCICIO" };
    for (const Line &line : lines) {
        // A code with no digits is logged and its line is still written, with a blank code field
        // nine characters wide.
        const QString code = SoNumeros(line.code);
        if (code.isEmpty())
            r.logProblem(QStringLiteral("1"), 1, QStringLiteral("RECEITA VQT"), QStringLiteral("CLASSIFICAÇÃO DA RECEITA"));
        // The field holds nine digits, but the court's revenue codes have ten (their
        // 17-character form; a deduction line's own code too): such a code is written whole,
        // the line one character longer, since cut to nine, codes differing only in their
        // last digit would be written alike. Only a longer code, which no court table
        // holds, is cut to ten and logged.
        const QString codeField = code.size() > kRevenueCodeDigits
            ? r.exactTextField(code, kRevenueCodeDigits, rec, QStringLiteral("RECEITA VQT"))
            : FormatarTexto(code, std::max(int(code.size()), kRevenueCodeWidth));
        QString text = QStringLiteral("2 ") + codeField;
        // Amounts without their sign: a deduction is written as its magnitude.
        for (size_t k = 0; k < line.amounts.size(); ++k) {
            // For example, -123450 cents is written as 123450.
            const qint64 cents = line.amounts[k];
            text += r.amountField(cents < 0 ? -cents : cents, 14, rec, QString::fromLatin1(columns[k]));
        }
        text += QStringLiteral(" ") + r.exactTextField(line.source, 8, rec, QStringLiteral("FONTE DE RECURSO VQT"))
            + QStringLiteral("  ")
            + FormatarTexto(line.kind, 2) + QString(228, u' ');
        // The length is 318 with a nine-character code field and 319 with a ten-character one.
        r.writeRecord(text, 318 - kRevenueCodeWidth + int(codeField.size()));
        r.progressoArquivo(false, true, 0);
    }

    // The same trailer as the expense file: "9" and 408 blanks at the record length.
    r.writeRecord(QStringLiteral("9") + QString(408, u' '), kLength);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

// Record "1": each distinct use, group and code of the filtered revenue items. The group and the
// code come from the registry join, so a pair the registry lacks is logged blank and still
// written.
void Anexo01ReceitaWriter::writeSources()
{
    TDmGerarArquivos &r = m_run;
    const SqlRows rows = r.select(QStringLiteral("SELECT DISTINCT B.FONINDUSO AS FONINDUSO, VG.VINGRUPO AS VINGRUPO, "
                                                 "VG.VINCODIGO AS VINCODIGO FROM RECDIS B ")
            + kRevenueSource + QStringLiteral("WHERE 1 = 1 ") + m_run.filtroComAlias(QStringLiteral("B"))
            + QStringLiteral(" ORDER BY 1, 2, 3"),
        m_run.vFiltroBinds);
    const QString fonte = QStringLiteral("FONTE DE RECURSO");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow row = rows.row(i);
        if (trimBlanks(row.text(QStringLiteral("VINGRUPO"))).isEmpty())
            r.logProblem(QStringLiteral("1"), 1, QStringLiteral("FONTE DE RECURSO VQT"), fonte);
        if (trimBlanks(row.text(QStringLiteral("VINCODIGO"))).size() < 3)
            r.logProblem(QStringLiteral("1"), 4, QStringLiteral("FONTE DE RECURSO VQT"), fonte);
        r.writeRecord(QStringLiteral("1 ")
                + r.exactTextField(sourceText(row), 8, QStringLiteral("1"), QStringLiteral("FONTE DE RECURSO VQT"))
                + QString(399, u' '),
            kLength);
        r.atualiza();
    }
}

} // namespace vqt
