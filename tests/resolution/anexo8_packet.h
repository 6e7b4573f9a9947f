#pragma once

#include <QList>
#include <QString>

namespace vqt::test {

// A row of the education annex's packet as the family's fiscal-report module stores it.
struct Anexo8Row
{
    int linha; // LINHA_RN
    int seq;
    QString nome;
    QString acumulado; // C form: "1234.56"
};

// Writes "RREO_ANEXO08.XML" as that module writes it: a data packet in ISO-8859-1 with
// LINHA_RN and SEQ integers, NOME a string of 250 and ACUMULADO a float.
void writeAnexo8Packet(const QString &path, const QList<Anexo8Row> &rows);

} // namespace vqt::test
