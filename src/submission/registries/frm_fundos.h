/*
 * Declares the fund dialog, which owns its module. The destructor is defined in the .cpp, so
 * TDMFundos may stay an incomplete type here.
 */
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace vqt {

class DataGrid;
class TDM;
class TDMFundos;

// "Fundos": the court organ code of each fund.
class TFrmFundos : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmFundos(TDM &dm, QWidget *parent = nullptr);
    ~TFrmFundos() override;

    TDMFundos &DMFundos() { return *m_module; }

    QPushButton *Alterar = nullptr;
    DataGrid *DbGrid1 = nullptr;
    QPushButton *Confirmar = nullptr;
    QPushButton *Cancelar = nullptr;
    QPushButton *Fechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    std::unique_ptr<TDMFundos> m_module;
    // True only while reject() waits for the module's Fechar.
    bool m_closing = false;
};

} // namespace vqt
