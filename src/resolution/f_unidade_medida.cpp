#include "resolution/f_unidade_medida.h"

#include "core/data/tdm.h"
#include "core/data/transaction_descriptor.h"
#include "core/messages.h"
#include "core/screen/data_grid.h"
#include "core/screen/grid_painter.h"
#include "core/screen/query_table_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

namespace {

const QString kSiglaVqt = QStringLiteral("SIGLA_VQT");
constexpr int kSiglaVqtWidth = 100; // the field's length

// The grid's painter, whose editor of "Descrição PRAX" proposes the court's names.
class UnitPainter : public GridPainter
{
public:
    using GridPainter::GridPainter;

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
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        GridPainter::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            model->setData(index, combo->currentText().left(kSiglaVqtWidth), Qt::EditRole);
            return;
        }
        GridPainter::setModelData(editor, model, index);
    }
};

} // namespace

const QStringList &TFUnidadeMedida::unidadesPrax()
{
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
    cdsEntidade.setUpdateTable(QStringLiteral("CADUNIMEDIDA"), { QStringLiteral("SIGLA") });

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
    auto *painter = new UnitPainter(GridColours::registry(), DBGrid1);
    DBGrid1->setItemDelegate(painter);
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    layout->addWidget(DBGrid1, 1);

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
    cdsEntidade.close();
    cdsEntidade.open();
    cdsEntidade.first();
}

bool TFUnidadeMedida::btnOKClick()
{
    if (cdsEntidade.state() != MemTable::State::Browse)
        cdsEntidade.post();
    TransactionDescriptor &transaction = DM->transaction();
    QStringList refusals;
    try {
        transaction.start();
        if (cdsEntidade.changeCount() > 0 && cdsEntidade.applyUpdates(-1) > 0)
            refusals = cdsEntidade.lastApplyErrors();
        if (refusals.isEmpty())
            transaction.commit();
    } catch (const std::exception &e) {
        refusals << QString::fromUtf8(e.what());
    }
    if (!refusals.isEmpty()) {
        // Nothing is written: every change stays pending in the grid for another try.
        if (transaction.inTransaction())
            transaction.rollback();
        Mensagem(QStringLiteral("Não Foi Possivel Salvar o Relacionamento:\n") + refusals.join(u'\n'),
            MessageKind::Error);
        return false;
    }
    Mensagem(QStringLiteral("Informações Salvas com Sucesso!"), MessageKind::Information);
    return true;
}

} // namespace vqt
