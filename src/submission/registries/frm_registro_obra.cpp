/*
 * Builds the shared works-registry dialog from a list of Campo entries. Each entry becomes a bound
 * control with a label on a four-column grid, and its field becomes a grid column after CODIGO.
 * The form owns the module and binds the edits and the grid to its table; the button handlers
 * switch edit mode around the module's calls. Exit checks registered with aoSair are queued on
 * focus-out and run on the next event-loop turn, or first by Confirmar if still pending.
 */
#include "submission/registries/frm_registro_obra.h"

#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/screen/edit_navigation.h"
#include "core/screen/record_binding.h"
#include "core/window_mode.h"
#include "submission/registries/tdm_registro_obra.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace vqt {

namespace {

// Width of the edits' grid in spans; a Campo wider than what is left of the row starts a new row.
constexpr int kColumns = 4;

QPushButton *button(const QString &text, const QString &name, QStyle::StandardPixmap icon, QWidget *owner)
{
    auto *b = new QPushButton(owner->style()->standardIcon(icon), text);
    b->setObjectName(name);
    // Not auto-default, so Enter pressed in an edit never triggers a push button.
    b->setAutoDefault(false);
    // Buttons that are not named BtnOk/BtnCancel but belong to edit mode carry tag 2.
    const QString upper = name.toUpper();
    // A case-insensitive prefix match: "BtnConfirmar" and "BtnCancelar" get the tag, "BtnOk" and
    // "BtnCancel" do not.
    if ((upper.startsWith(QLatin1String("BTNCONFIRMAR")) || upper.startsWith(QLatin1String("BTNCANCELAR"))))
        b->setProperty("tag", 2);
    return b;
}

} // namespace

TFrmRegistroObra::TFrmRegistroObra(std::unique_ptr<TDMRegistroObra> owned, const QString &header,
    const QList<Campo> &campos, Botoes botoes, QWidget *parent)
    : QDialog(parent)
    , m_owned(std::move(owned))
    , m_module(*m_owned)
{
    TDMRegistroObra &module = m_module;
    setWindowTitle(QStringLiteral("VQT - ZQ"));

    lblCabecalho = new QLabel(header);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    QFont font = lblCabecalho->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    lblCabecalho->setFont(font);

    BtnIncluir = button(QStringLiteral("Incluir"), QStringLiteral("BtnIncluir"), QStyle::SP_FileIcon, this);
    BtnExcluir = button(QStringLiteral("Excluir"), QStringLiteral("BtnExcluir"), QStyle::SP_TrashIcon, this);
    BtnAlterar
        = button(QStringLiteral("Alterar"), QStringLiteral("BtnAlterar"), QStyle::SP_FileDialogDetailedView, this);
    BtnCancelar = button(QStringLiteral("Cancelar"), botoes.cancelar, QStyle::SP_DialogCancelButton, this);
    BtnConfirmar = button(QStringLiteral("Confirmar"), botoes.confirmar, QStyle::SP_DialogOkButton, this);
    BtnFechar = button(QStringLiteral("Fechar"), QStringLiteral("BtnFechar"), QStyle::SP_DialogCloseButton, this);

    binding = new RecordBinding(&module.tabela(), this);
    auto *edits = new QGridLayout;
    QList<GridColumn> columns { { QStringLiteral("CODIGO"), QStringLiteral("Código"), true } };
    int row = 0;
    int column = 0;
    for (const Campo &campo : campos) {
        // Each row of fields uses two grid rows, label then edit. In the works screen, EMPRESA
        // (span 1) and DESCRICAO (span 3) fill row 0; OBJETIVO (span 2) then finds the column at
        // 4, and since 4+2 > 4 it moves to row 2, column 0.
        if (column + campo.span > kColumns) {
            row += 2;
            column = 0;
        }
        QWidget *control = nullptr;
        QWidget *cell = nullptr;
        switch (campo.tipo) {
        case Campo::Tipo::Data: {
            auto *date = new DateEdit;
            binding->bind(date, campo.field);
            control = date;
            break;
        }
        case Campo::Tipo::Situacao: {
            auto *group = new QGroupBox(campo.label);
            auto *radios = new QGridLayout(group);
            situacao = new QButtonGroup(this);
            for (int i = 0; i < campo.opcoes.size(); ++i) {
                auto *radio = new QRadioButton(campo.opcoes.at(i));
                // Radios are numbered from 1, in both object name and button id, four per row.
                radio->setObjectName(campo.name + QString::number(i + 1));
                situacao->addButton(radio, i + 1);
                radios->addWidget(radio, i / 4, i % 4);
            }
            binding->bind(situacao, campo.field);
            control = group;
            break;
        }
        default: {
            auto *line = new QLineEdit;
            // The pattern admits only digits, the empty text included.
            if (campo.tipo == Campo::Tipo::Digitos)
                line->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
            if (campo.tipo == Campo::Tipo::Valor) {
                line->setAlignment(Qt::AlignRight);
                binding->bindAmount(line, campo.field);
            } else {
                binding->bind(line, campo.field);
            }
            control = line;
            break;
        }
        }
        control->setObjectName(campo.name);
        // Controls are found by object name through edit(), dateEdit() and lookupButton(); lookup
        // buttons are stored under their own name.
        m_controls.insert(campo.name, control);
        cell = control;
        if (!campo.lookup.isEmpty()) {
            auto *lookup = new QToolButton;
            lookup->setObjectName(campo.lookup);
            lookup->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
            lookup->setToolTip(QStringLiteral("Pesquisar"));
            // Clicking the button does not take focus from the edit beside it, so the click
            // triggers no exit check.
            lookup->setFocusPolicy(Qt::NoFocus);
            m_controls.insert(campo.lookup, lookup);
            cell = new QWidget;
            auto *line = new QHBoxLayout(cell);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(control, 1);
            line->addWidget(lookup);
        }
        if (campo.tipo == Campo::Tipo::Situacao) {
            // A radio group takes both grid rows and carries its own title instead of a separate
            // label.
            edits->addWidget(cell, row, column, 2, campo.span);
        } else {
            auto *label = new QLabel(campo.label);
            label->setBuddy(control);
            edits->addWidget(label, row, column, 1, campo.span);
            edits->addWidget(cell, row + 1, column, 1, campo.span);
        }
        column += campo.span;
        // The grid gets CODIGO first, then one column per Campo in the same order.
        columns.append({ campo.field, campo.label, true });
    }

    // Equal columns: a box spanning two is twice as wide as one, whatever the rows hold.
    for (int c = 0; c < kColumns; ++c)
        edits->setColumnStretch(c, 1);

    DbGrid1 = new DataGrid;
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setTable(&module.tabela(), columns);
    DbGrid1->setColours(GridColours::works());
    // Long texts (objective, reasons) would push the later columns off the screen.
    DbGrid1->setFitColumns(16);

    auto *top = new QHBoxLayout;
    top->addWidget(BtnIncluir);
    top->addWidget(BtnExcluir);
    top->addWidget(BtnAlterar);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BtnCancelar);
    bottom->addWidget(BtnConfirmar);
    bottom->addWidget(BtnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCabecalho);
    layout->addLayout(top);
    layout->addLayout(edits);
    layout->addWidget(DbGrid1, 1);
    layout->addLayout(bottom);
    resize(1200, 680);

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmRegistroObra::incluir);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmRegistroObra::alterar);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFrmRegistroObra::confirmar);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmRegistroObra::cancelar);
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { m_module.Excluir(); });
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    // Goes through click(), so nothing happens while Alterar is disabled.
    connect(DbGrid1, &QTableView::doubleClicked, BtnAlterar, &QPushButton::click);
    EditNavigation::install(this);
}

