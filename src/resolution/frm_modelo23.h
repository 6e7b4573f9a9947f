#pragma once

#include "core/analytics/reported_form.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vqt {

class DateEdit;
class TM23;

// The parameters of Modelo 23 ("  Relação de Restos a Pagar Processados e Não
// Processados"): the entity (or "0000 - CONSOLIDADO"), the reference date and whether
// only commitments with values are listed. "&Confirmar" prints and leaves the window open
// for another print; the report module is made on the first print and reused.
class TFrmModelo23 : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFrmModelo23(QWidget *parent = nullptr);
    ~TFrmModelo23() override;

    // ---- Handlers
    void FormShow();
    void cbentChange();
    void btnokClick();
    void btncancelClick();

    // The confirm step on given values (also the Quadro 02 entry): refuses an empty date
    // with "Informe a Data!"; otherwise prints `module` under the wait window with the
    // justification block as asked. False when refused.
    static bool confirmar(TM23 &module, const QString &data, const QString &empresa, const QString &exercicio,
        bool ckValor, bool justificativa, QWidget *parent = nullptr);

    QString empresa;
    QString Exercicio;
    int i = 0;

    QComboBox *cbent = nullptr;
    DateEdit *DATAE2 = nullptr; // with its calendar button
    QCheckBox *CkValor = nullptr;
    QPushButton *btnok = nullptr;
    QPushButton *btncancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    std::unique_ptr<TM23> m_module;
};

// Quadro 02 from the statements menu: the unpaid-commitments statement of the client's
// entity at 31/12 of the exercise, only commitments with values, without the
// justification block; a module made for the one print.
void imprimirQuadro02(const QString &empresa, const QString &mexer, QWidget *parent = nullptr);

} // namespace vqt
