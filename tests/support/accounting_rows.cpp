/*
 * Inserts test rows into the accounting tables of one exercise database through the Connection it
 * is given. Each builder turns its aggregate into a column map, lets the caller's `columns` extend
 * or override it through merged, and hands the map to insert, which runs a parameterised INSERT.
 * Keys the caller does not give come from next, which reads the table's largest key once per
 * counter and then counts on in memory, so each counter belongs to one builder and one table.
 * commitment chains into liquidation and payment, so one call can write DESPES, DESSUB, ORDPAG and
 * RATEIO_PAGAMENTO rows.
 */
#include "support/accounting_rows.h"

#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

namespace vqt::test {

namespace {

// An empty text is bound as a null QVariant, so the column is stored as NULL rather than as an
// empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Takes `values` by copy and inserts `extra` into it, so a key present in both keeps the value
// from `extra`: a test's `columns` override the builder's defaults.
QVariantMap merged(QVariantMap values, const QVariantMap &extra)
{
    values.insert(extra);
    return values;
}

} // namespace

// Stores a reference, so the connection must outlive the builder; every key counter starts at 0,
// which means not yet read from the database.
AccountingRows::AccountingRows(Connection &connection, int year)
    : m_connection(connection)
    , m_year(year)
{ }

// Column names and bound values come from the same QVariantMap, whose keys() and values() run in
// the same key order, so each name lines up with its placeholder; three columns give VALUES (?, ?,
// ?).
void AccountingRows::insert(const QString &table, const QVariantMap &columns)
{
    const QStringList placeholders(columns.size(), QStringLiteral("?"));
    m_connection.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, columns.keys().join(QStringLiteral(", ")),
                              placeholders.join(QStringLiteral(", "))),
        SqlBinds::fromList(columns.values()));
}

// On a counter's first use, reads the column's largest value (0 on an empty table) into `counter`;
// later calls only increment it without querying again. E.g. MAX(FICHA) = 12 gives 13, then 14.
int AccountingRows::next(const QString &table, const QString &column, int &counter)
{
    if (counter == 0)
        counter = m_connection.select(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table))
                      .value(0, 0)
                      .toInt();
    return ++counter;
}

void AccountingRows::entity(const Entity &e)
{
    // A missing name is derived from the entity number, e.g. empresa 8 gives "ENTIDADE 8".
    insert(QStringLiteral("TABEMPRESA"),
        merged({ { QStringLiteral("EMPRESA"), e.empresa },
                   { QStringLiteral("NOME"),
                       e.nome.isEmpty() ? QStringLiteral("ENTIDADE %1").arg(e.empresa) : e.nome },
                   { QStringLiteral("TIPO"), e.tipo },
                   { QStringLiteral("TIPO_PLANO_PREV"), textOrNull(e.tipoPlanoPrev) } },
            e.columns));
}

int AccountingRows::budgetLine(const BudgetLine &line)
{
    // A positive ficha is used as given and does not advance m_ficha; otherwise the next number
    // after the table's largest is taken.
    const int ficha = line.ficha > 0 ? line.ficha : next(QStringLiteral("DESDIS"), QStringLiteral("FICHA"), m_ficha);
    insert(QStringLiteral("DESDIS"),
        merged({ { QStringLiteral("FICHA"), ficha }, { QStringLiteral("EMPRESA"), line.empresa },
                   { QStringLiteral("CATEC"), line.catec }, { QStringLiteral("CATEC_STN"), textOrNull(line.catecStn) },
                   { QStringLiteral("FONTE_STN"), textOrNull(line.fonteStn) },
                   { QStringLiteral("FUNCAO"), line.funcao }, { QStringLiteral("SUBFUNCAO"), line.subfuncao },
                   { QStringLiteral("DOTAC"), line.dotac }, { QStringLiteral("EXTRA"), line.extra } },
            line.columns));
    return ficha;
}

int AccountingRows::carriedLine(int ficha, bool processed, const QVariantMap &columns)
{
    // Starts from BudgetLine's defaults with EXTRA "S"; `processed` picks both the BALCO account
    // and RPROC, and the caller's `columns` can still override these two.
    BudgetLine line;
    line.ficha = ficha;
    line.extra = QStringLiteral("S");
    line.columns = merged({ { QStringLiteral("BALCO"), processed ? QStringLiteral("321100200") : QStringLiteral("321100100") },
                              { QStringLiteral("RPROC"), processed ? QStringLiteral("S") : QStringLiteral("N") } },
        columns);
    return budgetLine(line);
}

