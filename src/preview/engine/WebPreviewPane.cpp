/*
 * Shows a page's text in a web view, loading it only when needed and otherwise swapping the new
 * text into the live document. showPage picks the way by comparing the page's address with shown_:
 * another address goes to load, the same one to replaceInPlace, and a text that arrives during a
 * load waits in pending_ until loadFinished. Clearing shown_ is how the other parts force a full
 * load next time. Script messages pass through listMessage, which lists them and hands them on to
 * the owner.
 */
#include "preview/engine/WebPreviewPane.h"

#include "preview/engine/PreviewPage.h"
#include "preview/engine/WebLoadGate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace quillet {

namespace {

// setHtml takes at most 2 MB, its data address included: a longer page is put into an empty
// one in place.
constexpr qsizetype kLongestSetHtml = 1'500'000;

// The replacing script gives up on a page without a head and a body, so the empty page has both.
constexpr const char* kEmptyPage = "<!DOCTYPE html><html><head></head><body></body></html>";

// Puts the head and body of the text in place of the page's: false when the page has no such
// parts to replace (a frameset, or a page its script took apart), for a load anew.
constexpr const char* kReplaceScript = R"js(
(function (text) {
    var live = document.documentElement;
    if (!live || !document.head || !document.body) return false;
    var parsed = new DOMParser().parseFromString(text, 'text/html');
    var x = window.scrollX, y = window.scrollY;
    for (var i = live.attributes.length - 1; i >= 0; --i) live.removeAttribute(live.attributes[i].name);
    for (var a of parsed.documentElement.attributes) live.setAttribute(a.name, a.value);
    if (parsed.head.innerHTML !== document.head.innerHTML)
        live.replaceChild(document.adoptNode(parsed.head), document.head);
    live.replaceChild(document.adoptNode(parsed.body), document.body);
    window.scrollTo(x, y);
    return true;
})(%1[0])
)js";

} // namespace

WebPreviewPane::WebPreviewPane(QWidget* parent, PreviewCallbacks callbacks)
    : QWidget(parent), callbacks_(std::move(callbacks)), profile_(new QWebEngineProfile(this)),
      gate_(new WebLoadGate(this)) {
    setObjectName(QStringLiteral("LivePreviewPane"));
    profile_->setUrlRequestInterceptor(gate_);
    PreviewCallbacks pageCallbacks = callbacks_;
    // The page reports to this pane rather than to the owner; callbacks_ keeps the owner's
    // function, which listMessage calls.
    pageCallbacks.consoleMessage = [this](const std::string& message, int line) {
        listMessage(message, line);
    };
    page_ = new PreviewPage(profile_, std::move(pageCallbacks), this);
    // A page with a file address could not load from the web without this, so the gate alone
    // decides.
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    view_ = new QWebEngineView(this);
    view_->setObjectName(QStringLiteral("LivePreviewView"));
    view_->setPage(page_);
    messages_ = new QListWidget(this);
    messages_->setObjectName(QStringLiteral("LivePreviewMessages"));
    messages_->setMaximumHeight(96);
    messages_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(messages_);
    connect(page_, &QWebEnginePage::loadFinished, this, [this] { loadFinished(); });
    // With shown_ empty, the next showPage loads the edited page again instead of swapping its
    // text into the page the link led to.
    connect(page_, &PreviewPage::leftPage, this, [this] { shown_.clear(); });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                // A normal end needs no message. After any other, loading_ is reset too, or later
                // texts could wait for a load that is gone.
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                listMessage("The page's process ended; the next change shows the page again.", 0);
                shown_.clear();
                loading_ = false;
            });
}

// The page goes before its profile, which the engine requires.
WebPreviewPane::~WebPreviewPane() {
    view_->setPage(nullptr);
    delete page_;
}

void WebPreviewPane::showPage(const std::string& html, const std::string& pagePath) {
    const QString text = QString::fromStdString(html);
    // An untitled page gets about:blank rather than an empty address, so it still differs from a
    // cleared shown_.
    const QUrl base = pagePath.empty() ? QUrl(QStringLiteral("about:blank"))
                                       : QUrl::fromLocalFile(QString::fromStdString(pagePath));
    if (base != shown_) {
        load(text, base);
        return;
    }
    // Only the newest text is kept; one that was already waiting is overwritten.
    if (loading_) {
        pending_ = text;
        return;
    }
    replaceInPlace(text);
}

void WebPreviewPane::load(const QString& html, const QUrl& base) {
    shown_ = base;
    loading_ = true;
    pending_.reset();
    messages_->clear();
    messages_->hide();
    // Measured in UTF-8 bytes, not in QString's units. A page of 1,600,000 bytes loads as the
    // empty page while its text waits in pending_, and loadFinished then puts it in.
    if (html.toUtf8().size() > kLongestSetHtml) {
        pending_ = html;
        page_->setHtml(QString::fromLatin1(kEmptyPage), base);
    } else {
        page_->setHtml(html, base);
    }
}

void WebPreviewPane::replaceInPlace(const QString& html) {
    // JSON does the quoting: a"b becomes ["a\"b"], which the script reads back with [0]. The array
    // is there because a QJsonDocument holds an array or an object, not a bare string.
    const QString literal =
        QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact));
    const QUrl shown = shown_;
    page_->runJavaScript(QString::fromLatin1(kReplaceScript).arg(literal),
                         [this, html, shown](const QVariant& replaced) {
                             // The answer comes later, when another page may have been loaded; the
                             // old text must not replace that one.
                             if (!replaced.toBool() && shown == shown_)
                                 load(html, shown);
                         });
}

void WebPreviewPane::loadFinished() {
    loading_ = false;
    if (!pending_)
        return;
    const QString text = *pending_;
    // Emptied before the replacement, so that the same text is not put in again after the next
    // load.
    pending_.reset();
    replaceInPlace(text);
}

void WebPreviewPane::setLoadsFromWeb(bool on) {
    gate_->setOpen(on);
}

void WebPreviewPane::evaluate(const std::string& script,
                              std::function<void(const std::string& result)> done) {
    page_->runJavaScript(QString::fromStdString(script), [done](const QVariant& result) {
        // A result that QVariant cannot turn into a string, such as an object, arrives as an empty
        // one.
        if (done)
            done(result.toString().toStdString());
    });
}

void WebPreviewPane::listMessage(const std::string& message, int line) {
    const QString text =
        line > 0 ? QStringLiteral("Line %1: %2").arg(line).arg(QString::fromStdString(message))
                 : QString::fromStdString(message);
    messages_->addItem(text);
    messages_->scrollToBottom();
    messages_->show();
    if (callbacks_.consoleMessage)
        callbacks_.consoleMessage(message, line);
}

} // namespace quillet
