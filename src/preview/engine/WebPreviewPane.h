#pragma once

#include "preview/forms/PreviewEngine.h"

#include <QUrl>
#include <QWidget>

#include <optional>

class QListWidget;
class QWebEngineProfile;
class QWebEngineView;

namespace quillet {

class PreviewPage;
class WebLoadGate;

// The preview as Qt WebEngine draws it, with the page's messages listed below it. A new text of
// the page shown is parsed in the page with DOMParser and its head and body put in place of the
// shown ones, so that nothing flashes and the scroll stays.
class WebPreviewPane : public QWidget, public PreviewPane {
    Q_OBJECT
public:
    WebPreviewPane(QWidget* parent, PreviewCallbacks callbacks);
    ~WebPreviewPane() override;

    QWidget& widget() override { return *this; }
    void showPage(const std::string& html, const std::string& pagePath) override;
    void setLoadsFromWeb(bool on) override;
    void evaluate(const std::string& script,
                  std::function<void(const std::string& result)> done) override;

private:
    void load(const QString& html, const QUrl& base);
    void replaceInPlace(const QString& html);
    void loadFinished();
    void listMessage(const std::string& message, int line);

    PreviewCallbacks callbacks_;
    QWebEngineProfile* profile_;
    WebLoadGate* gate_;
    PreviewPage* page_;
    QWebEngineView* view_;
    QListWidget* messages_;
    // The page whose text is shown; empty while none is, or the preview has left it.
    QUrl shown_;
    bool loading_ = false;
    // The text that came while the page was loading, shown once it has.
    std::optional<QString> pending_;
};

} // namespace quillet
