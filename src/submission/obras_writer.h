#pragma once

class QString;

namespace vqt {

class GeneratedFilesList;
class SqlBinds;
class SqlRows;
class TDmGerarArquivos;

// The public-works file "OBRAS.TXT" (one name for every bimester): the works registered
// in the bimester (record 1), the works' contracts (2), the monitoring events (3) and the
// contract amendments (4) of the bimester. Header and trailer are 160 characters long;
// the detail records carry no sequence number, though every line counts in it.
class ObrasWriter
{
public:
    explicit ObrasWriter(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    QString monthList() const;
    QString entityCondition(const QString &alias) const;
    SqlBinds binds() const;
    SqlRows rows(const QString &sql) const;
    void writeDetails(const SqlRows &rows, void (ObrasWriter::*writeOne)(const SqlRows &, int));
    void writeWork(const SqlRows &rows, int row);
    void writeContract(const SqlRows &rows, int row);
    void writeMonitoring(const SqlRows &rows, int row);
    void writeAmendment(const SqlRows &rows, int row);
    // Fields checked as they are written: a value that does not fit is logged under the column's name.
    QString amount(const SqlRows &rows, int row, const char *column, const QString &record);
    QString digits(const SqlRows &rows, int row, const char *column, int width, const QString &record);
    QString date(const SqlRows &rows, int row, const char *column) const;

    TDmGerarArquivos &m_run;
};

} // namespace vqt
