/*
 * Builds AppError: what() gets the message converted to UTF-8, and message() keeps the original
 * QString.
 */
#include "core/app_error.h"

namespace vqt {

AppError::AppError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{ }

} // namespace vqt