void AccountingRows::dotationChange(int ficha, const QDate &date, double amount)
{
    // NLANC numbered by the table's trigger.
    insert(QStringLiteral("DESALD"),
        { { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), orDefault(date) },
            { QStringLiteral("VALOR"), amount } });
}

int AccountingRows::commitment(const Commitment &c)
{
    // NEMPG is given the same number as PKEMP.
    const int pkemp = c.pkemp > 0 ? c.pkemp : next(QStringLiteral("DESPES"), QStringLiteral("PKEMP"), m_pkemp);
    const QDate date = orDefault(c.date);
    insert(QStringLiteral("DESPES"),
        merged({ { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("NEMPG"), pkemp },
                   { QStringLiteral("FICHA"), c.ficha }, { QStringLiteral("DATAE"), date },
                   { QStringLiteral("TPEM"), c.tpem }, { QStringLiteral("VADEM"), c.amount },
                   { QStringLiteral("CATEC"), textOrNull(c.catec) },
                   { QStringLiteral("CATEC_STN"), textOrNull(c.catecStn) } },
            c.columns));
    // A payment is written only after a liquidation, so with `liquidated` 0 any `paid` amount is
    // ignored. The liquidation falls back to the commitment's date; the payment falls back to the
    // liquidation's date, then to the commitment's. E.g. liquidated 250 and paid 100 on a new
    // commitment give NUMSUB 1 and one payment order of 100.
    if (c.liquidated != 0) {
        const int numsub = liquidation(pkemp, c.liquidatedOn.isNull() ? date : c.liquidatedOn, c.liquidated);
        if (c.paid != 0)
            payment(pkemp, numsub, c.paidOn.isNull() ? (c.liquidatedOn.isNull() ? date : c.liquidatedOn) : c.paidOn,
                c.paid);
    }
    return pkemp;
}

int AccountingRows::liquidation(int pkemp, const QDate &date, double amount)
{
    // NUMSUB is counted per commitment straight from DESSUB on every call, not cached: a
    // commitment's first liquidation is 1 and its second is 2. NUMLIQ takes the same value.
    const int numsub
        = m_connection.select(QStringLiteral("SELECT COALESCE(MAX(NUMSUB), 0) + 1 FROM DESSUB WHERE PKEMP = ?"), { pkemp })
              .value(0, 0)
              .toInt();
    insert(QStringLiteral("DESSUB"),
        { { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("NUMSUB"), numsub },
            { QStringLiteral("NUMLIQ"), numsub }, { QStringLiteral("DATAE"), orDefault(date) },
            { QStringLiteral("VADEM"), amount }, { QStringLiteral("DOC"), QStringLiteral("NOTA FISCAL") } });
    return numsub;
}

int AccountingRows::payment(int pkemp, int numsub, const QDate &date, double amount, int empresa)
{
    // One ORDPG numbers both the payment order and its apportionment, which repeats PKEMP as NEMPG
    // along with the same date, amount and entity; commitment passes no `empresa`, so its payments
    // carry entity 1.
    const int ordpg = next(QStringLiteral("ORDPAG"), QStringLiteral("ORDPG"), m_ordpg);
    const QDate when = orDefault(date);
    insert(QStringLiteral("ORDPAG"),
        { { QStringLiteral("ORDPG"), ordpg }, { QStringLiteral("EMPRESA"), empresa }, { QStringLiteral("COMP"), "S" },
            { QStringLiteral("DTPAG"), when }, { QStringLiteral("VALOR"), amount } });
    // ID numbered by the table's trigger.
    insert(QStringLiteral("RATEIO_PAGAMENTO"),
        { { QStringLiteral("ORDPG"), ordpg }, { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("NUMSUB"), numsub },
            { QStringLiteral("NEMPG"), pkemp }, { QStringLiteral("DTLAN"), when }, { QStringLiteral("VALOR"), amount },
            { QStringLiteral("EMPRESA"), empresa } });
    return ordpg;
}

