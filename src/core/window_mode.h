#pragma once

class QWidget;

namespace vqt {

// Switch a data-entry window between browse mode (DesabilitaCampos) and edit mode
// (HabilitaCampos). Every widget inside `form` is visited; a control's own inner parts
// (the calendar button of a date edit, the line edit of a combo box, a table's scroll
// bars) are not.
//
// Two dynamic properties stand for what the form designer set on each control:
// - "tag" (int, 0 when absent): the control's tag, which decides the buttons and grids;
// - "dataAware" (bool, false when absent): an edit bound to a data field, whose text
//   belongs to the record and is therefore never cleared here.
//
//   control                                   browse mode               edit mode
//   QLineEdit/QTextEdit/QPlainTextEdit/
//   DateEdit with dataAware                   disabled, light grey      enabled, window colour
//   QComboBox without dataAware               disabled, light grey,     enabled, window colour
//                                             selection cleared
//   QLineEdit (also masked), QTextEdit,
//   QPlainTextEdit without dataAware          disabled, light grey,     enabled, window colour,
//                                             text cleared              text cleared
//   QGroupBox holding only QRadioButtons (a
//   radio group), DateEdit without dataAware,
//   QCheckBox                                 disabled                  enabled
//   QPushButton named BtnOk or BtnCancel
//   (any case)                                enabled only with tag 2   disabled only with tag 2
//   any other QPushButton                     disabled only with tag 2  enabled only with tag 2
//   QToolButton                               enabled only with tag 99  disabled only with tag 99
//   QTableView with tag 2                     disabled, button face     enabled, RGB 239,239,230
//   QTableView with another tag               enabled, RGB 239,239,230  disabled, button face
//                                             (button face for tag 55)  (239,239,230 for tag 55)
// Light grey is RGB 232,232,232; "colour" is the palette's Base role (the field background),
// the window colour and button face are the application palette's Base and Button colours.
// Other widgets (a lone QRadioButton, a combo with dataAware, spin boxes, labels, other
// views) are left as they are; the controls inside a plain container (a QGroupBox that
// holds more than radio buttons, a panel) are switched one by one.
void DesabilitaCampos(QWidget *form);
void HabilitaCampos(QWidget *form);

} // namespace vqt
