/*
 * Exports annex 6's stored rows for the bimester, read by query or computed by a lambda, into
 * seven court tables: primary revenue, primary expense and the five fixed-row tables from
 * anexo06Tabelas. Only the revenue table is behind the guard. The expense table and the five
 * further tables have their period's rows deleted by apagarPeriodo before writing. The catalogue's
 * idAnexo06Campos values decide whether a field gets stored values or zeros, and every table
 * writes the field under the same key column.
 */
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "submission/court_export/court_export_06_rows.h"
#include "submission/court_export/court_exports.h"
#include "submission/court_export/court_fields.h"
#include "submission/dm_gerar_arquivos.h"

namespace vqt {

CourtExport::Outcome CourtExport06::copiar()
{
    const QString receitas = QStringLiteral("TABANEXO06RECEITASPRIMARIAS");
    if (!PrepararMovimento(receitas))
        return Outcome::Declined;
    status(QStringLiteral("Importando Receitas Primárias do Anx.06"));

    const QString digito = digitoBimestre();
    const std::optional<SqlRows> stored
        = lerOuCalcular(QStringLiteral(" SELECT * FROM ANEXO_RREO_06 WHERE BIMESTRE = '") + digito
                + QStringLiteral("' AND LAYOUT_STN = 'S' ORDER BY CODIGO"),
            [&] {
                const TRetPeriodoBim periodo = TDmGerarArquivos::PeriodoBimestre(run.vBim, run.vAno);
                TDM_RREO_ANEXO6::Opcoes opcoes; // layout "S", replacing the stored rows, in R$ 1
                opcoes.dataIni = periodo.DtInicial;
                opcoes.dataFim = periodo.DtFinal;
                opcoes.bimestre = digito;
                opcoes.bimestreRefer = digito;
                TDM_RREO_ANEXO6 annex(conexaoAnexo(), opcoes);
                return annex.CALCULA_ANEXO6(false, false);
            });
    if (!stored)
        return Outcome::Failed;

    const SqlRows campos = AbrirTabelaCampos(QStringLiteral("tabanexo06campos"));
    const QSet<int> listados = valores(campos, QStringLiteral("idAnexo06Campos"));
    const QString chave = QStringLiteral("tabAnexo06Campos_idAnexo06Campos");
    const auto codigo = [&](qsizetype r) { return stored->value(r, QStringLiteral("CODIGO")).toInt(); };

    // Primary revenue: the stored rows up to code 39; a field missing from the catalogue
    // is written with zeros (the court's database then decides).
    exigirColunas(receitas,
        { QStringLiteral("bimreferencia"), chave, QStringLiteral("PrevisaoAtualizada"),
            QStringLiteral("ReceitasRealizadas") });
    // The loop stops at the first code above 39, so it relies on the query's ORDER BY CODIGO to
    // bring every code up to 39 before that point.
    for (qsizetype r = 0; r < stored->size() && codigo(r) <= 39; ++r) {
        const int f = CampoAnexo06(codigo(r));
        QVariant prevista = zero();
        QVariant realizada = zero();
        // An unlisted field is still written, with both values zero. A listed one takes PERIODO as
        // realised revenue, and takes DOT_ATUAL as the forecast only when PERIODO is not null.
        if (listados.contains(f)) {
            const bool periodo = !stored->value(r, QStringLiteral("PERIODO")).isNull();
            prevista = periodo ? valor(*stored, r, QStringLiteral("DOT_ATUAL")) : zero();
            realizada = valor(*stored, r, QStringLiteral("PERIODO"));
        }
        inserir(receitas,
            { { QStringLiteral("bimreferencia"), referencia() }, { chave, f },
                { QStringLiteral("PrevisaoAtualizada"), prevista },
                { QStringLiteral("ReceitasRealizadas"), realizada } },
            QString::number(f));
    }

    // Primary expense: rows 40 to 55, the period's earlier rows replaced without a question.
    const QString despesas = QStringLiteral("TABANEXO06DESPESASPRIMARIAS");
    static const std::pair<const char *, const char *> kDespesa[] = {
        { "DotacaoAtualizada", "DOT_ATUAL" },
        { "DespesasEmpenhadas", "DEMP_ACUMULADA" },
        { "DespesasLiquidadas", "DLIQ_ACUMULADA" },
        { "DespesasPagas", "DPAG_ACUMULADA" },
        { "RestosAPagarProcessadosPagos", "RP_PROCESSADO_PAGO" },
        { "RestosAPagarNaoProcessadosLiquidados", "RP_NAO_PROCESSADO_LIQUIDADO" },
        { "RestosAPagarNaoProcessadosPagos", "RP_NAO_PROCESSADO_PAGOS" },
    };
    QStringList colunas = { QStringLiteral("BimReferencia"), chave, QStringLiteral("ResultadoPrimario") };
    for (const auto &[court, own] : kDespesa)
        colunas << QString::fromLatin1(court);
    exigirColunas(despesas, colunas);
    // The expense loop visits every row and keeps codes 40 to 55, so unlike the revenue loop it
    // does not depend on row order.
    apagarPeriodo(despesas);
    for (qsizetype r = 0; r < stored->size(); ++r) {
        if (codigo(r) <= 39 || codigo(r) >= 56)
            continue;
        const int f = CampoAnexo06(codigo(r));
        CourtDb::Values values = { { QStringLiteral("BimReferencia"), referencia() }, { chave, f } };
        for (const auto &[court, own] : kDespesa) {
            values.append({ QString::fromLatin1(court),
                listados.contains(f) ? valor(*stored, r, QString::fromLatin1(own)) : zero() });
        }
        values.append({ QStringLiteral("ResultadoPrimario"), zero() });
        inserir(despesas, values, QString::number(f));
    }

    // The five further tables: fixed rows, each from one stored row's column.
    const auto lido = [&](int code, const char *column) -> QVariant {
        for (qsizetype r = 0; r < stored->size(); ++r) {
            if (codigo(r) == code)
                return valor(*stored, r, QString::fromLatin1(column));
        }
        return zero();
    };
    for (const Anexo06Tabela &t : anexo06Tabelas()) {
        const QString tabela = QString::fromLatin1(t.tabela);
        QStringList exigidas = { QStringLiteral("BimReferencia"), chave };
        // Only non-null value column names are required, so a one-column table asks for
        // BimReferencia, the key and that one column.
        for (const char *c : t.colunas)
            if (c)
                exigidas << QString::fromLatin1(c);
        exigirColunas(tabela, exigidas);
        apagarPeriodo(tabela);
        for (const Anexo06Linha &l : t.linhas) {
            // Rows marked sempre are written even for unlisted fields. They then carry zeros,
            // because the read below also needs the field to be listed.
            if (!l.sempre && !listados.contains(l.campo))
                continue;
            CourtDb::Values values
                = { { QStringLiteral("BimReferencia"), referencia() }, { chave, l.campo } };
            for (int c = 0; c < 2 && t.colunas[c]; ++c) {
                // A value is read only when the catalogue holds the field; else it is 0.
                const bool le = l.codigo[c] != 0 && listados.contains(l.campo);
                // In TABANEXO06CALCULORESULTADONOMINAL, field 69 lists codes 62 and 62.
                // SaldoExercicioAnterior therefore takes row 62's SALDO_ANT and SaldoAteoBimestre
                // takes its SALDO_BIM, while field 70 has code 0 and gets zeros.
                values.append(
                    { QString::fromLatin1(t.colunas[c]), le ? lido(l.codigo[c], l.origem[c]) : zero() });
            }
            inserir(tabela, values, QString::number(l.campo));
        }
    }
    return Outcome::Done;
}

} // namespace vqt
