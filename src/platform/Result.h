#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillet {

// The system's error number (errno) that a failed operation on files or devices came with.
struct SystemError {
    int number = 0;

    // The system's description of the error, as the user is shown it.
    std::string description() const;
    bool operator==(const SystemError&) const = default;
};

// The error in errno just now.
SystemError lastSystemError();

// What an operation on files or devices gives back: its value, or the system's error.
// Result<> carries no value, only whether it worked.
template <typename T = std::monostate> class Result {
public:
    Result() requires std::is_same_v<T, std::monostate>
    = default;
    Result(T value) : state_(std::move(value)) {}
    Result(SystemError error) : state_(error) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<T>(state_); }
    T& value() { return std::get<T>(state_); }
    const T& operator*() const { return value(); }
    T& operator*() { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The failure; its number is 0 when the operation worked.
    SystemError error() const { return ok() ? SystemError{} : std::get<SystemError>(state_); }

    friend bool operator==(const Result& result, const T& value) {
        return result.ok() && result.value() == value;
    }
    friend bool operator==(const Result& result, const SystemError& error) {
        return !result.ok() && result.error() == error;
    }

private:
    std::variant<T, SystemError> state_;
};

} // namespace quillet
