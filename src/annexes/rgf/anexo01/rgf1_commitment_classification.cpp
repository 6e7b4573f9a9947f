/*
 * Lists the personnel commitments whose sub-item is not one of the recognised ones, fills in the
 * national nature's description, and lets the user set CATEC_STN and write it back. Both tables
 * use the statements built from personnelCondition(). cdsEmpenhosSTN is opened and described
 * first, then cdsEmpenhos. Each scroll of cdsEmpenhos re-filters cdsEmpenhosSTN to the current
 * nature, and it does so only once both tables are open. Natures are read through
 * natureConnection(), which falls back to the exercise's connection.
 */
#include "annexes/rgf/anexo01/rgf1_commitment_classification.h"

#include "core/messages.h"
#include "core/prompter.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/transaction_guard.h"

#include <QStringList>
#include <algorithm>
#include <exception>
#include <utility>

namespace vqt {

namespace {

// The personnel elements whose sub-items are classified (3.1.__.05, .91, .92, .94) and,
// within each, the sub-items the national layout's rows already recognise.
struct ClassifiedElement
{
    const char *element;
    // Used as LIKE prefixes, so the entry "3" in element 91 excludes every sub-item beginning with
    // 3 (30 to 39).
    QStringList recognised;
};

QStringList subItemRange(int from, int to)
{
    QStringList out;
    // Zero-padded to two digits: subItemRange(8, 20) gives "08" to "20". When from is above to,
    // the list is empty.
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

const QList<ClassifiedElement> &classifiedElements()
{
    static const QList<ClassifiedElement> elements {
        { "05", { "01", "03", "04", "09", "10", "98", "99", "05", "06", "07", "08" } },
        { "91",
            QStringList { "01", "02" } + subItemRange(8, 20) + subItemRange(23, 29)
                + QStringList { "3", "5", "97", "99" } },
        { "92",
            { "01", "03", "05", "07", "11", "12", "13", "16", "17", "59", "91", "92", "94", "96", "98",
                "99" } },
        { "94", { "01", "02", "03", "04", "06", "13", "14", "15", "98", "99" } },
    };
    return elements;
}

QString quotedText(const QString &text)
{
    // Single quotes are doubled: O'NEIL becomes 'O''NEIL'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
}

} // namespace

Rgf1CommitmentClassification::Rgf1CommitmentClassification(
    Connection &conn, Connection *pcasp, int year, Prompter *prompter)
    : cdsEmpenhos(QStringLiteral("cdsEmpenhos"), &conn)
    , cdsEmpenhosSTN(QStringLiteral("cdsEmpenhosSTN"), &conn)
    , m_conn(conn)
    , m_pcasp(pcasp)
    , m_year(year)
    , m_prompter(prompter)
{
    // Every later scroll of cdsEmpenhos re-filters the commitments through this handler.
    cdsEmpenhos.setAfterScrollHandler([this](MemTable &) { cdsEmpenhosAfterScroll(); });
}

QString Rgf1CommitmentClassification::personnelCondition()
{
    QStringList included;
    QStringList excluded;
    for (const ClassifiedElement &e : classifiedElements()) {
        const QString element = QStringLiteral("3.1.__.") + QLatin1String(e.element);
        included << QStringLiteral("(DESPES.CATEC LIKE '%1%')").arg(element);
        for (const QString &subItem : e.recognised)
            excluded << QStringLiteral("(DESPES.CATEC LIKE '%1.%2%')").arg(element, subItem);
    }
    // The "_" characters are single-character wildcards. 3.1.90.05.02 matches 3.1.__.05% and no
    // recognised sub-item of 05, so it is listed. 3.1.90.05.01 is excluded.
    return QStringLiteral("(DESPES.VADEM > 0) AND (") + included.join(QStringLiteral(" OR "))
        + QStringLiteral(") AND NOT (") + excluded.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

QString Rgf1CommitmentClassification::empenhosSql()
{
    // A nature missing from TABCATEC still lists its commitments (without a name).
    return QStringLiteral("SELECT DISTINCT DESPES.CATEC, TABCATEC.NOME AS TITCO FROM DESPES "
                          "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                          "LEFT JOIN TABCATEC ON TABCATEC.CATEC = DESPES.CATEC WHERE ")
        + personnelCondition() + QStringLiteral(" ORDER BY 1");
}

QString Rgf1CommitmentClassification::empenhosStnSql()
{
    // DESCRICAO is an empty placeholder column that cdsEmpenhosSTNAfterOpen fills.
    return QStringLiteral("SELECT DESPES.PKEMP, DESPES.NEMPG,  cast ('' as varchar(250)) AS DESCRICAO,"
                          "DESPES.VADEM, DESPES.CATEC_STN, DESPES.CATEC FROM DESPES WHERE ")
        + personnelCondition() + QStringLiteral(" ORDER BY 1");
}

void Rgf1CommitmentClassification::open()
{
    cdsEmpenhosSTN.setCommandText(empenhosStnSql());
    // As dspEmpenhosSTNBeforeUpdateRecord has it: rows located by PKEMP, and only the
    // national nature reaches DESPES (DESCRICAO is no column of it, the rest is not edited).
    cdsEmpenhosSTN.setUpdateTable(QStringLiteral("DESPES"), { QStringLiteral("PKEMP") });
    cdsEmpenhosSTN.open();
    // The descriptions are filled before cdsEmpenhos opens, so its scroll filters an already
    // described table.
    cdsEmpenhosSTNAfterOpen();
    cdsEmpenhos.setCommandText(empenhosSql());
    cdsEmpenhos.open();
    cdsEmpenhos.first();
    // Called explicitly so the first nature's filter is set whether or not first() ran the
    // handler. A repeat only sets the same filter.
    cdsEmpenhosAfterScroll();
}

void Rgf1CommitmentClassification::close()
{
    cdsEmpenhos.close();
    cdsEmpenhosSTN.close();
}

void Rgf1CommitmentClassification::cdsEmpenhosAfterScroll()
{
    if (!cdsEmpenhos.isActive() || !cdsEmpenhosSTN.isActive())
        return;
    // An empty cdsEmpenhos filters on CATEC = ''. personnelCondition() lets no such commitment in,
    // so nothing is shown.
    const QString catec
        = cdsEmpenhos.isEmpty() ? QString() : cdsEmpenhos.fieldByName(QStringLiteral("CATEC")).asString();
    cdsEmpenhosSTN.setFilter(QStringLiteral("CATEC = ") + quotedText(catec));
    cdsEmpenhosSTN.setFiltered(true);
    cdsEmpenhosSTN.setIndexFieldNames(QStringLiteral("NEMPG"));
    cdsEmpenhosSTN.first();
}

void Rgf1CommitmentClassification::cdsEmpenhosSTNAfterOpen()
{
    // The national natures of the year read once, in code order: the first code that
    // begins with a commitment's nature without points is the one its look-up finds.
    const SqlRows natures = natureConnection().select(
        QStringLiteral("select TABCATEC.CATEC, TABCATEC.DESCRICAO from TABCATEC where TABCATEC.UF = 'ZZ' and "
                       "TABCATEC.ANO = :ANO order by TABCATEC.CATEC"),
        { { QStringLiteral("ANO"), QString::number(m_year) } });
    QList<std::pair<QString, QString>> codes;
    codes.reserve(natures.size());
    for (qsizetype i = 0; i < natures.size(); ++i)
        codes.append(
            { natures.text(i, QStringLiteral("CATEC")), natures.text(i, QStringLiteral("DESCRICAO")) });
    // The engine's collation and Qt's need not agree: sort here for the prefix search.
    std::sort(codes.begin(), codes.end());

    MemTable &t = cdsEmpenhosSTN;
    t.disableControls();
    try {
        // The filter is removed so every commitment gets its description, not only the current
        // nature's.
        t.setFiltered(false);
        t.setFilter(QString());
        for (t.first(); !t.eof(); t.next()) {
            const FieldRef stn = t.fieldByName(QStringLiteral("CATEC_STN"));
            if (stn.isNull() || stn.asString().isEmpty())
                continue;
            const QString prefix = TiraPontos(stn.asString());
            // Because codes is sorted, lower_bound lands on the first code not below the prefix.
            // If any code starts with the prefix, this is the first of them. With codes 319011 and
            // 3190110100 and the prefix 31901101, the search finds 3190110100.
            const auto found = std::lower_bound(codes.cbegin(), codes.cend(), prefix,
                [](const std::pair<QString, QString> &code, const QString &key) { return code.first < key; });
            if (found == codes.cend() || !found->first.startsWith(prefix))
                continue;
            t.edit();
            t.fieldByName(QStringLiteral("DESCRICAO")).setAsString(found->second);
            t.post();
        }
        // The descriptions are no change to save.
        t.mergeChangeLog();
    } catch (...) {
        t.enableControls();
        throw;
    }
    t.enableControls();
    t.first();
}

void Rgf1CommitmentClassification::PREENCHER_CATEC_STN(const QString &descricao)
{
    MemTable &t = cdsEmpenhosSTN;
    // A pending edit is posted first, so the value copied is the one the user entered.
    t.checkBrowseMode();
    if (t.isEmpty())
        return;
    // The value is copied before the loop because first() moves off the current row.
    const QVariant catecStn = t.fieldByName(QStringLiteral("CATEC_STN")).value();
    // Changing CATEC_STN leaves CATEC, and so the filter, untouched: the loop sees exactly the
    // current nature's commitments.
    for (t.first(); !t.eof(); t.next()) {
        t.edit();
        t.fieldByName(QStringLiteral("CATEC_STN")).setValue(catecStn);
        t.fieldByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
        t.post();
    }
    t.first();
}

bool Rgf1CommitmentClassification::SALVA_BANCO()
{
    Prompter &prompter = m_prompter ? *m_prompter : currentPrompter();
    bool saved = false;
    try {
        cdsEmpenhosSTN.checkBrowseMode();
        TransactionGuard transaction(m_conn);
        // With no changes nothing is applied, and the empty transaction commits as a success.
        const int failed = cdsEmpenhosSTN.changeCount() > 0 ? cdsEmpenhosSTN.applyUpdates(-1) : 0;
        if (failed == 0) {
            transaction.commit();
            saved = true;
        } else {
            // A single failed record rolls back every record written, so DESPES is never left
            // partly classified.
            transaction.rollback();
        }
    } catch (const std::exception &) {
        // The guard has rolled back whatever the apply wrote; the table keeps its changes.
        saved = false;
    }
    Mensagem(prompter,
        saved ? QStringLiteral("Salvo com sucesso!") : QStringLiteral("Erro ao tentar salvar!"),
        MessageKind::Information, DialogButton::Ok);
    return saved;
}

Connection &Rgf1CommitmentClassification::natureConnection()
{
    // A null pcasp, or one naming no database, means the exercise's own connection is used.
    if (!m_pcasp || m_pcasp->settings().database.isEmpty())
        return m_conn;
    if (!m_pcasp->isOpen())
        m_pcasp->open();
    return *m_pcasp;
}

} // namespace vqt
