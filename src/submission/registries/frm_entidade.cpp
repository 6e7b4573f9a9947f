#include "submission/registries/frm_entidade.h"

#include "core/screen/data_grid.h"
#include "submission/registries/tdm_entidade.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vqt {

TFrmEntidade::TFrmEntidade(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMEntidade>(dm))
{
    setWindowTitle(QStringLiteral("  Relacionamento entre Empresa e Orgão VQT/ZQ"));

    Alterar = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("&Alterar"));
    Alterar->setObjectName(QStringLiteral("Alterar"));
    Confirmar = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Confirmar"));
    Confirmar->setObjectName(QStringLiteral("Confirmar"));
    Confirmar->setEnabled(false);
    Fechar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Fecha&r"));
    Fechar->setObjectName(QStringLiteral("Fechar"));
    for (QPushButton *b : { Alterar, Confirmar, Fechar })
        b->setAutoDefault(false);

    DbGrid1 = new DataGrid;
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setTable(&m_module->CdsEntidade,
        { { QStringLiteral("COD_VQT"), QStringLiteral("Cód. VQT/ZQ") },
            { QStringLiteral("CODTESSAL"), QStringLiteral("Cód. XML") },
            { QStringLiteral("NOME"), QStringLiteral("Nome da Entidade"), true, {}, 320 },
            { QStringLiteral("CPF_ADMIN1"), QStringLiteral("CPF do Resp. Empenhos") },
            { QStringLiteral("CPF_ADMIN2"), QStringLiteral("CPF do Resp. Liquidações") } });
    DbGrid1->setColours(GridColours::registry());

    auto *top = new QHBoxLayout;
    top->addWidget(Alterar);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Confirmar);
    bottom->addWidget(Fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DbGrid1, 1);
    layout->addLayout(bottom);
    resize(900, 420);

    TDMEntidade::TTela &t = m_module->Tela;
    t.Alterar = Alterar;
    t.DbGrid1 = DbGrid1;
    t.Confirmar = Confirmar;
    t.Fechar = Fechar;

    TDMEntidade *module = m_module.get();
    connect(Alterar, &QPushButton::clicked, this, [module] { module->Editar(); });
    connect(Confirmar, &QPushButton::clicked, this, [module] { module->Gravar(); });
    connect(Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(DbGrid1, &QTableView::doubleClicked, Alterar, &QPushButton::click);
}

TFrmEntidade::~TFrmEntidade() = default;

void TFrmEntidade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_module->Show();
}

void TFrmEntidade::reject()
{
    // "Fecha&r", Escape and the window's close box: the form closes only when the module
    // says so ("Cancela&r" leaves edit mode instead).
    if (!isVisible() || m_module->Fechar())
        QDialog::reject();
}

} // namespace vqt
