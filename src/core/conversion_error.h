#pragma once

#include "core/app_error.h"

namespace vqt {

// A text that should be a number or a date and is not ("'20x9' não é um valor inteiro
// válido"). The application-wide handler explains it as invalid data rather than as a
// failure of the program.
class ConversionError : public AppError
{
public:
    explicit ConversionError(const QString &message);
};

} // namespace vqt
