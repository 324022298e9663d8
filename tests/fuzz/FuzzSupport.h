#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {
class Dictionary;
} // namespace quillet

namespace quillet::fuzz {

// Reports a broken property and aborts, so libFuzzer keeps the input that broke it.
[[noreturn]] void fail(const char* condition, const char* file, int line);

// The fuzzer's input as bytes of text.
inline std::string_view inputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The path of a file in the process's own scratch folder that now holds the bytes; the same name
// is written over by the next call.
std::string scratchFile(std::string_view bytes, const std::string& name = "input");

// The scratch folder, removed when the process ends normally.
const std::string& scratchFolder();

// Puts each line of the words into the dictionary, in Windows-1252 capitals as the list holds them.
void storeLines(Dictionary& dictionary, std::string_view words);

} // namespace quillet::fuzz

#define FUZZ_REQUIRE(condition)                                                                    \
    ((condition) ? static_cast<void>(0) : ::quillet::fuzz::fail(#condition, __FILE__, __LINE__))
