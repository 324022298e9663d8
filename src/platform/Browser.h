#pragma once

#include <string>

namespace quillet {

// The user's default web browser.
class Browser {
public:
    virtual ~Browser() = default;
    // Shows the local file in the browser; false when no browser could be started.
    virtual bool showFile(const std::string& path) = 0;
    // Shows the web address (http or https) in the browser; false when no browser could be started.
    virtual bool showAddress(const std::string& address) = 0;
};

} // namespace quillet
