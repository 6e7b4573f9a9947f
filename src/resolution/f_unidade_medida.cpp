/*
 * Relates each unit of measure in CADUNIMEDIDA to one of the court's unit names, through a grid
 * whose SIGLA_VQT column is edited with an editable combo of those names. Each showing of the form
 * reloads the table. Edits and Ctrl+Del deletions build up as pending changes in cdsEntidade.
 * btnOKClick then posts the row being edited and applies every change inside DM's transaction,
 * committing only when nothing is refused. The before-post handler rejects a blank code or
 * description, so a blank row stops the save before the transaction starts.
 */
#include "resolution/f_unidade_medida.h"

#include "core/data/tdm.h"
#include "core/data/transaction_descriptor.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/screen/data_grid.h"
#include "core/screen/grid_painter.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table_error.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace vqt {

namespace {

// The grid column that createEditor compares against, ignoring case, to decide whether a cell gets
// the combo editor.
const QString kSiglaVqt = QStringLiteral("SIGLA_VQT");
// Used both as the combo's typing limit and to cut the saved text, so a name longer than 100
// characters never reaches the table.
constexpr int kSiglaVqtWidth = 100; // the field's length

// The grid's painter, whose editor of "Descrição PRAX" proposes the court's names.
class UnitPainter : public GridPainter
{
public:
    using GridPainter::GridPainter;

    // Only the SIGLA_VQT column gets the combo, and every other column keeps GridPainter's editor.
    // NoInsert stops typed text from joining the list, but that text is still saved through
    // currentText.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(QueryTableModel::FieldNameRole).toString().compare(kSiglaVqt, Qt::CaseInsensitive) != 0)
            return GridPainter::createEditor(parent, option, index);
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->addItems(TFUnidadeMedida::unidadesPrax());
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(kSiglaVqtWidth);
        return combo;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A combo editor shows the cell's stored value as its text, so a name outside the list
        // still appears as it was typed. Any other editor is filled by GridPainter.
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        GridPainter::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // An editable combo's currentText is its line edit's text, typed or picked. It is cut
            // to the field's length before it is written.
            model->setData(index, combo->currentText().left(kSiglaVqtWidth), Qt::EditRole);
            return;
        }
        GridPainter::setModelData(editor, model, index);
    }
};

// The grid's delete command: Ctrl+Del on the grid, as the family's grids take it.
class DeleteCommand : public QObject
{
public:
    DeleteCommand(std::function<void()> command, QObject *parent)
        : QObject(parent)
        , m_command(std::move(command))
    { }

protected:
    // Modifiers are compared with ==, so only Ctrl alone with Delete fires the command
    // (Ctrl+Shift+Del does not). Returning true keeps the grid from seeing the key, and every
    // other event passes on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
                m_command();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_command;
};

} // namespace

const QStringList &TFUnidadeMedida::unidadesPrax()
{
    // The 48 names, in combo order. As a function-local static the list is built once, on the
    // first call, and the same reference is returned afterwards.
    static const QStringList names { QStringLiteral("UnidadeMedida"), QStringLiteral("Are"), QStringLiteral("Barra"),
        QStringLiteral("Bobina"), QStringLiteral("Caixa"), QStringLiteral("Cento"), QStringLiteral("Conjunto"),
        QStringLiteral("Centímetro"), QStringLiteral("CentimetroQuadrado"), QStringLiteral("CentimetroCubico"),
        QStringLiteral("Duzia"), QStringLiteral("Frasco"), QStringLiteral("Grama"), QStringLiteral("Galao"),
        QStringLiteral("Hora"), QStringLiteral("Hectare"), QStringLiteral("HomemHora"), QStringLiteral("Jogo"),
        QStringLiteral("Quilogramas"), QStringLiteral("Quilometro"), QStringLiteral("KilowattHora"),
        QStringLiteral("Litro"), QStringLiteral("Lata"), QStringLiteral("Metro"), QStringLiteral("Mes"),
        QStringLiteral("Minuto"), QStringLiteral("Mililitro"), QStringLiteral("Milheiro"), QStringLiteral("Muda"),
        QStringLiteral("MetroQuadrado"), QStringLiteral("MetroCubico"), QStringLiteral("MetroCubicoVezesKM"),
        QStringLiteral("Par"), QStringLiteral("Pacote"), QStringLiteral("Peca"), QStringLiteral("Refeicao"),
        QStringLiteral("Rolo"), QStringLiteral("Resma"), QStringLiteral("Saco"), QStringLiteral("Servico"),
        QStringLiteral("Tonelada"), QStringLiteral("Tambor"), QStringLiteral("Tubo"),
        QStringLiteral("ToneladaVezesKM"), QStringLiteral("Unidade"), QStringLiteral("Viagem"),
        QStringLiteral("Outro"), QStringLiteral("Lote") };
    return names;
}

