/*
 * Builds the revenue mapping dialog with two pages. On the revenue page, DBG over CdsRectab is
 * filtered by three text fields and sits beside three tabs of court grids over CdsXmlReceita. On
 * the retention page, DbGrid1 over cdsretencao sits beside the retention help text. The widgets
 * reach the module through Tela, and every user action calls a module method: filtering, sorting
 * from a header, the context-menu clears, tab changes and the automatic buttons. Closing goes
 * through reject, which closes only when the module's Fechar returns true, and Sair is wired to
 * reject too.
 */
#include "submission/mappings/frm_receita_vqt.h"

#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "submission/mappings/court_code_lists.h"
#include "submission/mappings/mapping_widgets.h"
#include "submission/mappings/tdm_receita_vqt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Auto-default is off so Enter in a grid or filter does not press the button and start the
// automatic mapping.
QPushButton *botaoAutomatico(const char *name)
{
    auto *b = new QPushButton(QStringLiteral("Fazer Relacionamento Automático"));
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// With upper set, user edits are upper-cased in place and the cursor kept. Typing "a" after "AB"
// gives "ABA" with the cursor still at 3. setText does not emit textEdited, so the handler does
// not run again.
QLineEdit *filtro(const char *name, bool upper)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (upper)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &text) {
            if (text != text.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(text.toUpper());
                e->setCursorPosition(pos);
            }
        });
    return e;
}

} // namespace

