/*
 * Builds the Quadro 07 screen on two stacked pages. The first page lists the three fixed items for
 * the year in the client record's MEXER field and prints the report. The second page edits the
 * category filter of one item. The filters live in cdsFiltros, which is loaded on each show from
 * the packet named through pacote() or, when that packet is absent or unreadable, rebuilt from the
 * defaults looked up in TABCATEC and stored. Edits stay in memory until "Voltar" stores the whole
 * table. The category picker can be passed to the constructor, and a search dialog is the default.
 */
#include "resolution/frm_quadro7.h"

#include "core/data/tdm.h"
#include "core/dialogs/frm_pesquisa.h"
#include "core/dialogs/mem_table_model.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "platform/memtable/filter_expression.h"
#include "resolution/tdm_quadro7.h"
#include "resolution/wait_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vqt {

namespace {

// Returns nullopt when the dialog is not accepted or yields no valid CATEGORIA. Otherwise it
// returns the code and description read through the aliases set in ExibirCampos.
std::optional<CategoriaEscolhida> pesquisaCategoria(QWidget *parent)
{
    TFrmPesquisa pesquisa(DM->Conexao, parent);
    pesquisa.ExibirCampos = QStringLiteral("CATEC AS CATEGORIA, NOME AS DESCRICAO");
    pesquisa.Tabela = QStringLiteral("TABCATEC");
    pesquisa.CampoCodigo = QStringLiteral("CATEC");
    pesquisa.CampoDescricao = QStringLiteral("NOME");
    pesquisa.OrderBy = QStringLiteral("CATEC");
    pesquisa.MascaraCodigo = QStringLiteral("9.9.99.99.99");
    if (pesquisa.exec() != QDialog::Accepted)
        return std::nullopt;
    const QVariant categoria = pesquisa.valor(QStringLiteral("CATEGORIA"));
    if (!categoria.isValid())
        return std::nullopt;
    return CategoriaEscolhida { categoria.toString(), pesquisa.valor(QStringLiteral("DESCRICAO")).toString() };
}

// Both grids are read-only and select one whole row at a time. The last column stretches and there
// is no horizontal scroll bar.
QTableView *grid(QWidget *parent, const QString &name)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

} // namespace

// Built once and shared. Each item has its order, its description and its default category codes;
// for example, item 6 has five codes.
const QList<TFrmQuadro7::ItemPadrao> &TFrmQuadro7::itensPadrao()
{
    static const QList<ItemPadrao> itens = {
        { 5, QStringLiteral("(-) Serviços de limpeza e tratamento de resíduos sólidos"),
            { QStringLiteral("3.3.90.36.25"), QStringLiteral("3.3.90.37.02"), QStringLiteral("3.3.90.39.78") } },
        { 6, QStringLiteral("(-) Assistência Médica e Odontológica a Servidores"),
            { QStringLiteral("3.3.90.36.30"), QStringLiteral("3.3.90.39.34"), QStringLiteral("3.3.90.39.50"),
                QStringLiteral("3.3.90.39.56"), QStringLiteral("3.3.91.39.50") } },
        { 7, QStringLiteral("(-) Saneamento Básico (Exceto para controle de vetores)"),
            { QStringLiteral("3.3.90.39.44") } },
    };
    return itens;
}

// An empty chooser falls back to pesquisaCategoria. cdsCatec is only configured here and is opened
// later, by FILTROS_PADROES.
TFrmQuadro7::TFrmQuadro7(QWidget *parent, EscolheCategoria escolhe)
    : ReportedForm(parent)
    , m_escolhe(escolhe ? std::move(escolhe) : EscolheCategoria(&pesquisaCategoria))
{
    setObjectName(QStringLiteral("FrmQuadro7"));
    setWindowTitle(
        QStringLiteral("QUADRO 07 - Demonstrativo das receitas e despesas com ações e serviços públicos de saúde"));
    cdsCatec.setConnection(&DM->Conexao);
    cdsCatec.setCommandText(QStringLiteral("SELECT CATEC, NOME, VALIDO, TIPO_CAT, IMPORTADO FROM TABCATEC"));
    buildControls();
}

TFrmQuadro7::~TFrmQuadro7() = default;