TFUnidadeMedida::TFUnidadeMedida(QWidget *parent)
    : ReportedForm(parent)
{
    setObjectName(QStringLiteral("FUnidadeMedida"));
    setWindowTitle(QStringLiteral("Relacionamento das Unidades de Medidas"));
    cdsEntidade.setConnection(&DM->Conexao);
    cdsEntidade.setCommandText(QStringLiteral("select * from CADUNIMEDIDA"));
    // SIGLA is the key that updates and deletes use to find the row, which is why a cleared SIGLA
    // is refused before post.
    cdsEntidade.setUpdateTable(QStringLiteral("CADUNIMEDIDA"), { QStringLiteral("SIGLA") });
    // A cleared code would change the row's key (and lose the unit of every item that
    // names it); a cleared description leaves the unit nameless. Both are refused at post,
    // named as the grid's columns are.
    cdsEntidade.setBeforePostHandler([](MemTable &table) {
        // SIGLA is checked first, so when both fields are blank only the 'Sigla' message is
        // raised. The throw aborts the post and is caught by btnOKClick.
        for (const auto &[field, caption] :
            { std::pair { "SIGLA", "Sigla" }, { "DESCRICAO", "Descrição da Unidade" } })
            if (table.fieldByName(QLatin1String(field)).asString().trimmed().isEmpty())
                throw MemTableError(
                    QStringLiteral("O campo '%1' deve ter um valor.").arg(QString::fromUtf8(caption)));
    });

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral(" Relacionamento das Unidades de Medidas - PRAX"), this);
    title->setObjectName(QStringLiteral("pnTitulo"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setTable(&cdsEntidade,
        { { QStringLiteral("SIGLA"), QStringLiteral("Sigla") },
            { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição da Unidade") },
            { kSiglaVqt, QStringLiteral("Descrição PRAX"), false, {}, 260 } });
    // Parented to the grid, so the painter is destroyed with it.
    auto *painter = new UnitPainter(GridColours::registry(), DBGrid1);
    DBGrid1->setItemDelegate(painter);
    // Any click or key starts editing a cell straight away, with no separate edit step.
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    layout->addWidget(DBGrid1, 1);
    // The filter is a child of the grid. Its lambda reaches this form, which owns the grid.
    DBGrid1->installEventFilter(new DeleteCommand([this] { excluirLinha(); }, DBGrid1));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("&Salvar"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btncancelar = new QPushButton(QStringLiteral("&Voltar"), this);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);
    buttons->addWidget(btnOK);
    buttons->addWidget(btncancelar);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Voltar posts nothing. The next showing reloads the table, so changes left unsaved do not
    // carry over.
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 480);
}

TFUnidadeMedida::~TFUnidadeMedida() = default;

void TFUnidadeMedida::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    FormShow();
}

void TFUnidadeMedida::FormShow()
{
    // Closing before opening forces a fresh read from CADUNIMEDIDA on each showing, dropping
    // unapplied changes. first() makes the first row current.
    cdsEntidade.close();
    cdsEntidade.open();
    cdsEntidade.first();
}

void TFUnidadeMedida::excluirLinha()
{
    // A closed or empty table has no row to delete, so nothing is asked.
    if (!cdsEntidade.isActive() || cdsEntidade.isEmpty())
        return;
    // A cell being typed in is left without writing what it holds.
    if (QWidget *editor = DBGrid1->indexWidget(DBGrid1->currentIndex()))
        Q_EMIT DBGrid1->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    if (Pergunta(QStringLiteral("Deseja realmente excluir o Registro?"), MessageKind::Confirmation,
            DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    try {
        // A row being typed in is dropped with its edits, as the grid's own delete does.
        cdsEntidade.cancel();
        cdsEntidade.remove();
    } catch (...) {
        // A failed delete is reported here and not passed on, and the row stays in the grid.
        reportException(std::current_exception());
    }
}

bool TFUnidadeMedida::btnOKClick()
{
    try {
        // Outside Browse a row is being edited or inserted and must be posted before it can be
        // applied. The before-post check may throw here.
        if (cdsEntidade.state() != MemTable::State::Browse)
            cdsEntidade.post();
    } catch (...) {
        // The row is refused (a blank code or description): nothing is saved, the edit stays.
        reportException(std::current_exception());
        // Returns before any transaction is started, so there is nothing to roll back.
        return false;
    }
    TransactionDescriptor &transaction = DM->transaction();
    QStringList refusals;
    try {
        transaction.start();
        // Nothing is applied when no change is pending. A result above zero is treated as refused
        // rows, whose messages come from lastApplyErrors.
        if (cdsEntidade.changeCount() > 0 && cdsEntidade.applyUpdates(-1) > 0)
            refusals = cdsEntidade.lastApplyErrors();
        // Commits only when every row was accepted. Otherwise the rollback below undoes the rows
        // already written.
        if (refusals.isEmpty())
            transaction.commit();
    } catch (const std::exception &e) {
        // Only std::exception is caught. Its message is added to the refusals, so start, apply and
        // commit failures are shown the same way, and other exception types propagate.
        refusals << QString::fromUtf8(e.what());
    }
    if (!refusals.isEmpty()) {
        // Nothing is written: every change stays pending in the grid for another try.
        if (transaction.inTransaction())
            transaction.rollback();
        // Shows one refusal per line under the heading.
        Mensagem(QStringLiteral("Não Foi Possivel Salvar o Relacionamento:\n") + refusals.join(u'\n'),
            MessageKind::Error);
        return false;
    }
    Mensagem(QStringLiteral("Informações Salvas com Sucesso!"), MessageKind::Information);
    return true;
}

} // namespace vqt
