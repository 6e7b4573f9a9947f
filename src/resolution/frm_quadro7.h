#pragma once

#include "core/analytics/reported_form.h"
#include "core/data/query_table.h"
#include "platform/memtable/mem_table.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace vqt {

class MemTableModel;

// A category picked in the lookup: its code and name.
struct CategoriaEscolhida
{
    QString categoria;
    QString descricao;
};

// Quadro 07's screen ("QUADRO 07 - Demonstrativo das receitas e despesas com ações e
// serviços públicos de saúde"): prints the quadro, and keeps, per exercise, the expense
// categories of its three deductions (items 5, 6 and 7) as the packet "VQTZQ_QUADRO7_" +
// year + ".XML" in the stored-packet store. The first showing in an exercise stores the
// default categories found in TABCATEC; edits reach the store through "Voltar" (an emptied
// list too) or "Restaurar categorias padrão".
class TFrmQuadro7 : public ReportedForm
{
    Q_OBJECT

public:
    // Picks a category; nothing when the user cancels. Default: TFrmPesquisa over TABCATEC.
    using EscolheCategoria = std::function<std::optional<CategoriaEscolhida>(QWidget *parent)>;

    explicit TFrmQuadro7(QWidget *parent = nullptr, EscolheCategoria escolhe = {});
    ~TFrmQuadro7() override;

    // The three deduction items: ORDEM, DESCRICAO and the default categories.
    struct ItemPadrao
    {
        int ordem;
        QString descricao;
        QStringList categorias;
    };
    static const QList<ItemPadrao> &itensPadrao();

    // ---- Handlers
    void FormShow();
    void gridItensDblClick();
    void RzBitBtn2Click(); // add a category
    void RzBitBtn3Click(); // remove the current category
    void RzBitBtn4Click(); // restore the defaults (all three items) and store them
    void RzBitBtn1Click(); // back to "Imprimir", storing the filters
    void btnImprimirClick();

    void INSERIR_ITENS(int item, const QString &ano, const QString &descricao);
    void INSERIR_FILTROS(int item, const QString &ano, const QString &descricao, const QString &categoria);
    // Replaces every filter by the default categories found in TABCATEC and stores them.
    void FILTROS_PADROES();

    // Selects the grid row of item `ordem` (5, 6 or 7); false when there is none.
    bool selecionaItem(int ordem);
    // Selects the grid row of a category of the item being edited.
    bool selecionaFiltro(const QString &categoria);

    QString ANO;
    QString _PathARQ;
    QString _NomeXML;

    MemTable cdsItens { QStringLiteral("cdsItens") };
    MemTable cdsFiltros { QStringLiteral("cdsFiltros") };
    QueryTable cdsCatec { QStringLiteral("cdsCatec") };

    QStackedWidget *pg = nullptr;
    QPushButton *btnImprimir = nullptr;
    QTableView *gridItens = nullptr;
    QLabel *lbItem = nullptr;
    QTableView *gridFiltros = nullptr;
    QPushButton *RzBitBtn2 = nullptr;
    QPushButton *RzBitBtn3 = nullptr;
    QPushButton *RzBitBtn4 = nullptr;
    QPushButton *RzBitBtn1 = nullptr;

    static constexpr int kPaginaImprimir = 0;
    static constexpr int kPaginaAlterar = 1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void createFiltros();
    void filtraItem();
    void refreshGrids();
    QString pacote() const { return _PathARQ + _NomeXML; }

    EscolheCategoria m_escolhe;
    MemTableModel *m_itensModel = nullptr;
    MemTableModel *m_filtrosModel = nullptr;
    int m_itemOrdem = 0;
    QString m_itemAno;
};

} // namespace vqt
