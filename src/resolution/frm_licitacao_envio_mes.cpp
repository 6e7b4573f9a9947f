/*
 * Builds and runs the procurement-participants export screen: a search row, a grid bound to the
 * data module's cdsLicitacaoXLS table, a read-only memo showing the current row's DISCR text, and
 * an output-folder row. The constructor fills in any services the caller left empty, builds the
 * controls and hands the search widgets, grid and close button to the module's Tela so the module
 * can reach them. An observer on the table refreshes the memo on cursor moves and data resets; the
 * destructor removes it and unbinds the grid before the owned module is destroyed. A click on a
 * row's Gerar cell checks the folder, stores it as the module's Caminho and asks the module for
 * that row's participants by NUMLIC.
 */
#include "resolution/frm_licitacao_envio_mes.h"

#include "core/config_paths.h"
#include "core/dialogs/frm_fundo.h"
#include "core/messages.h"
#include "core/module_params.h"
#include "core/screen/code_key_filter.h"
#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/screen/query_table_model.h"
#include "core/shell/dm_img.h"
#include "core/text_helpers.h"
#include "platform/ini/ini_file.h"
#include "resolution/dm_licitacao_envio_mes.h"
#include "resolution/f_unidade_medida.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Field name of the grid's action column; the painter, the hover cursor and the click handler all
// find that column through isGerar by field name, not by position.
const QString kGerar = QStringLiteral("GERAR");

// True only for a valid index whose column reports GERAR as its FieldNameRole, in any letter case;
// an invalid index, such as indexAt over empty space, gives false.
bool isGerar(const QModelIndex &index)
{
    return index.isValid()
        && index.data(QueryTableModel::FieldNameRole).toString().compare(kGerar, Qt::CaseInsensitive) == 0;
}

// The grid's painter: the "Gerar" cell shows the first image of the 12 x 12 list.
class GerarPainter : public GridPainter
{
public:
    using GridPainter::GridPainter;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base painter draws the cell first, so the image lands on top of the normal
        // background.
        GridPainter::paint(painter, option, index);
        if (!isGerar(index))
            return;
        const ImageList &images = DMImg().Img12x12;
        // glyphNames().value(0) yields an empty name when the list has no names instead of reading
        // out of range; whatever the image list returns for that name, a null pixmap ends the
        // paint with only the base cell drawn.
        const QPixmap image = images.pixmap(images.glyphNames().value(0));
        if (image.isNull())
            return;
        const QRect cell = option.rect;
        const QSize size = images.size();
        // Centres the image in the cell: the top-left is the cell's centre minus half the image
        // size, e.g. a 12 x 12 image in a cell centred at (100, 40) is drawn at (94, 34).
        painter->drawPixmap(QRect(cell.center() - QPoint(size.width() / 2, size.height() / 2), size), image);
    }
};

} // namespace

// Function-local static, built once on the first call and shared by every form; the combo adds an
// empty item before it, so combo index 1 is the first name here.
const QStringList &TFrmLicitacaoEnvioMes::modalidades()
{
    static const QStringList names { QStringLiteral("MAT / SERV - CONCORRENCIA"), QStringLiteral("MAT / SERV - CONVITE"),
        QStringLiteral("MAT / SERV - TOMADA"), QStringLiteral("OBRA CONVITE"), QStringLiteral("OBRA TOMADA"),
        QStringLiteral("OBRA CONCORRENCIA"), QStringLiteral("OBRA DISPENSA"), QStringLiteral("PREGÃO PRESENCIAL"),
        QStringLiteral("PREGÃO ELETRÔNICO"), QStringLiteral("DISPENSA"), QStringLiteral("INEXIGIBILIDADE") };
    return names;
}

