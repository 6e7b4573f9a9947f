/*
 * Builds test rows for one exercise by turning each call into a single-row INSERT through a shared
 * Connection. Every typed helper fills its table's default columns into a QVariantMap, merges the
 * caller's `more` over them, and hands the result to insert(). One counter, m_next, hands out keys
 * for all tables, so keys are unique within one ExerciseRows but are not consecutive per table.
 * budgetLine() records each line's nature for commitment() to copy, and account() remembers which
 * accounts it has charted so that entry() charts each one only once.
 */
#include "support/exercise_rows.h"

#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"

#include <QStringList>

namespace vqt {

ExerciseRows::ExerciseRows(Connection &connection, int year)
    : m_connection(connection)
    , m_year(year)
{ }

// QVariantMap keeps its keys sorted, and keys() and values() come back in that same order, so the
// column list and the bound values line up. For example, {NOME:'A', EMPRESA:1} gives "INSERT INTO
// T (EMPRESA, NOME) VALUES (?, ?)" bound as 1, 'A'.
void ExerciseRows::insert(const QString &table, const QVariantMap &values)
{
    QStringList marks(values.size(), QStringLiteral("?"));
    m_connection.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        SqlBinds::fromList(values.values()));
}

void ExerciseRows::entity(int code, const QString &name, int tipo)
{
    insert(QStringLiteral("TABEMPRESA"),
        { { QStringLiteral("EMPRESA"), code }, { QStringLiteral("NOME"), name }, { QStringLiteral("TIPO"), tipo } });
}

void ExerciseRows::revenueItem(int ficha, const QString &codre, double totor, const QVariantMap &more)
{
    QVariantMap v { { QStringLiteral("FICHA"), ficha }, { QStringLiteral("CODRE"), codre },
        { QStringLiteral("EMPRESA"), 1 }, { QStringLiteral("EXTRA"), QStringLiteral("N") },
        { QStringLiteral("TOTOR"), totor } };
    // Keys in `more` replace the defaults above, so a test can give EMPRESA or EXTRA other values.
    v.insert(more);
    insert(QStringLiteral("RECDIS"), v);
}

void ExerciseRows::receipt(int ficha, const QDate &date, double amount, int deducts)
{
    // A `deducts` of 0 binds a null of type int rather than 0, so FICHADEDUZ stays empty on items
    // that deduct nothing.
    insert(QStringLiteral("RECEIT"),
        { { QStringLiteral("NLANC"), m_next++ }, { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), date },
            { QStringLiteral("VAREC"), amount },
            { QStringLiteral("FICHADEDUZ"), deducts ? QVariant(deducts) : QVariant(QMetaType::fromType<int>()) } });
}

void ExerciseRows::forecastChange(int ficha, const QDate &date, double amount, int deducts)
{
    // Uses the same shared numbering and null rule as receipt(), but RECALP spells its deduction
    // column FICHA_DEDUZ.
    insert(QStringLiteral("RECALP"),
        { { QStringLiteral("NLANC"), m_next++ }, { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), date },
            { QStringLiteral("VALOR"), amount },
            { QStringLiteral("FICHA_DEDUZ"), deducts ? QVariant(deducts) : QVariant(QMetaType::fromType<int>()) } });
}

void ExerciseRows::plannedDeduction(int deductedFicha, const QString &deductionCode, double value)
{
    insert(QStringLiteral("RECORC_DEDUCOES"),
        { { QStringLiteral("FICHA"), deductedFicha }, { QStringLiteral("CODRE_REF"), deductionCode },
            { QStringLiteral("VALOR"), value } });
}

int ExerciseRows::budgetLine(int ficha, const QString &catec, double dotac, const QVariantMap &more)
{
    QVariantMap v { { QStringLiteral("FICHA"), ficha }, { QStringLiteral("EMPRESA"), 1 },
        { QStringLiteral("EXTRA"), QStringLiteral("N") }, { QStringLiteral("CATEC"), catec },
        { QStringLiteral("DOTAC"), dotac }, { QStringLiteral("BALCO"), QStringLiteral("522110100") } };
    v.insert(more);
    insert(QStringLiteral("DESDIS"), v);
    // The stored nature is the CATEC_STN from `more` when one is given, and `catec` otherwise. For
    // example, budgetLine(1, "3.1.90.11.00") stores that code for ficha 1, and a later commitment
    // on ficha 1 copies it.
    m_lineNature.insert(ficha, v.value(QStringLiteral("CATEC_STN"), catec).toString());
    return ficha;
}

