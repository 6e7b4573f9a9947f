#pragma once

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

namespace vqt {

// The date field of every screen: "dd/mm/yyyy" typed under the mask "99/99/9999" (places
// not typed show as blanks) with a calendar button inside the field, as the family's
// masked date edits. A blank field holds no date.
//
// value() is the date typed, read at once; what is typed is taken when the field is left
// (or by acceptTyped()): "1/3/2021" then shows as "01/03/2021", and a text that is no date
// ("31/02/2021", "15/03/202") is refused with a message naming the field's caption, the
// focus going back to the field. The calendar (the button, F4 or Alt+Down) opens on the
// field's date or, when it has none, on today; a day clicked there is the field's date.
class DateEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    // Whether nothing is typed (the mask's slashes alone).
    bool isNull() const;
    // The date typed; invalid when there is none or what is typed is no date.
    QDate value() const;
    // An invalid date leaves the field blank.
    void setValue(const QDate &date);
    // QLineEdit::clear() blanks the field.

    // The name messages give the field: the caption set, else the text of the label that
    // names it (the label's buddy), else the title of the group box it sits in.
    QString caption() const;
    void setCaption(const QString &caption) { m_caption = caption; }

    // Takes what is typed as on leaving the field: a date is shown as "dd/mm/yyyy" and
    // true returned; a text that is no date is refused (the message, the focus back in the
    // field) and false returned. A blank field is accepted. For actions that read the
    // field without its being left (Enter, a shortcut, a button that takes no focus).
    bool acceptTyped();
    // The message that refuses what is typed, naming the field's caption.
    QString refusal() const;

    QAction *calendarAction() const { return m_calendarAction; }
    void showCalendar();
    // The calendar pop-up; null until it is first opened.
    QCalendarWidget *calendarWidget() const { return m_calendar; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // value() changed: typed, picked in the calendar, set or cleared.
    void dateChanged(const QDate &date);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void textChangedHere();
    void checkAfterLeaving();
    void pick(const QDate &date);

    QString m_caption;
    QAction *m_calendarAction = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QDate m_value;
    bool m_checkPending = false;
};

} // namespace vqt
