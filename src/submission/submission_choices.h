#pragma once

#include <QString>

namespace vqt {

// What the submission screen hands to the run (CarregaVariaveis): the files to write,
// the court annexes to export, the entity or fund filter, the kind of submission and
// the output folder. Field names are the run's own.
struct SubmissionChoices
{
    // Fixed-width text files.
    bool CkAnexo01Despesa = false;
    bool CkAnexo01Receita = false;
    bool CkAnexo13 = false;
    bool CkAnexo21 = false;
    bool CkAnexo14 = false;
    bool CkAnexo25 = false;
    bool CkAnexo23 = false; // public works, OBRAS.TXT
    bool CkPessoas = false;
    bool CkAnexo29 = false;
    bool CkAnexo30 = false;
    bool CkAnexo31 = false;
    bool CkAnexo32 = false;
    bool CkAnexo33 = false;
    bool CkAnexo35 = false;
    bool CkAnexo36 = false;
    // Exports into the court system's database.
    bool CkAnexo03 = false;
    bool CkAnexo04 = false;
    bool CkAnexo06 = false;
    bool CkAnexo07 = false;
    bool CkAnexo11 = false;
    bool CkAnexo12 = false;
    bool CkAnexo15 = false;
    bool CkAnexo16 = false;
    bool CkAnexo18 = false;
    bool CkAnexo19 = false;
    bool CkAnexo39 = false;
    bool CkFonteRecurso = false;

    bool vTipoEntidade = true; // filter by entity
    bool vTipoFundo = false; // filter by fund
    bool vOriginal = true; // first submission ("O")
    bool vRegeracao = false; // regeneration ("R")
    // The entity entry as shown: its first four characters are the entity code, "0000"
    // the consolidated entity ("0000 - CONSOLIDADO").
    QString vEntidade;
    QString vFundo; // fund code as typed
    QString vLocal; // output folder, ending with a path separator
    QString vCodTipoEntidade; // the entity's type code kept with the screen's entry
};

} // namespace vqt
