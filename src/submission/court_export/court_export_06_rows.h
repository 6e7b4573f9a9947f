#pragma once

#include <QList>

namespace vqt {

// The fixed rows of court annex 06's five further tables (court_export_06_rows.cpp).
struct Anexo06Linha
{
    int campo; // the court field
    bool sempre; // written even when the catalogue does not list the field
    int codigo[2]; // the stored row each value column reads (0: the value is 0)
    const char *origem[2]; // its column
};

struct Anexo06Tabela
{
    const char *tabela;
    const char *colunas[2]; // the value columns (the second may be null)
    QList<Anexo06Linha> linhas;
};

// In the order they are written.
const QList<Anexo06Tabela> &anexo06Tabelas();

} // namespace vqt
