#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QButtonGroup;
class QComboBox;
class QPlainTextEdit;
class QLineEdit;
class QWidget;

namespace vqt {

class DateEdit;
class MemTable;

// Binds a form's edits to the fields of a table's current row (the family's data-aware
// edits): each shows its field's value of the row under the cursor, and what the user
// types goes into that field. Typing in a browsed row puts it in Edit state (an empty
// table appends one), as the family's edits do. The value is written as soon as the field
// takes the text; a text it cannot take yet ("12/0" for a date) is written when the edit
// is left, and when the table posts the row (a refusal then refuses the post); meanwhile
// the field holds what it held before the typing began. A DateEdit holding a text that is
// no date ("15/03/202") refuses the post naming its caption.
//
//   RecordBinding *binding = new RecordBinding(&dm->CdsObra, this);
//   binding->bind(DbEdit2, "OBJETIVO");
//   binding->bind(EdDtEvento, "DATAEVENTO");
//   binding->bind(situacao, "SITOBRA");        // radio buttons whose ids are the codes
//
// Bound widgets carry the "dataAware" property, so DesabilitaCampos/HabilitaCampos enable
// and disable them without clearing the record's text.
class RecordBinding : public QObject
{
    Q_OBJECT

public:
    explicit RecordBinding(MemTable *table, QObject *parent = nullptr);
    ~RecordBinding() override;

    void bind(QLineEdit *edit, const QString &field);
    // An amount box: its money shows as the grids show it ("420.500,50") except while the
    // box has the focus, when it shows the plain amount to type over ("420500,5" typed is
    // stored as 420500.50); a grouped amount typed ("2.000.000,01") is read as shown.
    void bindAmount(QLineEdit *edit, const QString &field);
    void bind(DateEdit *edit, const QString &field);
    void bind(QPlainTextEdit *memo, const QString &field);
    // A drop-down list whose items' data are the stored values (the text shown is the item's).
    void bind(QComboBox *list, const QString &field);
    // The group's button ids are the field's values (SITOBRA 1 to 7); no value, no button.
    void bind(QButtonGroup *group, const QString &field);

    // Writes what the edits hold and the table has not taken yet.
    void updateRecord();
    // The first edit whose text the row has not taken: the one whose value its field
    // refused when the row was posted (a screen puts the focus there). Null when every
    // edit's text was taken.
    QWidget *refusedEdit() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Line, Amount, Date, Buttons, Memo, Combo };
    struct Link
    {
        Kind kind;
        QPointer<QWidget> widget;
        QButtonGroup *group = nullptr;
        QString field;
        bool modified = false;
        // Since the user began typing in the widget (until the row is shown again): the
        // field's stored value from before, which a refused text puts back.
        bool typing = false;
        QVariant before {};
    };

    void add(Link link);
    void bindLine(Kind kind, QLineEdit *edit, const QString &field);
    void onTableEvent(int event, int field);
    void refresh(int field = -1);
    void show(Link &link);
    // `typing`: an amount box shows the plain amount, else the grids' format.
    void show(Link &link, bool typing);
    void userChanged(int link);
    // Writes the link's value into the current row; raises what the field raises, after
    // putting back the value the field held before the user began typing.
    void write(Link &link);
    // What the link's widget holds, as the field is given it; raises a DateEdit's refusal.
    QVariant typedValue(const Link &link) const;
    void editingFinished(int link);
    // Ends the typing in a widget whose text the field took.
    static void endTyping(Link &link);

    MemTable *m_table;
    int m_observer = 0;
    QList<Link> m_links;
    bool m_writing = false; // the table's events come from our own writing
    bool m_showing = false; // the edits change because we show the row
};

} // namespace vqt
