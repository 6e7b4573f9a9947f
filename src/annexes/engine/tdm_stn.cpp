#include "annexes/engine/tdm_stn.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vqt {

TdmSTN::TdmSTN(Connection &connection)
    : m_connection(connection)
{
    m_digAnt.addField(QStringLiteral("DIGITA_ANTERIOR"), FieldType::Integer);
    m_digAnt.createDataSet();
}

TdmSTN::~TdmSTN() = default;

void TdmSTN::open(MemTable &table, const QString &sql)
{
    QSqlQuery query(m_connection.database());
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        const QSqlError error = query.lastError();
        throw DbError(QStringLiteral("open report parameters"), error.databaseText(), error.driverText(), sql,
            error.nativeErrorCode());
    }
    table.loadFromQuery(query, { /*trimChar*/ true, /*bytesPerChar*/ 4 });
}

MemTable &TdmSTN::cdsPARAM()
{
    if (!m_param.isActive())
        open(m_param, QStringLiteral("SELECT * FROM PARAMRELATORIO"));
    return m_param;
}

MemTable &TdmSTN::cdsParamOrc()
{
    if (!m_paramOrc.isActive())
        open(m_paramOrc, QStringLiteral("select * from PARAMORC"));
    return m_paramOrc;
}

MemTable &TdmSTN::cdsParamEdu()
{
    if (!m_paramEdu.isActive())
        open(m_paramEdu, QStringLiteral("SELECT * FROM PARAMEDU"));
    return m_paramEdu;
}

QList<TdmSTN::Signatory> TdmSTN::signatories(int entityCode)
{
    MemTable &param = cdsPARAM();
    param.setFiltered(false);
    param.setFilter(QStringLiteral("id=") + QString::number(entityCode));
    param.setFiltered(true);
    param.first();
    // Signatory 3 keeps its CPF in CPF13.
    static const char *const kCpf[] = { "CPF1", "CPF2", "CPF13", "CPF4", "CPF5" };
    QList<Signatory> list;
    for (int n = 1; n <= 5; ++n) {
        Signatory s;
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
