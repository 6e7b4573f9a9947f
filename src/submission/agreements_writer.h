#pragma once

#include "platform/db/sql_binds.h"

#include <QString>

namespace vqt {

class GeneratedFilesList;
class SqlRows;
class TDmGerarArquivos;

// The agreements file "A21_" + year + bimester + ".TXT": the agreements dated in the
// bimester's months (of any year: an exercise database holds the agreements it carries)
// with the funding source of their commitments, then their transfers and the amendments
// of the contracts of their commitments, each tied to its agreement by the agreement's
// running number in the file.
class Anexo21Writer
{
public:
    explicit Anexo21Writer(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    SqlRows rows(const QString &sql) const;

    TDmGerarArquivos &m_run;
};

// The advances file "A25_" + year + bimester + ".TXT": the cash advances granted in the
// bimester, each followed by its accountability.
class Anexo25Writer
{
public:
    explicit Anexo25Writer(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    struct Accountabilities;
    Accountabilities readAccountabilities() const;
    void writeAccountability(const SqlRows &advances, int row, const Accountabilities &all);

    TDmGerarArquivos &m_run;
};

} // namespace vqt
