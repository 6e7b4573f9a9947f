/*
 * Builds the expense mapping dialog, whose PgGeral has three pages: expense nature, function and
 * subfunction. Each page has a manual guide, an automatic mapping button and a mapping grid. The
 * grid sits beside the expense listing on the first page and beside the court list's help text on
 * the other two. The widgets reach the module through Tela. showEvent calls Show after the base
 * show. The buttons, the page change and the context menu call module methods, and the dialog
 * closes only when the module's Fechar returns true.
 */
#include "submission/mappings/frm_tipo_catec.h"

#include "core/screen/data_grid.h"
#include "submission/mappings/court_code_lists.h"
#include "submission/mappings/mapping_widgets.h"
#include "submission/mappings/tdm_tipo_catec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Auto-default is off so Enter in a grid does not start an automatic mapping.
QPushButton *botaoAutomatico(const char *name)
{
    auto *b = new QPushButton(QStringLiteral("Fazer Relacionamento Automático"));
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// One page: the guide and the automatic button on a top row with a stretch between them, and
// below, the grid and its neighbour at a 3:2 stretch.
QWidget *pagina(QLabel *guia, QPushButton *automatico, QWidget *grid, QWidget *beside)
{
    auto *w = new QWidget;
    auto *top = new QHBoxLayout;
    top->addWidget(guia);
    top->addStretch();
    top->addWidget(automatico);
    auto *row = new QHBoxLayout;
    row->addWidget(grid, 3);
    row->addWidget(beside, 2);
    auto *col = new QVBoxLayout(w);
    col->addLayout(top);
    col->addLayout(row, 1);
    return w;
}

} // namespace

TFrmTipoCatec::TFrmTipoCatec(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMTipoCATEC>(dm))
{
    setObjectName(QStringLiteral("FrmTipoCatec"));
    setWindowTitle(QStringLiteral("  RELACIONAMENTO DE DESPESAS ZOLT X VQT"));
    TDMTipoCATEC *m = m_module.get();

    // The VQT expense code comes first, then the expense and its description, which is 320 wide.
    DBG = gradeMapeamento(&m->CdsCatec,
        { { QStringLiteral("COD_VQT"), QStringLiteral("Despesa VQT "), false, QStringLiteral("9.9.99.99.99;1;_") },
            { QStringLiteral("CATEC"), QStringLiteral("Despesa ZOLT"), true },
            { QStringLiteral("NOME"), QStringLiteral("Descrição"), true, {}, 320 } },
        { QStringLiteral("COD_VQT") }, true);
    DBG->setObjectName(QStringLiteral("DBG"));
    // The right-click menu clears either the current field or every field through the module.
    DBG->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *menu = new QMenu(this);
    menu->addAction(QStringLiteral("Limpar Apenas Este Campo"), this, [m] { m->LimparCampoAtual(); });
    menu->addAction(QStringLiteral("LIMPAR TODOS "), this, [m] { m->LimparTodosCampos(); });
    connect(DBG, &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint &p) { menu->popup(DBG->viewport()->mapToGlobal(p)); });

    GridDespesa = gradeMapeamento(&m->CdsDespesa, {}, {}, false);
    GridDespesa->setObjectName(QStringLiteral("GridDespesa"));
    // The expense listing is the only tab of its own tab widget, so it keeps a titled tab beside
    // the mapping grid.
    auto *listagem = new QTabWidget;
    listagem->addTab(GridDespesa, QStringLiteral(" Listagem de Despesas"));

    GridFuncao = gradeMapeamento(&m->cdsfuncao,
        { { QStringLiteral("FUNCAO_VQT"), QStringLiteral("Função VQT") },
            { QStringLiteral("FUNCAO"), QStringLiteral("Função"), true },
            { QStringLiteral("NOME"), QStringLiteral(" Descrição"), true, {}, 320 } },
        { QStringLiteral("FUNCAO_VQT") }, true);
    GridFuncao->setObjectName(QStringLiteral("GridFuncao"));
    GridSubFuncao = gradeMapeamento(&m->cdssubfuncao,
        { { QStringLiteral("SUBFUNCAO_VQT"), QStringLiteral("Subfunção VQT") },
            { QStringLiteral("SUBFUNCAO"), QStringLiteral("Subfunção"), true },
            { QStringLiteral("NOME"), QStringLiteral(" Descrição"), true, {}, 320 } },
        { QStringLiteral("SUBFUNCAO_VQT") }, true);
    GridSubFuncao->setObjectName(QStringLiteral("GridSubFuncao"));

    BtnAutomaticoDespesa = botaoAutomatico("BtnAutomaticoDespesa");
    BtnAutomaticoFuncao = botaoAutomatico("BtnAutomaticoFuncao");
    BtnAutomaticoSubFuncao = botaoAutomatico("BtnAutomaticoSubFuncao");

    PgGeral = new QTabWidget;
    PgGeral->setObjectName(QStringLiteral("PgGeral"));
    // The expense page is kept in a variable because the module is given it through Tela as
    // PgDespesa.
    QWidget *pgDespesa = pagina(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 10"), kManualDespesa),
        BtnAutomaticoDespesa, DBG, listagem);
    PgGeral->addTab(pgDespesa, QStringLiteral("Natureza da Despesa"));
    PgGeral->addTab(pagina(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 11"), kManualAnexo14),
                        BtnAutomaticoFuncao, GridFuncao, painelAjuda(courtFunctions().helpText())),
        QStringLiteral("Função"));
    PgGeral->addTab(pagina(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 11 a 13"), kManualAnexo14),
                        BtnAutomaticoSubFuncao, GridSubFuncao, painelAjuda(courtSubfunctions().helpText())),
        QStringLiteral("SubFunção"));

    Sair = paginasComSair(this, PgGeral);
    resize(960, 620);

    // The module reaches the widgets only through Tela, so these assignments must come before
    // showEvent calls Show.
    TDMTipoCATEC::TTela &t = m->Tela;
    t.DBG = DBG;
    t.PgGeral = PgGeral;
    t.PgDespesa = pgDespesa;
    t.GridDespesa = GridDespesa;
    t.GridFuncao = GridFuncao;
    t.GridSubFuncao = GridSubFuncao;
    t.BtnAutomaticoDespesa = BtnAutomaticoDespesa;
    t.BtnAutomaticoFuncao = BtnAutomaticoFuncao;
    t.BtnAutomaticoSubFuncao = BtnAutomaticoSubFuncao;

    connect(BtnAutomaticoDespesa, &QPushButton::clicked, this, [m] { m->AutomaticoDespesa(); });
    connect(BtnAutomaticoFuncao, &QPushButton::clicked, this, [m] { m->AutomaticoFuncao(); });
    connect(BtnAutomaticoSubFuncao, &QPushButton::clicked, this, [m] { m->AutomaticoSubFuncao(); });
    // The page index is passed zero-based, with 0 for "Natureza da Despesa".
    connect(PgGeral, &QTabWidget::currentChanged, this, [m](int page) { m->PgGeral(page); });
    connect(Sair, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmTipoCatec::~TFrmTipoCatec() = default;

void TFrmTipoCatec::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base show runs first, so the module's Show works on a visible dialog.
    m_module->Show();
}

void TFrmTipoCatec::reject()
{
    // The dialog stays open when the module's Fechar returns false, and both Sair and the close
    // box end up here.
    if (m_module->Fechar())
        QDialog::reject();
}

} // namespace vqt
