#pragma once

#include <cstdint>
#include <string_view>

namespace quillet {

// Where a document's bytes go as they are read.
class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    // The file's length, told before its first block; false when there is no room for it.
    virtual bool reserve(std::uintmax_t bytes) = 0;
    // False when the block could not be taken.
    virtual bool append(std::string_view block) = 0;
};

} // namespace quillet
