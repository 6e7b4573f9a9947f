#pragma once

#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;

namespace vqt {

class DataGrid;
class TDM;
class TDMTipoCATEC;

// "Classif. Despesa": the court's expense nature, function and subfunction next to the
// entity's.
class TFrmTipoCatec : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmTipoCatec(TDM &dm, QWidget *parent = nullptr);
    ~TFrmTipoCatec() override;

    TDMTipoCATEC &module() { return *m_module; }

    QTabWidget *PgGeral = nullptr;
    DataGrid *DBG = nullptr;
    DataGrid *GridDespesa = nullptr;
    DataGrid *GridFuncao = nullptr;
    DataGrid *GridSubFuncao = nullptr;
    QPushButton *BtnAutomaticoDespesa = nullptr;
    QPushButton *BtnAutomaticoFuncao = nullptr;
    QPushButton *BtnAutomaticoSubFuncao = nullptr;
    QPushButton *Sair = nullptr;

public Q_SLOTS:
    // Saves what is pending; a refused row keeps the screen open.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<TDMTipoCATEC> m_module;
};

} // namespace vqt
