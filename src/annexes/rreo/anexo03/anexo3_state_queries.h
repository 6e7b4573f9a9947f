#pragma once

#include "annexes/rreo/anexo03/anexo3_row_query.h"

#include <QString>
#include <optional>

namespace vqt {

struct Anexo3Context;

// The query sets of the state courts' RREO annex 3 layouts (SP, RO, GO, PI, RS): for a
// set (the year it was written for), a value row and the database it runs on, what the
// row selects. The RO rows 29 and 30 follow the prepared IRRF, PACS and PACS_RE_DESP flags
// of the context; any flag other than "S" (and "D") counts as off.
class Anexo3StateQueries
{
public:
    // None for a code the set does not know.
    static std::optional<Anexo3RowQuery> query(
        const QString &state, int set, int code, bool currentExercise, const Anexo3Context &context);
    // The year of the national conditions a set takes where its rows name a national row:
    // the set's own year, except PI's set of 2020 used in 2022 (the 2022 conditions) and
    // RO's set of 2021 (the 2020 conditions but for its rows 3 and 32; in 2022, where it
    // stands in for the missing set, the 2022 conditions).
    static int nationalYear(const QString &state, int set, int exerciseYear);
};

} // namespace vqt
