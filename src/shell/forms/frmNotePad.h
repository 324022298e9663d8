#pragma once

#include "edit/TextLines.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/Document.h"
#include "shell/FileWatch.h"
#include "shell/RecentMenu.h"
#include "shell/SaveResult.h"
#include "shell/forms/CommandMenus.h"
#include "shell/forms/RecentFileItems.h"
#include "shell/forms/SplitView.h"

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
// The window keeps its document: its caption, file and Changed flag, saving, the close question
// and closing.
class frmNotePad : public QWidget {
    Q_OBJECT
public:
    frmNotePad(DocumentHost& host, int slot);
    ~frmNotePad() override;

    // The slot of the document table.
    int slot() const { return slot_; }

    const std::string& caption() const { return document_.caption(); }
    // The path a save writes to: the file's real path, the caption when there is none.
    const std::string& filePath() const { return document_.filePath(); }
    void setCaption(const std::string& caption, const std::string& filePath = {});
    bool isUntitled() const { return document_.isUntitled(); }
    bool isHtml() const { return document_.isHtml(); }
    bool isChanged() const { return document_.isChanged(); }
    void setChanged(bool changed);
    TextEncoding encoding() const { return text_.encoding(); }

    // The edit control Text1.
    TextControl& textControl() { return text_; }
    // Takes the text a loader read from a file, as it stands in the loader's document.
    void takeLoadedText(ScintillaLoader& loaded);
    // Its widget, for features that mark the text or add to its menu.
    ScintillaEditor& editControl() { return *Text1; }

    // Save: writes to the window's own file, asking for a path first when it was never saved.
    SaveResult Save();
    // Save As: asks for a path and writes there; the path enters the recent list even when the
    // write fails.
    SaveResult SaveAs();
    // Writes the text to path, ended by CR LF when its last line has no line end. On success the
    // caption becomes the path in capitals and the window is unchanged; on failure the user is told
    // and nothing changes.
    bool WriteDocument(const std::string& path);
    // The close question of a changed window: true lets it close. Yes keeps the window open unless
    // its text was written, as a cancelled dialog or a failed write would otherwise lose it.
    bool QueryUnload();
    // Closes the window as its close box does.
    void closeWindow();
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
    // The popup that Ctrl+B opens: HtmlEdit in an HTML document, else the Edit menu.
    QMenu* controlBMenu() const;
    // Shows the entries in the recent-file items of the File menu.
    void showRecentFiles(const std::vector<std::string>& entries);
    // Sets the enabled state and check mark of the window's menu items.
    void refreshCommands() { menus_->refresh(); }
    // A check mark that a command keeps for this window alone, by its item's name.
    bool isMarked(const QString& item) const { return marks_.contains(item); }
    void setMarked(const QString& item, bool marked);
    // Whether HTML windows colour their markup: this window's colours while it holds an HTML
    // document.
    void setHtmlColours(bool on);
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

    // Where the caret is, as the status bar shows it: line and column counted from 1, the column
    // in characters, a tab as one.
    struct CaretPlace {
        long line;
        long column;
    };
    CaretPlace caretPlace() const;
    // Typed characters replace those after the caret (the Insert key turns it over).
    bool overtype() const;
    // How the document's lines end; worked out again only once the text has changed.
    LineEnds lineEnds() const;
    // The line end Enter inserts: the first one of the text as it was read, CR LF in a new one.
    LineEnds enterLineEnd() const;
    // Ends every line of the text with that kind (one undo step), and Enter inserts it from now on.
    void convertLineEnds(LineEnds ends);

signals:
    // The edit control got the focus.
    void textFocused();
    // The close question let the window close: its slot is to be freed.
    void unloaded();
    // The user changed the text.
    void textEdited();
    // The text was written to a file, and the window is unchanged.
    void saved();
    // The caret moved, or the typing mode changed.
    void caretMoved();
    // The text has changed and then stayed as it is for a moment.
    void textSettled();
    // The Changed flag was set or cleared.
    void changedTurned(bool changed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addRecentItems();
    void refreshWindowList();
    void popUpForControlCharacter(int code);
    void reloadFile();
    // After a change: the items that follow the text, and the line number margin.
    void followText();
    void fitLineNumberMargin();

    DocumentHost& host_;
    int slot_;
    Document document_;
    bool htmlColours_ = false;
    bool closeAnswered_ = false;
    FileWatch fileWatch_;
    bool checkingFile_ = false;
    bool lineNumbers_ = false;
    int lineNumberDigits_ = 0;
    mutable std::optional<LineEnds> lineEnds_;
    QTimer followText_;
    QTimer settle_;
    ScintillaEditor* Text1;
    ScintillaTextControl text_;
    SplitView* split_ = nullptr;
    std::unique_ptr<CommandMenus> menus_;
    QSet<QString> marks_;
    RecentMenu recentList_;
    RecentFileItems mnuRecentFile;
    QList<QAction*> windowListActions_;
};

} // namespace quillet
