#pragma once

#include "edit/TextLines.h"
#include "platform/qt/EditorSurface.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/Document.h"
#include "shell/RecentMenu.h"
#include "shell/SaveResult.h"
#include "shell/forms/CommandMenus.h"
#include "shell/forms/DocumentView.h"
#include "shell/forms/RecentFileItems.h"
#include "shell/forms/SplitView.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace quillet {

class DocumentHost;
class ScintillaEditor;

// A document window: one text in its edit control Text1, with the window's own menu bar, which
// the frame shows while the window is active, built from the program's command declarations.
// The window keeps its document: its caption, file, Changed flag and the file's state on disk,
// saving, the close question and closing. Each window builds the features' extensions after its
// menus, and destroys them as it closes.
class frmNotePad : public DocumentView {
    Q_OBJECT
public:
    frmNotePad(DocumentHost& host, int slot);
    ~frmNotePad() override;

    int slot() const override { return slot_; }

    DocumentState state() const override;
    const std::string& caption() const override { return document_.caption(); }
    const std::string& filePath() const override { return document_.filePath(); }
    void setCaption(const std::string& caption, const std::string& filePath = {});
    bool isUntitled() const override { return document_.isUntitled(); }
    bool isHtml() const override { return document_.isHtml(); }
    bool isChanged() const override { return document_.isChanged(); }
    void setChanged(bool changed) override;
    TextEncoding encoding() const override { return text_.encoding(); }

    TextControl& textControl() override { return text_; }
    EditorSurface& surface() override { return surface_; }
    int styleAt(long position) override { return text_.styleAt(position); }
    // Takes the text a loader read from a file, as it stands in the loader's document.
    void takeLoadedText(ScintillaLoader& loaded);
    // Its widget, for the shell's own use; features have the surface.
    ScintillaEditor& editControl() { return *Text1; }
    void addStripBelowText(QWidget& strip) override;

    SaveResult Save() override;
    // The path enters the recent list even when the write fails.
    SaveResult SaveAs() override;
    // Writes the text to path, ended by CR LF when its last line has no line end. On success the
    // caption becomes the path in capitals and the window is unchanged; on failure the user is told
    // and nothing changes.
    bool WriteDocument(const std::string& path);
    // The close question of a changed window: true lets it close. Yes keeps the window open unless
    // its text was written, as a cancelled dialog or a failed write would otherwise lose it.
    bool QueryUnload() override;
    void closeWindow() override;
    // Closes the window without its close question, which has been asked and answered.
    void closeAnswered();

    // The window's text is its file's as it is now on disk: changes by other programs are
    // noticed from here on.
    void watchFile();
    // Asks about a change of the file by another program since the window read or wrote it; a
    // deleted file marks the window changed, so the close question keeps its text.
    void checkFileOnDisk();

    // The menus the frame's menu bar shows for this window.
    QList<QAction*> menuBarActions() const { return menus_->barItems(); }
    QMenu* menu(const QString& name) const override { return menus_->menu(name); }
    // The popup that Ctrl+B opens: HtmlEdit in an HTML document, else the Edit menu.
    QMenu* controlBMenu() const;
    // Shows the entries in the recent-file items of the File menu.
    void showRecentFiles(const std::vector<std::string>& entries);
    // Sets the enabled state and check mark of the window's menu items.
    void refreshCommands() { menus_->refresh(); }
    bool isMarked(const QString& item) const override { return marks_.contains(item); }
    void setMarked(const QString& item, bool marked) override;
    // Whether windows colour their text: this window's colours while it holds a document of a
    // kind that is coloured (HTML, CSS, JavaScript, JSON, XML, Markdown).
    void setHtmlColours(bool on) override;
    // What the document is written in, by its caption.
    DocumentKind documentKind() const override { return text_.documentKind(); }
    // A margin as wide as the last line's number needs, showing the line numbers.
    void setLineNumbers(bool on);
    // Long lines wrap at the window's edge; the text keeps its bytes.
    void setWordWrap(bool on);
    // Points added to the font's size on screen.
    void setZoom(int level);
    // A second view of the text beside or below the edit control, or the edit control alone
    // again; the text stays as it is.
    void splitView(SplitView::Split split);
    void unsplitView();
    // The second view's, while the window shows one.
    SplitView* split() const { return split_; }
    // Spaces and tabs shown as dots and arrows, and every line end by its kind.
    void setShowWhitespace(bool on);
    // The text area, margins, selection, caret and markup in that scheme's colours.
    void setColourScheme(ColourScheme scheme);
    // The menus answer to that scheme's keys, which the edit control leaves to them.
    void setKeyScheme(KeyScheme scheme);
    // Every key the window's menus answer to.
    QList<QKeySequence> menuKeys() const { return menus_->shortcuts(); }

    CaretPlace caretPlace() const override;
    bool overtype() const override;
    // How the document's lines end; worked out again only once the text has changed.
    LineEnds lineEnds() const override;
    // The first line end of the text as it was read, CR LF in a new one, until converted.
    LineEnds enterLineEnd() const override;
    void convertLineEnds(LineEnds ends) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRecentItems();
    void refreshWindowList();
    void popUpForControlCharacter(int code);
    void reloadFile();
    // After a change: the items that follow the text, and the line number margin.
    void followText();
    void fitLineNumberMargin();
    void paintSecondView();
    void layOut();

    DocumentHost& host_;
    int slot_;
    Document document_;
    bool closeAnswered_ = false;
    bool checkingFile_ = false;
    bool lineNumbers_ = false;
    ColourScheme colourScheme_ = ColourScheme::Light;
    int lineNumberDigits_ = 0;
    mutable std::optional<LineEnds> lineEnds_;
    QTimer followText_;
    QTimer settle_;
    ScintillaEditor* Text1;
    ScintillaTextControl text_;
    EditorSurface surface_;
    int lineNumberMargin_;
    SplitView* split_ = nullptr;
    std::unique_ptr<CommandMenus> menus_;
    QSet<QString> marks_;
    RecentMenu recentList_;
    RecentFileItems mnuRecentFile;
    QList<QAction*> windowListActions_;
    // A strip goes with its feature's object, which the window outlives.
    QList<QPointer<QWidget>> strips_;
};

// The shell's own commands that act on the window itself, beyond its view: the window whose menu
// holds the item, null when there is none.
inline frmNotePad* notePadOf(const CommandContext& context) {
    return qobject_cast<frmNotePad*>(context.document);
}

template <class Handler> CommandAction onNotePad(Handler handler) {
    return [handler](const CommandContext& context) {
        if (frmNotePad* window = notePadOf(context))
            handler(*window);
    };
}

} // namespace quillet
