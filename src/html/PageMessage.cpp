#include "html/PageMessage.h"

namespace quillet {

const char* levelName(PageMessageLevel level) {
    return level == PageMessageLevel::Error ? "Error" : "Warning";
}

} // namespace quillet
