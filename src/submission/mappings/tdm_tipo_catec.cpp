/*
 * Keeps the court's code next to each expense nature, function and subfunction, in three database
 * tables that are either edited row by row or filled in bulk from court code files. The
 * constructor sets each table's query, passes the function and subfunction court fields to
 * m_saves.checar and registers all three tables with m_saves.gravarAoPostar. Show and PgGeral
 * reopen the table of the page being shown. automatico runs the three automatic buttons: after a
 * confirmation it loads a court file, walks the table and writes each match inside one
 * m_saves.emLote call. Fechar flushes what is pending in all three tables before the form closes.
 */
#include "submission/mappings/tdm_tipo_catec.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "submission/mappings/court_code_table.h"
#include "submission/mappings/mapping_matching.h"

#include <QAbstractButton>
#include <exception>

namespace vqt {

namespace {

// Declares only the BOTAO/HABILITA action, which is the one habilita dispatches to.
const ControlaTela kControlaTela { { "BOTAO", { "HABILITA" } } };

const QString kCodVqt = QStringLiteral("COD_VQT");

} // namespace

TDMTipoCATEC::TDMTipoCATEC(TDM &dm)
    : CdsCatec(QStringLiteral("CdsCatec"), &dm.Conexao)
    , cdsfuncao(QStringLiteral("cdsfuncao"), &dm.Conexao)
    , cdssubfuncao(QStringLiteral("cdssubfuncao"), &dm.Conexao)
    , CdsDespesaXML(QStringLiteral("CdsDespesaXML"))
    , CdsFuncaoXML(QStringLiteral("CdsFuncaoXML"))
    , CdsSubFuncaoXML(QStringLiteral("CdsSubFuncaoXML"))
    , CdsDespesa(QStringLiteral("CdsDespesa"))
    , m_dm(dm)
    , m_saves(dm)
{
    CdsCatec.setCommandText(QStringLiteral("select * from tabcatec order by catec"));
    cdsfuncao.setCommandText(QStringLiteral("select * from tabfuncao order by funcao"));
    cdssubfuncao.setCommandText(QStringLiteral("select * from tabsubfuncao order by subfuncao"));
    // Only the function and subfunction court fields get a check here; CdsCatec's COD_VQT gets
    // none.
    m_saves.checar(cdsfuncao, QStringLiteral("FUNCAO_VQT"), ChecaFuncao);
    m_saves.checar(cdssubfuncao, QStringLiteral("SUBFUNCAO_VQT"), ChecaSubFuncao);
    for (QueryTable *t : { &CdsCatec, &cdsfuncao, &cdssubfuncao })
        m_saves.gravarAoPostar(*t);
}

void TDMTipoCATEC::habilita(QAbstractButton *button, bool on)
{
    // An empty QVariant fills the value argument; the enabled state travels in on.
    QVariant nada;
    kControlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), nada, on, button);
}

void TDMTipoCATEC::Show()
{
    try {
        CdsCatec.close();
        CdsCatec.open();
        CdsDespesa.close();
        // The court expense list is read from the file kTabelaDespesas under the path that
        // RetornaCaminho gives for "TD".
        m_dm.LOAD_XML_DB(CdsDespesa, RetornaCaminho(QStringLiteral("TD")) + QLatin1String(kTabelaDespesas));
        // The index is set only when the load left the table open with a CODIGO field; otherwise
        // the list stays unindexed and no error is raised.
        if (CdsDespesa.isActive() && CdsDespesa.findField(QStringLiteral("CODIGO")).isValid())
            CdsDespesa.setIndexFieldNames(QStringLiteral("CODIGO"));
    } catch (...) {
        // Errors are reported and not rethrown, so a failed load leaves the page open with
        // whatever was loaded.
        reportException(std::current_exception());
    }
}