// Services left empty by the caller get defaults here, before any control exists, so the click
// handlers can call them without a null check.
TFrmLicitacaoEnvioMes::TFrmLicitacaoEnvioMes(Services services, QWidget *parent)
    : ReportedForm(parent, Qt::Widget)
    , m_services(std::move(services))
    , DMLicitacaoEnvioMes(std::make_unique<TDMLicitacaoEnvioMes>())
{
    setObjectName(QStringLiteral("FrmLicitacaoEnvioMes"));
    setWindowTitle(QStringLiteral("Gerar Participantes de Licitação"));
    if (!m_services.chooseFolder) {
        m_services.chooseFolder = [](QWidget *p, const QString &title, const QString &start) {
            return QFileDialog::getExistingDirectory(p, title, start);
        };
    }
    if (!m_services.openUnits) {
        m_services.openUnits = [](QWidget *p) {
            // The units dialog lives on the stack and is shown modally, so it is gone when the
            // lambda returns.
            TFUnidadeMedida units(p);
            ShowModalFundo(&units);
        };
    }
    buildControls();

    // Gives the module pointers to the form's widgets; this must follow buildControls, which
    // creates them.
    TDMLicitacaoEnvioMes::TTela &tela = DMLicitacaoEnvioMes->Tela;
    tela.EdtLocal = edtLocal;
    tela.EdtLic = EdtLic;
    tela.EdNumLic = EdNumlic;
    tela.CbModal = CbModal;
    tela.EdNumMod = edtnummod;
    tela.DtHom = DtHom;
    tela.BtnPesquisar = BtnPesquisar;
    tela.DbGrid1 = DBGrid1;
    // The form's close button is handed over as the module's BtnCancelar.
    tela.BtnCancelar = BtnFechar;

    // The memo under the grid follows the current row's object.
    m_observer = module().cdsLicitacaoXLS.addObserver([this](MemTable::Event event, int) {
        // Only cursor moves and data resets refresh the memo. The returned id is kept so the
        // destructor can remove the observer, since the lambda captures this.
        if (event == MemTable::Event::CursorMoved || event == MemTable::Event::DataReset)
            showObject();
    });
}

TFrmLicitacaoEnvioMes::~TFrmLicitacaoEnvioMes()
{
    // Removing the observer first keeps the table from calling back into a form that is being
    // destroyed; the owned module is destroyed only after this body.
    module().cdsLicitacaoXLS.removeObserver(m_observer);
    // The grid lets go of the table before the module goes.
    DBGrid1->setTable(nullptr);
}

