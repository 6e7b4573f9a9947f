#pragma once

#include <QString>

namespace vqt {

// The Brazilian taxpayer numbers: a person's CPF (11 digits) or a company's CNPJ (14).
// CpfOrCnpj is for a column that takes either: the number of digits tells which.
enum class DocumentKind { Cpf, Cnpj, CpfOrCnpj };

// Whether the digits of `text` make a document of `kind` with the right check digits. Only
// the digits count ("123.456.789-09" and "12345678909" are the same CPF), as the files read
// the documents the registries hold; a number of another length, or one made of a single
// repeated digit, is not valid.
bool isValidDocument(const QString &text, DocumentKind kind);

// Why a document typed on a screen is not taken, as the end of a message ("o CPF tem 11
// dígitos"); empty when it is taken. A typed document is digits, with the separators ".",
// "-" and "/" between them if the user likes, and blanks around it; a blank text is no
// document and is taken.
QString typedDocumentProblem(const QString &text, DocumentKind kind);

} // namespace vqt
