#pragma once

#include "platform/db/sql_binds.h"

#include <QList>
#include <QString>

#include <array>

namespace vqt {

class GeneratedFilesList;
class SqlRows;
class SqlRow;
class TDmGerarArquivos;

// The expense file of the budget execution "A1D_" + year + bimester + ".TXT": the
// programmes, projects and activities and budget units the lines name, then one line per
// expense key (nature, funding source, unit, function, subfunction, programme, project)
// with its appropriation, commitments, liquidations and payments and the unprocessed
// unpaid commitments of earlier years. Every line is 419 characters long plus CR LF.
class Anexo01DespesaWriter
{
public:
    explicit Anexo01DespesaWriter(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

private:
    void writePrograms();
    void writeProjects();
    void writeUnits();
    void checkKey(const SqlRow &key);

    TDmGerarArquivos &m_run;
    QString m_inicio; // the bimester's first day, "dd.mm.yyyy"
    QString m_fim; // its last day
};

// The revenue file of the budget execution "A1R_" + year + bimester + ".TXT": the funding
// sources of the revenue items, then one line per court revenue code and source with the
// initial and updated estimates and the amounts realised in the bimester and the
// exercise, the gross revenue ("90") first and the planned deductions ("95") after it. A
// revenue line is 318 characters long plus CR LF, 319 with a code of ten digits.
class Anexo01ReceitaWriter
{
public:
    explicit Anexo01ReceitaWriter(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

    // The prefix of the deduction codes left out of the gross revenue: "95" when the
    // first prefix of the planned deductions is "95", else "97" (also with none).
    static QString excludedPrefix(const TDmGerarArquivos &run);

private:
    // One revenue line: its court code, its source as written, "90" or "95", and the
    // initial and updated estimates and the bimester's and the exercise's amounts in cents.
    struct Line
    {
        QString code;
        QString source;
        QString kind;
        std::array<qint64, 4> amounts {};
    };
    QList<Line> revenueLines() const;
    void writeSources();

    TDmGerarArquivos &m_run;
    QString m_inicio;
    QString m_fim;
};

} // namespace vqt
