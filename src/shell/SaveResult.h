#pragma once

#include <string>

namespace quillet {

// What a save did: it wrote the text to a path, the Save As dialog was cancelled, or the write
// failed (the user has been told why).
struct SaveResult {
    enum class Outcome { Written, Cancelled, Failed };

    Outcome outcome;
    // The file written, or the one the failed write was meant for; empty when cancelled.
    std::string path;

    static SaveResult written(std::string path) { return {Outcome::Written, std::move(path)}; }
    static SaveResult cancelled() { return {Outcome::Cancelled, {}}; }
    static SaveResult failed(std::string path) { return {Outcome::Failed, std::move(path)}; }

    bool wasWritten() const { return outcome == Outcome::Written; }
};

} // namespace quillet
