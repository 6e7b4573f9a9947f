#pragma once

#include <QDateEdit>

namespace vqt {

// A date edit with a calendar pop-up that can also hold no date (shown blank), as the
// family's date edits do: "dd/MM/yyyy", and the earliest date it takes stands for "none".
class DateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateEdit(QWidget *parent = nullptr);

    bool isNull() const { return date() == minimumDate(); }
    // The date; invalid when there is none.
    QDate value() const { return isNull() ? QDate() : date(); }
    // An invalid date leaves the edit blank.
    void setValue(const QDate &date);
    void clear() override { setValue(QDate()); }
};

} // namespace vqt
