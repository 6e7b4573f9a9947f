/*
 * Builds the funding-source mapping dialog: two grids over TDMFonte's group and code tables, each
 * beside its court list's help text, stacked in a vertical splitter. The dialog owns the module,
 * passes it the widgets through Tela once they exist, and leaves the work to it. showEvent calls
 * Show. The Fechar button saves through the module's Fechar and accepts only when that returns
 * true. The close box asks before calling Descartar whenever CodigosPendentes reports unsaved
 * codes.
 */
#include "submission/mappings/frm_fonte.h"

#include "core/messages.h"
#include "core/screen/data_grid.h"
#include "submission/mappings/court_code_lists.h"
#include "submission/mappings/mapping_widgets.h"
#include "submission/mappings/tdm_fonte.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace vqt {

namespace {

// One panel: the guide label on top, and below it the grid and the help text side by side at a 3:2
// stretch.
QWidget *painel(QLabel *guia, DataGrid *grid, QPlainTextEdit *ajuda)
{
    auto *w = new QWidget;
    auto *row = new QHBoxLayout;
    row->addWidget(grid, 3);
    row->addWidget(ajuda, 2);
    auto *col = new QVBoxLayout(w);
    col->addWidget(guia);
    col->addLayout(row, 1);
    return w;
}

// Put in front of each court list's help text, so the panel opens with the instruction.
const QString kAjuda = QStringLiteral("Utilizar a classificação abaixo para relacionar na tabela ao lado esquerdo\n\n");

} // namespace

Tfrmfonte::Tfrmfonte(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMFonte>(dm))
{
    setObjectName(QStringLiteral("frmfonte"));
    setWindowTitle(QStringLiteral("  Relacionamento das Fontes de Recustos do VQT - ZQ - PRAX"));

    // The VQT group column comes first, then the court group and its description, 320 wide.
    // FONCODIGOVQT is set up the same way below.
    GridFonGrupo = gradeMapeamento(&m_module->cdsfongrupo,
        { { QStringLiteral("FONGRUPOVQT"), QStringLiteral("Fte Grupo VQT") },
            { QStringLiteral("FONGRUPO"), QStringLiteral("Fte Grupo"), true },
            { QStringLiteral("FONGRUPODESC"), QStringLiteral("Descrição"), true, {}, 320 } },
        { QStringLiteral("FONGRUPOVQT") }, true);
    GridFonGrupo->setObjectName(QStringLiteral("GridFonGrupo"));
    GridFonCodigo = gradeMapeamento(&m_module->cdsfoncodigo,
        { { QStringLiteral("FONCODIGOVQT"), QStringLiteral("Fte Cod. VQT") },
            { QStringLiteral("FONCODIGO"), QStringLiteral("Fte Código"), true },
            { QStringLiteral("FONCODIGODESC"), QStringLiteral(" Descrição"), true, {}, 320 } },
        { QStringLiteral("FONCODIGOVQT") }, true);
    GridFonCodigo->setObjectName(QStringLiteral("GridFonCodigo"));
    MemoFonGrupo = painelAjuda(kAjuda + courtSourceGroups().helpText());
    MemoFonCodigo = painelAjuda(kAjuda + courtSources().helpText());

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(painel(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 5"), kManualDespesa),
        GridFonGrupo, MemoFonGrupo));
    splitter->addWidget(painel(guiaManual(QStringLiteral("Orientação conforme PRAX, ver página 6"), kManualDespesa),
        GridFonCodigo, MemoFonCodigo));

    Fechar = new QPushButton(QStringLiteral("Fecha&r"));
    Fechar->setObjectName(QStringLiteral("Fechar"));
    // With auto-default off, Enter in a grid does not press Fechar, which would save and close.
    Fechar->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
    resize(820, 600);

    // The module only sees the widgets through Tela, so these assignments must come before
    // showEvent calls Show.
    TDMFonte::TTela &t = m_module->Tela;
    t.GridFonGrupo = GridFonGrupo;
    t.GridFonCodigo = GridFonCodigo;
    t.MemoFonGrupo = MemoFonGrupo;
    t.MemoFonCodigo = MemoFonCodigo;

    connect(Fechar, &QPushButton::clicked, this, &Tfrmfonte::fecharGravando);
}

Tfrmfonte::~Tfrmfonte() = default;

void Tfrmfonte::showEvent(QShowEvent *event)
{
    // The base show runs first, so Show works on a dialog that is already visible.
    QDialog::showEvent(event);
    m_module->Show();
}

void Tfrmfonte::keyPressEvent(QKeyEvent *event)
{
    // Esc is "Fecha&r", which saves; only the close box leaves without saving.
    if (event->key() == Qt::Key_Escape) {
        Fechar->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tfrmfonte::fecharGravando()
{
    // If the module's Fechar returns false, for example when saving fails, the dialog stays open.
    if (m_module->Fechar())
        QDialog::accept();
}

void Tfrmfonte::reject()
{
    // The question is asked only when codes are pending; any answer other than Yes keeps the
    // dialog open without discarding.
    if (m_module->CodigosPendentes()
        && Pergunta(QStringLiteral("As alterações dos códigos de fonte não foram gravadas (somente o botão Fechar as grava).")
                + QStringLiteral("\n\nDeseja sair sem gravá-las?"))
            != DialogButton::Yes)
        return;
    // Unsaved code rows are dropped before the dialog closes.
    m_module->Descartar();
    QDialog::reject();
}

} // namespace vqt
