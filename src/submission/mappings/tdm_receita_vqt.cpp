/*
 * Revenue mapping data. CdsRectab pairs own revenues whose code does not begin with 9 with a court
 * code in COD_VQT. cdsretencao pairs retention items with a court retention kind in SUBTIPO_VQT.
 * CdsXmlReceita shows the court's revenue table one page at a time. Both editable tables apply
 * each posted row at once; the automatic matchings load a court table into cdsxml, compute the
 * matches in memory and write them through MappingSaves::emLote in one transaction.
 */
#include "submission/mappings/tdm_receita_vqt.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "core/screen/controla_tela.h"
#include "core/text_helpers.h"
#include "platform/memtable/filter_expression.h"
#include "submission/mappings/court_code_table.h"
#include "submission/mappings/mapping_matching.h"

#include <QAbstractButton>
#include <exception>

namespace vqt {

namespace {

// These are the kind and command pairs this module sends through ControlaTela: button enabling and
// text reading from edits.
const ControlaTela kControlaTela { { "BOTAO", { "HABILITA" } }, { "EDIT", { "PEGA_TEXTO" } },
    { "MASKEDIT", { "PEGA_TEXTO" } } };

const QString kCodVqt = QStringLiteral("COD_VQT");
const QString kSubtipo = QStringLiteral("SUBTIPO_VQT");
const QString kSucesso = QStringLiteral("Relacionamento Automático com Sucesso!\n\n Relacionar manualmente os códigos faltantes.");

} // namespace

TDMReceitaVQT::TDMReceitaVQT(TDM &dm)
    : CdsRectab(QStringLiteral("CdsRectab"), &dm.Conexao)
    , cdsretencao(QStringLiteral("cdsretencao"), &dm.Conexao)
    , CdsXmlReceita(QStringLiteral("CdsXmlReceita"))
    , cdsxml(QStringLiteral("cdsxml"))
    , m_dm(dm)
    , m_saves(dm)
{
    CdsRectab.setCommandText(QStringLiteral("select * from rectab where (codre not like '9%') order by codre"));
    // Dot-free copies of the codes let a filter match typed codes with or without dots: "1.1.2"
    // and "112" both become the prefix "112".
    CdsRectab.addCalculatedField(QStringLiteral("CODRE_FILTRO"), FieldType::String, 16, FieldKind::InternalCalc);
    CdsRectab.addCalculatedField(QStringLiteral("COD_VQT_FILTRO"), FieldType::String, 16, FieldKind::InternalCalc);
    CdsRectab.setCalcFieldsHandler([](MemTable &t) {
        // The copies are set only in the InternalCalc state, the state these fields are declared
        // with.
        if (t.state() != MemTable::State::InternalCalc)
            return;
        t.fieldByName(QStringLiteral("CODRE_FILTRO")).setAsString(TiraPontos(t.fieldByName(QStringLiteral("CODRE")).asString()));
        t.fieldByName(QStringLiteral("COD_VQT_FILTRO")).setAsString(TiraPontos(t.fieldByName(kCodVqt).asString()));
    });
    cdsretencao.setCommandText(QStringLiteral(
        "select  r.subtipo_vqt, r.ficha, rt.nomre from recdis r join rectab rt on rt.codre = r.codre "
        "where exists(select '' from descsub d where d.ficha=r.ficha) order by r.ficha"));
    // The query joins rectab for the names, but posts write back only to RECDIS, each row found by
    // FICHA.
    cdsretencao.setUpdateTable(QStringLiteral("RECDIS"), { QStringLiteral("FICHA") });
    // Only the retention kind is checked; COD_VQT in CdsRectab is saved without a list check.
    m_saves.checar(cdsretencao, kSubtipo, ChecaRetencao);
    m_saves.gravarAoPostar(CdsRectab);
    m_saves.gravarAoPostar(cdsretencao);
    try {
        cdsretencao.open();
    } catch (...) {
        reportException(std::current_exception());
    }
    // Starts on the court page of codes 1 and 2 and reopens the own revenues table.
    PageControl1(1);
    PageControl2(0);
}

QString TDMReceitaVQT::texto(QWidget *edit, const char *kind)
{
    QVariant result;
    kControlaTela(QString::fromLatin1(kind), QStringLiteral("PEGA_TEXTO"), result, {}, edit);
    return result.toString();
}

void TDMReceitaVQT::habilita(QAbstractButton *button, bool on)
{
    QVariant nada;
    kControlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), nada, on, button);
}

