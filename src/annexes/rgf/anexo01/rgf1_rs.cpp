// The Rio Grande do Sul court's rows of RGF annex 1 and their statements.
#include "annexes/rgf/anexo01/rgf1_rs.h"

#include "annexes/rgf/anexo01/rgf1_table.h"

#include <QHash>

namespace vqt {

namespace {

// Builds one row of the annex table. The caption is read as UTF-8 because it carries accented
// letters; the filter and print type are plain text read as Latin-1. In expenseRows each "SOMA"
// row has a formula in formulas(), and each "SQL" row gets a statement from statement().
AnnexRowEntry row(int codigo, int n1, int n2, const char *descricao, const char *filtro, const char *print)
{
    AnnexRowEntry e;
    e.codigo = codigo;
    e.nivel1 = n1;
    e.nivel2 = n2;
    e.descricao = QString::fromUtf8(descricao);
    e.filtro = QString::fromLatin1(filtro);
    e.tipoImpressao = QString::fromLatin1(print);
    return e;
}

// The nature (or nature and sub-item) each deduction row and row 1 select.
const QHash<int, QString> &conditions()
{
    // The immediately invoked lambda builds the table once, on the first call, and every later
    // call shares it. own matches the nature alone. sub first joins nature and sub-item with a
    // dot, so its pattern can reach past the nature into the sub-item. Rows 5, 41, 51 and 53 are
    // absent because their statements are built by their own functions.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        const auto own = [](const char *p) { return QStringLiteral("(B.CATEC LIKE '%1%') ").arg(QLatin1String(p)); };
        const auto sub = [](const char *p) {
            return QStringLiteral("(B.CATEC||'.'||B.SUBDESDOBRO LIKE '%1%') ").arg(QLatin1String(p));
        };
        // Row 1 falls back to the previous nature CATEC_ANT when CATEC is null, so a commitment
        // without a current nature still counts among the 3.1 expense.
        t.insert(1, QStringLiteral("(COALESCE(B.CATEC,B.CATEC_ANT) LIKE '3.1%') "));
        // Row 3 also requires TU.CODVQT 05 or 07. TU is a LEFT JOIN in standard, so a commitment
        // with no matching unit has a null code and is left out.
        t.insert(3, QStringLiteral("(B.CATEC LIKE '3.1.90.01%')  AND TU.CODVQT IN('05','07') "));
        t.insert(4, own("3.1.90.03"));
        t.insert(6, sub("3.1.90.05.00.02"));
        t.insert(7, sub("3.1.90.05.00.03"));
        t.insert(8, own("3.1.90.08"));
        t.insert(9, own("3.1.90.11.07"));
        t.insert(10, own("3.1.90.11.48"));
        t.insert(11, own("3.1.90.11.75"));
        t.insert(12, sub("3.1.90.13.02.04"));
        t.insert(13, sub("3.1.90.13.02.05"));
        t.insert(14, own("3.1.90.16.04"));
        t.insert(15, sub("3.1.90.16.99.01"));
        t.insert(16, sub("3.1.90.16.99.02"));
        t.insert(17, sub("3.1.90.16.99.03"));
        t.insert(18, own("3.1.90.47"));
        t.insert(19, own("3.1.90.91.36"));
        t.insert(20, own("3.1.90.92.12"));
        t.insert(21, own("3.1.90.92.25"));
        t.insert(22, own("3.1.90.94"));
        t.insert(23, sub("3.1.91.13.03.03"));
        t.insert(24, own("3.1.91.13.08"));
        t.insert(25, own("3.1.91.13.10"));
        t.insert(26, own("3.1.91.13.12"));
        t.insert(27, sub("3.1.91.13.15.02"));
        t.insert(28, sub("3.1.91.13.17.02"));
        t.insert(29, sub("3.1.91.13.99.01"));
        t.insert(30, sub("3.1.71.70.00.00"));
        t.insert(31, sub("3.1.90.91.01.00"));
        t.insert(32, sub("3.1.90.91.06.00"));
        return t;
    }();
    return table;
}

// filtroAno is placed verbatim between the expression and the quoted month, so it must carry the
// comparison. With "=" and mes "05" the text reads "AND EXTRACT(MONTH FROM A.DATAE) = '05' ".
QString monthTest(const QString &expression, const QString &filtroAno, const QString &mes)
{
    return expression + u' ' + filtroAno + QStringLiteral(" '") + mes + QStringLiteral("' ");
}

// The standard statement: the months liquidated of the condition's commitments (with the
// budget unit TU of the commitment, else of its allocation) and their payables ("RE").
QString standard(const Rgf1Context &ctx, const QString &condition, const QString &filtroAno, const QString &mes)
{
    // A blank or whitespace-only condition adds no clause at all, rather than an empty "AND ()"
    // that the database would reject.
    const QString wrapped
        = condition.trimmed().isEmpty() ? QString() : QStringLiteral(" AND (") + condition + QStringLiteral(") ");
    // The monthly part always takes allocations with EXTRA 'N'. The two payables parts take EXTRA
    // 'S' in 2019 and ctx.filtroExtra in other years.
    const QString extra = ctx.year == 2019 ? QStringLiteral("S") : ctx.filtroExtra;
    return QStringLiteral("SELECT right('00'||EXTRACT(MONTH FROM A.DATAE),2) MES, (CAST(SUM(A.VADEM) AS "
                          "NUMERIC(14,2))) AS VALORMES FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = "
                          "C.EMPRESA LEFT JOIN TABUNIDADE TU ON TU.CODLO = coalesce(B.CODLO_ANT, C.CODLO) WHERE "
                          "C.EXTRA = 'N' ")
        + wrapped + monthTest(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE)"), filtroAno, mes) + ctx.filtroEmpresa
        + QStringLiteral("GROUP BY 1  UNION ALL  SELECT 'RE' MES, CAST(SUM(A.VADEM) AS NUMERIC(14,2)) -     (SELECT "
                         "CAST(COALESCE(SUM(V.VADEM),0) AS NUMERIC(14,2)) FROM VIEWLIQ V      INNER JOIN DESPES Z "
                         "ON Z.PKEMP = V.PKEMP      INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA      INNER JOIN "
                         "TABEMPRESA T ON T.EMPRESA = Y.EMPRESA      LEFT JOIN TABUNIDADE TU ON TU.CODLO = "
                         "coalesce(Z.CODLO_ANT, Y.CODLO)      WHERE Y.EXTRA = '")
        + extra + QStringLiteral("' ") + QString(wrapped).replace(QStringLiteral("B."), QStringLiteral("Z."))
        + QStringLiteral("     AND EXTRACT(YEAR FROM V.DATAE) = ") + ctx.filtroRestos + u' '
        + QString(ctx.filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y."))
        + QStringLiteral(")      AS VALORMES FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA INNER JOIN "
                         "TABEMPRESA D ON D.EMPRESA = C.EMPRESA LEFT JOIN TABUNIDADE TU ON TU.CODLO = "
                         "coalesce(A.CODLO_ANT, C.CODLO) WHERE C.EXTRA = '")
        + extra + QStringLiteral("' ") + QString(wrapped).replace(QStringLiteral("B."), QStringLiteral("A."))
        + QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ") + ctx.filtroRestos + u' ' + ctx.filtroEmpresa
        + QStringLiteral("ORDER BY 1");
}

// Row 5: the active staff's other pension benefits (sub-item 3.1.90.05.00.01) outside the
// chamber, less (when positive) those of units whose court code is neither 05 nor 07. (The
// common table's name fits the database's 31 characters.)
QString row5(const Rgf1Context &ctx, const QString &filtroAno, const QString &mes)
{
    // The month test is built once and reused by both halves, so both cover the same window.
    const QString months = monthTest(QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE)"), filtroAno, mes);
    // Both halves leave out the companies whose TABEMPRESA.TIPO is 2.
    const QString notChamber = QStringLiteral("AND C.EMPRESA NOT IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.TIPO = 2) ");
    // The first half sums the sub-item per month. The second half sums, for the same month, the
    // units whose CODVQT is neither 05 nor 07, and it adds that sum negated only when it is
    // positive. For example, month 03 with 1000 in all, of which 200 comes from such units, gives
    // ('03', 1000) and ('03', -200), and the outer SUM prints 800. A unit without a TABUNIDADE
    // match has a null CODVQT, fails NOT IN and is not subtracted. No 'RE' line is produced.
    return QStringLiteral("WITH RECURSIVE BENEF_PREV_ATIVO AS (SELECT RIGHT('00' || "
                          "EXTRACT(MONTH FROM A.DATAE), 2) MES, (CAST(SUM(A.VADEM) AS NUMERIC(14, 2))) AS VALORMES "
                          "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = "
                          "B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE C.EXTRA = 'N' AND "
                          "((B.CATEC || '.' || B.SUBDESDOBRO LIKE '3.1.90.05.00.01%') ) ")
        + months + ctx.filtroEmpresa + notChamber
        + QStringLiteral("GROUP BY 1 UNION ALL SELECT RIGHT('00' || EXTRACT(MONTH FROM A.DATAE), 2) MES, CASE WHEN "
                         "(CAST(SUM(A.VADEM) AS NUMERIC(14, 2))) > 0 THEN (CAST(SUM(A.VADEM) AS NUMERIC(14, 2)) * "
                         "(-1)) ELSE 0 END AS VALORMES FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER "
                         "JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA LEFT "
                         "JOIN TABUNIDADE T ON T.CODLO = coalesce(B.CODLO_ANT, C.CODLO) WHERE C.EXTRA = 'N' AND "
                         "((B.CATEC || '.' || B.SUBDESDOBRO LIKE '3.1.90.05.00.01%') ) ")
        + months + notChamber + ctx.filtroEmpresa
        + QStringLiteral("AND T.CODVQT NOT IN('05','07') GROUP BY 1 ) SELECT MES, SUM(VALORMES) AS VALORMES FROM "
                         "BENEF_PREV_ATIVO GROUP BY 1");
}

// Row 41: the income tax withheld on labour income, from the receipts; no payables.
QString row41(const Rgf1Context &ctx, const QString &filtroAno, const QString &mes)
{
    // Reads receipts (RECEIT/RECDIS) rather than expense. They are grouped by the month of DTLAN,
    // and the revenue code is matched by prefix. filtroEmpresa is re-aliased from C to Y because
    // RECDIS is Y here.
    return QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS "
                          "MES, SUM(Z.VAREC) AS VALORMES FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA WHERE "
                          "Y.EXTRA = 'N' ")
        + QString(ctx.filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y."))
        + QStringLiteral(" AND (Y.CODRE LIKE '1113.03.1.1.01%') ")
        + monthTest(QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN)"), filtroAno, mes)
        + QStringLiteral("GROUP BY 1   )  SELECT MES, sum(VALORMES) AS VALORMES FROM PREVISAO_RECEITA GROUP BY 1 ");
}

// Row 51: the personnel commitments of the window not liquidated in it (2019: committed),
// less the committed value of the items the deductions already take.
QString row51(const Rgf1Context &ctx, bool current, const QString &filtroAno, const QString &mes)
{
    // The nature string is the nature (falling back to CATEC_ANT) joined to the sub-item. The 3.1
    // test and every excluded item are matched against it as prefixes.
    const QString nature = QStringLiteral("COALESCE(B.CATEC,B.CATEC_ANT)||'.'||B.SUBDESDOBRO");
    // Annulled and sub-committed parts left empty count as none.
    const QString open = QStringLiteral(" WHERE C.EXTRA = 'N' AND CAST(B.VADEM AS NUMERIC(14, 2))-CAST(COALESCE("
                                        "B.ANULA,0) AS NUMERIC(14, 2))-CAST(COALESCE(B.SUBEMPENHADO,0) AS NUMERIC(14, "
                                        "2)) > 0.00 ")
        + monthTest(QStringLiteral("AND EXTRACT(MONTH FROM B.DATAE)"), filtroAno, mes) + ctx.filtroEmpresa;
    // Both branches share open. It keeps only commitments whose committed value, less annulled and
    // sub-committed parts, is above zero, and whose commitment date falls in the window.
    QString first = QStringLiteral("SELECT RIGHT('00' || EXTRACT(MONTH FROM B.DATAE), 2) MES, ");
    // In 2019 the committed value per month is taken as it stands. In other years each commitment
    // is grouped alone (GROUP BY 1, B.PKEMP) and loses what was liquidated of it in the window.
    // For example, 1000 committed in April with 600 liquidated yields 400.
    if (ctx.year == 2019) {
        first += QStringLiteral("(CAST(SUM(B.VADEM) AS NUMERIC(14, 2))) AS VALORMES FROM DESPES B INNER JOIN DESDIS C "
                                "ON C.FICHA = B.FICHA")
            + open + QStringLiteral("AND ") + nature + QStringLiteral(" LIKE '3.1%' GROUP BY 1 ");
    } else {
        // A commitment without liquidations in the window counts whole.
        first += QStringLiteral("(CAST(SUM(B.VADEM) AS NUMERIC(14, 2)) - COALESCE((SELECT SUM(Z.VADEM) FROM VIEWLIQ Z "
                                "WHERE Z.PKEMP = B.PKEMP ")
            + monthTest(QStringLiteral("AND EXTRACT(MONTH FROM Z.DATAE)"), filtroAno, mes)
            + QStringLiteral("),0)) AS VALORMES FROM DESPES B INNER JOIN DESDIS C ON C.FICHA = B.FICHA") + open
            + QStringLiteral("AND ") + nature + QStringLiteral(" LIKE '3.1%' GROUP BY 1, B.PKEMP ");
    }
    // This list of twenty-two items applies before 2021, and from 2021 whenever current is false.
    static const QStringList excluded22 {
        QStringLiteral("3.1.90.03.00.00.00.00"), QStringLiteral("3.1.90.05.00.03.00.00"),
        QStringLiteral("3.1.90.08.00.00.00.00"), QStringLiteral("3.1.90.11.07.00.00.00"),
        QStringLiteral("3.1.90.11.48.00.00.00"), QStringLiteral("3.1.90.11.75.00.00.00"),
        QStringLiteral("3.1.90.13.02.05.00.00"), QStringLiteral("3.1.90.16.04.00.00.00"),
        QStringLiteral("3.1.90.16.99.01.00.00"), QStringLiteral("3.1.90.16.99.02.00.00"),
        QStringLiteral("3.1.90.47.00.00.00.00"), QStringLiteral("3.1.90.91.36.00.00.00"),
        QStringLiteral("3.1.90.92.12.00.00.00"), QStringLiteral("3.1.90.92.25.00.00.00"),
        QStringLiteral("3.1.90.94.00.00.00.00"), QStringLiteral("3.1.91.13.03.03.00.00"),
        QStringLiteral("3.1.91.13.08.00.00.00"), QStringLiteral("3.1.91.13.10.00.00.00"),
        QStringLiteral("3.1.91.13.12.00.00.00"), QStringLiteral("3.1.91.13.15.02.00.00"),
        QStringLiteral("3.1.91.13.17.02.00.00"), QStringLiteral("3.1.91.13.99.01.00.00"),
    };
    // This list of six items applies only from 2021 with current true.
    static const QStringList excluded6 {
        QStringLiteral("3.1.90.01.00.00.00.00"),
        QStringLiteral("3.1.90.03.00.00.00.00"),
        QStringLiteral("3.1.90.16.99.01.00.00"),
        QStringLiteral("3.1.90.16.99.02.00.00"),
        QStringLiteral("3.1.90.92.00.00.00.00"),
        QStringLiteral("3.1.90.94.00.00.00.00"),
    };
    QStringList tests;
    // Each item becomes one prefix test, such as
    // "(COALESCE(B.CATEC,B.CATEC_ANT)||'.'||B.SUBDESDOBRO LIKE '3.1.90.94.00.00.00.00%')". The
    // tests are joined with OR below.
    for (const QString &item : ctx.year >= 2021 && current ? excluded6 : excluded22)
        tests << QStringLiteral("(") + nature + QStringLiteral(" LIKE '") + item + QStringLiteral("%')");
    // The committed value of the matching commitments is subtracted per month, and only when that
    // sum is positive. A negative or zero sum adds 0.
    const QString second
        = QStringLiteral("SELECT RIGHT('00' || EXTRACT(MONTH FROM B.DATAE), 2) MES, CASE WHEN CAST(SUM(B.VADEM) AS "
                         "NUMERIC(14, 2)) > 0 THEN (CAST(SUM(B.VADEM) AS NUMERIC(14, 2)) * (-1)) ELSE 0 END AS "
                         "VALORMES FROM DESPES B INNER JOIN DESDIS C ON C.FICHA = B.FICHA")
        + open + QStringLiteral("AND (") + tests.join(QStringLiteral(" OR ")) + QStringLiteral(") GROUP BY 1");
    // The outer query folds both parts into one value per month. Row 51 therefore returns month
    // lines only and no 'RE' line.
    return QStringLiteral("WITH RECURSIVE RESTOS_PAGAR_NAO_PROCESSADOS AS (") + first + QStringLiteral(" UNION ALL ")
        + second + QStringLiteral(") SELECT MES, SUM(VALORMES) AS VALORMES FROM RESTOS_PAGAR_NAO_PROCESSADOS GROUP BY 1");
}

// Row 53: the consortium's execution, the monthly net credit of the control accounts of
// the debt annex's period; its "RE" line is 0.
QString row53(const Rgf1Context &ctx, const QString &filtroAno, const QString &mes)
{
    // The keys are exactly the five labels periodo() returns, three for quadrimesters and two for
    // semesters. Each label lists the control accounts matched as prefixes of BALCO.
    static const QHash<QString, QStringList> accounts {
        { QStringLiteral("1 - Janeiro a Abril"),
            { QStringLiteral("853240101"), QStringLiteral("853240201"), QStringLiteral("853240202") } },
        { QStringLiteral("2 - Maio a Agosto"),
            { QStringLiteral("853240103"), QStringLiteral("853240201"), QStringLiteral("853240202"),
                QStringLiteral("853240203"), QStringLiteral("853240204") } },
        { QStringLiteral("3 - Setembro a Dezembro"),
            { QStringLiteral("853240201"), QStringLiteral("853240202"), QStringLiteral("853240203"),
                QStringLiteral("853240204"), QStringLiteral("853240205"), QStringLiteral("853240206") } },
        { QStringLiteral("1 - Janeiro a Junho"),
            { QStringLiteral("853240102"), QStringLiteral("853240201"), QStringLiteral("853240202"),
                QStringLiteral("853240203") } },
        { QStringLiteral("2 - Julho a Dezembro"),
            { QStringLiteral("853240201"), QStringLiteral("853240202"), QStringLiteral("853240203"),
                QStringLiteral("853240204"), QStringLiteral("853240205"), QStringLiteral("853240206") } },
    };
    QString filter;
    // A label that is not found, such as the empty text periodo gives for a month outside 1 to 12,
    // adds no account filter, so every account of type 'A' counts.
    if (const auto found = accounts.constFind(ctx.filtroPeriodoAnexoIIRs); found != accounts.cend()) {
        QStringList tests;
        for (const QString &account : *found)
            tests << QStringLiteral("(BAL.BALCO LIKE '") + account + QStringLiteral("%')");
        filter = QStringLiteral("AND (") + tests.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
    }
    // The month is padded to two digits: "5" takes one leading "0" and becomes "05", while "11"
    // takes none. HAVING drops months whose net credit is zero. The 'RE' line sums 0 over the
    // balance rows of month 1, so it is 0, or null when there are no such rows.
    return QStringLiteral("SELECT SUBSTRING('00' FROM 1 FOR 2 - CHAR_LENGTH(BAL.MES)) || BAL.MES AS MES, "
                          "COALESCE(CAST(SUM(BAL.CREDI-BAL.DEBIT) AS NUMERIC(14,2)),0) AS VALORMES FROM CONPLA_VQT_MES "
                          "BAL INNER JOIN CONPLA_VQT CNT ON BAL.BALCO=CNT.BALCO WHERE CNT.TIPO = 'A' ")
        + filter + monthTest(QStringLiteral("AND BAL.MES"), filtroAno, mes)
        + QStringLiteral("GROUP BY BAL.MES HAVING COALESCE(CAST(SUM(BAL.CREDI-BAL.DEBIT) AS NUMERIC(14,2)),0) <> 0 "
                         "UNION ALL SELECT 'RE' AS MES, SUM(0) FROM CONPLA_VQT_MES WHERE MES = 1 ");
}

} // namespace

// Codes are sparse (33, 34, 36 to 39 and 42 to 49 are unused), and levels do not follow list
// order; row 41 (level 4) comes after row 40 (level 5). The codes here must match the codes in
// formulas() and the keys handled in statement().
QList<AnnexRowEntry> Rgf1Rs::expenseRows()
{
    return {
        row(1, 1, 0, "DESPESAS - PESSOAL E ENCARGOS SOCIAIS", "SQL", "1"),
        row(2, 2, 0, "DEDUÇÕES", "SOMA", "1"),
        row(3, 2, 1, "Aposentadorias do RPPS, Reserva Remunerada e Reformas dos Militares (com recursos do RPPS)",
            "SQL", "1"),
        row(4, 2, 1, "Pensões do RPPS e do Militar", "SQL", "1"),
        row(5, 2, 1, "Outros Benefícios Previdenciários - Pessoal Ativo (com recursos do RPPS)", "SQL", "1"),
        row(6, 2, 1, "Outros Benefícios Previdenciários - Pessoal Inativo (com recursos do RPPS)", "SQL", "1"),
        row(7, 2, 1, "Outros Benefícios Previdenciários - Pensionistas", "SQL", "1"),
        row(8, 2, 1, "Outros Benefícios Assistenciais do Servidor e do Militar", "SQL", "1"),
        row(9, 2, 1, "Abono de Permanência", "SQL", "1"),
        row(10, 2, 1, "Licença-Prêmio Indenizada", "SQL", "1"),
        row(11, 2, 1, "Representação Mensal", "SQL", "1"),
        row(12, 2, 1, "INSS Sobre Sessão Extraordinária - Agentes Políticos", "SQL", "1"),
        row(13, 2, 1, "INSS Sobre Convocação Extraordinária - Agentes Políticos", "SQL", "1"),
        row(14, 2, 1, "Convocação Extraordinária", "SQL", "1"),
        row(15, 2, 1, "Ajuda de Custo", "SQL", "1"),
        row(16, 2, 1, "Remoções", "SQL", "1"),
        row(17, 2, 1, "Sessões Extraordinárias", "SQL", "1"),
        row(18, 2, 1, "Obrigações Tributárias e Contributivas", "SQL", "1"),
        row(19, 2, 1, "Precatórios - Pensionista Civil", "SQL", "1"),
        row(20, 2, 1, "Pensionista Civil", "SQL", "1"),
        row(21, 2, 1, "Gratificação por Tempo de Serviço - Anuênio - Pensionista Civil", "SQL", "1"),
        row(22, 2, 1, "Indenizações e Restituições Trabalhistas", "SQL", "1"),
        row(23, 2, 1, "Contribuições Patronais para o RPPS - Pensionista", "SQL", "1"),
        row(24, 2, 1, "Plano de Seguridade Social do Servidor - Pessoal Ativo", "SQL", "1"),
        row(25, 2, 1, "Plano de Seguridade Social do Servidor - Pessoal Inativo", "SQL", "1"),
        row(26, 2, 1, "Plano de Seguridade Social do Pensionista", "SQL", "1"),
        row(27, 2, 1, "Multas sobre a Contribuição Patronal para o Plano de Seguridade Social do Servidor", "SQL", "1"),
        row(28, 2, 1, "Juros sobre a Contribuição Patronal para o Plano de Seguridade Social do Servidor", "SQL", "1"),
        row(29, 2, 1, "Amortização do Passivo Atuarial com RPPS - Alíquota Suplementar", "SQL", "1"),
        row(30, 2, 1, "Rateio pela participação em consórcio público", "SQL", "1"),
        row(31, 2, 1, "Precatórios - Ativo Civil", "SQL", "1"),
        row(32, 2, 1, "Sentenças judiciais de pequeno valor", "SQL", "1"),
        row(35, 3, 1, "III - TOTAL DAS NATUREZAS DE DESPESA (I - II)", "SOMA", "1"),
        row(40, 5, 1, "TOTAL DE RECEITA", "SOMA", "1"),
        row(41, 4, 1, "(-) IRRF sobre Rendimentos do Trabalho - Ativos/Inativos do Poder Executivo/Indiretas", "SQL",
            "1"),
        row(50, 6, 0, "RESTOS A PAGAR NÃO PROCESSADOS", "SOMA", "1"),
        row(51, 6, 0, "PESSOAL E ENCARGOS SOCIAIS", "SQL", "1"),
        row(52, 6, 0, "CONTAS CONTÁBEIS DE CONTROLE", "SOMA", "1"),
        row(53, 6, 0, "INFORMAÇÃO DA EXECUÇÃO DO CONSÓRCIO PARA CONSOLIDAÇÃO", "SQL", "1"),
    };
}

// Rows 60 to 64 are all sums. Their levels run 1, 2, 5, 4, 3, so the level numbers differ from the
// listing order. Their print types 1 and 3 to 6 give each limit its own type.
QList<AnnexRowEntry> Rgf1Rs::rclRows()
{
    // Appended alert, prudential, maximum, as the court's statement lists them.
    return {
        row(60, 1, 0, "RECEITA CORRENTE LÍQUIDA - RCL", "SOMA", "1"),
        row(61, 2, 0, "TOTAL DA DESPESA COM PESSOAL", "SOMA", "3"),
        row(62, 5, 0, "LIMITE DE ALERTA (XI) =  (0,90 x IX) (inciso II do §1º do art. 59 da LRF)", "SOMA", "4"),
        row(63, 4, 0, "LIMITE PRUDENCIAL (X) =  (0,95 x IX) (parágrafo único do art. 22 da LRF)", "SOMA", "5"),
        row(64, 3, 0, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "SOMA", "6"),
    };
}

// The loop writes every deduction code followed by "+", giving "3+4+...+32+", which covers thirty
// codes. Row 35's "1+2-" uses the same code-then-sign form; read against its caption, it is row 1
// less row 2. Rows 40, 50 and 52 each carry the single row below them.
QList<AnnexSumFormula> Rgf1Rs::formulas()
{
    QString deductions;
    for (int code = 3; code <= 32; ++code)
        deductions += QString::number(code) + u'+';
    return { { 2, deductions }, { 35, QStringLiteral("1+2-") }, { 40, QStringLiteral("41+") },
        { 50, QStringLiteral("51+") }, { 52, QStringLiteral("53+") } };
}

// Rows with their own builders are dispatched first. Every other code is looked up in conditions()
// and goes through standard. A code found in neither place, such as a sum row like 2 or 35, yields
// an empty QString.
QString Rgf1Rs::statement(
    const Rgf1Context &ctx, int codigo, bool current, const QString &filtroAno, const QString &mesReferencia)
{
    switch (codigo) {
    case 5:
        return row5(ctx, filtroAno, mesReferencia);
    case 41:
        return row41(ctx, filtroAno, mesReferencia);
    case 51:
        return row51(ctx, current, filtroAno, mesReferencia);
    case 53:
        return row53(ctx, filtroAno, mesReferencia);
    default:
        break;
    }
    const auto condition = conditions().constFind(codigo);
    if (condition == conditions().cend())
        return {};
    return standard(ctx, *condition, filtroAno, mesReferencia);
}

// Months outside 1 to 12 give an empty label. For example, month 5 gives "2 - Maio a Agosto" by
// quadrimesters, and month 7 gives "2 - Julho a Dezembro" by semesters.
QString Rgf1Rs::periodo(int month, bool semestral)
{
    if (month < 1 || month > 12)
        return {};
    if (semestral)
        return month <= 6 ? QStringLiteral("1 - Janeiro a Junho") : QStringLiteral("2 - Julho a Dezembro");
    if (month <= 4)
        return QStringLiteral("1 - Janeiro a Abril");
    return month <= 8 ? QStringLiteral("2 - Maio a Agosto") : QStringLiteral("3 - Setembro a Dezembro");
}

} // namespace vqt
