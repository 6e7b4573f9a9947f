#include "core/screen/date_edit.h"

namespace vqt {

namespace {
// The day before the first date a user may type: shown as a blank, read as no date.
const QDate kNoDate(1899, 12, 31);
} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
}

void DateEdit::setValue(const QDate &date)
{
    setDate(date.isValid() && date > kNoDate ? date : kNoDate);
}

} // namespace vqt
