/*
 * Defines the fixed rows of annex 6's five further court tables as one static list, built on first
 * call and returned by reference in the order the export writes them. Each table names its court
 * table and up to two value columns, with the second null when there is only one. Each row gives a
 * court field and whether it is written when the catalogue lacks it. For each value column it also
 * gives the stored code and column to read, where code 0 and a null column mean zero.
 */
#include "submission/court_export/court_export_06_rows.h"

namespace vqt {

const QList<Anexo06Tabela> &anexo06Tabelas()
{
    // Field 63 appears in both the fiscal target and the nominal interest tables, each time
    // reading RP_NAO_PROCESSADO_PAGOS of stored row 56.
    static const QList<Anexo06Tabela> tabelas = {
        { "TABANEXO06METAFISCAL", { "ValorCorrente", nullptr },
            {
                { 63, false, { 56, 0 }, { "RP_NAO_PROCESSADO_PAGOS", nullptr } },
                { 64, false, { 57, 0 }, { "VALOR", nullptr } },
                { 68, false, { 61, 0 }, { "VALOR", nullptr } },
            } },
        { "TABANEXO06JUROSNOMINAIS", { "ValorInCorrido", nullptr },
            {
                { 65, false, { 58, 0 }, { "SALDO_BIM", nullptr } },
                { 66, false, { 59, 0 }, { "SALDO_BIM", nullptr } },
                { 63, false, { 56, 0 }, { "RP_NAO_PROCESSADO_PAGOS", nullptr } },
            } },
        { "TABANEXO06CALCULORESULTADONOMINAL", { "SaldoExercicioAnterior", "SaldoAteoBimestre" },
            {
                { 69, true, { 62, 62 }, { "SALDO_ANT", "SALDO_BIM" } },
                { 70, true, { 0, 0 }, { nullptr, nullptr } },
                { 71, true, { 0, 0 }, { nullptr, nullptr } },
                { 72, true, { 65, 65 }, { "SALDO_ANT", "SALDO_BIM" } },
                { 73, true, { 66, 66 }, { "SALDO_ANT", "SALDO_BIM" } },
                { 74, true, { 67, 67 }, { "SALDO_ANT", "SALDO_BIM" } },
                { 75, true, { 0, 0 }, { nullptr, nullptr } },
                { 76, true, { 0, 0 }, { nullptr, nullptr } },
            } },
        { "TABANEXO06AJUSTEMETODOLOGICO", { "AteoBimestre", nullptr },
            {
                { 77, true, { 0, 0 }, { nullptr, nullptr } },
                { 78, false, { 71, 0 }, { "SALDO_ANT", nullptr } },
                { 79, false, { 72, 0 }, { "SALDO_ANT", nullptr } },
                { 80, false, { 73, 0 }, { "SALDO_ANT", nullptr } },
                { 81, false, { 0, 0 }, { nullptr, nullptr } },
                { 82, false, { 0, 0 }, { nullptr, nullptr } },
            } },
        { "TABANEXO06INFORMACOESADICIONAIS", { "PrevisaoOrcamentaria", nullptr },
            {
                { 83, true, { 0, 0 }, { nullptr, nullptr } },
                { 84, false, { 77, 0 }, { "SALDO_BIM", nullptr } },
                { 85, false, { 78, 0 }, { "SALDO_BIM", nullptr } },
                { 86, false, { 79, 0 }, { "SALDO_BIM", nullptr } },
            } },
    };
    return tabelas;
}

} // namespace vqt
