/*
 * Computes Quadro 6 from the stored packet. calcular first checks that the packet exists, then
 * rebuilds blocks A, C and D with their fixed items at zero, and fills the blocks in a fixed
 * order: A sums packet rows into its items and into the running total T, B keeps a filtered copy
 * of the packet and derives R from two of its rows, C maps rows and one query, and D uses both T
 * and R. The order matters because D reads the total from A and RESULTADO_TRANSFERENCIA_FUNDEB
 * from B. CdsXml is reloaded unfiltered before each of A, C and D, and the few amounts taken from
 * SQL go through the shared DM->CdsAux.
 */
#include "resolution/tdm_quadro06_012_2016.h"

#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "core/prompter.h"
#include "core/report_printing.h"
#include "resolution/statement_sql.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vqt {

namespace {

// One fixed row of a block: the item number stored in CODIGO and the caption stored in NOME.
struct Item
{
    int codigo;
    const char *nome;
};

// Block A: items 1 to 12 come from packet rows, and items 13 and 14 are computed in fillBlocoA.
const Item kBlocoA[] = {
    { 1, "Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU" },
    { 2, "Imposto sobre Transmissão Inter Vivos - ITBI" },
    { 3, "Imposto sobre Serviços de Qualquer Natureza - ISS" },
    { 4, "Imposto de Renda Retido na Fonte - IRRF" },
    { 5, "Dívida Ativa Tributária" },
    { 6, "Multas, Juros de Mora e AtualizaçãoMonetáriadeImpostoseDívidaAtiva (Proveniente de Impostos)." },
    { 7, "Cota Parte do FPM" },
    { 8, "Cota Parte do ICMS" },
    { 9, "ICMS - Desoneração - LC nº 87/1996" },
    { 10, "Cota Parte do IPI-Exportação" },
    { 11, "Cota Parte do ITR" },
    { 12, "Cota Parte do IPVA" },
    { 13, "TOTAL DOS IMPOSTOS E TRANSFERÊNCIAS (I)" },
    { 14, "Valor a aplicar: 25% de (I) conforme art. 212 da Constituição Federal" },
};

// Block C: items 1 to 3 and 7 come from packet rows; items 4, 5, 6 and 8 are computed in
// fillBlocoC.
const Item kBlocoC[] = {
    { 1, "1. PAGAMENTO DOS PROFISSIONAIS DO MAGISTÉRIO" },
    { 2, "1.1. Com Educação Infantil" },
    { 3, "1.2. Com Ensino Fundamental" },
    { 4, "2. DEDUÇÕES" },
    { 5, "2.1. Restos a pagar não-processados" },
    { 6, "3. VALOR LÍQUIDO PAGO AOS PROFISSIONAIS DO MAGISTÉRIO (1 - 2)" },
    { 7, "4. RECEITAS RECEBIDAS DO FUNDEB (Item 2 do QUADRO B)" },
    { 8, "5. PERCENTUAL APLICADO NA REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO ((3/4) X 100)" },
};

// Block D: items 2 to 4, 6 to 8, 11, 15 and 17 to 20 come from packet rows; fillBlocoD fills the
// rest from sums, queries and R.
const Item kBlocoD[] = {
    { 1, "1. DESPESAS COM AÇÕES TÍPICAS DE MDE (1.1 + ... + 1.4)" },
    { 2, "1.1 Educação Infantil" },
    { 3, "Despesas custeadas com recursos do FUNDEB" },
    { 4, "Despesas custeadas com outros Recursos de Impostos" },
    { 5, "Restos a pagar não-processados pagos no exercício" },
    { 6, "1.2. Ensino Fundamental" },
    { 7, "Despesas custeadas com recursos do FUNDEB" },
    { 8, "Despesas custeadas com outros Recursos de Impostos" },
    { 9, "Restos a pagar não-processados pagos no exercício" },
    { 10, "1.3. Diferença Negativa do FUNDEB (Item 3 do QUADRO B)" },
    { 11, "1.4. Outros (especificar)" },
    { 12, "2. DEDUÇÕES (2.1 + ... + 2.9)" },
    { 13, "2.1. Despesas indevidas com a MDE" },
    { 14, "2.2. Diferença positiva do FUNDEB (Item 3 do QUADRO B)" },
    { 15, "2.3. Complementação da União ao FUNDEB (Item 2.2 do QUADRO B)" },
    { 16, "2.4. Salário Educação" },
    { 17, "2.5. Cancelamento, no exercício, de restos a pagar processados" },
    { 18, "2.6. Restos a Pagar não-processados inscritos no exercício" },
    { 19, "2.7. Receita de Aplicação Financeira dos Recursos do FUNDEB (Item 2.3 do QUADRO B)" },
    { 20, "2.8. Receita de Aplicação Financeira dos Recursos de Convênios" },
    { 21, "2.9. Despesas realizadas com recursos transferidos através de convênio/acordos/congêneres" },
    { 22, "3. TOTAL DAS DESPESAS PARA FINS DE LIMITE (1 - 2)" },
    { 23, "4. TOTAL DA RECEITA DE IMPOSTOS E TRANSFERÊNCIAS ( I )" },
    { 24, "5. PERCENTUAL APLICADO NA MDE ((3/4) x 100)" },
};

// The packet's row numbers (LINHA_RN) each item takes: block A adds every row listed,
// blocks C and D take the value of the row (the last one read when it repeats).
const std::map<int, std::vector<int>> kLinhasBlocoA = { { 1, { 3, 4, 7 } }, { 2, { 9, 10, 13 } },
    { 3, { 15, 16, 19 } }, { 4, { 21, 22, 25 } }, { 5, { 5, 11, 17, 23 } }, { 6, { 6, 12, 18, 24 } },
    { 7, { 33 } }, { 8, { 36 } }, { 9, { 37 } }, { 10, { 38 } }, { 11, { 39 } }, { 12, { 40 } } };
// Unlike kLinhasBlocoA, this map is keyed by the packet row and gives the item. For example, row
// 61 (the FUNDEB revenue) goes to item 7, the divisor of item 8.
const std::map<int, int> kLinhasBlocoC = { { 68, 1 }, { 69, 2 }, { 70, 3 }, { 61, 7 } };
// Block D: rows 82 to 91 are the spending of item 1, the last five go into the
// deductions (item 12).
const std::map<int, int> kLinhasBlocoD = { { 82, 2 }, { 83, 3 }, { 84, 4 }, { 85, 6 }, { 86, 7 }, { 87, 8 },
    { 91, 11 }, { 63, 15 }, { 64, 19 }, { 98, 18 }, { 99, 17 }, { 50, 20 } };
// Items 2 (row 82) and 6 (row 85) are the sums of the two items under each (rows 83/84 and
// 86/87), so item 1 adds the parents only: the items under them would count each amount
// twice.
struct Subtotal
{
    int item;
    // The two sub-items whose sum stands in for a parent that the packet left at zero.
    int parts[2];
};
const Subtotal kSubtotaisDespesa[] = { { 2, { 3, 4 } }, { 6, { 7, 8 } } };
// The items summed into item 1. Items 5 and 9 come from queries and are added to the limit on
// their own in fillBlocoD.
const int kItensDespesa[] = { 2, 6, 11 };
// The deductions taken from the packet. Item 21 (convenios, from a query) is added to them
// separately to make item 12.
const int kItensDeducao[] = { 15, 17, 18, 19, 20 };

// Rebuilds a block from scratch with one row per item, each at zero value, so a repeated calcular
// starts clean. The CODIGO index is set last; setValor's findKey relies on it.
void createBlock(MemTable &block, const Item *items, size_t count)
{
    block.close();
    block.clearFields();
    block.addField(FieldDef(QStringLiteral("CODIGO"), FieldType::Integer));
    block.addField(FieldDef(QStringLiteral("NOME"), FieldType::String, 250));
    block.addField(FieldDef(QStringLiteral("VALOR"), FieldType::Bcd, 18, Money::kDecimals));
    block.createDataSet();
    for (size_t i = 0; i < count; ++i)
        block.appendRecord({ items[i].codigo, QString::fromUtf8(items[i].nome), 0 });
    block.mergeChangeLog();
    block.setIndexFieldNames(QStringLiteral("CODIGO"));
}

// Looks the item up through the CODIGO index. An item number not in the block is ignored without
// any error.
void setValor(MemTable &block, int codigo, const Money &value)
{
    if (!block.findKey({ codigo }))
        return;
    block.edit();
    // The amount is written as scaled integer units, so no floating-point rounding enters the
    // stored value.
    block.fieldByName(QStringLiteral("VALOR")).setScaled(value.units(), Money::kDecimals);
    block.post();
}

Money amountOf(MemTable &table, const QString &field)
{
    // Reads the field as an integer scaled to Money::kDecimals, matching how setValor writes it.
    return Money::fromUnits(table.fieldByName(field).asScaled(Money::kDecimals));
}

// A percentage a / b × 100, computed in floating point and kept to four decimals; 0
// when the divisor is zero.
Money percentual(const Money &a, const Money &b)
{
    // Guards against dividing by zero, for example item 7 of block C or T being zero.
    if (b.isZero())
        return Money();
    // Both amounts share the same scale, so their ratio in units equals their ratio in value. For
    // example, 600 over 1000 gives 60.
    return Money::fromDouble(double(a.units()) / double(b.units()) * 100.0);
}

} // namespace

