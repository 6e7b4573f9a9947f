#pragma once

#include "platform/report/report.h"
#include "resolution/statement_module.h"

namespace vqt {

// The unpaid-commitments statement, "RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E
// NÃO PROCESSADOS", of Modelo 23 (an entity and date the user picks, TFrmModelo23) and of
// Quadro 02 (the client's entity at 31/12 of the exercise, imprimirQuadro02). Three
// sections: the commitments inscribed at the close of the exercise, and those of earlier
// exercises paid and cancelled up to the reference date, each split into processed and
// not processed amounts.
class TM23 : public StatementModule
{
public:
    explicit TM23(Connection *conexao = nullptr);

    // Reference date as typed ("dd/mm/yyyy"); a text that is no date raises
    // ConversionError when printing.
    QString _Data;
    // Entity code: its first four characters count; "0000" or empty means every entity.
    QString _Empresa;
    QString _Exercicio;
    // Keep only commitments with a processed or not processed amount.
    bool _CkValor = true;
    // The summary's justification block (two captions and their lines): shown for
    // Modelo 23, hidden for Quadro 02. Set by the caller before each print.
    bool _Justificativa = true;

    // The sections, opened by Imprimir (or by a caller after abrir()).
    QueryTable CdsInscr { QStringLiteral("CdsInscr") };
    QueryTable CdsPagos { QStringLiteral("CdsPagos") };
    QueryTable CdsCanc { QStringLiteral("CdsCanc") };

    // Opens the three sections from the public fields.
    void abrir();
    // abrir(), then prints Relatorio() through ImprimirRelatorio.
    bool Imprimir();
    // The report model over the open sections.
    Report Relatorio();

    // Names of the justification block's elements.
    static inline const QString kJustificativa = QStringLiteral("JUSTIFICATIVA");
};

} // namespace vqt
