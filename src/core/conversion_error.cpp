/*
 * Builds ConversionError, passing the message unchanged to AppError.
 */
#include "core/conversion_error.h"

namespace vqt {

ConversionError::ConversionError(const QString &message)
    : AppError(message)
{ }

} // namespace vqt