TDMQuadro06_012_2016::TDMQuadro06_012_2016(Connection *conexao)
    : StatementModule(conexao)
{ }

QString TDMQuadro06_012_2016::caminhoPacote()
{
    return RetornaCaminho(QStringLiteral("D")) + kPacote;
}

// Uses locate rather than findKey, so it works whatever index the block has. It moves the block's
// current row.
Money TDMQuadro06_012_2016::valor(MemTable &block, int codigo)
{
    return block.locate(QStringLiteral("CODIGO"), codigo) ? amountOf(block, QStringLiteral("VALOR")) : Money();
}

void TDMQuadro06_012_2016::MONTAR_BLOCOS()
{
    createBlock(CdsBlocoA, kBlocoA, std::size(kBlocoA));
    createBlock(CdsBlocoC, kBlocoC, std::size(kBlocoC));
    createBlock(CdsBlocoD, kBlocoD, std::size(kBlocoD));
}

// Clears the filter and the index before loading. Without this, block B's filter or an earlier
// index would carry over to the freshly loaded rows.
void TDMQuadro06_012_2016::loadPacket(MemTable &table)
{
    table.close();
    table.setFiltered(false);
    table.setFilter(QString());
    table.setIndexFieldNames(QString());
    DM->LOAD_XML_DB(table, caminhoPacote());
}

