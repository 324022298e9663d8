#pragma once

#include <QtPlugin>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace quillet {

// What a preview pane tells the program.
struct PreviewCallbacks {
    // The page followed a link to the web: the desktop's browser shows it.
    std::function<void(const std::string& address)> openOutside;
    // A console message or script error of the page, or a dialog it opened, with its line (0
    // when it has none).
    std::function<void(const std::string& message, int line)> consoleMessage;
};

// A pane that draws a page with a browser engine.
class PreviewPane {
public:
    virtual ~PreviewPane() = default;
    virtual QWidget& widget() = 0;
    // Shows the page's text (UTF-8), its relative addresses read from the folder of pagePath.
    // Another text of the page already shown replaces it in place, keeping the scroll.
    virtual void showPage(const std::string& html, const std::string& pagePath) = 0;
    // Whether what the page links on the web loads.
    virtual void setLoadsFromWeb(bool on) = 0;
    // Runs the script in the page and calls done with its result as text once it has run.
    virtual void evaluate(const std::string& script,
                          std::function<void(const std::string& result)> done) = 0;
};

// The plugin that holds the browser engine: loaded on first use, so that the program starts
// without it.
class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    virtual std::unique_ptr<PreviewPane> makePane(QWidget* parent, PreviewCallbacks callbacks) = 0;
};

} // namespace quillet

#define QuilletPreviewEngine_iid "org.quillet.PreviewEngine/1"
Q_DECLARE_INTERFACE(quillet::PreviewEngine, QuilletPreviewEngine_iid)
