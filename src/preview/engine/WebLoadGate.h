#pragma once

#include <QWebEngineUrlRequestInterceptor>

#include <atomic>

namespace quillet {

// Lets the page's requests to the web through, or stops them, as the option says.
class WebLoadGate : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void setOpen(bool open) { open_ = open; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    // Asked on the engine's thread.
    std::atomic<bool> open_ = true;
};

} // namespace quillet