Tfrmreceitavqt::Tfrmreceitavqt(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMReceitaVQT>(dm))
{
    setObjectName(QStringLiteral("frmreceitavqt"));
    setWindowTitle(QStringLiteral("  RELACIONAMENTO DE RECEITAS ORÇAMENTÁRIAS E EXTRAS ZOLT X VQT"));
    TDMReceitaVQT *m = m_module.get();

    // Only the description filter is upper-cased; the two code filters keep what is typed.
    RecZOLT = filtro("RecZOLT", false);
    RecVQT = filtro("RecVQT", false);
    EdDesc = filtro("EdDesc", true);
    auto *filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Receita ZOLT (ex:111201xx)")), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Receita VQT (ex:111201xx)")), 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Descrição Receita ZOLT")), 0, 2);
    filtros->addWidget(RecZOLT, 1, 0);
    filtros->addWidget(RecVQT, 1, 1);
    filtros->addWidget(EdDesc, 1, 2);
    // textChanged also fires for the upper-casing setText, so a lower-case keystroke in EdDesc
    // calls FILTRANDO twice: once for the typed text and once for the upper-cased text.
    for (QLineEdit *e : { RecZOLT, RecVQT, EdDesc })
        connect(e, &QLineEdit::textChanged, this, [m] { m->FILTRANDO(); });

    DBG = gradeMapeamento(&m->CdsRectab,
        { { QStringLiteral("COD_VQT"), QStringLiteral("Receita VQT"), false, QStringLiteral("9.9.9.9.99.9.9.99;1;_") },
            { QStringLiteral("CODRE"), QStringLiteral("Receita ZOLT"), true },
            { QStringLiteral("NOMRE"), QStringLiteral(" Descrição"), true, {}, 320 } },
        { QStringLiteral("COD_VQT") }, true);
    DBG->setObjectName(QStringLiteral("DBG"));
    // The clicked column is turned into its field name through the grid's model, and the module
    // sorts on that field.
    connect(DBG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, m](int section) {
        m->Ordenar(DBG->tableModel()->column(section).field);
    });
    // The right-click menu clears either the current field or every field through the module.
    DBG->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(this);
    menu->addAction(QStringLiteral("Limpar Apenas Este Campo"), this, [m] { m->LimparCampo(); });
    menu->addAction(QStringLiteral("LIMPAR TODOS "), this, [m] { m->LimparTodosCampos(); });
    connect(DBG, &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint &p) { menu->popup(DBG->viewport()->mapToGlobal(p)); });

    // The code as wide as the court's longest codes, so the description shows beside it.
    const QList<GridColumn> courtColumns { { QStringLiteral("CODIGO"), QStringLiteral("Código"), true, {}, 160 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), true, {}, 320 } };
    // All three court grids show the same table, CdsXmlReceita, and switching tabs lets the module
    // reload or filter it.
    DBGrid2 = gradeMapeamento(&m->CdsXmlReceita, courtColumns, {}, false);
    DbGrid3 = gradeMapeamento(&m->CdsXmlReceita, courtColumns, {}, false);
    DbGrid4 = gradeMapeamento(&m->CdsXmlReceita, courtColumns, {}, false);
    RzPageControl1 = new QTabWidget;
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    RzPageControl1->addTab(DBGrid2, QStringLiteral("Receitas Correntes && Capital"));
    RzPageControl1->addTab(DbGrid3, QStringLiteral("Receitas Intraorçamentarias"));
    RzPageControl1->addTab(DbGrid4, QStringLiteral("Deduções da Receita"));
    // Tab indices are passed one-based: the "Deduções da Receita" tab, index 2, calls
    // PageControl1(3).
    connect(RzPageControl1, &QTabWidget::currentChanged, this, [m](int index) { m->PageControl1(index + 1); });

    BtnAutomaticoReceita = botaoAutomatico("BtnAutomaticoReceita");
    auto *receitaTop = new QHBoxLayout;
    receitaTop->addWidget(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 11 a 33"), kManualReceita));
    receitaTop->addStretch();
    receitaTop->addWidget(BtnAutomaticoReceita);
    auto *receitaGrids = new QHBoxLayout;
    receitaGrids->addWidget(DBG, 3);
    receitaGrids->addWidget(RzPageControl1, 2);
    auto *tabReceita = new QWidget;
    tabReceita->setObjectName(QStringLiteral("TabReceitaOr"));
    auto *receitaCol = new QVBoxLayout(tabReceita);
    receitaCol->addLayout(receitaTop);
    receitaCol->addLayout(filtros);
    receitaCol->addLayout(receitaGrids, 1);

    DbGrid1 = gradeMapeamento(&m->cdsretencao,
        { { QStringLiteral("SUBTIPO_VQT"), QStringLiteral("Código VQT") },
            { QStringLiteral("FICHA"), QStringLiteral("Ficha"), true },
            { QStringLiteral("NOMRE"), QStringLiteral("Descrição"), true, {}, 320 } },
        { QStringLiteral("SUBTIPO_VQT") }, true);
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    BtnAutomaticoRetencao = botaoAutomatico("BtnAutomaticoRetencao");
    auto *retTop = new QHBoxLayout;
    retTop->addWidget(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 15"), kManualAnexo14));
    retTop->addStretch();
    retTop->addWidget(BtnAutomaticoRetencao);
    auto *retGrids = new QHBoxLayout;
    // The retention help panel is local here but still reaches the module through Tela as RzMemo3.
    auto *RzMemo3 = painelAjuda(courtRetentionKinds().helpText());
    retGrids->addWidget(DbGrid1, 3);
    retGrids->addWidget(RzMemo3, 2);
    auto *tabRetencao = new QWidget;
    tabRetencao->setObjectName(QStringLiteral("TbRetPagamento"));
    auto *retCol = new QVBoxLayout(tabRetencao);
    retCol->addLayout(retTop);
    retCol->addLayout(retGrids, 1);

    RzPageControl2 = new QTabWidget;
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    RzPageControl2->addTab(tabReceita, QStringLiteral("Receita Orçamentária"));
    RzPageControl2->addTab(tabRetencao, QStringLiteral("Retenção de Pagamento"));
    // Unlike the court tabs, the outer page index is passed as it is, zero-based.
    connect(RzPageControl2, &QTabWidget::currentChanged, this, [m](int index) { m->PageControl2(index); });

    Sair = paginasComSair(this, RzPageControl2);
    resize(1200, 640);

    // Every widget the module drives is handed over here, after all of them exist and before any
    // signal can reach the module.
    TDMReceitaVQT::TTELA &t = m->Tela;
    t.RecVQT = RecVQT;
    t.EdDesc = EdDesc;
    t.RecZOLT = RecZOLT;
    t.DBG = DBG;
    t.DBGrid2 = DBGrid2;
    t.RzPageControl1 = RzPageControl1;
    t.DbGrid3 = DbGrid3;
    t.DbGrid4 = DbGrid4;
    t.DbGrid1 = DbGrid1;
    t.RzMemo3 = RzMemo3;
    t.BtnAutomaticoRetencao = BtnAutomaticoRetencao;
    t.BtnAutomaticoReceita = BtnAutomaticoReceita;
    t.RzPageControl2 = RzPageControl2;
    t.TabReceitaOr = tabReceita;
    t.TbRetPagamento = tabRetencao;

    connect(BtnAutomaticoReceita, &QPushButton::clicked, this, [m] { m->AutomaticoReceita(); });
    connect(BtnAutomaticoRetencao, &QPushButton::clicked, this, [m] { m->AutomaticoRetencao(); });
    // Sair and the close box both go through reject, so both depend on the module's Fechar.
    connect(Sair, &QPushButton::clicked, this, &QDialog::reject);
}

Tfrmreceitavqt::~Tfrmreceitavqt() = default;

void Tfrmreceitavqt::reject()
{
    // The dialog stays open when the module's Fechar returns false.
    if (m_module->Fechar())
        QDialog::reject();
}

} // namespace vqt
