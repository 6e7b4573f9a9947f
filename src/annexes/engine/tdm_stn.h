#pragma once

#include "platform/memtable/mem_table.h"

#include <QList>
#include <QString>
#include <memory>

namespace vqt {

class Connection;

// The report parameters every annex module creates for its reports: the signatories
// (PARAMRELATORIO), the budget parameters (PARAMORC) and the education parameters
// (PARAMEDU), read from the annex module's current-exercise connection. Creating it
// touches nothing; each table opens on its first use.
class TdmSTN
{
public:
    // One signatory of the report foot.
    struct Signatory
    {
        QString name;
        QString office;
        QString cpf;
        bool shown = false; // ASSINAn is "S"
    };

    explicit TdmSTN(Connection &connection);
    ~TdmSTN();
    TdmSTN(const TdmSTN &) = delete;
    TdmSTN &operator=(const TdmSTN &) = delete;

    // "SELECT * FROM PARAMRELATORIO", opened when first asked for.
    MemTable &cdsPARAM();
    // "select * from PARAMORC" and "SELECT * FROM PARAMEDU", opened when first asked for.
    MemTable &cdsParamOrc();
    MemTable &cdsParamEdu();
    // A stand-alone table with the integer field DIGITA_ANTERIOR, open and empty.
    MemTable &cdsDigAnt() { return m_digAnt; }

    bool isParamOpen() const { return m_param.isActive(); }

    // What the annex reports print at their foot: cdsPARAM filtered "id=" + the entity
    // code, signatories 1 to 5 (the reports print five; the sixth is kept but never
    // printed). An entity without a row gives five empty, hidden signatories.
    QList<Signatory> signatories(int entityCode);

private:
    void open(MemTable &table, const QString &sql);

    Connection &m_connection;
    MemTable m_param { QStringLiteral("cdsPARAM") };
    MemTable m_paramOrc { QStringLiteral("cdsParamOrc") };
    MemTable m_paramEdu { QStringLiteral("cdsParamEdu") };
    MemTable m_digAnt { QStringLiteral("cdsDigAnt") };
};

} // namespace vqt