int AccountingRows::revenueLine(const RevenueLine &line)
{
    // Works as budgetLine does, but with its own counter m_revenueFicha, so revenue and expense
    // FICHA numbers run independently.
    const int ficha
        = line.ficha > 0 ? line.ficha : next(QStringLiteral("RECDIS"), QStringLiteral("FICHA"), m_revenueFicha);
    insert(QStringLiteral("RECDIS"),
        merged({ { QStringLiteral("FICHA"), ficha }, { QStringLiteral("CODRE"), line.codre },
                   { QStringLiteral("EMPRESA"), line.empresa },
                   { QStringLiteral("FONTE_STN"), textOrNull(line.fonteStn) },
                   { QStringLiteral("TOTOR"), line.totor }, { QStringLiteral("EXTRA"), line.extra },
                   { QStringLiteral("COMPFR_STN"), textOrNull(line.compfrStn) } },
            line.columns));
    return ficha;
}

void AccountingRows::receipt(int ficha, const QDate &date, double amount, int deducts)
{
    // NLANC comes from m_nlanc; a `deducts` of 0 stores FICHADEDUZ as NULL, and any other value
    // links the receipt to that revenue line.
    insert(QStringLiteral("RECEIT"),
        { { QStringLiteral("NLANC"), next(QStringLiteral("RECEIT"), QStringLiteral("NLANC"), m_nlanc) },
            { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), orDefault(date) },
            { QStringLiteral("VAREC"), amount },
            { QStringLiteral("FICHADEDUZ"), deducts == 0 ? QVariant() : QVariant(deducts) } });
}

void AccountingRows::forecastChange(int ficha, const QDate &date, double amount, int deducts)
{
    // Same shape as receipt, but on RECALP with its own counter, the amount in VALOR and the link
    // in FICHA_DEDUZ.
    insert(QStringLiteral("RECALP"),
        { { QStringLiteral("NLANC"), next(QStringLiteral("RECALP"), QStringLiteral("NLANC"), m_recalp) },
            { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), orDefault(date) },
            { QStringLiteral("VALOR"), amount },
            { QStringLiteral("FICHA_DEDUZ"), deducts == 0 ? QVariant() : QVariant(deducts) } });
}

void AccountingRows::plannedDeduction(int deductedFicha, const QString &codreRef, double amount)
{
    // ID numbered by the table's trigger.
    insert(QStringLiteral("RECORC_DEDUCOES"),
        { { QStringLiteral("FICHA"), deductedFicha }, { QStringLiteral("CODRE_REF"), codreRef },
            { QStringLiteral("VALOR"), amount } });
}

void AccountingRows::ledgerEntry(const LedgerEntry &e)
{
    // UPDATE OR INSERT ... MATCHING (BALCO) adds the account when it is missing and, when it is
    // present, sets its TIPO to 'A'. It runs before the entry is inserted.
    m_connection.exec(
        QStringLiteral("UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TIPO) VALUES (?, 'A') MATCHING (BALCO)"), { e.balco });
    // ID and MES filled by the table's trigger.
    insert(QStringLiteral("CONDIA_VQT"),
        merged({ { QStringLiteral("UG"), e.ug }, { QStringLiteral("BALCO"), e.balco },
                   { QStringLiteral("DATAE"), orDefault(e.date) }, { QStringLiteral("IE"), e.ie },
                   { QStringLiteral("DEBIT"), e.debit }, { QStringLiteral("CREDI"), e.credit },
                   { QStringLiteral("FONTE_STN"), textOrNull(e.fonteStn) },
                   { QStringLiteral("CODRE"), textOrNull(e.codre) },
                   { QStringLiteral("CDCATEC"), textOrNull(e.cdcatec) } },
            e.columns));
}

void AccountingRows::mappedAccount(const QString &anexo, int item, const QString &balco, const QString &tipo)
{
    // ID comes from m_stnSql, and EXERCICIO is stored as the text of the builder's year, e.g.
    // "2022".
    insert(QStringLiteral("STN_SQL"),
        { { QStringLiteral("ID"), next(QStringLiteral("STN_SQL"), QStringLiteral("ID"), m_stnSql) },
            { QStringLiteral("ANEXO"), anexo }, { QStringLiteral("EXERCICIO"), QString::number(m_year) },
            { QStringLiteral("ITEM"), item }, { QStringLiteral("BALCO"), balco }, { QStringLiteral("TIPO"), tipo } });
}

} // namespace vqt::test
