/*
 * Decides where the preview may navigate and turns script dialogs into messages. Web addresses for
 * the main frame go to openOutside and are refused here, whether a link or a script asked for
 * them. Alerts, confirms and prompts return at once, so the script runs on without waiting for the
 * user.
 */
#include "preview/engine/PreviewPage.h"

#include <QUrl>

namespace quillet {

PreviewPage::PreviewPage(QWebEngineProfile* profile, PreviewCallbacks callbacks, QObject* parent)
    : QWebEnginePage(profile, parent), callbacks_(std::move(callbacks)) {}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // Frames within the page may go anywhere, since the page itself stays.
    if (!isMainFrame)
        return true;
    if (!web) {
        // Only a clicked link counts as leaving; a load started by setHtml passes without the
        // signal.
        if (type == NavigationTypeLinkClicked)
            emit leftPage();
        return true;
    }
    if (callbacks_.openOutside)
        callbacks_.openOutside(url.toString().toStdString());
    return false;
}

void PreviewPage::javaScriptAlert(const QUrl&, const QString& message) {
    if (callbacks_.consoleMessage)
        callbacks_.consoleMessage("alert: " + message.toStdString(), 0);
}

bool PreviewPage::javaScriptConfirm(const QUrl&, const QString& message) {
    if (callbacks_.consoleMessage)
        callbacks_.consoleMessage("confirm: " + message.toStdString(), 0);
    // The script sees this as Cancel.
    return false;
}

bool PreviewPage::javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString*) {
    if (callbacks_.consoleMessage)
        callbacks_.consoleMessage("prompt: " + message.toStdString(), 0);
    return false;
}

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int line, const QString&) {
    if (callbacks_.consoleMessage)
        callbacks_.consoleMessage(message.toStdString(), line);
}

} // namespace quillet
