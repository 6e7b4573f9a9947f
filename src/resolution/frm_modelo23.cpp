/*
 * Builds the Modelo 23 parameter dialog and passes its values to a TM23 report module. On every
 * show FormShow reads the client's entity and exercise from cadcli, sets the date to 31/12 of that
 * exercise, and lists the entities of TABEMPRESA after a consolidated entry, selecting the
 * client's own. Confirm goes through the static confirmar, which imprimirQuadro02 also uses with
 * fixed values and a module made for one print.
 */
#include "resolution/frm_modelo23.h"

#include "core/data/tdm.h"
#include "core/messages.h"
#include "core/screen/date_edit.h"
#include "core/screen/edit_navigation.h"
#include "resolution/tm23.h"
#include "resolution/wait_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vqt {

TFrmModelo23::TFrmModelo23(QWidget *parent)
    : ReportedForm(parent)
{
    setObjectName(QStringLiteral("FrmModelo23"));
    setWindowTitle(QStringLiteral("  Relação de Restos a Pagar Processados e Não Processados"));
    buildControls();
}

TFrmModelo23::~TFrmModelo23() = default;

void TFrmModelo23::buildControls()
{
    cbent = new QComboBox(this);
    cbent->setObjectName(QStringLiteral("cbent"));
    cbent->setMinimumWidth(360);
    // activated fires only on a user's choice, so empresa follows the user's picks and not the
    // setCurrentIndex call in FormShow.
    connect(cbent, &QComboBox::activated, this, [this] { cbentChange(); });

    DATAE2 = new DateEdit(this);
    DATAE2->setObjectName(QStringLiteral("DATAE2"));

    CkValor = new QCheckBox(QStringLiteral("Filtrar somente empenhos com valores"), this);
    CkValor->setObjectName(QStringLiteral("CkValor"));
    CkValor->setChecked(true);

    btnok = new QPushButton(QStringLiteral("&Confirmar"), this);
    btnok->setObjectName(QStringLiteral("btnok"));
    btnok->setAutoDefault(false);
    connect(btnok, &QPushButton::clicked, this, &TFrmModelo23::btnokClick);
    btncancel = new QPushButton(QStringLiteral("Fecha&r"), this);
    btncancel->setObjectName(QStringLiteral("btncancel"));
    btncancel->setAutoDefault(false);
    connect(btncancel, &QPushButton::clicked, this, &TFrmModelo23::btncancelClick);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Entidade"), this), 0, 0, 1, 3);
    grid->addWidget(cbent, 1, 0, 1, 3);
    auto *situacao = new QLabel(QStringLiteral("Situação até"), this);
    situacao->setBuddy(DATAE2);
    grid->addWidget(situacao, 2, 0, 1, 3);
    grid->addWidget(DATAE2, 3, 0);
    grid->addWidget(CkValor, 4, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnok);
    buttons->addWidget(btncancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    // Enter and Down move on from the date, Up back, as in every form; a key with a
    // modifier stays the date field's own (Alt+Down opens its calendar).
    EditNavigation::install(this);
}

void TFrmModelo23::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // Runs on every show, so each reopening rereads both tables and resets the date and the
    // entity.
    FormShow();
}

void TFrmModelo23::FormShow()
{
    // CdsAux is the shared query; it is closed before each new command and again when done.
    QueryTable &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(QStringLiteral("select * from cadcli"));
    aux.open();
    empresa = aux.fieldByName(QStringLiteral("empresa")).asString();
    Exercicio = aux.fieldByName(QStringLiteral("Mexer")).asString();
    // e.g. a Mexer of 2016 gives 31/12/2016.
    DATAE2->setText(QStringLiteral("31/12/") + Exercicio);

    aux.close();
    aux.setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA"));
    aux.open();
    cbent->clear();
    cbent->addItem(QStringLiteral("0000 - CONSOLIDADO"));
    // i becomes the recNo of the row whose code equals the client's and is used directly as the
    // combo index, where item 0 is the consolidated entry; with no match it stays 0.
    i = 0;
    for (aux.first(); !aux.eof(); aux.next()) {
        const QString code = aux.fieldByName(QStringLiteral("empresa")).asString();
        if (code == empresa)
            i = aux.recNo();
        // The code is zero-padded to four digits, e.g. "7" gives "0007 - " and the name; a code
        // that is not a number converts to 0.
        cbent->addItem(QStringLiteral("%1 - %2").arg(code.toInt(), 4, 10, QLatin1Char('0')).arg(
            aux.fieldByName(QStringLiteral("nome")).asString()));
    }
    aux.close();
    cbent->setCurrentIndex(i);
}

void TFrmModelo23::cbentChange()
{
    // The first four characters are the padded code, e.g. "0007"; the consolidated item gives
    // "0000".
    empresa = cbent->currentText().left(4);
}

bool TFrmModelo23::confirmar(TM23 &module, const QString &data, const QString &empresa,
    const QString &exercicio, bool ckValor, bool justificativa, QWidget *parent)
{
    // Trimming makes a blank edit's "  /  /    " into "/  /", which is refused like an empty
    // string.
    const QString typed = data.trimmed();
    if (typed.isEmpty() || typed == QLatin1String("/  /")) {
        Mensagem(QStringLiteral("Informe a Data!"));
        return false;
    }
    // The wait window stays up for this scope, until Imprimir returns.
    ScopedWaitWindow wait(ScopedWaitWindow::kGerandoRelatorio, parent);
    module._Data = typed;
    module._Empresa = empresa;
    module._Exercicio = exercicio;
    module._CkValor = ckValor;
    // The values are set on the module before Imprimir; the connection is the shared DM's.
    module._Conexao = &DM->Conexao;
    module._Justificativa = justificativa;
    module.Imprimir();
    return true;
}

void TFrmModelo23::btnokClick()
{
    if (!DATAE2->acceptTyped())
        return;
    // Made on the first confirm and reused for each later one.
    if (!m_module)
        m_module = std::make_unique<TM23>();
    // What the edit shows, blanks included: "  /  /    " when nothing is typed.
    confirmar(*m_module, DATAE2->displayText(), empresa, Exercicio, CkValor->isChecked(), true, this);
}

void TFrmModelo23::btncancelClick()
{
    reject();
}

// A stack module with no justification block; the date is always 31/12 of the given exercise, so
// the empty-date check never refuses it.
void imprimirQuadro02(const QString &empresa, const QString &mexer, QWidget *parent)
{
    TM23 module;
    TFrmModelo23::confirmar(
        module, QStringLiteral("31/12/") + mexer, empresa, mexer, true, false, parent);
}

} // namespace vqt
