/*
 * Builds the dialog that turns the court's classification spreadsheet into a code table: a
 * revenue/expense choice, a read-only path filled from a file dialog, and a button that runs
 * CriarXml. CriarXml checks the choice and the path, then runs the module's Preencher under a wait
 * window. When a table was written, it offers to open the output folder. The dialog owns the
 * module through m_module for its whole life.
 */
#include "submission/converter/frm_converte_xls_a_xml.h"

#include "core/messages.h"
#include "submission/converter/tdm_converte_xls_a_xml.h"
#include "submission/mappings/mapping_support.h"
#include "submission/mappings/mapping_widgets.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vqt {

TFrmConverteXLSaXML::TFrmConverteXLSaXML(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_module(std::make_unique<TDMConverteXLSaXML>(dm))
{
    setObjectName(QStringLiteral("FrmConverteXLSaXML"));
    setWindowTitle(QStringLiteral("Criar XML com os dados da Planilha Excel"));

    RbReceita = new QRadioButton(QStringLiteral("RECEITA"));
    RbReceita->setObjectName(QStringLiteral("RbReceita"));
    RbDespesa = new QRadioButton(QStringLiteral("DESPESA"));
    RbDespesa->setObjectName(QStringLiteral("RbDespesa"));
    Tipo = new QButtonGroup(this);
    // The button ids 0 and 1 are passed unchanged as Preencher's op, where 0 means revenues and 1
    // expenses.
    Tipo->addButton(RbReceita, 0);
    Tipo->addButton(RbDespesa, 1);
    auto *tipoBox = new QGroupBox(QStringLiteral("Tipo de Arquivo"));
    auto *tipoRow = new QHBoxLayout(tipoBox);
    tipoRow->addWidget(RbReceita);
    tipoRow->addWidget(RbDespesa);

    EdCaminho = new QLineEdit;
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    // Read-only, so the path can only come from the file dialog below.
    EdCaminho->setReadOnly(true);
    BtnCaminho = new QPushButton(QStringLiteral("..."));
    BtnCaminho->setObjectName(QStringLiteral("BtnCaminho"));
    // Auto-default is off on both buttons, so pressing Enter in the dialog does not trigger them.
    BtnCaminho->setAutoDefault(false);
    auto *caminhoBox = new QGroupBox(QStringLiteral(" Informe o Caminho da Planilha "));
    auto *caminhoRow = new QHBoxLayout(caminhoBox);
    caminhoRow->addWidget(EdCaminho, 1);
    caminhoRow->addWidget(BtnCaminho);

    BtnCriarXml = new QPushButton(QStringLiteral("Criar XML"));
    BtnCriarXml->setObjectName(QStringLiteral("BtnCriarXml"));
    BtnCriarXml->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BtnCriarXml);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tipoBox);
    layout->addWidget(caminhoBox);
    layout->addLayout(bottom);
    resize(560, 220);

    connect(BtnCaminho, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
            QStringLiteral("Arquivos Excel (*.xls *.xlsx)"));
        // A cancelled dialog returns an empty name and leaves the previous path in place.
        if (!file.isEmpty())
            EdCaminho->setText(QDir::toNativeSeparators(file));
    });
    connect(BtnCriarXml, &QPushButton::clicked, this, &TFrmConverteXLSaXML::CriarXml);
}

TFrmConverteXLSaXML::~TFrmConverteXLSaXML() = default;

void TFrmConverteXLSaXML::CriarXml()
{
    // checkedId() is -1 while neither radio button is selected.
    const int tipo = Tipo->checkedId();
    const QString caminho = EdCaminho->text().trimmed();
    if (tipo < 0) {
        Mensagem(QStringLiteral("Escolha o tipo de arquivo a ser gerado!"), MessageKind::Information);
        return;
    }
    if (caminho.isEmpty()) {
        Mensagem(QStringLiteral("Informe o local onde esta a planilha de referência!"), MessageKind::Information);
        return;
    }
    if (!QFileInfo(caminho).isFile()) {
        Mensagem(QStringLiteral("Arquivo ou Local inválido! Verifique!"), MessageKind::Information);
        return;
    }
    // The whole upper-cased path is searched, so a folder named with the right word also passes;
    // for example, a RECEITA choice accepts "C:\Receita\plan.xlsx".
    const QString upper = caminho.toUpper();
    if (tipo == 0 && !upper.contains(QStringLiteral("RECEITA"))) {
        Mensagem(QStringLiteral("Para tipo \"RECEITA\", utilize uma planilha de RECEITA!"), MessageKind::Warning);
        return;
    }
    if (tipo == 1 && !upper.contains(QStringLiteral("DESPESA"))) {
        Mensagem(QStringLiteral("Para tipo \"DESPESA\", utilize uma planilha de DESPESA!"), MessageKind::Warning);
        return;
    }
    // The inner block destroys the wait window as soon as Preencher returns, before the question
    // is shown.
    bool criado = false;
    {
        JanelaAguarde aguarde(QStringLiteral("Aguarde! Preenchendo..."));
        criado = m_module->Preencher(caminho, tipo);
    }
    // Preencher shows its own failure messages, so a false result simply ends here.
    if (criado && Pergunta(QStringLiteral("Deseja abrir a pasta com o arquivo gerado?")) == DialogButton::Yes)
        AbreDocumento(m_module->PastaSaida);
}

} // namespace vqt
