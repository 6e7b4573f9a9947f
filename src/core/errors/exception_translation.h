#pragma once

#include "core/errors/error_report.h"

#include <QString>
#include <exception>

namespace vqt {

// What the application-wide handler knows of an exception nobody caught.
struct ExceptionFacts
{
    enum class Kind {
        Engine, // a database-engine error whose code the engine-code table explains
        Dataset, // the in-memory tables' own errors (a field, a state, an apply)
        Conversion, // a text that is no number or date
        Other, // everything else, database errors with unexplained codes included
    };
    Kind kind = Kind::Other;
    QString message;
    qint64 engineCode = 0;
};

// Sorts an exception into its kind and message: DbError with a code the table explains is
// Engine (its message the engine's text); other DbErrors are Other with the engine's text
// one item a line ("Table unknown\nXYZ\n..."); MemTableError is Dataset; ConversionError,
// std::invalid_argument and std::out_of_range are Conversion; the rest is Other.
ExceptionFacts describeException(const std::exception_ptr &error);

// The boxes the application-wide handler shows for an exception: the engine-code
// explanation; for dataset errors the first matching known text ("Field ... not found",
// "Key violation", "is not a valid value for field"...) or the message itself; for
// conversions "Data ou Número Inválido..."; for the rest "TABLE UNKNOWN", "COLUMN UNKNOWN",
// "UNABLE TO COMPLETE" (which also asks to reconnect DM.Conexao) or "O seguinte erro
// ocorreu...". Captions are "Atenção" (or "ERRO DE ESTRUTURA") with the information icon
// unless a case says otherwise.
ErrorReport translateException(const ExceptionFacts &facts, const SupportContact &contact = {});

} // namespace vqt
