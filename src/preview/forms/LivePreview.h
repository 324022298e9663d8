#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace quillet {

class DocumentHost;
class DocumentView;
class PreviewEngine;
class PreviewPane;

// The Live Preview pane: docked beside the frame's windows, it shows the active HTML window's
// text as it stands, unsaved, and follows it as it changes and as another window is activated.
class LivePreview : public QDockWidget {
    Q_OBJECT
public:
    LivePreview(DocumentHost& host, PreviewEngine& engine, QWidget& frame);
    ~LivePreview() override;

    // The pane the engine draws in.
    PreviewPane& pane() { return *pane_; }
    // Whether what pages link on the web loads.
    void setLoadsFromWeb(bool on);
    // Shows the active window's text now, rather than after the rest from typing.
    void refresh();

private:
    void follow(DocumentView* view);

    DocumentHost& host_;
    std::unique_ptr<PreviewPane> pane_;
    QPointer<DocumentView> followed_;
    QList<QMetaObject::Connection> watching_;
    // The rest after an edit or a caret move before the preview shows the text.
    QTimer rest_;
    // The last text was not shown, for the caret stood in a tag being typed.
    bool heldBack_ = false;
};

} // namespace quillet
