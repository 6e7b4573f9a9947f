#pragma once

#include "core/app_error.h"

#include <QString>

namespace vqt {

class MemTable;

// The court code tables of the table-definitions folder ("TD"): data packets with the
// fields Codigo and Descricao (names matched without regard to case).
inline const char *const kTabelaDespesas = "VQTZQ_DESPESAS_2018.XML";
inline const char *const kTabelaReceitas = "VQTZQ_RECEITAS_2019.XML";
inline const char *const kTabelaFuncoes = "VQTZQ_FUNCAO_2016.XML";
inline const char *const kTabelaSubFuncoes = "VQTZQ_SUBFUNCAO_2016.XML";
inline const char *const kTabelaRetencoes = "VQTZQ_RETENCAO_2016.XML";

// A court table that could not be read: the message names the file and the reason.
class CourtTableError : public AppError
{
public:
    using AppError::AppError;
};

// The court table's code and name fields, as found in the packet.
struct CourtTableFields
{
    int codigo = -1;
    int descricao = -1;
};

// Reads `fileName` of the table-definitions folder into `table` (closed first). A missing
// file, a packet that does not parse, or one without Codigo/Descricao raises
// CourtTableError; the table is left closed then.
CourtTableFields CarregaTabelaTribunal(MemTable &table, const QString &fileName);
// The same for a file anywhere (the fuzz target and the tests read their own).
CourtTableFields CarregaTabelaTribunalDe(MemTable &table, const QString &path);

} // namespace vqt
