#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vqt {
class MemTable;
}

namespace vqt::test {

// Builds the statements the ledger module leaves in the stored-packet store and stores them
// through DM (SAVE_XML_DB_VAZIO at RetornaCaminho("D") + name), in the three shapes the
// annual accounts read. Amount columns are floating point ("r8"), as the ledger module
// writes them. Needs DM (a FixtureDm).
//
//   LedgerPackets::storeLines("BG_ANEXO_12.XML", { { 0, 2, { 100.5, 200, 300 } } });
//   LedgerPackets::storeKeyed("BF_ANEXO13_INGR.XML", { "VL_INSCRICAO_RPP" },
//       { { 0, 10, 1, { { "VL_INSCRICAO_RPP", 12.5 } } } });
//   LedgerPackets::storeFloatingDebt({ { 1, "531100000", 10, 20, 5, 1, "RESTOS" } });
//
// The folder db/demo/packets holds one packet of each shape as the ledger module writes
// it (ISO-8859-1, its field types), which the tests load too.
class LedgerPackets
{
public:
    // Line statements ("BG_ANEXO_12.XML", "BG_ANEXO_18.XML"): ENTIDADE, LINHA_NUMERO and
    // LINHA_VALOR1 to LINHA_VALOR5 (missing values 0).
    struct Line
    {
        int entidade = 0;
        int linha = 0;
        QList<double> valores;
    };
    static void storeLines(const QString &name, const QList<Line> &lines);

    // Keyed statements (BF_, BP_, DVP_): ENTIDADE, TIPO_REGISTRO, EXERCICIO and the named
    // amount columns (a row's missing amounts 0).
    struct KeyedRow
    {
        int entidade = 0;
        int tipoRegistro = 0;
        int exercicio = 1;
        QMap<QString, double> amounts;
    };
    static void storeKeyed(const QString &name, const QStringList &columns, const QList<KeyedRow> &rows);

    // "BDF_ANEXO17.XML": one row per account.
    struct DebtRow
    {
        int grupo = 1;
        QString balco;
        double inicio = 0;
        double inscr = 0;
        double pago = 0;
        double canc = 0;
        QString nome2;
    };
    static void storeFloatingDebt(const QList<DebtRow> &rows);

    // "BPC_ANEXO14_FONTES.XML": one row per entity and funding source.
    struct FundingSource
    {
        int entidade = 0;
        QString fonte;
        QString nome;
        double atual = 0;
        double anterior = 0;
    };
    static void storeFundingSources(const QList<FundingSource> &rows);

    // Stores any table under the name (an empty one too).
    static void store(MemTable &table, const QString &name);
};

} // namespace vqt::test
