/*
 * Gives lazily opened access to three parameter tables on one connection, sends post and apply
 * failures to an error callback, and reads the report signatories from the filtered parameter
 * table. Each cds accessor opens its table on its first call through open() and afterwards returns
 * the same open table, its cursor where it was left. signatories() goes through cdsPARAM(), so it
 * opens that table itself.
 */
#include "annexes/engine/tdm_stn.h"

#include "core/errors/error_handling.h"
#include "platform/memtable/mem_table_error.h"

namespace vqt {

TdmSTN::TdmSTN(Connection &connection, std::function<void(const QString &)> showError)
    : m_connection(connection)
    , m_showError(showError ? std::move(showError) : [](const QString &message) { TrataErroBanco(message); })
{
    // The field is declared before createDataSet() builds the table from the declared fields.
    m_digAnt.addField(QStringLiteral("DIGITA_ANTERIOR"), FieldType::Integer);
    m_digAnt.createDataSet();
}

TdmSTN::~TdmSTN() = default;

void TdmSTN::open(QueryTable &table, const QString &sql)
{
    table.setCommandText(sql);
    table.open();
}

bool TdmSTN::postQuietly(QueryTable &table)
{
    // Only MemTableError is turned into a message and false; any other exception reaches the
    // caller.
    try {
        table.post();
        return true;
    } catch (const MemTableError &e) {
        m_showError(e.message());
        return false;
    }
}

int TdmSTN::applyParamOrc()
{
    // Each message the apply collected is shown before the count is returned, so the caller gets
    // both.
    const int failed = cdsParamOrc().applyUpdates(-1);
    for (const QString &message : m_paramOrc.lastApplyErrors())
        m_showError(message);
    return failed;
}

int TdmSTN::applyParamEdu()
{
    QueryTable &edu = cdsParamEdu();
    // Records are located by RD, also those applied earlier in the same apply.
    edu.setUpdateTable(QStringLiteral("PARAMEDU"), { QStringLiteral("RD") });
    // Unlike applyParamOrc(), no message is shown here.
    return edu.applyUpdates(-1);
}

MemTable &TdmSTN::cdsPARAM()
{
    if (!m_param.isActive())
        open(m_param, QStringLiteral("SELECT * FROM PARAMRELATORIO"));
    return m_param;
}

QueryTable &TdmSTN::cdsParamOrc()
{
    if (!m_paramOrc.isActive())
        open(m_paramOrc, QStringLiteral("select * from PARAMORC"));
    return m_paramOrc;
}

QueryTable &TdmSTN::cdsParamEdu()
{
    if (!m_paramEdu.isActive())
        open(m_paramEdu, QStringLiteral("SELECT * FROM PARAMEDU"));
    return m_paramEdu;
}

QList<TdmSTN::Signatory> TdmSTN::signatories(int entityCode, int count)
{
    MemTable &param = cdsPARAM();
    // Turning the filter off before replacing it and back on makes the new id take effect even
    // when the table was already filtered.
    param.setFiltered(false);
    param.setFilter(QStringLiteral("id=") + QString::number(entityCode));
    param.setFiltered(true);
    param.first();
    // Signatory 3 keeps its CPF in CPF13.
    static const char *const kCpf[] = { "CPF1", "CPF2", "CPF13", "CPF4", "CPF5", "CPF6" };
    QList<Signatory> list;
    // qBound keeps n within 1..6, so kCpf[n - 1] stays in range: a count of 8 gives six
    // signatories, and 0 or a negative count gives an empty list.
    for (int n = 1; n <= qBound(0, count, 6); ++n) {
        Signatory s;
        // A signatory is still appended when no row matches, so the list length always equals the
        // clamped count.
        if (!param.isEmpty()) {
            const QString suffix = QString::number(n);
            s.name = param.fieldByName(QStringLiteral("NOME") + suffix).asString();
            s.office = param.fieldByName(QStringLiteral("CARGO") + suffix).asString();
            s.cpf = param.fieldByName(QString::fromLatin1(kCpf[n - 1])).asString();
            s.shown = param.fieldByName(QStringLiteral("ASSINA") + suffix).asString() == QLatin1String("S");
        }
        list << s;
    }
    return list;
}

} // namespace vqt
