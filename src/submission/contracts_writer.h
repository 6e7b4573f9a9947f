#pragma once

#include <QList>

namespace vqt {

class GeneratedFilesList;
class SqlRows;
class TDmGerarArquivos;

// The contracts file "A13_" + year + bimester + ".TXT": every contract signed in the
// bimester (whatever its entity), each followed by all its amendments.
class Anexo13Writer
{
public:
    explicit Anexo13Writer(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    void writeContract(const SqlRows &contracts, int row);
    void writeAmendments(const SqlRows &amendments, const QList<int> &rows);

    TDmGerarArquivos &m_run;
};

} // namespace vqt
