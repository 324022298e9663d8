#pragma once

#include "preview/forms/PreviewEngine.h"

#include <QWebEnginePage>

namespace quillet {

// The page of the preview: it never leaves for the web nor waits on a dialog of the page's
// script, which would hold up the editor's window.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    PreviewPage(QWebEngineProfile* profile, PreviewCallbacks callbacks, QObject* parent);

signals:
    // A link of the page took the preview to another page of the disk.
    void leftPage();

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;

private:
    PreviewCallbacks callbacks_;
};

} // namespace quillet
