#pragma once

#include "platform/qt/ScintillaTextControl.h"
#include "shell/FileWatch.h"
#include "shell/forms/RecentFileItems.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace quillet {

class DocumentHost;
class ScintillaEditor;

// A document window: one text in its edit control Text1, with the window's own menu bar, which
// the frame shows while the window is active. The window keeps its document's life: saving,
// the close question and closing. Every other command of its menus is announced by a signal,
// which the frame connects to the feature that carries it out.
class frmNotePad : public QWidget {
    Q_OBJECT
public:
    frmNotePad(DocumentHost& host, int slot);

    // The slot of the document table; Tag is its decimal text.
    int slot() const { return slot_; }
    QString Tag() const { return QString::number(slot_); }

    const std::string& caption() const { return caption_; }
    // The path a save writes to: the file's real path, the caption when there is none.
    const std::string& filePath() const { return filePath_.empty() ? caption_ : filePath_; }
    void setCaption(const std::string& caption, const std::string& filePath = {});

    // The edit control Text1.
    TextControl& textControl() { return text_; }

    // Save: writes to the window's own file, asking for a path first when it was never saved.
    // Returns where the text went: the path written, "" when the Save As dialog was cancelled,
    // nullopt when the write failed (the user has been told why).
    std::optional<std::string> Save();
    // Save As: asks for a path and writes there; the path enters the recent list even when the
    // write fails.
    void SaveAs();
    // Writes the text and one CR LF to path. On success the caption becomes the path in capitals
    // and the window is unchanged; on failure the user is told and nothing changes.
    bool WriteDocument(const std::string& path);
    // The close question of a changed window: true lets it close. Yes keeps the window open unless
    // its text was written, as a cancelled dialog or a failed write would otherwise lose it.
    bool QueryUnload();

    // The window's text is its file's as it is now on disk: changes by other programs are
    // noticed from here on.
    void watchFile();
    // Asks about a change of the file by another program since the window read or wrote it; a
    // deleted file marks the window changed, so the close question keeps its text.
    void checkFileOnDisk();
    // Closes the window as its close box does.
    void closeWindow();

    // The menus the frame's menu bar shows for this window.
    QList<QAction*> menuBarActions() const;
    // The popup that Ctrl+B opens: HtmlEdit in an HTML document, else the Edit menu.
    QMenu* controlBMenu() const;
    // Adds the HTML commands' items to the HtmlEdit popup, after its clipboard items and before
    // Preview in Browser.
    void addHtmlItems(const QList<QAction*>& items);
    // Shows the entries in the recent-file items of the File menu.
    void showRecentFiles(const std::vector<std::string>& entries);
    // The check mark of the Options menu's Toolbar item.
    void setToolbarMark(bool shown);
    // The check marks of the Font menu's Select Font and System Font items.
    void setFontMarks(bool selectFont, bool systemFont);
    // Whether HTML windows colour their markup: the Options item's mark, and the colours of this
    // window while its caption marks an HTML document.
    void setHtmlColours(bool on);
    // The check mark of the Tools menu's Spell Check Text Only item.
    void setSpellTextOnlyMark(bool on);

signals:
    void newChosen();
    void newHtmlChosen();
    void openChosen();
    void saveWorkspaceChosen();
    void printChosen();
    void printBookletChosen();
    void printSetupChosen();
    // Preview in Browser, from the File menu or the HtmlEdit popup.
    void previewChosen();
    void exitChosen();
    void recentFileChosen(const std::string& path);

    void cutChosen();
    void copyChosen();
    void pasteChosen();
    void deleteChosen();
    void selectAllChosen();
    void findChosen();
    void findNextChosen();

    void spellCheckChosen();
    // The Spell Check Text Only item was chosen and now carries the mark shown.
    void spellTextOnlyChosen(bool on);
    void systemEditChosen();

    // The Options menu is opening: its Toolbar mark is to be set to the toolbar's state.
    void optionsMenuOpening();
    // The Toolbar item was chosen and now carries the mark shown.
    void toolbarChosen(bool shown);
    // The HTML Colours item was chosen and now carries the mark shown.
    void htmlColoursChosen(bool on);
    void selectFontChosen();
    void systemFontChosen();

    void cascadeChosen();
    void tileChosen();
    void arrangeIconsChosen();

    void aboutChosen();
    void helpChosen();

    // The edit control got the focus.
    void textFocused();
    // The close question let the window close: its slot is to be freed.
    void unloaded();
    // The user changed the text.
    void textEdited();
    // The text was written to a file, and the window is unchanged.
    void saved();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildHtmlMenu();
    void refreshWindowList();
    // The markup colours and the Preview items follow the caption.
    void refreshHtmlState();
    void popUpForControlCharacter(int code);
    void reloadFile();

    DocumentHost& host_;
    int slot_;
    std::string caption_;
    std::string filePath_;
    bool htmlColours_ = false;
    FileWatch fileWatch_;
    bool checkingFile_ = false;
    ScintillaEditor* Text1;
    ScintillaTextControl text_;

    QMenu* mnuFile;
    QAction* mnuFNew;
    QAction* NEWHTMLMM;
    QAction* mnuFOpen;
    QAction* mnuFClose;
    QAction* mnuFSave;
    QAction* mnuFSaveAs;
    QAction* mnuFPreview;
    QAction* SaveWorkSpaceMenu;
    QAction* PrintText;
    QAction* PrintBooklet;
    QAction* PrintSetup;
    QAction* mnuFExit;
    RecentFileItems mnuRecentFile;

    QMenu* mnuEdit;
    QAction* mnuECut;
    QAction* mnuECopy;
    QAction* mnuEPaste;
    QAction* mnuEDelete;
    QAction* mnuESelectAll;
    QAction* mnuSFind;
    QAction* mnuSFindNext;

    QMenu* ToolsMenu;
    QAction* SpellMenu;
    QAction* SpellTextOnlyMenu;
    QAction* SystemEditMenu;

    QMenu* mnuOptions;
    QAction* mnuOToolbar;
    QAction* mnuOHtmlColours;
    QMenu* mnuFont;
    QAction* ArialMenu;
    QAction* SystemMenu;

    QMenu* mnuWindow;
    QAction* mnuWCascade;
    QAction* mnuWTile;
    QAction* mnuWArrange;

    QMenu* HelpMenu;
    QAction* AboutQL;
    QAction* QLHelp;

    // Shown only as a popup menu, never in the menu bar.
    QMenu* mnuHTML;

    QList<QAction*> windowListActions_;
};

} // namespace quillet
