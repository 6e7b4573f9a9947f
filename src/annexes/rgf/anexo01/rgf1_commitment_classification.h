#pragma once

#include "core/data/query_table.h"

#include <QString>

namespace vqt {

class Connection;
class Prompter;

// The classification of personnel commitments for RGF annex 1's national layout: the
// commitments whose own nature (DESPES.CATEC) is a personnel sub-item that the layout's rows
// do not recognise get a national-treasury nature (DESPES.CATEC_STN) chosen by the user.
//
//   cdsEmpenhos     the distinct own natures of those commitments with their names (TITCO);
//                   moving in it shows that nature's commitments in cdsEmpenhosSTN
//   cdsEmpenhosSTN  the commitments (PKEMP, NEMPG, DESCRICAO, VADEM, CATEC_STN, CATEC), with
//                   the national nature's description looked up in TABCATEC (UF 'ZZ', the
//                   exercise's year); only CATEC_STN is written back, by PKEMP
//
//   Rgf1CommitmentClassification c(conn, pcasp, 2022);
//   c.open();                                  // both tables, on the first nature
//   c.cdsEmpenhosSTN.edit(); ...CATEC_STN := "3.1.90.11.01"; post
//   c.PREENCHER_CATEC_STN("VENCIMENTOS");       // every commitment of the nature
//   c.SALVA_BANCO();                            // one transaction, with its message
//
// The national nature table is read through `pcasp` when that connection names a database
// (opened when closed); without one it is read from the exercise's own database, whose
// TABCATEC holds the national rows beside the entity's natures.
class Rgf1CommitmentClassification
{
public:
    // `prompter` null: the current prompter.
    Rgf1CommitmentClassification(Connection &conn, Connection *pcasp, int year, Prompter *prompter = nullptr);

    // Opens cdsEmpenhosSTN (descriptions filled) and then cdsEmpenhos, which scrolls to its
    // first nature. Raises DbError when a statement fails.
    void open();
    void close();

    // cdsEmpenhosAfterScroll: cdsEmpenhosSTN shows the current nature's commitments by NEMPG,
    // on the first of them.
    void cdsEmpenhosAfterScroll();
    // cdsEmpenhosSTNAfterOpen: the national description of every commitment whose CATEC_STN
    // is filled (the first national nature whose code without points begins with it), the
    // filter removed; ends on the first row. Only what is shown changes: nothing to save.
    void cdsEmpenhosSTNAfterOpen();
    // The current commitment's CATEC_STN, with `descricao`, into every commitment shown (the
    // current nature's); ends on the first row.
    void PREENCHER_CATEC_STN(const QString &descricao);
    // Writes the classified commitments in one transaction: "Salvo com sucesso!" when all
    // were written and committed; otherwise everything is rolled back, the changes stay
    // pending in the table, and "Erro ao tentar salvar!" is shown. True on success.
    bool SALVA_BANCO();

    // The statements of the two tables.
    static QString empenhosSql();
    static QString empenhosStnSql();
    // Their common condition: VADEM > 0 and an own nature of the classified sub-items.
    static QString personnelCondition();

    QueryTable cdsEmpenhos;
    QueryTable cdsEmpenhosSTN;

private:
    Connection &natureConnection();

    Connection &m_conn;
    Connection *m_pcasp;
    int m_year;
    Prompter *m_prompter;
};

} // namespace vqt
