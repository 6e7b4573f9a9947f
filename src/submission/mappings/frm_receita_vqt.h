#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vqt {

class DataGrid;
class TDM;
class TDMReceitaVQT;

// "Classif. Receita": the court's revenue code next to each revenue, the court's retention
// kind next to each retention item.
class Tfrmreceitavqt : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrmreceitavqt(TDM &dm, QWidget *parent = nullptr);
    ~Tfrmreceitavqt() override;

    TDMReceitaVQT &module() { return *m_module; }

    QTabWidget *RzPageControl2 = nullptr; // "Receita Orçamentária", "Retenção de Pagamento"
    QTabWidget *RzPageControl1 = nullptr; // the court pages
    QLineEdit *RecZOLT = nullptr;
    QLineEdit *RecVQT = nullptr;
    QLineEdit *EdDesc = nullptr;
    DataGrid *DBG = nullptr;
    DataGrid *DBGrid2 = nullptr;
    DataGrid *DbGrid3 = nullptr;
    DataGrid *DbGrid4 = nullptr;
    DataGrid *DbGrid1 = nullptr; // retentions
    QPushButton *BtnAutomaticoReceita = nullptr;
    QPushButton *BtnAutomaticoRetencao = nullptr;
    QPushButton *Sair = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    std::unique_ptr<TDMReceitaVQT> m_module;
};

} // namespace vqt