// The print page is added to pg first and the page for changing filters second. FormShow,
// gridItensDblClick and RzBitBtn1Click switch between them.
void TFrmQuadro7::buildControls()
{
    pg = new QStackedWidget(this);
    pg->setObjectName(QStringLiteral("pg"));

    auto *imprimir = new QWidget(pg);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), imprimir);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setAutoDefault(false);
    connect(btnImprimir, &QPushButton::clicked, this, &TFrmQuadro7::btnImprimirClick);
    gridItens = grid(imprimir, QStringLiteral("gridItens"));
    m_itensModel = new MemTableModel(cdsItens, { { QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO") } }, this);
    gridItens->setModel(m_itensModel);
    connect(gridItens, &QTableView::doubleClicked, this, [this] { gridItensDblClick(); });
    auto *imprimirLayout = new QVBoxLayout(imprimir);
    imprimirLayout->addWidget(btnImprimir, 0, Qt::AlignLeft);
    imprimirLayout->addWidget(new QLabel(
        QStringLiteral("*De um duplo clique na lista abaixo para alterar o filtro das categorias do item selecionado"),
        imprimir));
    imprimirLayout->addWidget(gridItens, 1);
    pg->addWidget(imprimir);

    auto *alterar = new QWidget(pg);
    lbItem = new QLabel(alterar);
    lbItem->setObjectName(QStringLiteral("lbItem"));
    gridFiltros = grid(alterar, QStringLiteral("gridFiltros"));
    m_filtrosModel = new MemTableModel(cdsFiltros,
        { { QStringLiteral("CATEC"), QStringLiteral("CATEGORIA") },
            { QStringLiteral("CATECNOME"), QStringLiteral("DESCRIÇÃO") } },
        this);
    gridFiltros->setModel(m_filtrosModel);
    // Each button gets autoDefault off, so none of them becomes the dialog's default button.
    const auto button = [this, alterar](const QString &name, const QString &text, void (TFrmQuadro7::*slot)()) {
        auto *b = new QPushButton(text, alterar);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    RzBitBtn2 = button(QStringLiteral("RzBitBtn2"), QStringLiteral("Adicionar categoria"), &TFrmQuadro7::RzBitBtn2Click);
    RzBitBtn3 = button(QStringLiteral("RzBitBtn3"), QStringLiteral("Remover categoria"), &TFrmQuadro7::RzBitBtn3Click);
    RzBitBtn4 = button(
        QStringLiteral("RzBitBtn4"), QStringLiteral("Restaurar categorias padrão"), &TFrmQuadro7::RzBitBtn4Click);
    RzBitBtn1 = button(QStringLiteral("RzBitBtn1"), QStringLiteral("Voltar"), &TFrmQuadro7::RzBitBtn1Click);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : { RzBitBtn2, RzBitBtn3, RzBitBtn4 })
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn1);
    auto *alterarLayout = new QVBoxLayout(alterar);
    auto *itemLine = new QHBoxLayout;
    itemLine->addWidget(new QLabel(QStringLiteral("Filtro de categorias do item:"), alterar));
    itemLine->addWidget(lbItem, 1);
    alterarLayout->addLayout(itemLine);
    alterarLayout->addWidget(gridFiltros, 1);
    alterarLayout->addLayout(buttons);
    pg->addWidget(alterar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pg);
    resize(760, 420);
}

void TFrmQuadro7::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    FormShow();
}

// Closes the table and drops its filter, index and fields before defining it again, so the new
// data set starts empty. The ORDEM;ANO index is set after createDataSet.
void TFrmQuadro7::createFiltros()
{
    cdsFiltros.close();
    cdsFiltros.setFiltered(false);
    cdsFiltros.setFilter(QString());
    cdsFiltros.setIndexFieldNames(QString());
    cdsFiltros.clearFields();
    cdsFiltros.addField(FieldDef(QStringLiteral("ORDEM"), FieldType::Integer));
    cdsFiltros.addField(FieldDef(QStringLiteral("ANO"), FieldType::String, 4));
    cdsFiltros.addField(FieldDef(QStringLiteral("CATEC"), FieldType::String, 50));
    cdsFiltros.addField(FieldDef(QStringLiteral("CATECNOME"), FieldType::String, 255));
    cdsFiltros.createDataSet();
    cdsFiltros.setIndexFieldNames(QStringLiteral("ORDEM;ANO"));
}

