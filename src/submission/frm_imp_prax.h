#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

namespace vqt {

class TDM;

// "Exportação PRAX": the path of the court system's database for the current exercise and
// entity, kept in ZOLT.INI (the file the submission run reads: the program's, or the
// user's copy in terminal-services mode) under the section "PRAX" + MEXER + " " + CGC, key
// "Caminho", as typed.
class TFrmImpPrax : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmImpPrax(TDM &dm, QWidget *parent = nullptr);

    // The section of the current client row ("PRAX2019 12345678000199").
    QString secao() const { return m_secao; }

    // The picker's file types: "Prax.mdb", and SQLite files where there is no Access driver.
    static QString filtroArquivos();
    // Chooses the file for "Procurar"; a file dialog unless a test replaces it.
    std::function<QString(QWidget *parent)> escolherArquivo;

    QLineEdit *EdtCaminho = nullptr;
    QPushButton *BtnProcurar = nullptr;
    QPushButton *BtnConfirmar = nullptr;
    QPushButton *BtnCancelar = nullptr;

    void ConfirmarClick();
    void ProcurarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDM &m_dm;
    QString m_secao;
};

} // namespace vqt