// Runs the named statement on this module's connection and returns the column of the first row, or
// 0 when no row comes back. CdsAux is shared, so it is closed again before returning.
Money TDMQuadro06_012_2016::consulta(const QString &sqlName, const QString &column)
{
    QueryTable &aux = DM->CdsAux;
    aux.close();
    aux.setConnection(_Conexao);
    aux.setCommandText(statementSql(sqlName));
    aux.open();
    const Money value = aux.isEmpty() ? Money() : amountOf(aux, column);
    aux.close();
    return value;
}

// Each packet row adds its ACUMULADO to every item whose list holds that row, and also to total.
// No row appears in two lists, so each row counts once. total accumulates in place; calcular
// passes it in at zero.
void TDMQuadro06_012_2016::fillBlocoA(Money &total)
{
    loadPacket(CdsXml);
    CdsXml.setIndexFieldNames(QStringLiteral("LINHA_RN"));
    std::map<int, Money> items;
    for (CdsXml.first(); !CdsXml.eof(); CdsXml.next()) {
        const int linha = int(CdsXml.fieldByName(QStringLiteral("LINHA_RN")).asInteger());
        for (const auto &[codigo, linhas] : kLinhasBlocoA) {
            if (std::find(linhas.begin(), linhas.end(), linha) != linhas.end()) {
                const Money acumulado = amountOf(CdsXml, QStringLiteral("ACUMULADO"));
                items[codigo] += acumulado;
                total += acumulado;
            }
        }
    }
    // Items that no packet row matched keep the zero that createBlock gave them.
    for (const auto &[codigo, value] : items)
        setValor(CdsBlocoA, codigo, value);
    setValor(CdsBlocoA, 13, total);
    // Item 14 is 25% of T, computed in exact units. For example, a total of 4000 gives 1000.
    setValor(CdsBlocoA, 14, total.multipliedBy(25).dividedBy(100));
}

