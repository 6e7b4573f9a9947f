#pragma once

#include "core/errors/error_report.h"

#include <QString>
#include <optional>

namespace vqt {

class DbError;

// The explanation of a database-engine error code (335544xxx), captioned "Atenção" with the
// information icon; nullopt for a code the table does not hold. `engineMessage` is the
// engine's own text, appended where the explanation asks for it.
std::optional<ErrorBox> MensagemErroIB(
    qint64 code, const QString &engineMessage, const SupportContact &contact = {});

// The engine error code behind a DbError, for the codes MensagemErroIB explains, told from
// the engine's message: Qt's QIBASE driver hands over the SQLCODE, not the engine code, but
// the first line of the engine's status text is the stable message of its primary code.
// 0 when it cannot be told. Not derivable: 335544404 and 335544415, which share the text
// "database corrupted".
qint64 engineErrorCode(const DbError &error);

// The engine's status text of a DbError one item a line, without the generic "Dynamic SQL
// Error" and "SQL error code = n" lines; the driver's summary when the engine said nothing.
QString engineText(const DbError &error);

} // namespace vqt
