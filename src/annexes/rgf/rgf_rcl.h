#pragma once

#include "annexes/engine/annex_services.h"
#include "platform/text/decimal_digits.h"

#include <QList>

#include <QString>

namespace vqt {

class Connection;

// The net current revenue (RCL) as the RGF annexes 1, 2 and 4 read it: from the stored
// rows of RREO annex 3 (ANEXO_RREO_03), computing annex 3 first when the month is not
// stored. Annex 3 computed here uses divisor 1, so its stored rows stay in R$ 1 for the
// court export whatever divisor the RGF run prints with; the values read are divided by
// the RGF run's divisor instead.
class RgfRcl
{
public:
    RgfRcl(Connection &connection, Connection *previous, AnnexServices services);

    // The annex-3 layout an RGF layout reads: "S" for the national layout and for state MA
    // (whose court has no annex-3 layout of its own), "N" for "X", else the layout itself.
    static QString annex3Layout(const QString &rgfLayout, const QString &state);

    // Computed rows of month `mes` ("01".."12") of year `ano` are stored (the user's typed
    // amendment transfers, "TRANSF" and "TRANSF_BANCADA", do not count).
    bool stored(const QString &mes, const QString &ano, const QString &layout) const;

    // Computes RREO annex 3 for that month and layout and stores it in place of the month's
    // computed rows (never beside them); `anoReferencia` the previous year as text computes
    // the previous exercise's December from its database. False when annex 3 refused or
    // failed; it has told the user why.
    bool compute(const QString &mes, const QString &layout, const QString &anoReferencia = {});
    // Makes sure the month is stored: compute() when it is not.
    bool ensure(const QString &mes, const QString &layout, const QString &anoReferencia = {});

    // A column of the stored computed row `code` of that month, year and layout, divided by
    // `divisor` and rounded once; 0 when there is no such row.
    double value(int code, const QString &column, const QString &mes, const QString &ano, const QString &layout,
        int divisor) const;

    // The user's typed transfer rows (section "TRANSF" or "TRANSF_BANCADA") of a year and
    // layout, summed exactly over the month columns `months` (1..12), not divided.
    DecimalDigits typedTransfers(
        const QString &section, const QList<int> &months, const QString &ano, const QString &layout) const;

    // The year of the exercise (CADCLI.MEXER of the connection).
    int year() const { return m_year; }

private:
    Connection &m_connection;
    Connection *m_previous;
    AnnexServices m_services;
    int m_year = 0;
};

} // namespace vqt
