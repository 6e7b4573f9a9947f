/*
 * Declares the entity dialog, which owns its TDMEntidade and exposes its widgets. The destructor
 * is defined in the .cpp, so the module type may stay incomplete in this header.
 */
#pragma once

#include <QDialog>
#include <memory>

class QPushButton;

namespace vqt {

class DataGrid;
class TDM;
class TDMEntidade;

// "Entidades": the court's identification of each entity.
class TFrmEntidade : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmEntidade(TDM &dm, QWidget *parent = nullptr);
    ~TFrmEntidade() override;

    TDMEntidade &DMEntidade() { return *m_module; }

    QPushButton *Alterar = nullptr;
    DataGrid *DbGrid1 = nullptr;
    QPushButton *Confirmar = nullptr;
    QPushButton *Fechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    std::unique_ptr<TDMEntidade> m_module;
};

} // namespace vqt
