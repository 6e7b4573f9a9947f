#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vqt {

// The error log of the court's submission files and XML documents: one text file per
// generated file, "log_erro_" + base name + ".dat", one line per problem found in the data.
// The code table and the line forms are shared by the fixed-width file writers and the
// XML document generators.
//
// Codes: 1 "Campo Vazio", 2 "Tabela Vazia", 3 "Registro não Encontrado",
// 4 "Informação do Registro Inválida", 5 "Código da Receita não pode Receber Movimento",
// 6 "Receita Realizada no Exercício inferior a do Bimestre",
// 7 "Receita não encontrada na Tabela do VQT/ZQ"; any other code has an empty text.
QString errorCodeText(int code);

// The log file's name for a generated file's base name ("A1D_201901" gives
// "log_erro_A1D_201901.dat").
QString errorLogFileName(const QString &baseName);

// One log line, without its CR LF. For codes other than 7:
//   "Registro:" + record + " Sequência:" + sequence + " Erro:" + code
//   + " Descrição do Erro: " + code text + "(Campo:" + field + ")"
// For code 7 `field` names what is invalid and `table` its value:
//   "Registro:" + record + " Sequência:" + sequence + " Erro: " + field + " Nº " + table + " Inválido"
QString errorLogLine(
    const QString &record, int sequence, int code, const QString &field, const QString &table);

// The line the XML document generators' reports add to their log, without its CR LF:
//   "Registro:" + record + "  Descrição do Erro: " + code text + "  (Campo:" + field + ")  "
// (two blanks before "Descrição", before "(Campo:" and after the bracket).
QString documentErrorLogLine(const QString &record, int code, const QString &field);

// Appends `line` + CR LF in Windows-1252 to the file at `path` (a native path), creating
// it when missing. Throws AppError when the file cannot be written.
void appendErrorLogLine(const QString &path, const QString &line);

// Makes the file at `path` (a native path) hold exactly `lines`, each + CR LF in
// Windows-1252, in one step (written beside and renamed); with no lines the file is
// removed. Throws AppError when the file cannot be written or removed.
void replaceErrorLog(const QString &path, const QStringList &lines);

// The error event of the XML document generators: file tag, record, field text, log name,
// table, sequence and error code of one problem found in the data.
using TErro = std::function<void(const QString &arquiv, const QString &reg, const QString &campo,
    const QString &nomearq, const QString &tabela, int seq, int erro)>;

} // namespace vqt