void TFrmLicitacaoEnvioMes::buildControls()
{
    auto *title = new QLabel(QStringLiteral("GERAR PARTICIPANTES DE LICITAÇÃO"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);

    auto *search = new QGridLayout;
    EdtLic = new QLineEdit(this);
    EdtLic->setObjectName(QStringLiteral("EdtLic"));
    // Six required digits, a slash and two required digits, with '_' shown in unfilled places.
    EdtLic->setInputMask(QStringLiteral("999999/99;_"));
    EdNumlic = new QLineEdit(this);
    EdNumlic->setObjectName(QStringLiteral("EdNumlic"));
    edtnummod = new QLineEdit(this);
    edtnummod->setObjectName(QStringLiteral("edtnummod"));
    // Both code fields accept up to nine digits and nothing else; the empty string also matches,
    // so a blank field stays allowed.
    for (QLineEdit *digits : { EdNumlic, edtnummod }) {
        digits->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), digits));
    }
    CbModal = new QComboBox(this);
    CbModal->setObjectName(QStringLiteral("CbModal"));
    // The leading empty item stands for no modality chosen.
    CbModal->addItem(QString());
    CbModal->addItems(modalidades());
    DtHom = new DateEdit(this);
    DtHom->setObjectName(QStringLiteral("DtHom"));
    BtnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BtnPesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    BtnPesquisar->setAutoDefault(false);
    // Each caption goes in row 0 above its field in row 1, one column per entry, with the label as
    // the field's buddy.
    const struct
    {
        const char *caption;
        QWidget *field;
    } fields[] = { { "Num.Licitação", EdtLic }, { "Cód. Licitação", EdNumlic }, { "Modalidade", CbModal },
        { "Num.Modalidade", edtnummod }, { "Data Homologação", DtHom } };
    int column = 0;
    for (const auto &field : fields) {
        auto *label = new QLabel(QString::fromUtf8(field.caption), this);
        label->setBuddy(field.field);
        search->addWidget(label, 0, column);
        search->addWidget(field.field, 1, column);
        // Every search field is filtered so Return or Enter in it runs the search (see
        // eventFilter).
        field.field->installEventFilter(this);
        ++column;
    }
    // The search button takes the next free column, 5, in row 1.
    search->addWidget(BtnPesquisar, 1, column);
    // Column 2, the modality combo, takes the spare width.
    search->setColumnStretch(2, 1);

    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The Gerar column comes first with width 50 and the MODALIDADE column gets 220; the other
    // columns use the grid's defaults.
    DBGrid1->setTable(&module().cdsLicitacaoXLS,
        { { kGerar, QStringLiteral("Gerar"), true, {}, 50 }, { QStringLiteral("PROCLIC"), QStringLiteral("Num. Licit."), true },
            { QStringLiteral("NUMLIC"), QStringLiteral("Cód.Licit."), true },
            { QStringLiteral("DATAE"), QStringLiteral("Data Edital"), true },
            { QStringLiteral("DTHOM"), QStringLiteral("Homologação"), true },
            { QStringLiteral("NUMPRO"), QStringLiteral("Núm. Modalidade"), true },
            { QStringLiteral("ANOLIC"), QStringLiteral("Ano Licit."), true },
            { QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), true, {}, 220 },
            { QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), true },
            { QStringLiteral("ENVIOVQT"), QStringLiteral("Enviar Mês"), true },
            { QStringLiteral("COMP"), QStringLiteral("Status Licitação"), true } });
    // Columns 9 and 10 are ENVIOVQT and COMP by their position in the list above; reordering that
    // list changes which columns these calls hide.
    DBGrid1->setColumnHidden(9, true);
    DBGrid1->setColumnHidden(10, true);
    // The painter is parented to the grid, so it is deleted with it.
    DBGrid1->setItemDelegate(new GerarPainter(GridColours::registry(), DBGrid1));
    // The grid is read-only; a click on the Gerar cell runs the export instead of editing.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CodeKeyFilter::install(DBGrid1);
    // Mouse tracking makes the viewport send MouseMove without a button held, which the hover
    // cursor in eventFilter needs.
    DBGrid1->setMouseTracking(true);
    DBGrid1->viewport()->installEventFilter(this);
    // A header click sorts the table by that column's field; a header with no field name, or a
    // closed table, is ignored.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QString field = DBGrid1->tableModel()->headerData(section, Qt::Horizontal, QueryTableModel::FieldNameRole)
                                  .toString();
        if (!field.isEmpty() && module().cdsLicitacaoXLS.isActive())
            module().cdsLicitacaoXLS.setIndexFieldNames(field);
    });
    // GerarClick works on the table's current record, not on the clicked index itself.
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (isGerar(index))
            GerarClick();
    });

    RzDbMemo1 = new QPlainTextEdit(this);
    RzDbMemo1->setObjectName(QStringLiteral("RzDbMemo1"));
    RzDbMemo1->setReadOnly(true);
    // Capped at 80 pixels so the grid keeps the stretch space.
    RzDbMemo1->setMaximumHeight(80);

    edtLocal = new QLineEdit(this);
    edtLocal->setObjectName(QStringLiteral("edtLocal"));
    edtLocal->setReadOnly(true);
    // The folder is only set through BtnLocal, but the field is filtered too, so Enter in it also
    // runs the search.
    edtLocal->installEventFilter(this);
    BtnLocal = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    BtnLocal->setObjectName(QStringLiteral("BtnLocal"));
    BtnLocal->setAutoDefault(false);
    BtnUnidade = new QPushButton(QStringLiteral("Relacionamento Unidade"), this);
    BtnUnidade->setObjectName(QStringLiteral("BtnUnidade"));
    BtnUnidade->setAutoDefault(false);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setAutoDefault(false);

    auto *folder = new QHBoxLayout;
    folder->addWidget(edtLocal, 1);
    folder->addWidget(BtnLocal);
    folder->addSpacing(20);
    folder->addWidget(BtnUnidade);
    folder->addWidget(BtnFechar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(RzDbMemo1);
    layout->addWidget(new QLabel(QStringLiteral("Pasta onde os arquivos serão salvos"), this));
    layout->addLayout(folder);

    connect(BtnPesquisar, &QPushButton::clicked, this, &TFrmLicitacaoEnvioMes::BtnPesquisarClick);
    connect(BtnLocal, &QPushButton::clicked, this, &TFrmLicitacaoEnvioMes::BtnLocalClick);
    connect(BtnUnidade, &QPushButton::clicked, this, &TFrmLicitacaoEnvioMes::BtnUnidadeClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmLicitacaoEnvioMes::BtnFecharClick);
}

