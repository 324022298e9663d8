#pragma once

#include "shell/forms/RecentFileItems.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <array>
#include <string>

namespace quillet {

class frmMDI;
class ScintillaTextControl;

// A document window: one text in its edit control Text1, with the window's own menu bar, which
// the frame shows while the window is active.
class frmNotePad : public QWidget {
    Q_OBJECT
public:
    frmNotePad(frmMDI& frame, int slot);

    // The slot of the document table; Tag is its decimal text.
    int slot() const { return slot_; }
    QString Tag() const { return QString::number(slot_); }

    const std::string& caption() const { return caption_; }
    // The path a save writes to: the file's real path, the caption when there is none.
    const std::string& filePath() const { return filePath_.empty() ? caption_ : filePath_; }
    void setCaption(const std::string& caption, const std::string& filePath = {});

    // The menus the frame's menu bar shows for this window.
    QList<QAction*> menuBarActions() const;
    // Every action that has a shortcut, so the edit control leaves those keys alone.
    QList<QKeySequence> menuShortcuts() const;
    // The popup that Ctrl+B opens: HtmlEdit in an HTML document, else the Edit menu.
    QMenu* controlBMenu() const;
    // Set when the close question has let this window close, so it is not asked twice.
    void setQueried(bool queried) { queried_ = queried; }

    ScintillaTextControl* Text1;

    QMenu* mnuFile;
    QAction* mnuFNew;
    QAction* NEWHTMLMM;
    QAction* mnuFOpen;
    QAction* mnuFClose;
    QAction* mnuFSave;
    QAction* mnuFSaveAs;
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
    QAction* SystemEditMenu;

    QMenu* mnuOptions;
    QAction* mnuOToolbar;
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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void refreshWindowList();
    void popUpForControlCharacter(int code);

    frmMDI& frame_;
    int slot_;
    std::string caption_;
    std::string filePath_;
    bool queried_ = false;
    QList<QAction*> windowListActions_;
};

} // namespace quillet
