#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <initializer_list>

class QWidget;

namespace vqt {

// The dispatcher through which a screen's data module touches the form's controls. The
// module keeps a record of references to the controls (its `TTela`, filled by the form
// when it is created, e.g. `struct TTela { QPushButton *Alterar; QTableView *DbGrid1; }`)
// and never names the form's class; every change to a control goes through its own
// ControlaTela, made with the kinds and actions that module uses:
//
//   const ControlaTela ControlaTela { { "BOTAO", { "RENOMEIA", "HABILITA", "CLICK", "PEGA_ENABLED" } },
//                                     { "GRID", { "OPTIONS", "FOCO" } } };
//   QVariant nada;
//   ControlaTela("BOTAO", "HABILITA", nada, false, Tela.Confirmar);
//
// Kinds: "BOTAO", "GRID", "EDIT", "MASKEDIT", "DATE", "COMBO", "LABEL", "MEMO", "LIST". Actions:
//   "PEGA_TEXTO"   result := the control's text, trimmed (a masked edit's with its literal
//                  characters; a DateEdit's as shown, "/  /" when blank)
//   "RENOMEIA"     the control's caption := value
//   "HABILITA"     enabled when value is true, disabled when false
//   "PEGA_ENABLED" result := whether the control is enabled
//   "CLICK"        the control is clicked (its click handler runs)
//   "FOCO"         the focus moves to the control
//   "LIMPA"        the control's text is cleared
//   "ATRIBUI"      an edit's or memo's text := value (a button's caption, as "RENOMEIA")
//   "PEGA_INDEX"   (list, grid) result := the selected row, -1 when none
//   "OPTIONS"      (grid) value 1: cells editable, moving between them with Tab; any
//                  other value: read-only with whole-row selection
// Some modules name actions their own way: "HABILITAR", "LIMPAR", "RENOMEAR" and
// "ATRIBUIR" do what "HABILITA", "LIMPA", "RENOMEIA" and "ATRIBUI" do.
// Kind and action are compared exactly; a pair the module did not list, or a control that
// cannot do it, does nothing, and `result` is written only by the reading actions.
class ControlaTela
{
public:
    ControlaTela(std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> known);

    void operator()(const QString &kind, const QString &action, QVariant &result, const QVariant &value,
        QWidget *control) const;

    bool knows(const QString &kind, const QString &action) const;

private:
    QHash<QString, QSet<QString>> m_known;
};

} // namespace vqt
