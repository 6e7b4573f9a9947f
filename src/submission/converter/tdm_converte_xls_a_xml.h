#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

class TDM;

// The classification spreadsheet converter: the court's revenue or expense classification
// (worksheet "NOVO EMENTÁRIO " + year) into a court code table of the exercise's year.
class TDMConverteXLSaXML
{
public:
    explicit TDMConverteXLSaXML(TDM &dm);  // the exercise DM opened

    // Where the tables are written: "C:\Temp\" on Windows, the system's temporary folder
    // elsewhere (created when missing). Tests give their own.
    QString PastaSaida;
    // The output path of the last conversion, and the paths it wrote.
    QString LocalSalvamento;
    QStringList listaArquivos;

    // Converts CAMINHOXLS (op 0 revenues, 1 expenses). The table is written whole or not at
    // all: an unreadable file, a missing sheet or a sheet without data at row 5 is told and
    // leaves any earlier output of the year as it was. Returns whether the table was written.
    bool Preencher(const QString &CAMINHOXLS, int op);

    static QString pastaPadrao();

private:
    static int exercicio();
};

} // namespace vqt
