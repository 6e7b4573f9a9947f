#include "annexes/rgf/anexo01/tdm_monta_anexo_rgf1.h"

#include "annexes/engine/month_window.h"
#include "annexes/rgf/anexo01/rgf1_conditions.h"
#include "annexes/rgf/anexo01/rgf1_rs.h"
#include "annexes/rgf/anexo01/rgf1_table.h"
#include "core/app_error.h"
#include "platform/db/scaled_integer.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vqt {

namespace {

AnnexRowEntry row(int codigo, int n1, int n2, int n3, const char *descricao, const char *filtro, const char *print)
{
    AnnexRowEntry e;
    e.codigo = codigo;
    e.nivel1 = n1;
    e.nivel2 = n2;
    e.nivel3 = n3;
    e.descricao = QString::fromUtf8(descricao);
    e.filtro = QString::fromLatin1(filtro);
    e.tipoImpressao = QString::fromLatin1(print);
    return e;
}

QList<AnnexRowEntry> expenseRows(int year)
{
    QList<AnnexRowEntry> rows {
        row(1, 1, 0, 0, "DESPESA BRUTA COM PESSOAL(I)", "SOMA", "1"),
        row(2, 1, 1, 0, "    Pessoal Ativo", "SOMA", "1"),
        row(3, 1, 1, 10, "        Vencimentos, Vantagens e Outras Despesas Variáveis", "SQL", "1"),
        row(4, 1, 1, 20, "        Obrigações Patronais", "SQL", "1"),
        row(5, 1, 1, 30, "        Benefícios Previdênciários", "SQL", "1"),
        row(6, 1, 2, 0, "    Pessoal Inativo e Pensionistas", "SOMA", "1"),
        row(7, 1, 2, 10, "        Aposentadorias, Reserva e Reformas", "SQL", "1"),
        row(8, 1, 2, 20, "        Pensões", "SQL", "1"),
        row(9, 1, 2, 30, "        Outros Benefícios Previdenciários", "SQL", "1"),
        row(10, 1, 3, 0,
            "    Outras despesas de pessoal decorrentes de contratos de terceirização (§1º do art. 18 da LRF)", "SQL",
            "1"),
        row(11, 2, 0, 0, "DESPESAS NÃO COMPUTADAS (II) (§1º do art. 19 da LRF)", "SOMA", "1"),
        row(12, 2, 1, 0, "    Indenizações por Demissão e Incentivos à Demissão Voluntária", "SQL", "1"),
        row(13, 2, 2, 0, "    Decorrentes de Decisão Judicial de período anterior ao da apuração", "SQL", "1"),
        row(14, 2, 3, 0, "    Despesas de Exercícios Anteriores de período anterior ao da apuração", "SQL", "1"),
        row(15, 2, 4, 0, "    Inativos e Pensionistas com Recursos Vinculados", "SQL", "1"),
        row(16, 3, 0, 0, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "SOMA", "2"),
        row(0, 0, 0, 0, "MESES", "MES", "1"),
    };
    if (year >= 2021) {
        // Personnel expense not executed through the budget: typed in 2021, from the ledger
        // from 2022.
        const int after10 = 10;
        rows.insert(after10, row(25, 1, 4, 0, "    Despesa com Pessoal não Executada Orçamentariamente",
                                 year == 2021 ? "MANUAL" : "SQL", "1"));
    }
    if (year >= 2022) {
        rows.removeIf([](const AnnexRowEntry &e) { return e.codigo == 5 || e.codigo == 9; });
    }
    return rows;
}

QList<AnnexRowEntry> rclRows(int year)
{
    if (year == 2019)
        return {
            row(17, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1"),
            row(18, 2, 0, 0,
                "(-) Transferências obrigatórias da União relativas às emendas individuais(V) (§13, art. 166 da CF)",
                "SOMA", "1"),
            row(19, 3, 0, 0, "=RECEITA CORRENTE LÍQUIDA AJUSTADA (VI)", "SOMA", "1"),
            row(20, 4, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (VII) = (III a + III b)", "SOMA", "2"),
            row(21, 5, 0, 0, "LIMITE MÁXIMO (VIII) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3"),
            row(22, 6, 0, 0, "LIMITE PRUDENCIAL (IX) =  (0,95 x VIII) (parágrafo único do art. 22 da LRF)", "SOMA",
                "4"),
            row(23, 7, 0, 0, "LIMITE DE ALERTA (X) =  (0,90 x VIII) (inciso II do §1º do art. 59 da LRF)", "SOMA",
                "5"),
        };
    return {
        row(17, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1"),
        row(18, 2, 0, 0,
            "(-) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF) (V) ",
            "SOMA", "1"),
        row(19, 3, 0, 0,
            "(-) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16 da CF) (VI)",
            "SOMA", "1"),
        row(20, 4, 0, 0,
            "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (IV - V - VI)",
            "SOMA", "1"),
        row(21, 5, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)", "SOMA", "2"),
        row(22, 6, 0, 0, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3"),
        row(23, 7, 0, 0, "LIMITE PRUDENCIAL (X) =  (0,95 x IX) (parágrafo único do art. 22 da LRF)", "SOMA", "4"),
        row(24, 8, 0, 0, "LIMITE DE ALERTA (XI) =  (0,90 x IX) (inciso II do §1º do art. 59 da LRF)", "SOMA", "5"),
    };
}

// The Maranhao and Piaui courts' lists: the national list of 2019 (or 2020, kept from 2021)
// with a deduction row 16 of their own; the national rows from 16 on move one code down.
QList<AnnexRowEntry> shifted(QList<AnnexRowEntry> rows)
{
    for (AnnexRowEntry &e : rows) {
        if (e.codigo >= 16)
            ++e.codigo;
    }
    return rows;
}

QList<AnnexRowEntry> maPiExpenseRows(const Rgf1Context &ctx)
{
    QList<AnnexRowEntry> rows = shifted(expenseRows(ctx.year == 2019 ? 2019 : 2020));
    const char *caption = ctx.state == QLatin1String("MA") ? "    Decisão PL –VQT nº 15/2004"
                                                             : "    Programas com Saúde(Acordão 1.153/2014 VQT-PI)";
    // Last of the deductions: before the net expense, now row 17.
    const auto net = std::find_if(rows.cbegin(), rows.cend(), [](const AnnexRowEntry &e) { return e.codigo == 17; });
    rows.insert(net - rows.cbegin(), row(16, 2, 5, 0, caption, "SQL", "1"));
    return rows;
}

QList<AnnexRowEntry> goExpenseRows()
{
    return {
        row(1, 1, 0, 0, "DESPESA BRUTA COM PESSOAL(I)", "SOMA", "1"),
        row(2, 1, 1, 0, "    Pessoal Ativo", "SQL", "1"),
        row(3, 1, 2, 0, "    Pessoal Inativo e Pensionistas", "SQL", "1"),
        row(4, 1, 3, 0,
            "    Outras despesas de pessoal decorrentes de contratos de terceirização (§1º do art. 18 da LRF)", "SQL",
            "1"),
        row(5, 2, 0, 0, "DESPESAS NÃO COMPUTADAS (II) (§1º do art. 19 da LRF)", "SOMA", "1"),
        row(6, 2, 1, 0, "    Indenizações por Demissão e Incentivos à Demissão Voluntária", "SQL", "1"),
        row(7, 2, 2, 0, "    Decorrentes de Decisão Judicial", "SQL", "1"),
        row(8, 2, 3, 0, "    Despesas de Exercícios Anteriores", "SQL", "1"),
        row(9, 2, 4, 0, "    Inativos e Pensionistas com Recursos Vinculados", "SQL", "1"),
        row(10, 3, 0, 0, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "SOMA", "2"),
        row(0, 0, 0, 0, "MESES", "MES", "1"),
    };
}

QList<AnnexRowEntry> goRclRows(int year)
{
    QList<AnnexRowEntry> rows { row(11, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1") };
    if (year >= 2022) {
        rows << row(16, 2, 0, 0,
            "(-) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF) (V) ",
            "SOMA", "1")
             << row(17, 3, 0, 0,
                    "(-) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16 da CF) "
                    "(VI)",
                    "SOMA", "1")
             << row(18, 4, 0, 0,
                    "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (IV - V "
                    "- VI)",
                    "SOMA", "1");
    }
    if (year == 2019) {
        rows << row(12, 4, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (V) = (III a + III b)", "SOMA", "2")
             << row(13, 5, 0, 0, "LIMITE MÁXIMO (VI) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3")
             << row(14, 6, 0, 0, "LIMITE PRUDENCIAL (VII) =  (0,95 x VI) (parágrafo único do art. 22 da LRF)", "SOMA",
                    "4")
             << row(15, 7, 0, 0, "LIMITE DE ALERTA (VIII) =  (0,90 x VI) (inciso II do §1º do art. 59 da LRF)",
                    "SOMA", "5");
    } else {
        // The court's factors read "VIII" here, not the national "IX".
        rows << row(12, 4, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)", "SOMA", "2")
             << row(13, 5, 0, 0, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3")
             << row(14, 6, 0, 0, "LIMITE PRUDENCIAL (X) =  (0,95 x VIII) (parágrafo único do art. 22 da LRF)",
                    "SOMA", "4")
             << row(15, 7, 0, 0, "LIMITE DE ALERTA (XI) =  (0,90 x VIII) (inciso II do §1º do art. 59 da LRF)",
                    "SOMA", "5");
    }
    return rows;
}

// The Rondonia court's lists: the national list of 2019 (or 2021's, with its row 25 coded
// 28 and kept typed) with row 15 one level down and three deductions after it; the national
// rows from 16 on move three codes down.
QList<AnnexRowEntry> roExpenseRows(int year)
{
    QList<AnnexRowEntry> rows;
    for (AnnexRowEntry e : expenseRows(year == 2019 ? 2019 : 2021)) {
        if (e.codigo == 25) {
            e.codigo = 28;
            e.filtro = QStringLiteral("MANUAL");
        } else if (e.codigo >= 16) {
            e.codigo += 3;
        } else if (e.codigo == 15) {
            e.nivel2 = 5;
        }
        rows << e;
        if (e.codigo == 15) {
            rows << row(16, 2, 6, 0, "    IRRF Pessoal ativo(Parecer Prévio nº056/2002/VQT-RO)", "SQL", "1")
                 << row(17, 2, 7, 0, "    PACS/PSF (Parecer Prévio nº177/2003/VQT-RO)", "SQL", "1")
                 << row(18, 2, 8, 0, "    Verbas Indenizadoras (Subs, abono, férias, licençam 1/3 de férias)", "SQL",
                        "1");
        }
    }
    return rows;
}

QList<AnnexRowEntry> roRclRows(int year)
{
    QList<AnnexRowEntry> rows = rclRows(year == 2019 ? 2019 : 2020);
    for (AnnexRowEntry &e : rows)
        e.codigo += 3;
    return rows;
}

// How the statement of a value row reads, by the year of its form: which allocations hold
// the payables, where the source and complement of the condition are taken from in the
// payables' parts, and whether commitments of the year before the payables' are left out.
struct StatementForm
{
    bool extraLiteralS = false; // 2019: the payables' allocations are always 'S'
    bool sourceOnAllocation = false; // 2020: the subquery reads Y.FONTE_STN, the outer select C's
    bool priorYearCut = false; // 2021 on: NOT EXTRACT(YEAR FROM Z.DATAE) = restos - 1
    bool complementOnCommitment = false; // 2022: C.COMPFR_STN read from the commitment
    bool dropEmptyCondition = false; // 2022: no " AND ()" for an empty condition
    // RO: every other column of the allocation C in the condition is the subquery's own (Y).
    bool allocationInSubquery = false;
};

StatementForm nationalForm(int year)
{
    StatementForm f;
    f.extraLiteralS = year == 2019;
    f.sourceOnAllocation = year == 2020;
    f.priorYearCut = year >= 2021;
    f.complementOnCommitment = year >= 2022;
    f.dropEmptyCondition = year >= 2022;
    return f;
}

// The state courts' statements: 2019's national one, and from 2020 the national 2020 one
// with 2019's source renaming.
StatementForm stateForm(int year)
{
    StatementForm f;
    f.extraLiteralS = year == 2019;
    return f;
}

// SP: 2019's payables on the extra-budget allocations; the condition's allocation columns
// are the subquery's own.
StatementForm spForm(int year)
{
    StatementForm f = stateForm(year);
    f.allocationInSubquery = true;
    return f;
}

// The Sao Paulo court's lists: 2019's; 2020's (with layout "N" row 13 shares row 14's
// levels; with another layout it is gone); 2021's, 2020's without row 13, and without row 7
// when the month filter is forced; 2022's, with the expense not executed through the budget
// (27) in place of row 7 and the deductions 28 and 29 in place of 13 and 14.
QList<AnnexRowEntry> spExpenseRows(const Rgf1Context &ctx)
{
    QList<AnnexRowEntry> rows {
        row(1, 1, 1, 0, "Venctos.e Vantagens Fixas - Pessoal ativo", "SQL", "1"),
        row(2, 1, 2, 0, "Contratação Temporária", "SQL", "1"),
        row(3, 1, 3, 0, "Terceirização de Mão-de-Obra (art.18, pár.1º da L.R.F.)", "SQL", "1"),
        row(4, 1, 4, 0, "Remuneração de Agentes Políticos", "SQL", "1"),
        row(5, 1, 5, 0, "Encargos Sociais", "SQL", "1"),
        row(6, 1, 6, 0, "Inativos, Pensionistas e Outros Benefícios Previdênciários", "SQL", "1"),
        row(7, 1, 7, 0, "Outros Benefícios Assistênciais", "SQL", "1"),
        row(8, 1, 8, 0, "Outras Despesas e Obrigações (variáveis)", "SQL", "1"),
        row(9, 1, 9, 0, "Despesas de Exerc.Anteriores", "SQL", "1"),
        row(10, 1, 10, 0, "Sentenças Judiciais", "SQL", "1"),
        row(11, 1, 11, 0, "Indenizações e Restituições Trabalhistas", "SQL", "1"),
        row(12, 1, 12, 0, "  SUBTOTAL ( I )", "SOMA", "2"),
        row(13, 2, 1, 0, "Indenização por demissões", "SQL", "1"),
        row(14, 2, 2, 0, "Incentivo à demissão voluntária", "SQL", "1"),
        row(15, 2, 3, 0, "Decorrentes Decisão Judicial e Exercício Anteriores", "SQL", "1"),
        row(16, 2, 4, 0, "Despesa com Inativos e pensionistas custeadas com recursos vinculados", "SQL", "1"),
        row(17, 2, 5, 0, "  SUBTOTAL ( II )", "SOMA", "3"),
        row(18, 3, 0, 0, "  TOTAL LÍQUIDO (III) = ( I - II )", "SOMA", "4"),
        row(0, 0, 0, 0, "MESES", "MES", "1"),
    };
    if (ctx.year == 2020 || ctx.year == 2021) {
        for (AnnexRowEntry &e : rows) {
            if (e.codigo >= 14 && e.codigo <= 17)
                e.nivel2 = e.codigo == 14 ? 1 : e.codigo - 13;
        }
        if (ctx.year == 2021 || ctx.layout != QLatin1String("N"))
            rows.removeIf([](const AnnexRowEntry &e) { return e.codigo == 13; });
        if (ctx.year == 2021 && ctx.filtroMesReferencia)
            rows.removeIf([](const AnnexRowEntry &e) { return e.codigo == 7; });
    } else if (ctx.year >= 2022) {
        QList<AnnexRowEntry> deductions {
            row(28, 2, 3, 0, "Indenizações por Demissão e Incentivos à Demissão Voluntária", "SQL", "1"),
            row(15, 2, 3, 0, "Decorrentes Decisão Judicial e Exercício Anteriores", "SQL", "1"),
            row(16, 2, 4, 0, "Despesa com Inativos e pensionistas custeadas com recursos vinculados", "SQL", "1"),
        };
        if (ctx.tipoEntidade != QLatin1String("L") && ctx.tipoUG != QLatin1String("2"))
            deductions << row(29, 2, 5, 0,
                "Vencimento dos agentes comunitários de saúde e dos agentes de combate às endemias (EC 120/2022)",
                "SQL", "1");
        deductions << row(17, 2, 6, 0, "  SUBTOTAL ( II )", "SOMA", "3");
        QList<AnnexRowEntry> list;
        for (const AnnexRowEntry &e : rows) {
            if (e.codigo == 7)
                list << row(27, 1, 7, 0, " Despesa com Pessoal não Executada Orçamentariamente", "SQL", "1");
            else if (e.codigo == 13)
                list << deductions;
            else if (e.codigo < 13 || e.codigo >= 18)
                list << e;
        }
        return list;
    }
    return rows;
}

QList<AnnexRowEntry> spRclRows(int year)
{
    // From 2021: the national RCL, amendment and adjusted rows two codes on, then the court's
    // expense and limit rows three codes on.
    if (year >= 2021) {
        QList<AnnexRowEntry> rows = rclRows(2020).mid(0, 4);
        for (AnnexRowEntry &e : rows)
            e.codigo += 2;
        for (AnnexRowEntry e : spRclRows(2020).mid(1)) {
            e.codigo += 3;
            e.nivel1 += 3;
            rows << e;
        }
        return rows;
    }
    return {
        row(19, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1"),
        row(20, 2, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (V) = (III a + III b)", "SOMA", "2"),
        row(21, 3, 0, 0, "LIMITE MÁXIMO (VI) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3"),
        row(22, 4, 0, 0, "LIMITE PRUDENCIAL (VII) =  (0,95 x VI) (parágrafo único do art. 22 da LRF)", "SOMA", "4"),
        row(23, 5, 0, 0, "LIMITE DE ALERTA (VIII) =  (0,90 x VI) (inciso II do §1º do art. 59 da LRF)", "SOMA", "5"),
    };
}

// RO: 2019's and 2020's payables always on the extra-budget allocations, 2021's national
// form from 2021.
StatementForm roForm(int year)
{
    StatementForm f;
    f.extraLiteralS = year <= 2020;
    f.priorYearCut = year >= 2021;
    f.allocationInSubquery = true;
    return f;
}

// The commitment condition K, wrapped, with the source, complement and entity aliases of
// the part of the statement it stands in.
QString wrapped(const QString &k, const StatementForm &form)
{
    if (k.isEmpty() && form.dropEmptyCondition)
        return {};
    return QStringLiteral(" AND (") + k + QStringLiteral(") ");
}

QString inPayablesSubquery(QString k, const StatementForm &form)
{
    k.replace(QStringLiteral("B."), QStringLiteral("Z."));
    // The allocation's entity is the subquery's own (Y) in every year: the outer one would
    // stand ungrouped in the aggregate's select list and the statement would not run.
    k.replace(QStringLiteral("C.EMPRESA"), QStringLiteral("Y.EMPRESA"));
    if (form.sourceOnAllocation) {
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("Y.FONTE_STN"));
    } else {
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("Z.FONTE_STN"));
        if (form.complementOnCommitment)
            k.replace(QStringLiteral("C.COMPFR_STN"), QStringLiteral("Z.COMPFR_STN"));
    }
    if (form.allocationInSubquery)
        k.replace(QStringLiteral("C."), QStringLiteral("Y."));
    return k;
}

QString inPayables(QString k, const StatementForm &form)
{
    k.replace(QStringLiteral("B."), QStringLiteral("A."));
    if (!form.sourceOnAllocation)
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("A.FONTE_STN"));
    if (form.complementOnCommitment)
        k.replace(QStringLiteral("C.COMPFR_STN"), QStringLiteral("A.COMPFR_STN"));
    return k;
}

// The statement of one value row: the months liquidated (MES, VALORMES) and the "RE" line,
// the commitments inscribed as payables less their liquidations in that year.
// The months liquidated of the commitments K selects (MES, VALORMES), grouped by month;
// `extra` a further condition (row 14's accrual-date cut).
QString monthsSelect(const QString &k, const QString &filtroAno, const QString &mesReferencia,
    const QString &filtroEmpresa, const QString &extra)
{
    return QStringLiteral("SELECT right('00'||EXTRACT(MONTH FROM A.DATAE),2) MES, CAST(SUM(A.VADEM) AS NUMERIC(14,2))")
        + QStringLiteral(" VALORMES FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON "
                         "C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE C.EXTRA = 'N' ")
        + k + QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) ") + filtroAno + QStringLiteral(" '") + mesReferencia
        + QStringLiteral("' ") + filtroEmpresa + extra + QStringLiteral("GROUP BY 1 ");
}

// The "RE" line: the commitments of the payables' year on the allocations of kind EXTRA
// less their liquidations in that year, without an ORDER BY.
QString payablesLine(const Rgf1Context &ctx, const QString &k, const QString &filtroEmpresa, const StatementForm &form)
{
    const QString extra = form.extraLiteralS ? QStringLiteral("S") : ctx.filtroExtra;
    QString sql = QStringLiteral("SELECT 'RE' MES, CAST(SUM(A.VADEM) AS NUMERIC(14,2)) - ");
    sql += QStringLiteral("    (SELECT CAST(COALESCE(SUM(V.VADEM),0) AS NUMERIC(14,2)) FROM VIEWLIQ V "
                          "     INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP "
                          "     INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
                          "     INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ");
    sql += QStringLiteral("     WHERE Y.EXTRA = '") + extra + QStringLiteral("' ");
    sql += inPayablesSubquery(k, form);
    sql += QStringLiteral("     AND EXTRACT(YEAR FROM V.DATAE) = ") + ctx.filtroRestos + u' ';
    if (form.priorYearCut)
        sql += QStringLiteral("     AND NOT EXTRACT(YEAR FROM Z.DATAE) = ") + ctx.filtroRestos + QStringLiteral("-1 ");
    sql += QString(filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y.")) + QStringLiteral(") ")
        + QStringLiteral("     AS VALORMES ");
    sql += QStringLiteral("FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA ");
    sql += QStringLiteral("WHERE C.EXTRA = '") + extra + QStringLiteral("' ");
    sql += inPayables(k, form);
    sql += QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ") + ctx.filtroRestos + u' ' + filtroEmpresa;
    return sql;
}

// The statement of one value row: the months liquidated (MES, VALORMES) and the "RE" line,
// the commitments inscribed as payables less their liquidations in that year.
QString expenseStatement(const Rgf1Context &ctx, const Rgf1Conditions::Row &condition, const QString &filtroAno,
    const QString &mesReferencia, const StatementForm &form)
{
    const QString filtroEmpresa = condition.dropEntityFilter ? QString() : ctx.filtroEmpresa;
    const QString k = wrapped(condition.k, form);
    return monthsSelect(k, filtroAno, mesReferencia, filtroEmpresa, condition.e)
        + QStringLiteral(" UNION ALL  ") + payablesLine(ctx, k, filtroEmpresa, form) + QStringLiteral("ORDER BY 1");
}

// SP: the accounts whose net credit the inactive staff's row takes off its liquidations.
const QString kSpInactiveAccounts = QStringLiteral(
    " ((P.BALCO LIKE '4513201%') OR (P.BALCO LIKE '4511201%') OR (P.BALCO LIKE '4511202%')  OR (P.BALCO LIKE "
    "'4511203%') OR (P.BALCO LIKE '451320201%') OR (P.BALCO LIKE '451320299%'))");

// SP's inactive staff (row 16 from 2020): the liquidations of N less the month's net credit
// of the accounts above (entries other than the closing ones), and the payables.
QString spInactiveStaff(const Rgf1Context &ctx, const Rgf1Conditions::Row &condition, const QString &filtroAno,
    const QString &mesReferencia, const StatementForm &form, const QString &accounts = kSpInactiveAccounts)
{
    const QString k = wrapped(condition.k, form);
    return QStringLiteral("WITH RECURSIVE INATIVOS AS ( ")
        + monthsSelect(k, filtroAno, mesReferencia, ctx.filtroEmpresa, {})
        + QStringLiteral(" UNION ALL  SELECT RIGHT('00' ||EXTRACT (MONTH FROM P.DATAE),2) MES, "
                         "(COALESCE(SUM(P.CREDI) - SUM(P.DEBIT),0)*-1) AS VALORMES FROM CONDIA_VQT P  INNER JOIN "
                         "TABEMPRESA C ON C.EMPRESA = P.UG  WHERE ")
        + accounts + QStringLiteral(" AND P.IE NOT IN (14, 34) AND EXTRACT(MONTH FROM P.DATAE) ")
        + filtroAno + QStringLiteral(" '") + mesReferencia + QStringLiteral("'  ") + ctx.filtroEmpresa
        + QStringLiteral("  GROUP BY 1  UNION ALL  ") + payablesLine(ctx, k, ctx.filtroEmpresa, form)
        + QStringLiteral(") SELECT MES, SUM(VALORMES) AS VALORMES FROM INATIVOS GROUP BY MES ");
}

// SP 2020 with layout "N" from September: months to August on the old nature list N1, from
// September on the new one N2 (the modalities 71 to 74), and the payables on N2.
QString spMonthSplit(const Rgf1Context &ctx, const Rgf1Conditions::Row &old, const Rgf1Conditions::Row &current,
    const QString &filtroAno, const QString &mesReferencia, const StatementForm &form)
{
    const QString k1 = wrapped(old.k, form);
    const QString k2 = wrapped(current.k, form);
    return monthsSelect(k1, QStringLiteral("<="), QStringLiteral("08"), ctx.filtroEmpresa, {})
        + QStringLiteral(" UNION ALL  ")
        + monthsSelect(k2 + QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) > '08' "), filtroAno, mesReferencia,
            ctx.filtroEmpresa, {})
        + QStringLiteral(" UNION ALL  ") + payablesLine(ctx, k2, ctx.filtroEmpresa, form) + QStringLiteral("ORDER BY 1");
}

// SP from 2021: the ledger's liquidated credit (accounts 6221303 and 6221304) month by month,
// with the tables every SP ledger statement joins.
const QString kSpLedgerFrom = QStringLiteral(
    " FROM CONDIA_VQT INNER JOIN CONPLA_VQT ON CONPLA_VQT.BALCO = CONDIA_VQT.BALCO "
    "INNER JOIN TABEMPRESA D ON D.EMPRESA = CONDIA_VQT.UG ");
const QString kSpLedgerMonth = QStringLiteral("right('00'||EXTRACT(MONTH FROM CONDIA_VQT.DATAE),2)");
const QString kSpLiquidatedCredit
    = QStringLiteral(" ((CONDIA_VQT.BALCO LIKE '6221303%') OR (CONDIA_VQT.BALCO LIKE '6221304%'))");

QString spLedgerMonths(const QString &filtroAno, const QString &mesReferencia)
{
    return QStringLiteral(" AND EXTRACT(MONTH FROM CONDIA_VQT.DATAE) ") + filtroAno + QStringLiteral(" '")
        + mesReferencia + QStringLiteral("' ");
}

// The inactive staff's natures on the ledger's nature column: elements 01, 03 and 05 of the
// modalities 71 to 74, 90, 95 and 96 (and `extra`), or of 90 alone for the chamber.
QString spLedgerNatures(const QString &column, bool chamber, const QStringList &extra = {})
{
    QStringList patterns;
    for (const char *modality : { "71", "72", "73", "74", "90", "95", "96" }) {
        if (chamber && QLatin1String(modality) != QLatin1String("90"))
            continue;
        for (const char *element : { "01", "03", "05" })
            patterns << QStringLiteral("3.1.%1.%2%").arg(QLatin1String(modality), QLatin1String(element));
    }
    QStringList parts;
    for (const QString &p : patterns + extra)
        parts << u'(' + column + QStringLiteral(" LIKE '") + p + QStringLiteral("')");
    return QStringLiteral(" (") + parts.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

// SP's row 16 from 2021 (the exercise; in 2022 both): the inactive staff paid with the pension
// fund's linked resources, from the ledger, with no payables. Per month: the liquidated credit
// of the fund's entities (TIPO 8) on the natures K, restricted to the fund's bindings (603,
// 605, with 3.3.71.05) when that gives an amount, plus the fund's own accounts 3513201,
// 351320201 and 351320299 of every entity but the chamber. For the chamber: the fund's
// liquidated credit on the chamber's bindings 604 and 606 only. Closing entries (IE over 33)
// are left out. Every entity counts: the fund pays the staff of all.
QString spLedgerLinked(const Rgf1Context &ctx, const QString &filtroAno, const QString &mesReferencia)
{
    const bool chamber = ctx.tipoEntidade == QLatin1String("L");
    const QString k = spLedgerNatures(QStringLiteral("CONDIA_VQT.CDCATEC"), chamber);
    const QString k2 = chamber ? k
                               : spLedgerNatures(QStringLiteral("CONDIA_VQT.CDCATEC"), false,
                                   { QStringLiteral("3.3.71.05%") });
    const QString v = chamber ? QStringLiteral(" AND CONDIA_VQT.VINGRUPO IN ('604','606') ") : QString();
    const QString v2 = chamber ? v : QStringLiteral(" AND CONDIA_VQT.VINGRUPO IN ('603','605') ");
    const QString q = chamber ? QStringLiteral(" (C.BALCO LIKE '-1') ")
                              : QStringLiteral("((C.BALCO LIKE '3513201%') OR (C.BALCO LIKE '351320201%') OR "
                                               "(C.BALCO LIKE '351320299%')) ");
    const QString t = chamber ? QStringLiteral(" AND D.TIPO = 2") : QStringLiteral(" AND D.TIPO <> 2");
    const QString fund = QStringLiteral("SELECT ") + kSpLedgerMonth
        + QStringLiteral(" MES, CAST(SUM(CONDIA_VQT.CREDI-CONDIA_VQT.DEBIT) AS NUMERIC(14, 2)) AS VALORMES")
        + kSpLedgerFrom + QStringLiteral("WHERE") + kSpLiquidatedCredit + QStringLiteral(" AND D.TIPO = 8 ");
    const QString open = QStringLiteral(" AND COALESCE(CONDIA_VQT.IE, 0) <= 33 GROUP BY 1");
    return QStringLiteral("WITH RECURSIVE C2A AS (SELECT DISTINCT ") + kSpLedgerMonth + QStringLiteral(" MES")
        + kSpLedgerFrom + QStringLiteral("), C2B AS (") + fund + QStringLiteral(" AND (") + k + QStringLiteral(") ")
        + v + open + QStringLiteral("), C2C AS (SELECT right('00'||EXTRACT(MONTH FROM C.DATAE),2) MES, "
                                    "CAST(SUM(C.CREDI-C.DEBIT) AS NUMERIC(14, 2)) AS VALORMES FROM CONDIA_VQT C "
                                    "INNER JOIN CONPLA_VQT CC ON CC.BALCO = C.BALCO INNER JOIN TABEMPRESA D ON "
                                    "D.EMPRESA = C.UG WHERE ")
        + q + t + QStringLiteral(" AND COALESCE(C.IE, 0) <= 33 GROUP BY 1), C2D AS (") + fund
        + QStringLiteral(" AND ") + k2 + v2 + open
        + QStringLiteral(") SELECT C2A.MES, CASE WHEN COALESCE(C2D.VALORMES, 0) <> 0 THEN COALESCE(C2D.VALORMES, 0) + "
                         "COALESCE(C2C.VALORMES, 0) ELSE COALESCE(C2B.VALORMES, 0) + COALESCE(C2C.VALORMES, 0) END "
                         "AS VALORMES FROM C2A LEFT JOIN C2B ON C2B.MES = C2A.MES LEFT JOIN C2C ON C2C.MES = C2A.MES "
                         "LEFT JOIN C2D ON C2D.MES = C2A.MES WHERE C2A.MES ")
        + filtroAno + QStringLiteral(" '") + mesReferencia + QStringLiteral("'");
}

// SP's row 6 from 2021 (the exercise; in 2022 both): the inactive staff's liquidated credit from
// the ledger, and the payables of the commitments. The pension fund's entities (E1) count,
// account by account and nature by nature, their amount on the fund's bindings (603, 605) when
// there is one, else the whole; the other entities (E2) their whole amount. The chamber counts
// its own entities' amount.
QString spLedgerInactive(const Rgf1Context &ctx, const QString &filtroAno, const QString &mesReferencia,
    const StatementForm &form)
{
    const QString months = spLedgerMonths(filtroAno, mesReferencia);
    const auto plain = [&](const QString &natures, const QString &entities) -> QString {
        return QStringLiteral("SELECT ") + kSpLedgerMonth
            + QStringLiteral(" MES, CAST(SUM(CONDIA_VQT.CREDI-CONDIA_VQT.DEBIT) AS NUMERIC(14,2)) AS VALORMES")
            + kSpLedgerFrom + QStringLiteral("WHERE") + kSpLiquidatedCredit + QStringLiteral(" AND ") + natures
            + months + entities + QStringLiteral(" GROUP BY 1");
    };
    const auto onEntities = [](QString clause) -> QString {
        return clause.replace(QStringLiteral("C.EMPRESA"), QStringLiteral("D.EMPRESA"));
    };
    // The payables of the same natures on the commitment's own nature.
    const auto payables = [&](const QString &natures) -> QString {
        return payablesLine(ctx, QStringLiteral(" AND (") + natures + QStringLiteral(") "), ctx.filtroEmpresa, form);
    };
    const QString end = QStringLiteral(") SELECT MES, SUM(VALORMES) AS VALORMES FROM INATIVOS GROUP BY MES ");

    if (ctx.tipoEntidade == QLatin1String("L")) {
        const QString g = spLedgerNatures(QStringLiteral("CONDIA_VQT.CDCATEC"), true);
        const QString onCommitment = ctx.year >= 2022 ? QStringLiteral("COALESCE(B.CATEC_STN, B.CATEC)")
                                                      : QStringLiteral("B.CATEC");
        return QStringLiteral("WITH RECURSIVE INATIVOS AS (")
            + plain(g + QStringLiteral(" AND D.TIPO = 2 "), onEntities(ctx.filtroEmpresa))
            + QStringLiteral(" UNION ALL ") + payables(spLedgerNatures(onCommitment, true)) + end;
    }

    QString e1 = ctx.filtroEmpresa;
    QString e2 = ctx.filtroEmpresa;
    if ((ctx.tipoEntidade == QLatin1String("C") || ctx.tipoEntidade == QLatin1String("E"))
        && ctx.clientEntityType != 2) {
        e1 = QStringLiteral("AND C.EMPRESA in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO = 8) ");
        e2 = QStringLiteral("AND C.EMPRESA not in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO IN (8,2)) ");
    } else {
        // One entity clause for both parts would count every entry twice: the fund's entries
        // go to the first, the others to the second.
        e1 += QStringLiteral("AND D.TIPO = 8 ");
        e2 += QStringLiteral("AND COALESCE(D.TIPO, 0) <> 8 ");
    }
    e1 = onEntities(e1);
    e2 = onEntities(e2);
    const QStringList fundNature { QStringLiteral("3.3.71.05%") };
    const QString g = spLedgerNatures(QStringLiteral("CONDIA_VQT.CDCATEC"), false, fundNature);
    // Per account and nature of the fund's entities: the amount on its bindings, else all.
    const auto byAccount = [&](const QString &bindings) -> QString {
        return QStringLiteral("SELECT ") + kSpLedgerMonth
            + QStringLiteral(" MES, CONDIA_VQT.BALCO, CONDIA_VQT.CDCATEC, CAST(SUM(CONDIA_VQT.CREDI-CONDIA_VQT.DEBIT) "
                             "AS NUMERIC(14,2)) AS VALOR")
            + kSpLedgerFrom + QStringLiteral("WHERE") + kSpLiquidatedCredit + QStringLiteral(" AND ") + g + bindings
            + months + e1 + QStringLiteral(" GROUP BY 1, 2, 3");
    };
    return QStringLiteral("WITH RECURSIVE FUNDO AS (") + byAccount({})
        + QStringLiteral("), FUNDO_VINCULADO AS (")
        + byAccount(QStringLiteral(" AND CONDIA_VQT.VINGRUPO IN ('603','605') "))
        + QStringLiteral("), INATIVOS AS (SELECT F.MES, CASE WHEN COALESCE(V.VALOR, 0) <> 0 THEN V.VALOR ELSE "
                         "F.VALOR END AS VALORMES FROM FUNDO F LEFT JOIN FUNDO_VINCULADO V ON V.MES = F.MES AND "
                         "V.BALCO = F.BALCO AND V.CDCATEC = F.CDCATEC UNION ALL ")
        + plain(g, e2) + QStringLiteral(" UNION ALL ")
        + payables(spLedgerNatures(QStringLiteral("B.CATEC"), false, fundNature)) + end;
}

// A revenue row of the state courts (MA's and RO's withheld income tax, RO's PACS/PSF):
// the receipts of the items R1 selects and of the deduction items R2 selects (Y the
// deduction, X the item it deducts from), month by month, for either exercise; no payables
// ("RE" 0).
QString revenueStatement(const Rgf1Context &ctx, const QString &r1, const QString &r2, const QString &filtroAno,
    const QString &mesReferencia)
{
    const QString entity = QString(ctx.filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y."));
    const QString months = QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN) ") + filtroAno + QStringLiteral(" '")
        + mesReferencia + QStringLiteral("' ");
    return QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS "
                          "MES, SUM(Z.VAREC) AS VALOR FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ")
        + entity + QStringLiteral("WHERE Y.EXTRA = 'N' ") + r1 + u' ' + months
        + QStringLiteral("GROUP BY 1 UNION ALL SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS MES, "
                         "SUM(Z.VAREC) as VALOR FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA INNER JOIN "
                         "RECDIS X ON X.FICHA = Z.FICHADEDUZ ")
        + entity + QStringLiteral("WHERE Y.EXTRA = 'N' ") + r2 + months
        + QStringLiteral(" GROUP BY 1  UNION ALL SELECT 'RE' AS MES, 0 as VALOR FROM CADCLI Y  )  SELECT MES, "
                         "SUM(VALOR) AS VALORMES FROM PREVISAO_RECEITA GROUP BY 1 ");
}

// The Maranhao court's row 16: the income tax withheld at source (revenue 1113.03) net of
// its deductions.
QString maWithheldTax(const Rgf1Context &ctx, const QString &filtroAno, const QString &mesReferencia)
{
    return revenueStatement(ctx, QStringLiteral(" AND (Y.CODRE LIKE '1113.03%') "),
        QStringLiteral(" AND (Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') AND "
                       "(Y.CODRE NOT LIKE '97%')  AND (X.CODRE LIKE '1113.03%%') "),
        filtroAno, mesReferencia);
}

// The personnel expense not executed through the budget (national row 25 of 2022, SP's row
// 27): the ledger's accounts 86331, with no payables.
QString ledgerNotThroughBudget(const QString &filtroAno, const QString &mes, QString filtroEmpresa)
{
    filtroEmpresa.replace(QStringLiteral("C.EMPRESA"), QStringLiteral("D.EMPRESA"));
    return QStringLiteral("SELECT   right('00'||EXTRACT(MONTH FROM DATAE),2) MES,   "
                          "CAST(SUM(CONDIA_VQT.CREDI-CONDIA_VQT.DEBIT) AS NUMERIC(14,2)) AS VALORMES  "
                          "FROM CONDIA_VQT  INNER JOIN CONPLA_VQT ON CONPLA_VQT.BALCO = CONDIA_VQT.BALCO  "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = CONDIA_VQT.UG  "
                          "WHERE CONDIA_VQT.BALCO LIKE '86331%' AND EXTRACT(MONTH FROM DATAE) ")
        + filtroAno + QStringLiteral(" '") + mes + QStringLiteral("' ") + filtroEmpresa
        + QStringLiteral(" GROUP BY 1 ");
}

// SP from 2021: rows 6 and 16 of the exercise (in 2022 of both exercises) and row 27 read
// the ledger; the previous exercise's row 16 of 2021 is the inactive staff's statement; every
// other row the expense statement.
QString spFrom2021(const Rgf1Context &ctx, int code, bool current, const QString &filtroAno,
    const QString &mesReferencia)
{
    const StatementForm form = spForm(ctx.year);
    const bool fromLedger = current || ctx.year >= 2022;
    if (code == 27 && ctx.year >= 2022)
        return ledgerNotThroughBudget(filtroAno, mesReferencia, ctx.filtroEmpresa);
    if (code == 6 && fromLedger)
        return spLedgerInactive(ctx, filtroAno, mesReferencia, form);
    if (code == 16 && fromLedger)
        return spLedgerLinked(ctx, filtroAno, mesReferencia);
    const std::optional<Rgf1Conditions::Row> condition = Rgf1Conditions::sp(ctx, code, current, false);
    if (!condition)
        return {};
    if (code == 16) {
        // The payables on the extra-budget allocations; the chamber's reads no account.
        StatementForm inactive = form;
        inactive.extraLiteralS = true;
        return spInactiveStaff(ctx, *condition, filtroAno, mesReferencia, inactive,
            ctx.tipoEntidade == QLatin1String("L") ? QStringLiteral("(P.BALCO LIKE '-1')") : kSpInactiveAccounts);
    }
    return expenseStatement(ctx, *condition, filtroAno, mesReferencia, form);
}

// Conditions on the columns of a join's aliases read instead on the keys of its rows
// grouped by those columns (the grouped set named `grouped`): each distinct COALESCE of two
// such columns is one key (Nn), computed once per row rather than at each of its hundreds
// of uses, and every other column read is one (alias_column).
struct GroupKeys
{
    QStringList values; // "expression AS key", in the GROUP BY's order
    QStringList conditions; // rewritten
};

GroupKeys groupKeys(QStringList conditions, const QString &aliases, const QString &grouped)
{
    const QString column = QStringLiteral("(?<![A-Za-z0-9_$:])([%1])\\.([A-Za-z0-9_$]+)").arg(aliases);
    const QRegularExpression pair(QStringLiteral("COALESCE\\(\\s*(%1)\\s*,\\s*(%1)\\s*\\)").arg(column));
    const QRegularExpression plain(column);
    GroupKeys g;
    QStringList pairs;
    for (const QString &c : conditions)
        for (QRegularExpressionMatchIterator it = pair.globalMatch(c); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString expression = QStringLiteral("COALESCE(%1, %2)").arg(m.captured(1), m.captured(4));
            if (!pairs.contains(expression))
                pairs << expression;
        }
    for (QString &c : conditions)
        c.replace(pair, QStringLiteral("COALESCE(\\1, \\4)"));
    for (int i = 0; i < pairs.size(); ++i) {
        const QString key = QStringLiteral("N") + QString::number(i);
        g.values << pairs.at(i) + QStringLiteral(" AS ") + key;
        // Marked until the columns are read: the grouped set's alias may be one of theirs.
        for (QString &c : conditions)
            c.replace(pairs.at(i), u'{' + key + u'}');
    }
    QStringList columns;
    for (const QString &c : conditions)
        for (QRegularExpressionMatchIterator it = plain.globalMatch(c); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString key = m.captured(1) + u'.' + m.captured(2);
            if (!columns.contains(key))
                columns << key;
        }
    std::sort(columns.begin(), columns.end());
    for (const QString &key : columns)
        g.values << key + QStringLiteral(" AS ") + QString(key).replace(u'.', u'_');
    for (QString &c : conditions) {
        c.replace(plain, grouped + QStringLiteral(".\\1_\\2"));
        for (int i = 0; i < pairs.size(); ++i)
            c.replace(QStringLiteral("{N%1}").arg(i), grouped + QStringLiteral(".N") + QString::number(i));
    }
    g.conditions = conditions;
    return g;
}

QString positions(qsizetype count, int first = 1)
{
    QStringList p;
    for (qsizetype i = 0; i < count; ++i)
        p << QString::number(first + i);
    return p.join(QStringLiteral(", "));
}

// Whether a condition reads a column of `alias` other than `allowed` (any, when empty).
bool readsOtherThan(const QStringList &conditions, const QString &alias, const QString &allowed)
{
    const QRegularExpression column(
        QStringLiteral("(?<![A-Za-z0-9_$:])%1\\.([A-Za-z0-9_$]+)").arg(QRegularExpression::escape(alias)));
    for (const QString &c : conditions)
        for (QRegularExpressionMatchIterator it = column.globalMatch(c); it.hasNext();)
            if (it.next().captured(1) != allowed)
                return true;
    return false;
}

bool validMonth(const QString &mes)
{
    bool ok = false;
    const int m = mes.toInt(&ok);
    return ok && m >= 1 && m <= 13 && mes.size() <= 2;
}

} // namespace

Rgf1Layout TDmMontaAnexoRgf1::layout(const Rgf1Context &ctx)
{
    if (ctx.year < 2019 || ctx.year > 2022)
        return Rgf1Layout::None;
    if (ctx.national())
        return Rgf1Layout::National;
    if (ctx.state == QLatin1String("MA") || ctx.state == QLatin1String("PI"))
        return Rgf1Layout::MaPi;
    if (ctx.state == QLatin1String("GO"))
        return Rgf1Layout::GO;
    if (ctx.state == QLatin1String("RO"))
        return Rgf1Layout::RO;
    if (ctx.state == QLatin1String("RS"))
        return Rgf1Layout::RS;
    if (ctx.state == QLatin1String("SP"))
        return Rgf1Layout::SP;
    return Rgf1Layout::None;
}

bool TDmMontaAnexoRgf1::temVariante(const Rgf1Context &ctx)
{
    return layout(ctx) != Rgf1Layout::None;
}

QList<std::pair<QString, QList<AnnexRowEntry>>> TDmMontaAnexoRgf1::catalogue(const Rgf1Context &ctx)
{
    const QString expense = Rgf1Table::expenseSection();
    const QString rcl = Rgf1Table::rclSection();
    switch (layout(ctx)) {
    case Rgf1Layout::National:
        return { { expense, expenseRows(ctx.year) }, { rcl, rclRows(ctx.year) } };
    case Rgf1Layout::MaPi:
        return { { expense, maPiExpenseRows(ctx) }, { rcl, shifted(rclRows(ctx.year == 2019 ? 2019 : 2020)) } };
    case Rgf1Layout::GO:
        return { { expense, goExpenseRows() }, { rcl, goRclRows(ctx.year) } };
    case Rgf1Layout::RO:
        return { { expense, roExpenseRows(ctx.year) }, { rcl, roRclRows(ctx.year) } };
    case Rgf1Layout::RS:
        return { { expense, Rgf1Rs::expenseRows() }, { rcl, Rgf1Rs::rclRows() } };
    case Rgf1Layout::SP:
        return { { expense, spExpenseRows(ctx) }, { rcl, spRclRows(ctx.year) } };
    case Rgf1Layout::None:
        break;
    }
    return {};
}

QList<AnnexSumFormula> TDmMontaAnexoRgf1::formulas(const Rgf1Context &ctx)
{
    switch (layout(ctx)) {
    case Rgf1Layout::National: {
        const bool from2021 = ctx.year >= 2021;
        return { { 2, QStringLiteral("3+4+5+") }, { 6, QStringLiteral("7+8+9+") },
            { 1, from2021 ? QStringLiteral("2+6+10+25+") : QStringLiteral("2+6+10+") },
            { 11, QStringLiteral("12+13+14+15+") }, { 16, QStringLiteral("1+11-") } };
    }
    case Rgf1Layout::MaPi:
        return { { 2, QStringLiteral("3+4+5+") }, { 6, QStringLiteral("7+8+9+") }, { 1, QStringLiteral("2+6+10+") },
            { 11, QStringLiteral("12+13+14+15+16+") }, { 17, QStringLiteral("1+11-") } };
    case Rgf1Layout::GO:
        return { { 1, QStringLiteral("2+3+4+") }, { 5, QStringLiteral("6+7+8+9+") }, { 10, QStringLiteral("1+5-") } };
    case Rgf1Layout::RO:
        // The typed row 28 is a deduction from 2021.
        return { { 2, QStringLiteral("3+4+5+") }, { 6, QStringLiteral("7+8+9+") }, { 1, QStringLiteral("2+6+10+") },
            { 11, ctx.year >= 2021 ? QStringLiteral("12+13+14+15+16+17+18+28+") : QStringLiteral("12+13+14+15+16+17+18+") },
            { 19, QStringLiteral("1+11-") } };
    case Rgf1Layout::RS:
        return Rgf1Rs::formulas();
    case Rgf1Layout::SP:
        // Codes a year's list does not hold (13 from 2021, 7 and 14 in 2022, 29 for the
        // chamber) add nothing.
        if (ctx.year >= 2022)
            return { { 12, QStringLiteral("1+2+3+4+5+6+7+8+9+10+11+27+") },
                { 17, QStringLiteral("13+14+15+16+28+29+") }, { 18, QStringLiteral("12+17-") } };
        return { { 12, QStringLiteral("1+2+3+4+5+6+7+8+9+10+11+") },
            { 17, ctx.year == 2020 && ctx.layout != QLatin1String("N") ? QStringLiteral("14+15+16+")
                                                                       : QStringLiteral("13+14+15+16+") },
            { 18, QStringLiteral("12+17-") } };
    case Rgf1Layout::None:
        break;
    }
    return {};
}

const FormulaOperation &TDmMontaAnexoRgf1::fazSoma()
{
    static const FormulaOperation op = [] {
        QStringList columns;
        for (int position = 1; position <= 12; ++position)
            columns << MonthWindow::column(position);
        columns << QStringLiteral("TOTAL") << QStringLiteral("RNPROC");
        return FormulaOperation::signedSum(QStringLiteral("FazSoma"), columns);
    }();
    return op;
}

QString TDmMontaAnexoRgf1::GetFiltro(const Rgf1Context &ctx, int codigoLinha, bool filtroAnoAtual,
    const QString &filtroAno, const QString &mesReferencia)
{
    const Rgf1Layout which = layout(ctx);
    if (which == Rgf1Layout::None || !validMonth(mesReferencia)
        || (filtroAno != QLatin1String("<=") && filtroAno != QLatin1String(">=")))
        return {};
    const int year = ctx.year;
    std::optional<Rgf1Conditions::Row> condition;
    switch (which) {
    case Rgf1Layout::National:
        if (year >= 2022 && codigoLinha == 25)
            return ledgerNotThroughBudget(filtroAno, mesReferencia, ctx.filtroEmpresa);
        condition = Rgf1Conditions::national(ctx, codigoLinha, filtroAnoAtual);
        return condition ? expenseStatement(ctx, *condition, filtroAno, mesReferencia, nationalForm(year)) : QString();
    case Rgf1Layout::MaPi:
        if (codigoLinha == 16 && ctx.state == QLatin1String("MA"))
            return maWithheldTax(ctx, filtroAno, mesReferencia);
        condition = Rgf1Conditions::maPi(ctx, codigoLinha, filtroAnoAtual);
        break;
    case Rgf1Layout::GO:
        condition = Rgf1Conditions::go(ctx, codigoLinha, filtroAnoAtual);
        break;
    case Rgf1Layout::RS:
        return Rgf1Rs::statement(ctx, codigoLinha, filtroAnoAtual, filtroAno, mesReferencia);
    case Rgf1Layout::SP: {
        if (year >= 2021)
            return spFrom2021(ctx, codigoLinha, filtroAnoAtual, filtroAno, mesReferencia);
        const bool n = ctx.layout == QLatin1String("N");
        const StatementForm form = spForm(year);
        if (codigoLinha == 16) {
            condition = Rgf1Conditions::sp(ctx, codigoLinha, filtroAnoAtual, false);
            if (!condition)
                return {};
            // With layout "N" the payables of 2020 stay on the extra-budget allocations.
            StatementForm inactive = form;
            inactive.extraLiteralS = year == 2019 || n;
            return spInactiveStaff(ctx, *condition, filtroAno, mesReferencia, inactive);
        }
        if (year == 2020 && n && filtroAnoAtual && mesReferencia.toInt() >= 9) {
            const std::optional<Rgf1Conditions::Row> old = Rgf1Conditions::sp(ctx, codigoLinha, true, false);
            const std::optional<Rgf1Conditions::Row> current = Rgf1Conditions::sp(ctx, codigoLinha, true, true);
            if (!old || !current)
                return {};
            return spMonthSplit(ctx, *old, *current, filtroAno, mesReferencia, form);
        }
        condition = Rgf1Conditions::sp(ctx, codigoLinha, filtroAnoAtual, false);
        return condition ? expenseStatement(ctx, *condition, filtroAno, mesReferencia, form) : QString();
    }
    case Rgf1Layout::RO:
        if (codigoLinha == 16 || (codigoLinha == 17 && ctx.pacsReDesp == QLatin1String("R"))) {
            const auto [r1, r2] = Rgf1Conditions::roRevenue(ctx, codigoLinha, filtroAnoAtual);
            return revenueStatement(ctx, r1, r2, filtroAno, mesReferencia);
        }
        condition = Rgf1Conditions::ro(ctx, codigoLinha, filtroAnoAtual);
        return condition ? expenseStatement(ctx, *condition, filtroAno, mesReferencia, roForm(year)) : QString();
    case Rgf1Layout::None:
        break;
    }
    return condition ? expenseStatement(ctx, *condition, filtroAno, mesReferencia, stateForm(year)) : QString();
}

std::optional<TDmMontaAnexoRgf1::MergedRows> TDmMontaAnexoRgf1::mergedRows(const Rgf1Context &ctx,
    const QList<int> &codes, bool filtroAnoAtual, const QString &filtroAno, const QString &mesReferencia)
{
    if (layout(ctx) != Rgf1Layout::National || !validMonth(mesReferencia)
        || (filtroAno != QLatin1String("<=") && filtroAno != QLatin1String(">=")))
        return std::nullopt;
    // Each row's statement read the liquidations once for its months and twice more for its
    // payables; here every row is a column of one pass over each, the row's condition moved
    // from the WHERE into its column's CASE (every term of those WHEREs is joined by AND).
    const StatementForm form = nationalForm(ctx.year);
    const QString extra = form.extraLiteralS ? QStringLiteral("S") : ctx.filtroExtra;
    QStringList months;
    QStringList commitments;
    QStringList liquidations;
    QStringList monthColumns;
    MergedRows merged;
    for (const int code : codes) {
        if (ctx.year >= 2022 && code == 25)
            continue; // from the ledger
        const std::optional<Rgf1Conditions::Row> condition = Rgf1Conditions::national(ctx, code, filtroAnoAtual);
        if (!condition)
            continue;
        const QString filtroEmpresa = condition->dropEntityFilter ? QString() : ctx.filtroEmpresa;
        const QString k = wrapped(condition->k, form);
        const QString n = QString::number(merged.columns.size());
        const QString column = QStringLiteral("V") + n;
        months << k + filtroEmpresa + condition->e;
        commitments << inPayables(k, form) + filtroEmpresa;
        liquidations << inPayablesSubquery(k, form)
                + QString(filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y."));
        monthColumns << column;
        merged.columns << std::pair { code, column };
    }
    if (merged.columns.isEmpty())
        return std::nullopt;
    // SUM(CASE WHEN 1 = 1 <condition> THEN <amount> END) AS <name><n>, a column per row.
    const auto sums = [](const QStringList &conditions, const QString &amount, const QString &name,
                          const QString &cast = {}) {
        QStringList items;
        for (int i = 0; i < conditions.size(); ++i) {
            const QString sum = QStringLiteral("SUM(CASE WHEN 1 = 1 ") + conditions.at(i)
                + QStringLiteral(" THEN ") + amount + QStringLiteral(" END)");
            items << (cast.isEmpty() ? sum
                                     : QStringLiteral("CAST(") + sum + QStringLiteral(" AS ") + cast + u')')
                    + QStringLiteral(" AS ") + name + QString::number(i);
        }
        return items.join(QStringLiteral(", "));
    };
    // Each pass's rows are grouped by the columns its conditions read (and the pairs they
    // read through COALESCE) before the conditions are tested, once per distinct key rather
    // than once per entry. A condition reading anything else of the summed rows keeps the
    // entries' form.
    // The liquidations are summed by commitment (and month) before the commitments are
    // joined by their key: the conditions read only the commitment, its allocation and its
    // entity.
    const QString monthSums = QStringLiteral("MESES AS (SELECT L.PKEMP, right('00'||EXTRACT(MONTH FROM L.DATAE),2) MES, "
                                           "SUM(COALESCE(L.VADEM, 0)) VADEM FROM VIEWLIQ L WHERE EXTRACT(MONTH FROM "
                                           "L.DATAE) ")
        + filtroAno + QStringLiteral(" '") + mesReferencia + QStringLiteral("' GROUP BY 1, 2)");
    const QString liquidated = QStringLiteral(" FROM MESES A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS "
                                              "C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA "
                                              "WHERE C.EXTRA = 'N' ");
    QString sql = QStringLiteral("WITH ") + monthSums + QStringLiteral(", ");
    const GroupKeys monthKeys = groupKeys(months, QStringLiteral("BCD"), QStringLiteral("A"));
    if (!readsOtherThan(months, QStringLiteral("A"), QStringLiteral("VADEM"))) {
        sql += QStringLiteral("LIQUIDADO_CHAVES AS (SELECT ")
            + (QStringList { QStringLiteral("A.MES") } + monthKeys.values).join(QStringLiteral(", "))
            + QStringLiteral(", SUM(A.VADEM) VADEM") + liquidated + QStringLiteral("GROUP BY ")
            + positions(monthKeys.values.size() + 1) + QStringLiteral("), LIQUIDADO AS (SELECT A.MES, ")
            + sums(monthKeys.conditions, QStringLiteral("A.VADEM"), QStringLiteral("V"),
                QStringLiteral("NUMERIC(14,2)"))
            + QStringLiteral(" FROM LIQUIDADO_CHAVES A GROUP BY 1)");
    } else {
        sql += QStringLiteral("LIQUIDADO AS (SELECT A.MES, ")
            + sums(months, QStringLiteral("A.VADEM"), QStringLiteral("V"), QStringLiteral("NUMERIC(14,2)"))
            + liquidated + QStringLiteral("GROUP BY 1)");
    }
    // The commitments inscribed as payables, and the liquidations of their year, each a
    // statement of its own: joined to the months' in one statement, the three took several
    // times longer to prepare than each alone.
    const QString inscribed
        = QStringLiteral(" FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA INNER JOIN "
                         "TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE C.EXTRA = '")
        + extra + QStringLiteral("' AND EXTRACT(YEAR FROM A.DATAE) = ") + ctx.filtroRestos;
    const GroupKeys commitmentKeys = groupKeys(commitments, QStringLiteral("ACD"), QStringLiteral("A"));
    if (!commitmentKeys.values.isEmpty()) {
        merged.commitments = QStringLiteral("WITH EMPENHADO_CHAVES AS (SELECT ")
            + commitmentKeys.values.join(QStringLiteral(", ")) + QStringLiteral(", SUM(A.VADEM) VADEM")
            + inscribed + QStringLiteral(" GROUP BY ") + positions(commitmentKeys.values.size())
            + QStringLiteral(") SELECT ")
            + sums(commitmentKeys.conditions, QStringLiteral("A.VADEM"), QStringLiteral("E"))
            + QStringLiteral(" FROM EMPENHADO_CHAVES A");
    } else {
        merged.commitments = QStringLiteral("SELECT ")
            + sums(commitments, QStringLiteral("A.VADEM"), QStringLiteral("E")) + inscribed;
    }
    QString ofTheYear
        = QStringLiteral(" FROM (SELECT L.PKEMP, SUM(L.VADEM) VADEM FROM VIEWLIQ L WHERE EXTRACT(YEAR FROM "
                         "L.DATAE) = ")
        + ctx.filtroRestos
        + QStringLiteral(
            " GROUP BY 1) V INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP INNER JOIN DESDIS Y ON Y.FICHA = "
            "Z.FICHA INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA WHERE Y.EXTRA = '")
        + extra + QStringLiteral("' ");
    if (form.priorYearCut)
        ofTheYear += QStringLiteral("AND NOT EXTRACT(YEAR FROM Z.DATAE) = ") + ctx.filtroRestos
            + QStringLiteral("-1 ");
    const GroupKeys liquidationKeys = groupKeys(liquidations, QStringLiteral("ZYT"), QStringLiteral("V"));
    if (!liquidationKeys.values.isEmpty() && !readsOtherThan(liquidations, QStringLiteral("V"), QString())) {
        merged.liquidations = QStringLiteral("WITH LIQUIDADO_RESTOS_CHAVES AS (SELECT ")
            + liquidationKeys.values.join(QStringLiteral(", ")) + QStringLiteral(", SUM(V.VADEM) VADEM")
            + ofTheYear + QStringLiteral("GROUP BY ") + positions(liquidationKeys.values.size())
            + QStringLiteral(") SELECT ")
            + sums(liquidationKeys.conditions, QStringLiteral("V.VADEM"), QStringLiteral("L"))
            + QStringLiteral(" FROM LIQUIDADO_RESTOS_CHAVES V");
    } else {
        merged.liquidations = QStringLiteral("SELECT ")
            + sums(liquidations, QStringLiteral("V.VADEM"), QStringLiteral("L")) + ofTheYear;
    }
    merged.sql = sql + QStringLiteral(" SELECT MES, ") + monthColumns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM LIQUIDADO");
    return merged;
}

QHash<int, SqlRows> TDmMontaAnexoRgf1::splitMerged(
    const MergedRows &merged, const SqlRows &months, const SqlRows &commitments, const SqlRows &liquidations)
{
    const auto column = [](const SqlRows &rows, const QString &name) {
        const int index = rows.columnIndex(name);
        if (index < 0)
            throw AppError(QStringLiteral("A consulta das linhas do ANEXO I do RGF não devolveu a coluna %1.")
                               .arg(name));
        return index;
    };
    if (commitments.size() != 1 || liquidations.size() != 1)
        throw AppError(
            QStringLiteral("A consulta dos restos a pagar do ANEXO I do RGF não devolveu um registro."));
    QHash<int, SqlRows> byCode;
    const int monthIndex = column(months, QStringLiteral("MES"));
    for (const auto &[code, name] : merged.columns) {
        const int index = column(months, name);
        QList<QVariantList> lines;
        for (qsizetype i = 0; i < months.size(); ++i) {
            const QVariant &value = months.value(i, index);
            // A month without this row's liquidations is no line of its own statement.
            if (!value.isNull())
                lines << QVariantList { months.value(i, monthIndex), value };
        }
        // The "RE" line, as the row's statement computes it: CAST(E AS NUMERIC(14,2)) -
        // CAST(COALESCE(L, 0) AS NUMERIC(14,2)), null without commitments.
        const QString n = name.mid(1);
        const QVariant &e = commitments.value(0, column(commitments, QStringLiteral("E") + n));
        QVariant payable(QMetaType::fromType<double>());
        if (!e.isNull()) {
            const qint64 cents = scaledInteger(e, 2)
                - scaledInteger(liquidations.value(0, column(liquidations, QStringLiteral("L") + n)), 2);
            // The double the driver makes of a NUMERIC(18,2): the scaled integer times 10^-2.
            payable = QVariant(double(cents) * std::pow(10.0, -2));
        }
        lines << QVariantList { QStringLiteral("RE"), payable };
        byCode.insert(code,
            SqlRows({ QStringLiteral("MES"), QStringLiteral("VALORMES") },
                { months.columnScale(monthIndex), months.columnScale(index) }, std::move(lines)));
    }
    return byCode;
}

std::optional<Rgf1LimitRows> TDmMontaAnexoRgf1::limitRows(const Rgf1Context &ctx)
{
    const bool y2019 = ctx.year == 2019;
    switch (layout(ctx)) {
    case Rgf1Layout::National:
        if (y2019)
            return Rgf1LimitRows { 17, 18, std::nullopt, 19, 16, 20, 21, 22, 23 };
        return Rgf1LimitRows { 17, 18, 19, 20, 16, 21, 22, 23, 24 };
    case Rgf1Layout::MaPi:
        // 2022 keeps the list of 2020, and so its limit rows.
        if (y2019)
            return Rgf1LimitRows { 18, 19, std::nullopt, 20, 17, 21, 22, 23, 24 };
        return Rgf1LimitRows { 18, 19, 20, 21, 17, 22, 23, 24, 25 };
    case Rgf1Layout::GO:
        // No amendment rows before 2022: the limits are of the RCL itself.
        if (ctx.year < 2022)
            return Rgf1LimitRows { 11, std::nullopt, std::nullopt, std::nullopt, 10, 12, 13, 14, 15 };
        return Rgf1LimitRows { 11, 16, 17, 18, 10, 12, 13, 14, 15 };
    case Rgf1Layout::RO:
        // 2022 keeps the list of 2020, and so its limit rows.
        if (y2019)
            return Rgf1LimitRows { 20, 21, std::nullopt, 22, 19, 23, 24, 25, 26 };
        return Rgf1LimitRows { 20, 21, 22, 23, 19, 24, 25, 26, 27 };
    case Rgf1Layout::SP:
        // From 2021 the RCL less the two amendment deductions.
        if (ctx.year >= 2021)
            return Rgf1LimitRows { 19, 20, 21, 22, 18, 23, 24, 25, 26 };
        return Rgf1LimitRows { 19, std::nullopt, std::nullopt, std::nullopt, 18, 20, 21, 22, 23 };
    case Rgf1Layout::RS:
        // No deductions; the DTP is rows 35 and 52 less 41 (CALCULA_LIMITES).
        return Rgf1LimitRows { 60, std::nullopt, std::nullopt, std::nullopt, 35, 61, 64, 63, 62 };
    case Rgf1Layout::None:
        break;
    }
    return std::nullopt;
}

QString TDmMontaAnexoRgf1::CADDESPESA(const QString &codigo, const QString &, const QString &exercicio)
{
    bool ok = false;
    int year = exercicio.trimmed().toInt(&ok);
    if (!ok)
        year = 0;
    if (year != 2021 && year != 2022)
        return codigo;
    int code = codigo.trimmed().toInt(&ok);
    if (!ok)
        code = -1;
    switch (code) {
    case 6:
    case 16:
        return QStringLiteral("6");
    case 15:
        return QStringLiteral("7,8");
    case 28:
        return QStringLiteral("25");
    default:
        return codigo;
    }
}

QString TDmMontaAnexoRgf1::retornaRgfFiltro(int year, const QString &mes)
{
    bool ok = false;
    const int month = mes.trimmed().toInt(&ok);
    if (!ok || month < 1 || month > 12)
        return {};
    const QString n = QStringLiteral("COALESCE(DESPES.CATEC_STN, DESPES.CATEC)");
    auto nIn = [&](const QStringList &patterns) { return Rgf1Conditions::likeAny(n, patterns); };
    auto list = [](const char *name) { return Rgf1Conditions::patterns(QLatin1String(name)); };
    const QString source = QStringLiteral("DESDIS.FONTE_STN");

    QString natures;
    if (year >= 2019 && year <= 2021) {
        QStringList patterns = list("L3") + list("L4") + list(year == 2019 ? "L5b" : "L5a") + list("L7")
            + list("L8") + list(year == 2019 ? "L9a" : "L9b") + list("L10") + list("R12") + list("R13")
            + list("R14");
        if (year >= 2020)
            patterns << QStringLiteral("3.3.90.92.34");
        const QString row15 = QStringLiteral("(") + nIn(list(year == 2019 ? "C15a" : "C15b")) + QStringLiteral(" AND ")
            + Rgf1Conditions::likeAny(source, list("C15source")) + u')';
        natures = QStringLiteral("(") + nIn(patterns) + QStringLiteral(" OR ") + row15 + u')';
    } else {
        const QStringList patterns = QString::fromLatin1(
                "3.1.20; 3.1.22; 3.1.30.41; 3.1.70.41; 3.1.71; 3.1.73; 3.1.74; 3.1.80.04; 3.1.__.01; 3.1.__.04; "
                "3.1.__.07; 3.1.__.11; 3.1.__.13; 3.1.__.16; 3.1.90.01; 3.1.90.03; 3.1.90.04; 3.1.90.12; 3.1.90.13; "
                "3.1.90.17; 3.1.__.41; 3.1.__.67; 3.1.__.91; 3.1.__.92; 3.1.__.94; 3.1.__.96; 3.1.90.91.01; "
                "3.1.90.91.02; 3.1.90.91.08; 3.1.90.91.11; 3.1.90.91.12; 3.1.90.91.14; 3.1.90.91.15; 3.1.90.91.16; "
                "3.1.90.91.20; 3.1.90.91.23; 3.1.90.91.25; 3.1.90.91.26; 3.1.90.91.28; 3.1.90.91.30; 3.1.90.91.36; "
                "3.1.90.91.43; 3.1.90.91.45; 3.1.90.91.47; 3.1.90.91.51; 3.1.90.91.53; 3.1.90.91.54; 3.1.90.91.55; "
                "3.1.90.91.56; 3.1.90.91.57; 3.1.90.91.58; 3.1.90.91.59; 3.1.90.91.60; 3.1.90.91.97; 3.1.90.91.99; "
                "3.1.90.92.01; 3.1.90.92.03; 3.1.90.92.04; 3.1.90.92.05; 3.1.90.92.07; 3.1.90.92.11; 3.1.90.92.12; "
                "3.1.90.92.13; 3.1.90.92.16; 3.1.90.92.17; 3.1.90.92.59; 3.1.90.92.91; 3.1.90.92.94; 3.1.90.92.96; "
                "3.1.90.92.98; 3.1.90.92.99; 3.1.90.94.01; 3.1.90.94.02; 3.1.90.94.03; 3.1.90.94.04; 3.1.90.94.06; "
                "3.1.90.94.13; 3.1.90.94.14; 3.1.90.94.15; 3.1.90.94.98; 3.1.90.94.99; 3.1.91.04; 3.1.91.13; "
                "3.1.91.91.51; 3.1.91.91.52; 3.1.91.91.53; 3.1.91.91.54; 3.1.91.91.99; 3.1.91.92.04; 3.1.91.92.05; "
                "3.1.91.92.06; 3.1.91.92.07; 3.1.91.92.08; 3.1.91.92.09; 3.1.91.92.10; 3.1.91.92.11; 3.1.91.92.12; "
                "3.1.91.92.13; 3.1.91.92.51; 3.1.91.92.91; 3.1.91.92.96; 3.1.91.92.98; 3.1.91.92.99; 3.1.91.94.51; "
                "3.1.91.94.98; 3.1.91.94.99; 3.1.95.04; 3.1.95.07; 3.1.95.13; 3.1.95.16; 3.1.95.67; 3.1.95.91; "
                "3.1.95.92; 3.1.95.94; 3.1.96.04; 3.1.96.11; 3.1.96.13; 3.1.96.16; 3.1.96.67; 3.1.96.91; 3.1.96.92; "
                "3.1.96.94; 3.3.__.34")
                                         .split(QStringLiteral("; "));
        // The source test binds to the last pattern only, as the list has always read.
        natures = QStringLiteral("(") + nIn(patterns) + QStringLiteral(" OR (") + n
            + QStringLiteral(" LIKE '3.3.90.92.34%' AND ((") + source + QStringLiteral(" LIKE '_.800%') OR (")
            + source + QStringLiteral(" LIKE '_.801%'))))");
    }

    return QStringLiteral(
               "SELECT DESPES.*, (SELECT Z.ID_AD_REQ FROM AD_REQUISICAO Z WHERE Z.PK_AD_REQ = DESPES.PK_AD_REQ) AS "
               "ID_AD_REQ,   (MODLIC.DESCMOD||' '||DESPES.NUMLICMOD) AS LICMOD, DESDIS.CODLO, DESDIS.CFPRO, "
               "DESDIS.PROJATIV,   DESDIS.ACAO, DESDIS.EXTRA, DESDIS.EMPRESA, DESFOR.NOME, DESFOR.ENDER, DESFOR.CEP, "
               "DESFOR.CEPCI, DESFOR.COMPL,   DESFOR.INSMF, TABEMPRESA.NOME EMPRESANOME, "
               "DESDIS.FONGRUPO||'.'||DESDIS.FONCODIGO AS FONTE, TABCATEC.NOME NCATEC,   TABACAO.NOME NCFPRO, "
               "FONGRUPO.FONGRUPODESC AS FONTE_NOME, CASE WHEN DESDIS.EXTRA='S' THEN EXTRA.DESCRICAO ELSE "
               "TABUNIDADE.NOME END NCODLO,   FONRO.DESCRICAO NFONRO, VG.VINGRUPONOME, VC.VINCODIGONOME, "
               "right('000000'||NDIV,6)||'/'||ANODIV NRDIV, CADLICITACAO.CODMOD,   CADLICITACAO.ANOMOD, "
               "CADLICITACAO.MASCMOD, MODLIC.DESCMODLEI, MODLIC.DESCMOD, MODLIC.SIGLAMOD, MODLIC.MASCMOD AS "
               "MASCMODLIC,   FONTE_STN.NOME as FONTE_STN_NOME  FROM DESPES  INNER JOIN DESDIS ON DESDIS.FICHA = "
               "DESPES.FICHA  LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO  LEFT JOIN EXTRA ON "
               "EXTRA.EXTRA = DESDIS.FICHA_EXTRA AND DESDIS.EMPRESA = EXTRA.EMPRESA  LEFT JOIN DESFOR ON DESFOR.CODIF "
               "= DESPES.CODIF  LEFT JOIN TABCATEC ON TABCATEC.CATEGORIA = DESPES.CATEGORIA AND TABCATEC.GRUPO = "
               "DESPES.GRUPO AND TABCATEC.MODALIDADE = DESPES.MODALIDADE AND TABCATEC.ELEMENTO = DESPES.ELEMENTO AND "
               "TABCATEC.DESDOBRO = DESPES.DESDOBRO  LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA  "
               "LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO = DESDIS.FONGRUPO  LEFT JOIN FONRO ON FONRO.FONRO = "
               "DESPES.FONRO  LEFT JOIN TABACAO ON TABACAO.PROJATIV = DESDIS.PROJATIV AND TABACAO.ACAO = DESDIS.ACAO  "
               "LEFT JOIN VINGRUPO VG ON VG.VINGRUPO = DESPES.VINGRUPO  LEFT JOIN VINCODIGO VC ON VC.VINGRUPO = "
               "DESPES.VINGRUPO AND VC.VINCODIGO = DESPES.VINCODIGO  LEFT JOIN DIVIDA DV ON DV.PKDIV = DESPES.PKDIV  "
               "LEFT JOIN CADLICITACAO ON CADLICITACAO.NLICITACAO = DESPES.NUMLIC  LEFT JOIN MODLICANO ON "
               "MODLICANO.CODMOD = CADLICITACAO.CODMOD AND MODLICANO.EMPRESA = CADLICITACAO.EMPRESA AND "
               "MODLICANO.ANOMOD = CADLICITACAO.ANOMOD  LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD  LEFT "
               "JOIN FONTE_STN ON FONTE_STN.FONTE_STN = COALESCE(DESDIS.FONTE_STN, DESPES.FONTE_STN) WHERE ")
        + natures + QStringLiteral(" AND DESDIS.EXTRA = 'N'  AND EXTRACT(MONTH FROM DESPES.DATAE) = '")
        + QString::number(month) + u'\'';
}

} // namespace vqt
