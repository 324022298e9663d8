/*
 * Packs byte strings one after another and reads them back in order; a failed read leaves the
 * position and the field untouched.
 */
#include "platform/LengthFields.h"

namespace quillet {

void appendField(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += '\n';
    out += field;
}

bool readField(std::string_view in, std::size_t& at, std::string& field) {
    const std::size_t end = in.find('\n', at);
    // Nineteen digits at most, so the length cannot overflow 64 bits.
    if (end == std::string_view::npos || end == at || end - at > 19)
        return false;
    std::size_t length = 0;
    for (std::size_t i = at; i < end; ++i) {
        if (in[i] < '0' || in[i] > '9')
            return false;
        length = length * 10 + static_cast<std::size_t>(in[i] - '0');
    }
    // Adding length to end could wrap; subtracting cannot, since end lies inside in.
    if (length > in.size() - end - 1)
        return false;
    field = in.substr(end + 1, length);
    at = end + 1 + length;
    return true;
}

} // namespace quillet