int ExerciseRows::carriedLine(int ficha, bool processed, const QVariantMap &more)
{
    QVariantMap v { { QStringLiteral("FICHA"), ficha }, { QStringLiteral("EMPRESA"), 1 },
        { QStringLiteral("EXTRA"), QStringLiteral("S") },
        { QStringLiteral("BALCO"), processed ? QStringLiteral("321100200") : QStringLiteral("321100100") },
        { QStringLiteral("RPROC"), processed ? QStringLiteral("S") : QStringLiteral("N") },
        { QStringLiteral("DOTAC"), 0 } };
    v.insert(more);
    insert(QStringLiteral("DESDIS"), v);
    // An empty nature means a commitment on this line gets no CATEC_STN unless its own `more`
    // supplies one.
    m_lineNature.insert(ficha, QString());
    return ficha;
}

void ExerciseRows::allocationChange(int ficha, const QDate &date, double value)
{
    insert(QStringLiteral("DESALD"),
        { { QStringLiteral("NLANC"), m_next++ }, { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DTLAN"), date },
            { QStringLiteral("VALOR"), value } });
}

int ExerciseRows::commitment(int ficha, const QDate &date, double vadem, const QVariantMap &more)
{
    // The same counter value serves as both PKEMP and NEMPG, and it is returned for liquidation()
    // and payment() to refer to.
    const int pkemp = m_next++;
    QVariantMap v { { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("NEMPG"), pkemp },
        { QStringLiteral("FICHA"), ficha }, { QStringLiteral("DATAE"), date }, { QStringLiteral("TPEM"), QStringLiteral("OR") },
        { QStringLiteral("VADEM"), vadem } };
    // value() gives an empty string for a ficha never registered here, so commitments on such a
    // ficha also go without CATEC_STN.
    const QString nature = m_lineNature.value(ficha);
    if (!nature.isEmpty())
        v.insert(QStringLiteral("CATEC_STN"), nature);
    // `more` is merged after the nature, so it can override CATEC_STN.
    v.insert(more);
    insert(QStringLiteral("DESPES"), v);
    return pkemp;
}

void ExerciseRows::liquidation(int pkemp, const QDate &date, double vadem)
{
    // NUMSUB takes the next shared number, so several liquidations of one commitment each get
    // their own.
    insert(QStringLiteral("DESSUB"),
        { { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("NUMSUB"), m_next++ }, { QStringLiteral("DATAE"), date },
            { QStringLiteral("VADEM"), vadem } });
}

void ExerciseRows::payment(int pkemp, const QDate &date, double valor)
{
    // One order number ties the ORDPAG row to its RATEIO_PAGAMENTO row, which links the payment to
    // the commitment `pkemp`.
    const int order = m_next++;
    insert(QStringLiteral("ORDPAG"),
        { { QStringLiteral("ORDPG"), order }, { QStringLiteral("EMPRESA"), 1 }, { QStringLiteral("COMP"), QStringLiteral("S") },
            { QStringLiteral("DTPAG"), date }, { QStringLiteral("VALOR"), valor } });
    insert(QStringLiteral("RATEIO_PAGAMENTO"),
        { { QStringLiteral("ORDPG"), order }, { QStringLiteral("PKEMP"), pkemp }, { QStringLiteral("DTLAN"), date },
            { QStringLiteral("VALOR"), valor }, { QStringLiteral("EMPRESA"), 1 } });
}

void ExerciseRows::account(const QString &balco, const QVariantMap &more)
{
    // Charting is remembered only in this object. A repeat call is ignored even when it passes a
    // different `more`, so custom columns must be given on the first call, before any entry() on
    // that account.
    if (m_accounts.contains(balco))
        return;
    m_accounts.insert(balco);
    QVariantMap v { { QStringLiteral("BALCO"), balco }, { QStringLiteral("TITCO"), QString(QStringLiteral("CONTA ") + balco) },
        { QStringLiteral("TIPO"), QStringLiteral("A") } };
    v.insert(more);
    insert(QStringLiteral("CONPLA_VQT"), v);
}

int ExerciseRows::entry(const QString &balco, const QDate &date, double debit, double credit, const QVariantMap &more)
{
    // Charts the account with default columns if no earlier call did.
    account(balco);
    const int id = m_next++;
    QVariantMap v { { QStringLiteral("ID"), id }, { QStringLiteral("UG"), 1 }, { QStringLiteral("BALCO"), balco },
        { QStringLiteral("DATAE"), date }, { QStringLiteral("IE"), 5 }, { QStringLiteral("DEBIT"), debit },
        { QStringLiteral("CREDI"), credit } };
    v.insert(more);
    insert(QStringLiteral("CONDIA_VQT"), v);
    return id;
}

void ExerciseRows::mapAccount(const QString &annex, int item, const QString &balco, const QString &tipo)
{
    // EXERCICIO is stored as the year in text form, for example "2022".
    insert(QStringLiteral("STN_SQL"),
        { { QStringLiteral("ID"), m_next++ }, { QStringLiteral("ANEXO"), annex },
            { QStringLiteral("EXERCICIO"), QString::number(m_year) }, { QStringLiteral("ITEM"), item },
            { QStringLiteral("BALCO"), balco }, { QStringLiteral("TIPO"), tipo } });
}

} // namespace vqt