// Loads the packet into CdsBlocoB itself. The filter keeps row 52 with SEQ 49 and rows 54 to 64,
// which are the rows printed in block B.
void TDMQuadro06_012_2016::fillBlocoB()
{
    loadPacket(CdsBlocoB);
    CdsBlocoB.setFilter(kFiltroBlocoB);
    CdsBlocoB.setFiltered(true);
    CdsBlocoB.setIndexFieldNames(QStringLiteral("LINHA_RN"));
    // A row missing among the filtered ones counts as 0.
    const auto row = [this](int linha) {
        return CdsBlocoB.locate(QStringLiteral("LINHA_RN"), linha) ? amountOf(CdsBlocoB, QStringLiteral("ACUMULADO"))
                                                                   : Money();
    };
    // For example, row 62 at 500 and row 54 at 800 give R = -300.
    RESULTADO_TRANSFERENCIA_FUNDEB = row(62) - row(54);
    // Reorders the rows by SEQ for printing and rewinds here, because calcular's final rewind
    // leaves block B out.
    CdsBlocoB.setIndexFieldNames(QStringLiteral("SEQ"));
    CdsBlocoB.first();
}

void TDMQuadro06_012_2016::fillBlocoC()
{
    loadPacket(CdsXml);
    for (CdsXml.first(); !CdsXml.eof(); CdsXml.next()) {
        // When a row number repeats in the packet, the later row overwrites the item's value.
        const auto found = kLinhasBlocoC.find(int(CdsXml.fieldByName(QStringLiteral("LINHA_RN")).asInteger()));
        if (found != kLinhasBlocoC.end())
            setValor(CdsBlocoC, found->second, amountOf(CdsXml, QStringLiteral("ACUMULADO")));
    }
    // The amount of unprocessed payables fills both the deductions (item 4) and its only sub-item
    // (item 5).
    const Money restos = consulta(QStringLiteral("quadro6_q1"), QStringLiteral("VADEM"));
    setValor(CdsBlocoC, 4, restos);
    setValor(CdsBlocoC, 5, restos);
    // The net pay (item 6) is item 1 less the payables. For example, 800 - 200 = 600, and with
    // item 7 at 1000, item 8 becomes 60.
    const Money liquido = valor(CdsBlocoC, 1) - restos;
    setValor(CdsBlocoC, 6, liquido);
    setValor(CdsBlocoC, 8, percentual(liquido, valor(CdsBlocoC, 7)));
}

