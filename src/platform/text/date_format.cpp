/*
 * Formats dates and times by scanning the pattern left to right: quoted text is copied without its
 * quotes, each run of one letter becomes a field, and any other character is copied. A flag
 * remembers whether the last letter run was an hour, so a following "m" or "mm" prints minutes
 * instead of the month. parseDate walks the same kind of pattern against the trimmed text, reading
 * digits for each d, m or y run and matching other characters literally.
 */
#include "platform/text/date_format.h"

#include <array>

namespace vqt {
namespace {

const std::array<QString, 12> kShortMonths
    = { "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez" };
const std::array<QString, 12> kLongMonths = { "janeiro", "fevereiro", "março", "abril", "maio", "junho",
    "julho", "agosto", "setembro", "outubro", "novembro", "dezembro" };
// Sunday first, as QDate::dayOfWeek() % 7 counts.
const std::array<QString, 7> kShortDays = { "dom", "seg", "ter", "qua", "qui", "sex", "sáb" };
const std::array<QString, 7> kLongDays
    = { "domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado" };

// Length of the run of the character at `at`, case ignored: in "DDmm" it is 2 at 0 and 2 at 2.
// `at` must lie inside the pattern.
int runLength(const QString &pattern, qsizetype at)
{
    const QChar c = pattern[at].toLower();
    int n = 1;
    while (at + n < pattern.size() && pattern[at + n].toLower() == c)
        ++n;
    return n;
}

// Zero-fills to at least `width` digits and never cuts: day 15 at width 1 stays "15".
QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

} // namespace

QString formatDateTime(const QString &pattern, const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        // A quote is closed only by the same quote character; with no closing one, the rest of the
        // pattern is copied as text.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            out += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        // Non-letters count as a run of one. A branch may consume fewer letters than the run:
        // "ddddd" prints the long day name from four d's, then the day in one digit from the
        // fifth.
        const int run = lower.isLetter() ? runLength(pattern, i) : 1;
        int used = run;
        if (lower == u'd') {
            used = qMin(run, 4);
            if (used == 1 || used == 2)
                out += padded(date.day(), used);
            else if (used == 3)
                out += kShortDays[date.dayOfWeek() % 7];
            else
                out += kLongDays[date.dayOfWeek() % 7];
        } else if (lower == u'm' && afterHour && run <= 2) {
            // Separators do not clear afterHour, so the "mm" of "hh:mm" is minutes; the whole run
            // is used, padded to its length.
            out += padded(time.minute(), run);
        } else if (lower == u'm') {
            used = qMin(run, 4);
            if (used <= 2)
                out += padded(date.month(), used);
            else
                out += (used == 3 ? kShortMonths : kLongMonths)[date.month() - 1];
        } else if (lower == u'y') {
            // One or two y's give the last two digits (2019 gives "19"), more give four; the whole
            // run is consumed.
            out += run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        } else if (lower == u'h') {
            used = qMin(run, 2);
            out += padded(time.hour(), used);
        } else if (lower == u'n') {
            used = qMin(run, 2);
            out += padded(time.minute(), used);
        } else if (lower == u's') {
            used = qMin(run, 2);
            out += padded(time.second(), used);
        } else if (lower == u'z') {
            // Three or more z's consume three and pad to three digits (7 ms gives "007");
            // otherwise one z is consumed at a time.
            used = run >= 3 ? 3 : 1;
            out += padded(time.msec(), used);
        } else {
            out += c;
            used = 1;
        }
        // Every letter, even one copied as text, sets or clears the flag; non-letters leave it as
        // it was.
        if (lower.isLetter())
            afterHour = lower == u'h';
        i += used;
    }
    return out;
}

QString formatDate(const QString &pattern, QDate value)
{
    return formatDateTime(pattern, QDateTime(value, QTime(0, 0)));
}

QDate parseDate(QStringView text, const QString &pattern)
{
    const QStringView s = text.trimmed();
    int day = -1;
    int month = -1;
    int year = -1;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar lower = pattern[i].toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            // Only the letter matters, not the run length: "d" and "dd" both read one or two
            // digits.
            i += runLength(pattern, i);
            const int maxDigits = lower == u'y' ? 4 : 2;
            qsizetype digits = 0;
            // Digits are taken greedily up to the field's maximum and only from ASCII, since
            // QChar::isDigit also accepts other scripts' digits.
            while (pos + digits < s.size() && digits < maxDigits && s[pos + digits].isDigit()
                && s[pos + digits].unicode() < 128)
                ++digits;
            if (digits == 0 || (lower == u'y' && digits != 2 && digits != 4))
                return {};
            const int number = s.mid(pos, digits).toInt();
            pos += digits;
            if (lower == u'd')
                day = number;
            else if (lower == u'm')
                month = number;
            else
                year = digits == 2 ? (number < 50 ? 2000 + number : 1900 + number) : number;
        } else {
            if (pos >= s.size() || s[pos] != pattern[i])
                return {};
            ++pos;
            ++i;
        }
    }
    // Leftover text, or a day, month or year the pattern lacks, makes the result invalid.
    if (pos != s.size() || day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day); // invalid when the day does not exist
}

} // namespace vqt