// Everything here is rebuilt on every show. The year comes from qrCliente (opened if needed), and
// the item list is refilled from itensPadrao.
void TFrmQuadro7::FormShow()
{
    QueryTable &cliente = DM->qrCliente;
    if (!cliente.isActive())
        cliente.open();
    ANO = cliente.fieldByName(QStringLiteral("MEXER")).asString();

    createFiltros();
    cdsItens.close();
    cdsItens.clearFields();
    cdsItens.addField(FieldDef(QStringLiteral("ORDEM"), FieldType::Integer));
    cdsItens.addField(FieldDef(QStringLiteral("ANO"), FieldType::String, 4));
    cdsItens.addField(FieldDef(QStringLiteral("DESCRICAO"), FieldType::String, 255));
    cdsItens.createDataSet();
    for (const ItemPadrao &item : itensPadrao())
        INSERIR_ITENS(item.ordem, ANO, item.descricao);

    // _NomeXML and _PathARQ are set before pacote() is first used below.
    _NomeXML = TdmQuadro7::nomeFiltros(ANO);
    _PathARQ = RetornaCaminho(QStringLiteral("D"));
    try {
        if (DM->XML_DB_EXISTE(pacote())) {
            DM->LOAD_XML_DB(cdsFiltros, pacote());
            // A loaded table gets the same ORDEM;ANO index that createFiltros gives.
            cdsFiltros.setIndexFieldNames(QStringLiteral("ORDEM;ANO"));
        } else {
            FILTROS_PADROES();
        }
    } catch (const std::exception &error) {
        Mensagem(QStringLiteral("Não foi possível ler o arquivo que contém os filtros das categorais: \r\r") + pacote()
                + QStringLiteral("\r\r") + QStringLiteral("O Seguinte erro ocorreu: ") + QStringLiteral("\r\r")
                + QString::fromUtf8(error.what()),
            MessageKind::Error, DialogButton::Ok);
        // After a read error, the defaults are rebuilt, and FILTROS_PADROES also stores them over
        // the unreadable packet.
        FILTROS_PADROES();
    }
    // Starts on the print page with the first item selected.
    pg->setCurrentIndex(kPaginaImprimir);
    refreshGrids();
    cdsItens.first();
    gridItens->selectRow(0);
    gridItens->setFocus();
}

void TFrmQuadro7::INSERIR_ITENS(int item, const QString &ano, const QString &descricao)
{
    cdsItens.append();
    cdsItens.fieldByName(QStringLiteral("ORDEM")).setAsInteger(item);
    cdsItens.fieldByName(QStringLiteral("ANO")).setAsString(ano);
    cdsItens.fieldByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
    cdsItens.post();
}

void TFrmQuadro7::INSERIR_FILTROS(int item, const QString &ano, const QString &descricao, const QString &categoria)
{
    cdsFiltros.append();
    cdsFiltros.fieldByName(QStringLiteral("ORDEM")).setAsInteger(item);
    cdsFiltros.fieldByName(QStringLiteral("ANO")).setAsString(ano);
    cdsFiltros.fieldByName(QStringLiteral("CATEC")).setAsString(categoria);
    cdsFiltros.fieldByName(QStringLiteral("CATECNOME")).setAsString(descricao);
    cdsFiltros.post();
}

// Starts from an empty table. Each default code is looked up in TABCATEC by CATEC, and a code that
// is not found is skipped. For example, item 7 yields one row only if 3.3.90.39.44 exists. The
// name stored is TABCATEC's NOME. The result is stored at once.
void TFrmQuadro7::FILTROS_PADROES()
{
    createFiltros();
    // TABCATEC is opened and indexed by CATEC only once; findKey below relies on that index.
    if (!cdsCatec.isActive()) {
        cdsCatec.open();
        cdsCatec.setIndexFieldNames(QStringLiteral("CATEC"));
    }
    for (const ItemPadrao &item : itensPadrao()) {
        for (const QString &code : item.categorias) {
            if (cdsCatec.findKey({ code }))
                INSERIR_FILTROS(item.ordem, ANO, cdsCatec.fieldByName(QStringLiteral("NOME")).asString(), code);
        }
    }
    DM->SAVE_XML_DB(cdsFiltros, pacote());
}

// Shows only the rows of the item chosen by a double click, for example "ORDEM = 6 AND ANO = "
// followed by the quoted year. Filtering is switched off while the expression changes, and the
// first row is selected if any remain.
void TFrmQuadro7::filtraItem()
{
    cdsFiltros.setFiltered(false);
    cdsFiltros.setFilter(QStringLiteral("ORDEM = %1 AND ANO = %2").arg(m_itemOrdem).arg(filterLiteral(m_itemAno)));
    cdsFiltros.setFiltered(true);
    m_filtrosModel->reload();
    if (m_filtrosModel->rowCount() > 0)
        gridFiltros->selectRow(0);
}

void TFrmQuadro7::refreshGrids()
{
    m_itensModel->reload();
    m_filtrosModel->reload();
}

// Moves cdsItens to each row's bookmark until ORDEM matches, then selects that row. It returns
// false when no row matches, leaving the cursor on the last row it reached.
bool TFrmQuadro7::selecionaItem(int ordem)
{
    for (int row = 0; row < m_itensModel->rowCount(); ++row) {
        if (!cdsItens.gotoBookmark(m_itensModel->bookmarkAt(row)))
            continue;
        if (cdsItens.fieldByName(QStringLiteral("ORDEM")).asInteger() == ordem) {
            gridItens->selectRow(row);
            return true;
        }
    }
    return false;
}

