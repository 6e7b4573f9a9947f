#pragma once

#include <QDialog>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace vqt {

class DataGrid;
class TDM;
class TDMFonte;

// "Fonte Recurso": the court's group and code next to each funding-source group and code.
class Tfrmfonte : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrmfonte(TDM &dm, QWidget *parent = nullptr);
    ~Tfrmfonte() override;

    TDMFonte &module() { return *m_module; }

    DataGrid *GridFonGrupo = nullptr;
    DataGrid *GridFonCodigo = nullptr;
    QPlainTextEdit *MemoFonGrupo = nullptr;
    QPlainTextEdit *MemoFonCodigo = nullptr;
    QPushButton *Fechar = nullptr;

public Q_SLOTS:
    // The close box: unsaved code rows are dropped, after asking.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fecharGravando();

    std::unique_ptr<TDMFonte> m_module;
};

} // namespace vqt
