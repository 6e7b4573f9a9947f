#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// The SQL texts of the statements, kept as files under src/resolution/sql and compiled
// into the program as resources (":/resolution/sql/<name>.sql").
//
// A text may hold named parameters (":INICIO"), bound by the module when it opens the
// statement, and pieces the module puts in (`{{EMPRESA}}`): conditions the module builds
// from its own fields (an entity condition, a HAVING clause, an IN list of quoted codes).
// Values typed by a user or read from a packet never enter a piece unquoted.
using SqlPieces = QList<std::pair<QString, QString>>;

// The text of `name`; every `{{KEY}}` of `pieces` replaced. A missing file or a piece
// left without a value raises AppError: both are faults of the program, not of the data.
QString statementSql(const QString &name, const SqlPieces &pieces = {});

} // namespace vqt