void TFrmLicitacaoEnvioMes::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // FormShow runs on the first show only; later shows reload neither the folder nor the module's
    // data.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmLicitacaoEnvioMes::FormShow()
{
    // The folder shown is read from the parameters file under kParamSectionOutput and
    // kParamKeyXlsOutput, the key BtnLocalClick passes on.
    edtLocal->setText(IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyXlsOutput));
    module().Show();
}

bool TFrmLicitacaoEnvioMes::eventFilter(QObject *watched, QEvent *event)
{
    // Return or Enter in any filtered widget runs the search and is consumed, so the key neither
    // reaches the widget nor presses a default button.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            BtnPesquisarClick();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == DBGrid1->viewport()) {
        // A hand over the "Gerar" column, which acts on a click.
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Off the cells indexAt is invalid, so the default cursor comes back there.
        if (isGerar(DBGrid1->indexAt(at)))
            DBGrid1->viewport()->setCursor(Qt::PointingHandCursor);
        else
            DBGrid1->viewport()->unsetCursor();
    }
    return ReportedForm::eventFilter(watched, event);
}

void TFrmLicitacaoEnvioMes::showObject()
{
    MemTable &list = module().cdsLicitacaoXLS;
    // A closed or empty table clears the memo instead of reading DISCR from no record.
    RzDbMemo1->setPlainText(list.isActive() && !list.isEmpty() ? list.fieldByName(QStringLiteral("DISCR")).asString()
                                                              : QString());
}

void TFrmLicitacaoEnvioMes::BtnLocalClick()
{
    // Passes the chooser set in the constructor and the same key FormShow reads the folder from.
    chooseOutputFolder(this, m_services.chooseFolder, edtLocal, kParamKeyXlsOutput);
}

void TFrmLicitacaoEnvioMes::BtnPesquisarClick()
{
    // Enter searches from inside the date field, before it is left.
    if (!DtHom->acceptTyped())
        return;
    // Reached only once the date field has accepted what was typed in it; a rejected date stops
    // the search.
    module().Pesquisar();
}

void TFrmLicitacaoEnvioMes::GerarClick()
{
    MemTable &list = module().cdsLicitacaoXLS;
    // Nothing to export when the table is closed or has no rows.
    if (!list.isActive() || list.isEmpty())
        return;
    // A blank or whitespace-only folder is refused with a warning and focus back on the field.
    const QString folder = trimBlanks(edtLocal->text());
    if (folder.isEmpty()) {
        Aviso(QStringLiteral("Caminho onde os arquivos serão gerados Obrigatório!"));
        edtLocal->setFocus();
        return;
    }
    // A folder that does not exist, for example one removed since it was remembered, is refused
    // the same way.
    if (!DiretorioExiste(folder)) {
        Aviso(QStringLiteral("Caminho onde os arquivos serão gerados não existe!"));
        edtLocal->setFocus();
        return;
    }
    // The folder, ending in a separator, becomes the module's Caminho before the export, which
    // gets the current row's NUMLIC.
    module().Caminho = withFinalSeparator(edtLocal->text());
    module().Participantes_Licitacao(list.fieldByName(QStringLiteral("NUMLIC")).asString());
}

void TFrmLicitacaoEnvioMes::BtnUnidadeClick()
{
    // The modal units dialog, unless the caller supplied another service.
    m_services.openUnits(this);
}

void TFrmLicitacaoEnvioMes::BtnFecharClick()
{
    // The table is closed before the window itself.
    module().cdsLicitacaoXLS.close();
    // Inside the main window the frame around the screen goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    close();
}

} // namespace vqt