void TDMReceitaVQT::PageControl1(int page)
{
    try {
        if (!m_courtLoaded) {
            // m_courtLoaded turns true only when the load left the table open, so a failed load is
            // tried again on the next page change.
            m_dm.LOAD_XML_DB(CdsXmlReceita, RetornaCaminho(QStringLiteral("TD")) + QLatin1String(kTabelaReceitas));
            m_courtLoaded = CdsXmlReceita.isActive();
        }
        if (!CdsXmlReceita.isActive())
            return;
        // Page 1 shows codes beginning with 1 or 2, page 2 those with 7 or 8, and any other page
        // those with 9.
        const QString filter = page == 1 ? QStringLiteral("CODIGO LIKE '1%' OR CODIGO LIKE '2%' ")
            : page == 2                  ? QStringLiteral("CODIGO LIKE '7%' OR CODIGO LIKE '8%' ")
                                         : QStringLiteral("CODIGO LIKE '9%' ");
        // Filtering is switched off before the expression changes and on after it, so the new
        // filter takes effect.
        CdsXmlReceita.setFiltered(false);
        CdsXmlReceita.setFilter(filter);
        CdsXmlReceita.setFiltered(true);
        CdsXmlReceita.setIndexFieldNames(QStringLiteral("CODIGO"));
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMReceitaVQT::PageControl2(int page)
{
    // Page 0 is own revenues and page 1 retentions; other pages have no table to refresh.
    // Reopening reloads the rows from the database.
    QueryTable *t = page == 0 ? &CdsRectab : page == 1 ? &cdsretencao : nullptr;
    if (!t)
        return;
    try {
        t->close();
        t->open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMReceitaVQT::FILTRANDO()
{
    Filtrar(texto(Tela.EdDesc, "EDIT"), texto(Tela.RecVQT, "EDIT"), texto(Tela.RecZOLT, "EDIT"));
}

void TDMReceitaVQT::Filtrar(const QString &descricao, const QString &codigoVqt, const QString &codigoProprio)
{
    QStringList conditions;
    // Each non-empty box adds one condition, joined with AND. Description "ir" matches names
    // containing "IR" anywhere; own code "1.1" becomes the prefix "11" on CODRE_FILTRO.
    // filterLiteral quotes the typed text for the filter.
    if (!descricao.trimmed().isEmpty())
        conditions << QStringLiteral(" UPPER(NOMRE) LIKE ") + filterLiteral(u'%' + descricao.trimmed().toUpper() + u'%') + u' ';
    if (!codigoVqt.trimmed().isEmpty())
        conditions << QStringLiteral(" COD_VQT_FILTRO LIKE ") + filterLiteral(TiraPontos(codigoVqt.trimmed()) + u'%') + u' ';
    if (!codigoProprio.trimmed().isEmpty())
        conditions << QStringLiteral(" CODRE_FILTRO LIKE ") + filterLiteral(TiraPontos(codigoProprio.trimmed()) + u'%') + u' ';
    try {
        CdsRectab.setFiltered(false);
        CdsRectab.setFilter(conditions.join(QStringLiteral(" AND ")));
        // With no conditions the filter is off and every row shows.
        CdsRectab.setFiltered(!conditions.isEmpty());
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMReceitaVQT::Ordenar(const QString &field)
{
    try {
        CdsRectab.setIndexFieldNames(field);
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMReceitaVQT::LimparCampo()
{
    // Nothing to clear on a closed or empty table.
    if (!CdsRectab.isActive() || CdsRectab.isEmpty())
        return;
    try {
        CdsRectab.edit();
        CdsRectab.fieldByName(kCodVqt).setValue(QVariant());
        // This post goes through the after-post hook, so it is applied to the database at once.
        CdsRectab.post();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMReceitaVQT::LimparTodosCampos()
{
    if (Pergunta(QStringLiteral("Atenção, esse processo ir limpar todos os relacionamento, tem certeza que deseja prosseguir ?"))
        == DialogButton::No)
        return;
    // The wait window opens only after the answer, and its destructor closes it on every return.
    JanelaAguarde aguarde;
    if (!CdsRectab.isActive())
        return;
    // Clearing as a run writes all rows in one transaction instead of one apply per row.
    m_saves.emLote(CdsRectab, QStringLiteral("CODRE"), kCodVqt, [&] { limpaTodos(CdsRectab, kCodVqt); });
    CdsRectab.first();
}

void TDMReceitaVQT::AutomaticoReceita()
{
    if (Pergunta(kPerguntaRelacionamentoCodigo, MessageKind::Warning) != DialogButton::Yes)
        return;
    JanelaAguarde aguarde;
    habilita(Tela.BtnAutomaticoReceita, false);
    CourtCodes codes;
    try {
        codes = CourtCodes::load(cdsxml, QLatin1String(kTabelaReceitas));
    } catch (const CourtTableError &e) {
        // The wait window is closed so it does not sit over the warning.
        aguarde.fechar();
        Mensagem(kAtualizarTabdef + QStringLiteral("\n\n") + e.message(), MessageKind::Warning);
        return;
    }
    if (!CdsRectab.isActive())
        return;
    const bool saved = m_saves.emLote(CdsRectab, QStringLiteral("CODRE"), kCodVqt, [&] {
        // The filter of the fields is dropped; the grid's order stays.
        CdsRectab.setFiltered(false);
        CdsRectab.setFilter(QString());
        QStringList numbers;
        QList<qint64> marks;
        // Numbers are gathered first and matched in memory. Rows are then revisited by bookmark,
        // because with the grid ordered by COD_VQT each post can move a row.
        for (CdsRectab.first(); !CdsRectab.eof(); CdsRectab.next()) {
            numbers << CdsRectab.fieldByName(QStringLiteral("CODRENUMERO")).asString().trimmed();
            marks << CdsRectab.bookmark();
        }
        const QStringList matched = relacionaReceitas(codes, numbers);
        for (qsizetype i = 0; i < marks.size(); ++i) {
            // A revenue with no match keeps whatever code it already had.
            if (matched[i].isNull() || !CdsRectab.gotoBookmark(marks[i]))
                continue;
            CdsRectab.edit();
            CdsRectab.fieldByName(kCodVqt).setAsString(matched[i]);
            CdsRectab.post();
        }
    });
    CdsRectab.first();
    aguarde.fechar();
    habilita(Tela.BtnAutomaticoReceita, true);
    // Success is reported only when the whole run was saved; failures were already explained by
    // emLote.
    if (saved)
        Mensagem(kSucesso, MessageKind::Warning);
}

void TDMReceitaVQT::AutomaticoRetencao()
{
    if (Pergunta(kPerguntaRelacionamentoDescricao) != DialogButton::Yes)
        return;
    habilita(Tela.BtnAutomaticoRetencao, false);
    CourtCodes codes;
    try {
        codes = CourtCodes::load(cdsxml, QLatin1String(kTabelaRetencoes));
    } catch (const CourtTableError &e) {
        Mensagem(kAtualizarTabdef + QStringLiteral("\n\n") + e.message(), MessageKind::Custom);
        return;
    }
    if (!cdsretencao.isActive())
        return;
    // A refused row is named by its FICHA and its retention kind.
    const bool saved = m_saves.emLote(cdsretencao, QStringLiteral("FICHA"), kSubtipo, [&] {
        cdsretencao.setFiltered(false);
        QStringList names;
        QList<qint64> marks;
        for (cdsretencao.first(); !cdsretencao.eof(); cdsretencao.next()) {
            names << cdsretencao.fieldByName(QStringLiteral("NOMRE")).asString();
            marks << cdsretencao.bookmark();
        }
        const QStringList matched = relacionaRetencoes(codes, names);
        for (qsizetype i = 0; i < marks.size(); ++i) {
            if (matched[i].isNull() || !cdsretencao.gotoBookmark(marks[i]))
                continue;
            cdsretencao.edit();
            cdsretencao.fieldByName(kSubtipo).setAsString(matched[i]);
            cdsretencao.post();
        }
    });
    cdsretencao.first();
    habilita(Tela.BtnAutomaticoRetencao, true);
    if (saved)
        Mensagem(kSucesso, MessageKind::Information);
}

bool TDMReceitaVQT::Fechar()
{
    // Both saves run even when the first fails, so the retentions are saved even when revenues
    // were refused.
    const bool a = m_saves.gravarPendentes(CdsRectab);
    const bool b = m_saves.gravarPendentes(cdsretencao);
    return a && b;
}

} // namespace vqt
