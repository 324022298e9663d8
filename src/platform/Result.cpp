/*
 * Turns errno into a value that later calls cannot change, and into text.
 */
#include "platform/Result.h"

#include <cerrno>
#include <cstring>

namespace quillet {

std::string SystemError::description() const {
    return std::strerror(number);
}

SystemError lastSystemError() {
    return SystemError{errno};
}

} // namespace quillet
