#include "core/screen/date_edit.h"

#include "core/dialogs/edit_mask.h"
#include "core/messages.h"
#include "platform/text/date_format.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace vqt {

namespace {

const QString kMask = QStringLiteral("99/99/9999");
const QString kShown = QStringLiteral("dd/MM/yyyy");

// A page of a wall calendar: its rings, a dark band for the month and the days below.
QPixmap calendarPixmap(int size, const QColor &ink, const QColor &paper)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 16.0;
    const QRectF page(1.5 * u, 2.5 * u, 13 * u, 12 * u);
    p.setPen(QPen(ink, u));
    p.setBrush(paper);
    p.drawRect(page);
    p.fillRect(QRectF(page.left(), page.top(), page.width(), 3 * u), ink);
    p.drawLine(QPointF(4.5 * u, 1 * u), QPointF(4.5 * u, 4 * u));
    p.drawLine(QPointF(11.5 * u, 1 * u), QPointF(11.5 * u, 4 * u));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            p.fillRect(QRectF((3.2 + column * 2.7) * u, (7 + row * 2.5) * u, 1.6 * u, 1.5 * u), ink);
    return pixmap;
}

QIcon calendarIcon(const QPalette &palette)
{
    QIcon icon;
    for (int size : { 16, 32 })
        icon.addPixmap(calendarPixmap(size, palette.color(QPalette::Text), palette.color(QPalette::Base)));
    return icon;
}

// A label's or group box's text as a caption: no mnemonic mark, no closing colon.
QString plainCaption(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(qtInputMask(kMask));
    // As wide as a date and its button, like the other date edits; it grows with its column.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_calendarAction = addAction(calendarIcon(palette()), QLineEdit::TrailingPosition);
    m_calendarAction->setToolTip(QStringLiteral("Calendário"));
    connect(m_calendarAction, &QAction::triggered, this, &DateEdit::showCalendar);
    connect(this, &QLineEdit::textChanged, this, &DateEdit::textChangedHere);
}

bool DateEdit::isNull() const
{
    return maskTextIsBlank(kMask, displayText());
}

QDate DateEdit::value() const
{
    // The text without the places left blank: "1 /3 /2021" reads "1/3/2021".
    return isNull() ? QDate() : parseDate(text());
}

void DateEdit::setValue(const QDate &date)
{
    setText(date.isValid() ? date.toString(kShown) : QString());
}

void DateEdit::textChangedHere()
{
    const QDate date = value();
    if (date == m_value)
        return;
    m_value = date;
    Q_EMIT dateChanged(date);
}

QString DateEdit::caption() const
{
    if (!m_caption.isEmpty())
        return m_caption;
    for (const QLabel *label : window()->findChildren<QLabel *>())
        if (label->buddy() == this)
            return plainCaption(label->text());
    for (const QWidget *w = parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (const auto *box = qobject_cast<const QGroupBox *>(w); box && !box->title().isEmpty())
            return plainCaption(box->title());
    return {};
}

QString DateEdit::refusal() const
{
    const QString name = caption();
    if (name.isEmpty())
        return QStringLiteral("'%1' não é uma data válida.").arg(text());
    return QStringLiteral("'%1' não é uma data válida (campo '%2').").arg(text(), name);
}

bool DateEdit::acceptTyped()
{
    m_checkPending = false;
    if (isNull())
        return true;
    const QDate date = value();
    if (date.isValid()) {
        const QString shown = date.toString(kShown);
        if (displayText() != shown)
            setText(shown);
        return true;
    }
    Mensagem(refusal(), MessageKind::Warning);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a pop-up (the calendar) taking the focus is no leaving of the field.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || isReadOnly()
        || !isEnabled())
        return;
    if (isNull() || value().isValid()) {
        acceptTyped();
        return;
    }
    // Refused once the focus has settled: a message box shown while a click gives the focus
    // to a button would leave that button pressed.
    if (!m_checkPending) {
        m_checkPending = true;
        QTimer::singleShot(0, this, &DateEdit::checkAfterLeaving);
    }
}

void DateEdit::checkAfterLeaving()
{
    if (!m_checkPending)
        return;
    m_checkPending = false;
    // A click that went on to a message or a dialog of its own has spoken first; the text
    // is refused again when the field is read or left.
    const QWidget *modal = QApplication::activeModalWidget();
    if (hasFocus() || !isVisible() || !isEnabled() || (modal && modal != window()))
        return;
    acceptTyped();
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    const bool f4 = event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier;
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    if (f4 || altDown) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // A blank field is typed from its first place, wherever it was clicked.
    if (isNull() && !hasSelectedText())
        setCursorPosition(0);
}

void DateEdit::showCalendar()
{
    if (!isEnabled() || isReadOnly())
        return;
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("calendario"));
        m_calendar->setWindowFlags(Qt::Popup);
        // A click on the button while the calendar is open only closes it.
        m_calendar->setAttribute(Qt::WA_NoMouseReplay);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateEdit::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateEdit::pick);
    }
    const QDate typed = value();
    m_calendar->setSelectedDate(typed.isValid() ? typed : QDate::currentDate());

    // Below the field, or above it where the screen ends first.
    const QSize size = m_calendar->sizeHint();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *where = screen()) {
        const QRect area = where->availableGeometry();
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - size.width())));
    }
    m_calendar->setGeometry(QRect(at, size));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateEdit::pick(const QDate &date)
{
    m_calendar->hide();
    setValue(date);
    setFocus(Qt::PopupFocusReason);
}

QSize DateEdit::sizeHint() const
{
    // The line edit's frame, margins and button around "00/00/0000" in place of the one
    // widest character its minimum holds.
    ensurePolished();
    const QFontMetrics metrics(font());
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(size.width() - metrics.maxWidth() + metrics.horizontalAdvance(QStringLiteral("00/00/0000"))
        + 2 * style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) + 4);
    return size;
}

QSize DateEdit::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace vqt
