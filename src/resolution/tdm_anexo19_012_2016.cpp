/*
 * Registers one packet (kPacote, held in CdsBlocoA) whose field list and eight preset rows come
 * from the static helpers, and drives the screen's buttons through the "BOTAO" handler of
 * ControlaTela. Show sets the buttons by whether record 0 exists. Inserir loads the packet and
 * puts the table into edit. Gravar and Cancelar save or discard through the base module and
 * reload, and Excluir deletes the packet and closes the table.
 */
#include "resolution/tdm_anexo19_012_2016.h"

#include <QPushButton>

namespace vqt {

namespace {

// Nine "Ant" names, then eight "Atual" names: 17 money fields. The order fixes both the field
// order in campos and the count of zeros in each row of linhas, so every row has 2 + 17 = 19
// values matching 19 fields.
const QStringList kMoneyFields = { QStringLiteral("SaldoInicialExercAnt"),
    QStringLiteral("AjustesExercAntAnt"), QStringLiteral("AumentoCapitalAnt"),
    QStringLiteral("ResgateAcoesAnt"), QStringLiteral("JurosCapitalProprioAnt"),
    QStringLiteral("ResultadoExercAnt"), QStringLiteral("AjustesAvaliacaoPatAnt"),
    QStringLiteral("ConstituicaoReservasAnt"), QStringLiteral("DividendosDistribuirAnt"),
    QStringLiteral("AjustesExercAntAtual"), QStringLiteral("AumentoCapitalAtual"),
    QStringLiteral("ResgateAcoesAtual"), QStringLiteral("JurosCapitalProprioAtual"),
    QStringLiteral("ResultadoExercAtual"), QStringLiteral("AjustesAvaliacaoPatAtual"),
    QStringLiteral("ConstituicaoReservasAtual"), QStringLiteral("DividendosDistribuirAtual") };

} // namespace

TDMAnexo19_012_2016::TDMAnexo19_012_2016()
{
    addPacket({ kPacote, &CdsBlocoA, campos(), linhas() });
}

std::vector<FieldDef> TDMAnexo19_012_2016::campos()
{
    // CAMPO and DESCRICAO come first because linhas puts the key and caption in the first two
    // positions of every row.
    std::vector<FieldDef> fields
        = { text(QStringLiteral("CAMPO"), 30), text(QStringLiteral("DESCRICAO"), 250) };
    for (const QString &name : kMoneyFields)
        fields.push_back(money(name));
    return fields;
}

QList<QVariantList> TDMAnexo19_012_2016::linhas()
{
    // Built on the first call only; later calls return the same list.
    static const QList<QVariantList> rows = [] {
        const QList<std::pair<const char *, const char *>> components = {
            { "capitalSocialA19", "Capital Social" },
            { "adiantamentoAumentoCapitalA19", "Adiantamento para Futuro Aumento de Capital" },
            { "reservaCapitalA19", "Reserva de Capital" },
            { "ajustesAvaliacaoPatrimonialA19", "Ajustes de Avaliação Patrimonial" },
            { "reservasLucrosA19", "Reservas de Lucros" },
            { "demaisReservasA19", "Demais Reservas" },
            { "resultadosAcumuladosA19", "Resultados Acumulados" },
            { "acoesTesourariaA19", "Ações e Cotas em Tesouraria" },
        };
        QList<QVariantList> out;
        for (const auto &[campo, descricao] : components) {
            // fromUtf8 keeps the accented captions, such as "Ações", intact.
            QVariantList row { QString::fromUtf8(campo), QString::fromUtf8(descricao) };
            // One 0.0 per money field, so a name added to kMoneyFields widens the fields and the
            // rows together.
            for (qsizetype i = 0; i < kMoneyFields.size(); ++i)
                row.append(0.0);
            out.append(row);
        }
        return out;
    }();
    return rows;
}

void TDMAnexo19_012_2016::botao(const QString &action, QPushButton *button, const QVariant &value)
{
    // ControlaTela takes a QVariant slot as its third argument, which a query such as PEGA_ENABLED
    // fills; for HABILITAR its content is not read here.
    QVariant nada;
    ControlaTela(QStringLiteral("BOTAO"), action, nada, value, button);
}

void TDMAnexo19_012_2016::Show()
{
    // With record 0 present, it is loaded and only Incluir is turned off. Otherwise Incluir is on,
    // and Editar and Excluir are off.
    if (existe(0)) {
        botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, false);
        carregar(0);
    } else {
        botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, true);
        botao(QStringLiteral("HABILITAR"), Tela.BtnExcluir, false);
        botao(QStringLiteral("HABILITAR"), Tela.BtnEditar, false);
    }
}

void TDMAnexo19_012_2016::Inserir()
{
    CARREGAR_XML();
    // Editar only edits an open, non-empty table, so an Inserir that loads nothing ends without an
    // edit.
    Editar();
}

void TDMAnexo19_012_2016::Editar()
{
    if (CdsBlocoA.isActive() && !CdsBlocoA.isEmpty())
        CdsBlocoA.edit();
}

void TDMAnexo19_012_2016::Gravar()
{
    // Reloading after the save shows what was stored. Incluir stays off because the packet now
    // exists.
    gravar(0);
    CARREGAR_XML();
    botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, false);
}

void TDMAnexo19_012_2016::Cancelar()
{
    cancelarTodos();
    CARREGAR_XML();
    botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, false);
}

void TDMAnexo19_012_2016::Excluir()
{
    // Any outcome other than Excluida leaves the buttons and the table as they were.
    if (excluirTodos() != Exclusao::Excluida)
        return;
    botao(QStringLiteral("HABILITAR"), Tela.BtnExcluir, false);
    botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, true);
    botao(QStringLiteral("HABILITAR"), Tela.BtnEditar, false);
    // With CdsBlocoA closed, Editar does nothing until Inserir or Show loads it again.
    CdsBlocoA.close();
}

} // namespace vqt
