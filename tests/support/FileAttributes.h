#pragma once

#include <string>

namespace quillet::testing {

// Marks a file or folder immutable for as long as it lives: nothing may write, rename or remove
// it, the superuser included, so it stands for a read-only file where permissions do not bind.
class ImmutableAttribute {
public:
    explicit ImmutableAttribute(std::string path);
    ~ImmutableAttribute();
    ImmutableAttribute(const ImmutableAttribute&) = delete;
    ImmutableAttribute& operator=(const ImmutableAttribute&) = delete;

    // False when the file system or the user's rights do not allow the attribute.
    bool applied() const { return applied_; }

private:
    std::string path_;
    bool applied_ = false;
};

} // namespace quillet::testing
