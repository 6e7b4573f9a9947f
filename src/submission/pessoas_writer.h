#pragma once

#include <QSet>
#include <QString>

namespace vqt {

class GeneratedFilesList;
class SqlRows;
class TDmGerarArquivos;

// The persons file "PES_" + year + bimester + ".TXT": the suppliers and the entities'
// treasurers, each with a CPF or CNPJ, a name, a person kind and whether the person also
// authorises payments. Every line is 418 characters long plus CR LF.
class PessoasWriter
{
public:
    explicit PessoasWriter(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    SqlRows pessoas() const;
    // The CPFs, digits only, of the registers of those who authorise payments.
    QSet<QString> authorisers() const;
    void checkPerson(const SqlRows &rows, int row);

    TDmGerarArquivos &m_run;
};

} // namespace vqt
