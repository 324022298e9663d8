#pragma once

#include <string>

namespace quillet {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The application's title, carried by every message box without a title of its own.
inline constexpr const char* kApplicationTitle = "Quillet";

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MessageAnswer show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                               const std::string& title) = 0;

    void inform(const std::string& text, const std::string& title = kApplicationTitle) {
        show(text, MessageButtons::Ok, MessageIcon::None, title);
    }

    // Tells of a failure, such as the system's message, under the application's title.
    void warn(const std::string& text) {
        show(text, MessageButtons::Ok, MessageIcon::Exclamation, kApplicationTitle);
    }

    // Asks a Yes/No question under the application's title; true for Yes.
    bool confirm(const std::string& question) {
        return show(question, MessageButtons::YesNo, MessageIcon::Exclamation, kApplicationTitle) ==
               MessageAnswer::Yes;
    }
};

} // namespace quillet
