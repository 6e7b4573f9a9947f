#pragma once

#include "core/data/query_table.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vqt {

class Connection;

// The report parameters every annex module creates for its reports: the signatories
// (PARAMRELATORIO), the budget parameters (PARAMORC) and the education parameters
// (PARAMEDU), read from the annex module's current-exercise connection. Creating it
// touches nothing; each table opens on its first use. The budget and education tables
// are offered for editing: a refused post or record is shown through the error routine
// (TrataErroBanco) rather than raised.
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

    // `showError` replaces TrataErroBanco (tests).
    explicit TdmSTN(Connection &connection, std::function<void(const QString &)> showError = {});
    ~TdmSTN();
    TdmSTN(const TdmSTN &) = delete;
    TdmSTN &operator=(const TdmSTN &) = delete;

    // "SELECT * FROM PARAMRELATORIO", opened when first asked for.
    MemTable &cdsPARAM();
    // "select * from PARAMORC" and "SELECT * FROM PARAMEDU", opened when first asked for.
    QueryTable &cdsParamOrc();
    QueryTable &cdsParamEdu();
    // Posts the pending edit of the table; a refused post is shown and the record stays in
    // edit (false).
    bool postParamOrc() { return postQuietly(cdsParamOrc()); }
    bool postParamEdu() { return postQuietly(cdsParamEdu()); }
    // Writes the edits back in one transaction, every record tried (PARAMEDU located by
    // RD); returns the number of records that failed, which stay pending. Each failed
    // PARAMORC record is shown; PARAMEDU's are only counted.
    int applyParamOrc();
    int applyParamEdu();
    // A stand-alone table with the integer field DIGITA_ANTERIOR, open and empty.
    MemTable &cdsDigAnt() { return m_digAnt; }

    bool isParamOpen() const { return m_param.isActive(); }

    // What the annex reports print at their foot: cdsPARAM filtered "id=" + the entity
    // code, signatories 1 to `count` (five for most reports; RGF annex 1 prints a sixth).
    // An entity without a row gives empty, hidden signatories.
    QList<Signatory> signatories(int entityCode, int count = 5);

private:
    void open(QueryTable &table, const QString &sql);
    bool postQuietly(QueryTable &table);

    Connection &m_connection;
    std::function<void(const QString &)> m_showError;
    QueryTable m_param { QStringLiteral("cdsPARAM"), &m_connection };
    QueryTable m_paramOrc { QStringLiteral("cdsParamOrc"), &m_connection };
    QueryTable m_paramEdu { QStringLiteral("cdsParamEdu"), &m_connection };
    MemTable m_digAnt { QStringLiteral("cdsDigAnt") };
};

} // namespace vqt
