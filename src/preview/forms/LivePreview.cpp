/*
 * Feeds the active document's text to the engine's pane after a short rest. Signals of the
 * followed view start the rest_ timer, whose timeout calls refresh; activating another view or
 * showing the dock calls refresh directly. refresh then reads the whole text, holds it back while
 * the caret is in unfinished markup, and otherwise passes it on as UTF-8. Only one view is
 * followed at a time, with its connections kept in watching_.
 */
#include "preview/forms/LivePreview.h"

#include "platform/TextControl.h"
#include "platform/TextEncoding.h"
#include "preview/PreviewOptions.h"
#include "preview/UnfinishedMarkup.h"
#include "preview/forms/PreviewEngine.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

namespace {

// The rest from typing after which the preview shows the text.
constexpr int kRestMilliseconds = 150;

} // namespace

LivePreview::LivePreview(DocumentHost& host, PreviewEngine& engine, QWidget& frame)
    : QDockWidget(QStringLiteral("Live Preview"), &frame), host_(host) {
    setObjectName(QStringLiteral("LivePreview"));
    PreviewCallbacks callbacks;
    callbacks.openOutside = [this](const std::string& address) {
        if (!host_.platform().browser.showAddress(address))
            host_.platform().messageBox.warn("No web browser could be started to show " + address +
                                             ".");
    };
    pane_ = engine.makePane(this, std::move(callbacks));
    setWidget(&pane_->widget());
    setLoadsFromWeb(switchedOn(host_.platform().settings, kPreviewLoadsFromWeb));
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMilliseconds);
    connect(&rest_, &QTimer::timeout, this, &LivePreview::refresh);
    connect(&host_.documentEvents(), &DocumentEvents::activeViewChanged, this,
            [this](DocumentView* view) {
                follow(view);
                refresh();
            });
    // Nothing is refreshed while the dock is hidden, so it catches up when it is shown.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            refresh();
    });
    follow(host_.activeDocument());
}

// QObject would cut these connections only after the timer and the pane are destroyed, and a
// signal arriving in between would reach them.
LivePreview::~LivePreview() {
    for (const auto& connection : watching_)
        disconnect(connection);
}

void LivePreview::setLoadsFromWeb(bool on) {
    pane_->setLoadsFromWeb(on);
}

void LivePreview::follow(DocumentView* view) {
    for (const auto& connection : watching_)
        disconnect(connection);
    watching_.clear();
    // A QPointer, so it turns null by itself when the view is destroyed before another is
    // followed.
    followed_ = view;
    if (!view)
        return;
    // Typing starts the rest anew; the caret and the window's state, which may change on and
    // on, only start one that is not running, so that they never put the preview off for good.
    const auto soon = [this] {
        if (!rest_.isActive())
            rest_.start();
    };
    // Edits at 0 and 100 ms show the text at 250 ms, whereas state changes at those times show it
    // at 150 ms.
    watching_ << connect(view, &DocumentView::textEdited, this, [this] {
        rest_.start();
    }) << connect(view, &DocumentView::caretMoved, this, [this, soon] {
        if (heldBack_)
            soon();
    }) << connect(view, &DocumentView::stateChanged, this, soon);
}

void LivePreview::refresh() {
    // This call does the waiting refresh's work, so the timer need not fire as well.
    rest_.stop();
    DocumentView* view = followed_;
    if (!view || !view->isHtml() || !isVisible())
        return;
    TextControl& text = view->textControl();
    const std::string bytes = text.text();
    // Remembered so that a later caret move, perhaps out of the tag, tries again without an edit.
    heldBack_ =
        insideUnfinishedMarkup(bytes, static_cast<std::size_t>(std::max(0L, text.selStart())));
    if (heldBack_)
        return;
    // When the conversion fails, the bytes are passed on unconverted.
    const std::string page =
        view->encoding() == TextEncoding::Utf8
            ? bytes
            : convertText(bytes, view->encoding(), TextEncoding::Utf8).value_or(bytes);
    // An untitled document has no path to resolve its relative links against.
    pane_->showPage(page, view->isUntitled() ? std::string() : view->filePath());
}

} // namespace quillet