TFrmRegistroObra::~TFrmRegistroObra()
{
    // The module's tables go first; the grid and the edits are told and let go of them.
    m_owned.reset();
}

QLineEdit *TFrmRegistroObra::edit(const QString &name) const
{
    // Null when the name is unknown or names a control of another type.
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

DateEdit *TFrmRegistroObra::dateEdit(const QString &name) const
{
    return qobject_cast<DateEdit *>(m_controls.value(name));
}

QToolButton *TFrmRegistroObra::lookupButton(const QString &name) const
{
    return qobject_cast<QToolButton *>(m_controls.value(name));
}

void TFrmRegistroObra::aoSair(QWidget *edit, std::function<bool()> check)
{
    // One check per edit; registering the same edit again replaces the earlier check.
    m_checks.insert(edit, std::move(check));
    edit->installEventFilter(this);
}

bool TFrmRegistroObra::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A message box or a pop-up taking the focus is no leaving of the edit.
        if (m_checks.contains(widget) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && widget->isEnabled() && isVisible()) {
            // Only the check of the last edit left is kept; leaving another edit before the timer
            // fires replaces it.
            m_pending = m_checks.value(widget);
            // Deferred to the next event-loop turn, so the check, which may open dialogs, runs
            // after the focus change is finished; if Confirmar has already run it, the timer finds
            // nothing left.
            QTimer::singleShot(0, this, [this] { verificaPendente(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TFrmRegistroObra::verificaPendente()
{
    if (!m_pending)
        return true;
    // Cleared before running, so each pending check runs once even if both the timer and Confirmar
    // reach it.
    const std::function<bool()> check = std::exchange(m_pending, nullptr);
    return check();
}

void TFrmRegistroObra::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every show starts in browse mode, before the module opens its data.
    DesabilitaCampos(this);
    m_module.Show();
}

void TFrmRegistroObra::incluir()
{
    // A check left by the edit this click came from must not run afterwards.
    m_pending = nullptr;
    HabilitaCampos(this);
    m_module.Incluir();
}

void TFrmRegistroObra::alterar()
{
    m_pending = nullptr;
    HabilitaCampos(this);
    // Fields are enabled first and disabled again if the module refuses the edit.
    if (!m_module.Alterar())
        DesabilitaCampos(this);
}

void TFrmRegistroObra::confirmar()
{
    // A code typed and not yet checked is checked first; a lookup it opens ends this click.
    if (!verificaPendente())
        return;
    // A date typed and not yet taken: one that is no date is refused before the required
    // fields are checked, which would call it missing.
    for (DateEdit *date : findChildren<DateEdit *>())
        if (!date->acceptTyped())
            return;
    // Browse mode returns only once the module reports the save succeeded; on failure the edits
    // stay open.
    if (m_module.Confirmar())
        DesabilitaCampos(this);
}

void TFrmRegistroObra::cancelar()
{
    m_pending = nullptr;
    m_module.Cancelar();
    DesabilitaCampos(this);
}

void TFrmRegistroObra::reject()
{
    // podeFechar is asked only while the form is visible; a hidden form closes without asking.
    if (isVisible() && !podeFechar())
        return;
    // Dropped so that a timer still queued does not run a check on a closed form.
    m_pending = nullptr;
    QDialog::reject();
}

} // namespace vqt