void TDMQuadro06_012_2016::fillBlocoD(const Money &total)
{
    loadPacket(CdsXml);
    for (CdsXml.first(); !CdsXml.eof(); CdsXml.next()) {
        const auto found = kLinhasBlocoD.find(int(CdsXml.fieldByName(QStringLiteral("LINHA_RN")).asInteger()));
        if (found != kLinhasBlocoD.end())
            setValor(CdsBlocoD, found->second, amountOf(CdsXml, QStringLiteral("ACUMULADO")));
    }
    // A packet that leaves a parent row at zero while its sub-rows hold amounts: the
    // parent shows their sum, and item 1 takes it.
    for (const Subtotal &subtotal : kSubtotaisDespesa) {
        // Only a zero parent is replaced. For example, item 2 at zero with items 3 = 100 and 4 =
        // 50 becomes 150; a parent the packet already filled keeps its own value.
        if (!valor(CdsBlocoD, subtotal.item).isZero())
            continue;
        Money soma;
        for (const int part : subtotal.parts)
            soma += valor(CdsBlocoD, part);
        setValor(CdsBlocoD, subtotal.item, soma);
    }
    Money despesas;
    for (const int item : kItensDespesa)
        despesas += valor(CdsBlocoD, item);
    Money deducoes;
    for (const int item : kItensDeducao)
        deducoes += valor(CdsBlocoD, item);
    // Item 1 is items 2 + 6 + 11, taken after the subtotals above so that a filled-in parent
    // counts.
    setValor(CdsBlocoD, 1, despesas);
    setValor(CdsBlocoD, 23, total);
    const Money infantil = consulta(QStringLiteral("quadro6_q2"), QStringLiteral("VALOR"));
    const Money fundamental = consulta(QStringLiteral("quadro6_q3"), QStringLiteral("VALOR"));
    const Money convenios = consulta(QStringLiteral("quadro6_q4"), QStringLiteral("VALOR"));
    // Items 5, 9 and 21 come only from the queries, since no packet row maps to them.
    setValor(CdsBlocoD, 5, infantil);
    setValor(CdsBlocoD, 9, fundamental);
    setValor(CdsBlocoD, 21, convenios);
    const Money &r = RESULTADO_TRANSFERENCIA_FUNDEB;
    // R at or below zero goes to item 10 and R above zero goes to item 14; the other item gets 0.
    // For example, R = -300 gives item 10 = -300 and item 14 = 0. The kItensDespesa and
    // kItensDeducao arrays do not include items 10 and 14.
    setValor(CdsBlocoD, 10, r.isNegative() || r.isZero() ? r : Money());
    setValor(CdsBlocoD, 14, r.isNegative() || r.isZero() ? Money() : r);
    const Money deducoesTotal = deducoes + convenios;
    setValor(CdsBlocoD, 12, deducoesTotal);
    // For example, expenses 1000, infantil 100, fundamental 50 and deductions 150 give a limit of
    // 1000. With T = 4000, item 24 becomes 25.
    const Money limite = despesas + infantil + fundamental - deducoesTotal;
    setValor(CdsBlocoD, 22, limite);
    setValor(CdsBlocoD, 24, percentual(limite, total));
}

// Returns before touching any block when the packet is missing, so the blocks keep their earlier
// contents.
bool TDMQuadro06_012_2016::calcular()
{
    if (!DM->XML_DB_EXISTE(caminhoPacote())) {
        currentPrompter().showBox(kPacoteAusente, QStringLiteral("AVISO"), MessageKind::Information);
        return false;
    }
    MONTAR_BLOCOS();
    Money total;
    fillBlocoA(total);
    fillBlocoB();
    fillBlocoC();
    fillBlocoD(total);
    // Rewinds blocks A, C and D so the report starts at their first item; block B was already
    // rewound in fillBlocoB.
    for (MemTable *block : { &CdsBlocoA, &CdsBlocoC, &CdsBlocoD })
        block->first();
    return true;
}

// Returns false when the packet is missing; otherwise it returns what ImprimirRelatorio returns.
bool TDMQuadro06_012_2016::Imprimir()
{
    if (!calcular())
        return false;
    return ImprimirRelatorio(Relatorio());
}

} // namespace vqt
