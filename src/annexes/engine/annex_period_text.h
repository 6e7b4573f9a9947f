#pragma once

#include <QString>

namespace vqt {

// The period texts of the annex reports, built from the program's month names.
class AnnexPeriodText
{
public:
    // The period line of the bimonthly annexes (RREO 1, 4, 6, 7, 8 and 12): "PERIODO: Janeiro
    // a " + the name of the bimester's last month + " " + year + "/BIMESTRE " + reference
    // (bimester 3 of 2021, reference "3": "PERIODO: Janeiro a Junho 2021/BIMESTRE 3").
    // Throws AppError for a bimester outside 1 to 6.
    static QString bimonthly(int bimester, int year, const QString &reference);
    // "Jan a " + the first three letters of the month's name: the cumulative headings of the
    // bimonthly annexes ("Jan a Jun" for bimester 3; callers add the year or upper-case it).
    static QString januaryTo(int month);
    // The first three letters of a month's name ("Jun"); empty for another number.
    static QString monthAbbreviation(int month);
    // The caption of one column of a twelve-month window from its month-header value
    // (month·10000 + year, written as six digits): 52021 gives "MAI/2021"; a value that
    // names no month (0) gives an empty text.
    static QString windowCaption(int headerValue);
};

} // namespace vqt
