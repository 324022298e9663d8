/*
 * Gives the word for a message's level, or an empty string for a value outside the three
 * enumerators.
 */
#include "html/PageMessage.h"

namespace quillet {

const char* levelName(PageMessageLevel level) {
    switch (level) {
    case PageMessageLevel::Error:
        return "Error";
    case PageMessageLevel::Warning:
        return "Warning";
    case PageMessageLevel::Access:
        return "Access";
    }
    return "";
}

} // namespace quillet
