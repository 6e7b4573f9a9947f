/*
 * Builds the Anexo 19 entry screen over its own TDMAnexo19_012_2016: a top row of action buttons,
 * a heading, an editable grid bound to the module's CdsBlocoA, and confirm, cancel and close
 * buttons. The button pointers are copied into the module's Tela. Each handler first enables or
 * disables the form's fields, then runs the matching module action wrapped in
 * PacketScreenControls::guarded. Every showing disables the fields and calls the module's Show.
 */
#include "resolution/frm_anexo19_012_2016.h"

#include "core/screen/data_grid.h"
#include "core/window_mode.h"
#include "resolution/packet_screen_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

TFrmAnexo19_012_2016::TFrmAnexo19_012_2016(QWidget *parent)
    : ReportedForm(parent)
    , DMAnexo19(std::make_unique<TDMAnexo19_012_2016>())
{
    using namespace PacketScreenControls;
    setObjectName(QStringLiteral("FrmAnexo19_012_2016"));
    setWindowTitle(QStringLiteral("VQT - ZQ"));

    btnEditar = button(this, QStringLiteral("btnEditar"), QStringLiteral("Alterar"));
    BtnExcluir = button(this, QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"));
    BtnImprimir = button(this, QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir"));
    // Hidden but still handed to the module's Tela below.
    BtnImprimir->hide(); // the annex prints nothing
    BtnIncluir = button(this, QStringLiteral("BtnIncluir"), QStringLiteral("Incluir"), 1);
    // Incluir, Confirmar and Cancelar start disabled. They are also handed to the module through
    // Tela.
    BtnIncluir->setEnabled(false);
    btnok = button(this, QStringLiteral("btnok"), QStringLiteral("Confirmar"));
    btnok->setEnabled(false);
    BTNCANCEL = button(this, QStringLiteral("BTNCANCEL"), QStringLiteral("Cancelar"));
    BTNCANCEL->setEnabled(false);
    BtnFechar = button(this, QStringLiteral("BtnFechar"), QStringLiteral("Fechar"));

    TDMAnexo19_012_2016 &dm = *DMAnexo19;
    // The first column shows DESCRICAO with an empty title.
    QList<GridColumn> columns = { { QStringLiteral("DESCRICAO"), QString(), true, {}, 260 } };
    const QStringList titles = { QStringLiteral("Saldo Inicial Exercício Anterior"),
        QStringLiteral("Ajustes Exercícios Anteriores Anterior"), QStringLiteral("Aumento Capital Anterior"),
        QStringLiteral("Resgate Ações Anterior"), QStringLiteral("Juros Capital Proprio Anterior"),
        QStringLiteral("Resultado Exercício Anterior"),
        QStringLiteral("Ajustes Avaliacão Patrimonial Anterior"),
        QStringLiteral("Constituição Reservas Anterior"), QStringLiteral("Dividendos Distribuir Anterior"),
        QStringLiteral("Ajustes Exercícios Anteriores no Atual"), QStringLiteral("Aumento Capital Atual"),
        QStringLiteral("Resgate Ações Atual"), QStringLiteral("Juros Capital Proprio Atual"),
        QStringLiteral("Resultado Exercício Atual"), QStringLiteral("Ajustes Avaliação Patrimonial Atual"),
        QStringLiteral("Constituição Reservas Atual"), QStringLiteral("Dividendos Distribuir Atual") };
    const std::vector<FieldDef> fields = TDMAnexo19_012_2016::campos();
    // Title i labels field i + 2 of campos(). For example, "Saldo Inicial Exercício Anterior" is
    // field 2 and the last of the 17 titles is field 18. campos() needs at least 19 fields or at()
    // throws std::out_of_range.
    for (qsizetype i = 0; i < titles.size(); ++i)
        columns.append(GridColumn(fields.at(size_t(i) + 2).name, titles.at(i)));
    Grid1 = editableGrid(this, QStringLiteral("Grid1"), &dm.CdsBlocoA, columns);

    dm.Tela.BtnIncluir = BtnIncluir;
    dm.Tela.BtnEditar = btnEditar;
    dm.Tela.BtnExcluir = BtnExcluir;
    dm.Tela.BtnImprimir = BtnImprimir;
    // The module's BtnFechar slot receives the Cancelar button. The form's own Fechar button is
    // not placed in Tela.
    dm.Tela.BtnFechar = BTNCANCEL;
    dm.Tela.BtnConfirmar = btnok;

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmAnexo19_012_2016::BtnIncluirClick);
    connect(btnEditar, &QPushButton::clicked, this, &TFrmAnexo19_012_2016::btnEditarClick);
    connect(btnok, &QPushButton::clicked, this, &TFrmAnexo19_012_2016::btnokClick);
    connect(BTNCANCEL, &QPushButton::clicked, this, &TFrmAnexo19_012_2016::BTNCANCELClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmAnexo19_012_2016::BtnExcluirClick);
    // Fechar rejects the dialog directly, without calling the module.
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    for (QPushButton *b : { btnEditar, BtnExcluir, BtnImprimir, BtnIncluir })
        top->addWidget(b);
    top->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    for (QPushButton *b : { btnok, BTNCANCEL, BtnFechar })
        bottom->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto *heading = PacketScreenControls::heading(
        this, QStringLiteral("Digitação do Anexo 19 - Demonstrativo das Mutações do Patrimônio Líquido"));
    layout->addWidget(heading);
    layout->addWidget(Grid1, 1);
    layout->addLayout(bottom);
    resize(1000, 420);
}

TFrmAnexo19_012_2016::~TFrmAnexo19_012_2016()
{
    // Runs before members are destroyed, so DMAnexo19 still exists during this call.
    PacketScreenControls::deleteControls(this);
}

void TFrmAnexo19_012_2016::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // FormShow runs on every showing, not just the first.
    FormShow();
}

void TFrmAnexo19_012_2016::FormShow()
{
    // Fields are disabled before the module loads, so the screen opens in browse mode.
    DesabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMAnexo19->Show(); });
}

void TFrmAnexo19_012_2016::BtnIncluirClick()
{
    HabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMAnexo19->Inserir(); });
}

void TFrmAnexo19_012_2016::btnEditarClick()
{
    HabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMAnexo19->Editar(); });
}

void TFrmAnexo19_012_2016::btnokClick()
{
    // Passes Gravar as the first step and btnEditarClick as the second, and leaves the third
    // empty.
    PacketScreenControls::confirm(
        this, *DMAnexo19, { [this] { DMAnexo19->Gravar(); }, [this] { btnEditarClick(); }, {} });
}

void TFrmAnexo19_012_2016::BTNCANCELClick()
{
    // Fields are disabled before the module cancels, matching FormShow's browse mode.
    DesabilitaCampos(this);
    PacketScreenControls::guarded([this] { DMAnexo19->Cancelar(); });
}

void TFrmAnexo19_012_2016::BtnExcluirClick()
{
    // Unlike the other handlers, deleting leaves the fields' enabled state as it is.
    PacketScreenControls::guarded([this] { DMAnexo19->Excluir(); });
}

} // namespace vqt
