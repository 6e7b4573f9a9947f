// anexo12, the budget balance: the court's element names letter for letter (the
// "Transferecias" of entries 8 and 14, the lower-case "reabertura" of entry 30) and the
// statement line and amount suffixes of each entry.
#include "xml/annual_accounts/ledger_nodes.h"

#include <QStringList>

namespace vqt::xml {
namespace {

// One row of a block: the note element that names it, the statement line its amounts sit on, and
// which amount elements follow the note.
struct Entry
{
    const char *note;
    int line; // 0: a heading or total, its note alone
    const char *suffixes; // "PI PA RR": the amount elements, in order
};

// A top-level element of the annexe with its suffix-to-column map and its rows in output order.
struct Block
{
    const char *element;
    // The same suffix can map to different columns in different blocks: "P" is LINHA_VALOR4 in
    // blocoBA12 but LINHA_VALOR3 in blocoCA12, so the lookup must use the block's own map.
    QList<std::pair<const char *, const char *>> columns; // suffix, LINHA_VALORn
    // Order matters: anexo12Nodes emits notes and amounts in exactly this sequence.
    QList<Entry> entries;
};

// Returns one table built on first call and shared by every later call.
const QList<Block> &blocks()
{
    // Every suffix used by a revenue entry ("PI", "PA", "RR") has a column here.
    static const QList<std::pair<const char *, const char *>> revenue { { "PI", "LINHA_VALOR1" },
        { "PA", "LINHA_VALOR2" }, { "RR", "LINHA_VALOR3" } };
    static const QList<std::pair<const char *, const char *>> expense { { "DI", "LINHA_VALOR1" },
        { "DA", "LINHA_VALOR2" }, { "DE", "LINHA_VALOR3" }, { "DL", "LINHA_VALOR4" }, { "DP", "LINHA_VALOR5" } };
    static const QList<std::pair<const char *, const char *>> notProcessed { { "IEA", "LINHA_VALOR1" },
        { "IDEA", "LINHA_VALOR2" }, { "L", "LINHA_VALOR3" }, { "P", "LINHA_VALOR4" }, { "C", "LINHA_VALOR5" } };
    static const QList<std::pair<const char *, const char *>> processed { { "IEA", "LINHA_VALOR1" },
        { "IDEA", "LINHA_VALOR2" }, { "P", "LINHA_VALOR3" }, { "C", "LINHA_VALOR4" } };
    // These plain locals only feed the table's first initialization; they point at string
    // literals, which live for the whole program, so the entries keep valid pointers after this
    // call returns.
    const char *rev = "PI PA RR";
    const char *exp = "DI DA DE DL DP";
    const char *np = "IEA IDEA L P C";
    const char *p = "IEA IDEA P C";
    static const QList<Block> table {
        { "blocoAReceitasA12", revenue,
            {
                { "notaReceitaCorrente", 0, "" },
                { "notaReceitaTributaria", 2, rev },
                { "notaReceitaContribuicao", 6, rev },
                { "notaReceitaPatrimonial", 11, rev },
                { "notaReceitaAgropecuaria", 19, rev },
                { "notaReceitaIndustrial", 20, rev },
                { "notaReceitaServicos", 21, rev },
                { "notaTransfereciasCorrentes", 27, rev },
                { "notaOutrasReceitasCorrentes", 36, rev },
                { "notaReceitaCapital", 0, "" },
                { "notaReceitaOperacaoCredito", 42, rev },
                { "notaReceitaAlienacaoBens", 45, rev },
                { "notaReceitaAmortizacoesEmprestimos", 49, rev },
                { "notaTransfereciasCapital", 50, rev },
                { "notaOutrasReceitasCapital", 59, rev },
                { "notaArrecadadosExerciciosAnteriores", 62, "PA RR" },
                { "notaSubTotalReceitas", 0, "" },
                { "notaTotalOperacaoCredito", 0, "" },
                { "notaOperacoesCreditoInternas", 0, "" },
                { "notaOperacoesCreditoInternasMobiliaria", 67, rev },
                { "notaOperacoesCreditoInternasContratual", 68, rev },
                { "notaOperacoesCreditoExternas", 0, "" },
                { "notaOperacoesCreditoExternasMobiliaria", 70, rev },
                { "notaOperacoesCreditoExternasContratual", 71, rev },
                { "notaSubtotalRefinanciamentoReceita", 0, "" },
                { "notaDeficit", 0, "" },
                { "notaTotalReceitas", 0, "" },
                { "notaSaldoExerciciosAnteriores", 0, "" },
                { "notaSuperavitFinanceiro", 77, "PA RR" },
                { "notareaberturaCreditosAdicionais", 78, "PA RR" },
            } },
        { "blocoADespesasA12", expense,
            {
                { "notaDespesasCorrentes", 0, "" },
                { "notaPessoalEncargosSociais", 80, exp },
                { "notaJurosEncargosDivida", 81, exp },
                { "notaOutrasDespesasCorrentes", 82, exp },
                { "notaDespesasCapital", 0, "" },
                { "notaInvestimentos", 84, exp },
                { "notaInversoesFinanceiras", 85, exp },
                { "notaAmortizacaoDivida", 86, exp },
                { "notaReservaContingencia", 87, exp },
                { "notaReservaRPPS", 99, exp },
                { "notaSubTotalDespesas", 0, "" },
                { "notaTotalAmortizacaoDivida", 0, "" },
                { "notaTotalAmortizacaoDividaInterna", 0, "" },
                { "notaAmortizacaoDividaInternaMobiliaria", 91, exp },
                { "notaAmortizacaoDividaInternaOutrasDividas", 92, exp },
                { "notaTotalAmortizacaoDividaExterna", 0, "" },
                { "notaAmortizacaoDividaExternaMobiliaria", 94, exp },
                { "notaAmortizacaoDividaExternaOutrasDividas", 95, exp },
                { "notaSubTotalRefinanciamentoDespesa", 0, "" },
                { "notaSuperavit", 0, "" },
                { "notaTotalDespesas", 0, "" },
            } },
        { "blocoBA12", notProcessed,
            {
                { "notaDespesasCorrentesNP", 0, "" },
                { "notaPessoalEncargosSociaisNP", 101, np },
                { "notaJurosEncargosDividaNP", 102, np },
                { "notaOutrasDespesasCorrentesNP", 103, np },
                { "notaDespesasCapitalNP", 0, "" },
                { "notaInvestimentosNP", 105, np },
                { "notaInversoesFinanceirasNP", 106, np },
                { "notaAmortizacaoDividaNP", 107, np },
                { "notaTotalNP", 0, "" },
            } },
        { "blocoCA12", processed,
            {
                { "notaDespesasCorrentesP", 0, "" },
                { "notaPessoalEncargosSociaisP", 110, p },
                { "notaJurosEncargosDividaP", 111, p },
                { "notaOutrasDespesasCorrentesP", 112, p },
                { "notaDespesasCapitalP", 0, "" },
                { "notaInvestimentosP", 114, p },
                { "notaInversoesFinanceirasP", 115, p },
                { "notaAmortizacaoDividaP", 116, p },
                { "notaTotalP", 0, "" },
            } },
    };
    return table;
}

} // namespace

// Flattens the table into a linear node sequence: for each block a begin node, then each entry's
// note followed by its amounts, then an end node with the same element name.
const QList<LedgerNode> &anexo12Nodes()
{
    // The lambda runs once, when the static is first initialized; later calls return the same
    // list.
    static const QList<LedgerNode> nodes = [] {
        QList<LedgerNode> out;
        for (const Block &block : blocks()) {
            out << LedgerNode::begin(QLatin1String(block.element));
            for (const Entry &entry : block.entries) {
                const QString note = QLatin1String(entry.note);
                out << LedgerNode::note(note);
                // SkipEmptyParts turns the "" of a heading into an empty list, so the inner loop
                // is skipped and only the note is emitted.
                const QStringList suffixes
                    = QString::fromLatin1(entry.suffixes).split(u' ', Qt::SkipEmptyParts);
                // "PA RR" on notaArrecadadosExerciciosAnteriores yields two amounts, in the
                // columns LINHA_VALOR2 and LINHA_VALOR3, with no PI amount.
                for (const QString &suffix : suffixes) {
                    QString column;
                    // Linear scan over the block's map; if several pairs matched, the last would
                    // win, and a suffix missing from the map leaves column as an empty string.
                    for (const auto &[s, c] : block.columns) {
                        if (suffix == QLatin1String(s))
                            column = QLatin1String(c);
                    }
                    out << LedgerNode::amount(QStringLiteral("valor") + note.mid(4) + suffix, { entry.line, 0, column });
                }
            }
            // Closes with the same element name as the begin node, so every block's nodes sit
            // between a matching pair.
            out << LedgerNode::end(QLatin1String(block.element));
        }
        return out;
    }();
    return nodes;
}

} // namespace vqt::xml