void TDMTipoCATEC::PgGeral(int page)
{
    // Page 0 maps to the natures, 1 to the functions and 2 to the subfunctions; any other page,
    // e.g. 3, returns without touching a table.
    QueryTable *t = page == 0 ? &CdsCatec : page == 1 ? &cdsfuncao : page == 2 ? &cdssubfuncao : nullptr;
    if (!t)
        return;
    try {
        t->close();
        t->open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMTipoCATEC::automatico(QueryTable &table, MemTable &court, const char *fileName, const QString &ownField,
    const QString &courtField, Regra regra, QAbstractButton *button, const QString &readFailure,
    const QString &success)
{
    // Nothing happens before the question: answering No leaves both the button and the table
    // untouched.
    if (Pergunta(kPerguntaRelacionamentoCodigo) != DialogButton::Yes)
        return;
    // Shown once the question is answered: it would stand over the question otherwise.
    JanelaAguarde aguarde(regra == Regra::Despesa ? QStringLiteral("Por favor Aguarde...") : QString());
    // The button is enabled again only at the end; every early return below leaves it disabled.
    habilita(button, false);
    CourtCodes codes;
    try {
        // Only CourtTableError is caught here; any other exception leaves automatico with the
        // button still disabled.
        codes = CourtCodes::load(court, QLatin1String(fileName));
    } catch (const CourtTableError &e) {
        aguarde.fechar();
        Mensagem(readFailure + QStringLiteral("\n\n") + e.message(),
            regra == Regra::Despesa ? MessageKind::Information : MessageKind::Custom);
        return; // the button stays disabled until the screen is opened again
    }
    try {
        if (!table.isActive())
            table.open();
    } catch (...) {
        reportException(std::current_exception());
        return;
    }
    // The whole walk runs inside one emLote call, and its result decides whether the success
    // message is shown.
    const bool saved = m_saves.emLote(table, ownField, courtField, [&] {
        for (table.first(); !table.eof(); table.next()) {
            const QString own = table.fieldByName(ownField).asString();
            // Expenses match through codes.natureza and functions and subfunctions through
            // codes.igual. A null result means no match, so that row keeps the court code it
            // already had.
            const QString match = regra == Regra::Despesa ? codes.natureza(own) : codes.igual(own);
            // Only a null string skips the row; an empty but non-null match is still written into
            // the court field.
            if (match.isNull())
                continue;
            table.edit();
            table.fieldByName(courtField).setAsString(match);
            table.post();
        }
    });
    // The wait window is closed before the message so that it cannot stand over it.
    aguarde.fechar();
    habilita(button, true);
    if (saved)
        Mensagem(success, MessageKind::Information);
}

void TDMTipoCATEC::AutomaticoDespesa()
{
    automatico(CdsCatec, CdsDespesaXML, kTabelaDespesas, QStringLiteral("CATEC"), kCodVqt, Regra::Despesa,
        Tela.BtnAutomaticoDespesa, kAtualizarTabdef, QStringLiteral("Relacionamento Automático com Sucesso!"));
}

void TDMTipoCATEC::AutomaticoFuncao()
{
    automatico(cdsfuncao, CdsFuncaoXML, kTabelaFuncoes, QStringLiteral("FUNCAO"), QStringLiteral("FUNCAO_VQT"),
        Regra::Igual, Tela.BtnAutomaticoFuncao, kAtualizarTabdef,
        QStringLiteral("Relacionamento Automático da Função com Sucesso!\n\n Relacionar manualmente os códigos faltantes."));
}

void TDMTipoCATEC::AutomaticoSubFuncao()
{
    automatico(cdssubfuncao, CdsSubFuncaoXML, kTabelaSubFuncoes, QStringLiteral("SUBFUNCAO"),
        QStringLiteral("SUBFUNCAO_VQT"), Regra::Igual, Tela.BtnAutomaticoSubFuncao, kAtualizarTabdef,
        QStringLiteral(
            "Relacionamento Automático da SubFunção com Sucesso!\n\n Relacionar manualmente os códigos faltantes."));
}

void TDMTipoCATEC::LimparCampoAtual()
{
    // With the table closed or empty there is no current row to clear.
    if (!CdsCatec.isActive() || CdsCatec.isEmpty())
        return;
    try {
        CdsCatec.edit();
        // A null QVariant empties COD_VQT on the current row only.
        CdsCatec.fieldByName(kCodVqt).setValue(QVariant());
        CdsCatec.post();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMTipoCATEC::LimparTodosCampos()
{
    if (Pergunta(QStringLiteral("Deseja limpar o campo CATEC de todos os registros?")) != DialogButton::Yes)
        return;
    JanelaAguarde aguarde;
    try {
        if (!CdsCatec.isActive())
            CdsCatec.open();
    } catch (...) {
        reportException(std::current_exception());
        return;
    }
    // The emLote result is not checked, and page 0 is reopened afterwards either way.
    m_saves.emLote(CdsCatec, QStringLiteral("CATEC"), kCodVqt, [&] { limpaTodos(CdsCatec, kCodVqt); });
    PgGeral(0);
}

bool TDMTipoCATEC::Fechar()
{
    bool ok = true;
    // ok is placed second so that every table is flushed even after an earlier one fails; ok &&
    // ... would short-circuit and skip the remaining tables.
    for (QueryTable *t : { &CdsCatec, &cdsfuncao, &cdssubfuncao })
        ok = m_saves.gravarPendentes(*t) && ok;
    return ok;
}

} // namespace vqt
