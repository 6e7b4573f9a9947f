#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace vqt {

// Keeps the program that opens the generated text files: key BLOCO_NOTAS of section
// PCEZQ in "VQTZQPARAM.INI" (ArquivoParametros). Shown over a backdrop from the main window.
class TfrmCaminhoNotas : public QDialog
{
    Q_OBJECT

public:
    // Asks for an application file; an empty answer keeps the edit as it is.
    using FileChooser = std::function<QString(QWidget *parent, const QString &current)>;

    explicit TfrmCaminhoNotas(QWidget *parent = nullptr);

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    QLineEdit *edCaminho = nullptr;
    QPushButton *btnProcurar = nullptr;
    QPushButton *btnSalvar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browse();
    void save();

    FileChooser m_chooser;
};

} // namespace vqt