// Compares the text of column 0, which is CATEC in the column order given to m_filtrosModel.
bool TFrmQuadro7::selecionaFiltro(const QString &categoria)
{
    for (int row = 0; row < m_filtrosModel->rowCount(); ++row) {
        if (m_filtrosModel->index(row, 0).data().toString() == categoria) {
            gridFiltros->selectRow(row);
            return true;
        }
    }
    return false;
}

// Does nothing when no row is current or the bookmark fails. It stores the item's ORDEM and ANO,
// which RzBitBtn2Click uses for new rows, then filters and switches pages.
void TFrmQuadro7::gridItensDblClick()
{
    const int row = gridItens->currentIndex().row();
    if (row < 0 || !cdsItens.gotoBookmark(m_itensModel->bookmarkAt(row)))
        return;
    m_itemOrdem = int(cdsItens.fieldByName(QStringLiteral("ORDEM")).asInteger());
    m_itemAno = cdsItens.fieldByName(QStringLiteral("ANO")).asString();
    filtraItem();
    lbItem->setText(cdsItens.fieldByName(QStringLiteral("DESCRICAO")).asString());
    pg->setCurrentIndex(kPaginaAlterar);
}

// Returns without change when the picker gives nothing. The new row takes the current item's order
// and year, so it passes the active filter and can be selected. A category already listed is added
// again, because nothing checks for it.
void TFrmQuadro7::RzBitBtn2Click()
{
    const std::optional<CategoriaEscolhida> escolhida = m_escolhe(this);
    if (!escolhida)
        return;
    INSERIR_FILTROS(m_itemOrdem, m_itemAno, escolhida->descricao, escolhida->categoria);
    m_filtrosModel->reload();
    selecionaFiltro(escolhida->categoria);
}

// Removes the selected row only after a "Yes". The removal stays in memory until "Voltar" stores
// the table.
void TFrmQuadro7::RzBitBtn3Click()
{
    const int row = gridFiltros->currentIndex().row();
    if (row < 0 || !cdsFiltros.gotoBookmark(m_filtrosModel->bookmarkAt(row)))
        return;
    const QString categoria = cdsFiltros.fieldByName(QStringLiteral("CATEC")).asString();
    if (Pergunta(QStringLiteral("Tem certeza que deseja remover a categoria '") + categoria + QStringLiteral("' ?"))
        != DialogButton::Yes)
        return;
    cdsFiltros.remove();
    m_filtrosModel->reload();
}

// Rebuilds and stores the defaults for all items, not just the shown one. filtraItem then applies
// the filter again, because createFiltros cleared it.
void TFrmQuadro7::RzBitBtn4Click()
{
    try {
        FILTROS_PADROES();
        filtraItem();
        Mensagem(QStringLiteral("Categorias padrões restauradas com sucesso!"), MessageKind::Information,
            DialogButton::Ok);
    } catch (const std::exception &error) {
        Mensagem(QStringLiteral("Erro ao restaurar as categorias padrões. O seguinte erro ocorreu: \r\r")
                + QString::fromUtf8(error.what()),
            MessageKind::Error, DialogButton::Ok);
    }
}

// The filter is cleared first so that every item's rows are stored, not only those of the item on
// screen. The page returns to printing even when storing fails.
void TFrmQuadro7::RzBitBtn1Click()
{
    cdsFiltros.setFiltered(false);
    cdsFiltros.setFilter(QString());
    try {
        // An emptied list is stored too, so removing every category is not undone by the
        // packet stored before.
        DM->SAVE_XML_DB_VAZIO(cdsFiltros, pacote());
    } catch (const std::exception &error) {
        Mensagem(QStringLiteral("Não foi possível salvar o arquivo que contém os filtros das categorais: \r\r")
                + pacote() + QStringLiteral("\r\r") + QStringLiteral("O Seguinte erro ocorreu: ")
                + QStringLiteral("\r\r") + QString::fromUtf8(error.what()),
            MessageKind::Error, DialogButton::Ok);
    }
    m_filtrosModel->reload();
    pg->setCurrentIndex(kPaginaImprimir);
}

// A new TdmQuadro7 is made on each click. The wait window lives only inside the try block, so it
// closes before any error is reported.
void TFrmQuadro7::btnImprimirClick()
{
    try {
        ScopedWaitWindow wait(ScopedWaitWindow::kAguarde, this);
        TdmQuadro7 module(&DM->Conexao);
        module.Imprimir();
    } catch (...) {
        reportException(std::current_exception());
    }
}

} // namespace vqt
