#pragma once

#include "platform/Platform.h"
#include "shell/DocumentTable.h"
#include "shell/ProgramPaths.h"
#include "shell/SettingsFile.h"
#include "shell/forms/RecentFileItems.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>

class QMdiArea;
class QToolButton;

namespace quillet {

class EditingCommands;
class frmNotePad;
class SpellCheck;
class TextControl;

// The frame window: the toolbar, the document windows, and the menu bar of the frame or of the
// active document window. Its start-up runs the program's start.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(Platform platform);
    ~frmMDI() override;

    // The start-up sequence; commandLine is the text after the program's name.
    void startUp(const std::string& commandLine);

    Platform& platform() { return platform_; }
    const ProgramPaths& paths() const { return paths_; }
    const Workspace& workspace() const { return workspace_; }
    DocumentTable& documents() { return documents_; }
    // The Spell Checker, made hidden at start-up.
    SpellCheck* spellChecker() const { return spellCheck_; }
    EditingCommands& editing() { return *editing_; }

    // The active document window and its edit control, looked up anew at every call.
    frmNotePad* activeDocument() const;
    TextControl* activeTextControl() const;
    // Open document windows in the order they were opened.
    QList<frmNotePad*> documentWindows() const;
    frmNotePad* documentInSlot(int slot) const;
    void activateDocument(frmNotePad* window);

    // Takes a slot and makes its window with the caption, loaded with the editor font but not
    // shown yet. filePath is the real path of a file whose caption is in capitals.
    frmNotePad* createDocumentWindow(const std::string& caption, const std::string& filePath = {});
    // Shows a created window and makes it the active one.
    void showDocumentWindow(frmNotePad* window);

    void NewDocument();
    void OpenDocument();
    void LoadFileIntoDocument(const std::string& path);
    // Reads the whole file at filePath into a new window with the caption, unchanged, and shows
    // it; null, and nothing changed, when the file cannot be read in full.
    frmNotePad* openFileInWindow(const std::string& caption, const std::string& filePath);

    // Asks for a path with the Save As dialog, offering name; "" when cancelled.
    std::string SaveAsDialog(const std::string& name);
    // Writes the window's text and one CR LF to path. On success the caption becomes the path in
    // capitals and the window is unchanged; on failure the user is told and nothing changes.
    bool WriteDocument(frmNotePad& window, const std::string& path);
    // Writes to the window's own file, asking for a path first when it was never saved.
    void Save(frmNotePad& window);
    // Asks for a path and writes there; the path enters the recent list.
    void SaveAs(frmNotePad& window);

    // The close question of a document window: true lets it close.
    bool queryUnload(frmNotePad& window);
    // A document window has closed: its slot is free again.
    void unloadDocument(frmNotePad& window);

    // Adds the path to the recent list unless the frame's menu shows it already, then refreshes.
    void RememberRecentFile(const std::string& path);
    // Shows the stored list in the recent items of the frame and of every open document window.
    void UpdateRecentFileMenus();

    // Shows the Save button and, separately, Cut, Copy, Paste and Print; never hides them.
    void showDocumentButtons(bool save, bool clipboardAndPrint);

    // The Toolbar item of window's Options menu (the frame's own when window is null) was chosen
    // and, being a checkable item, has turned its check mark over: the toolbar follows it.
    void ToggleToolbar(frmNotePad* window);
    // Full frame width, one above the other, leaving the icons' rows at the bottom free.
    void tileDocumentWindows();
    void arrangeIcons();
    // Hides the frame and shows the About box, which shows the frame again when it closes.
    void showAboutBox();
    void showHelpContents();

    QWidget* picToolbar;
    QToolButton* SSCommand1; // Open
    QToolButton* SSCommand2; // New
    QToolButton* SSCommand3; // Cut
    QToolButton* SSCommand4; // Copy
    QToolButton* SSCommand5; // Paste
    QToolButton* SSCommand6; // Print
    QToolButton* SSCommand7; // Save

    QMenu* mnuFile;
    QAction* mnuFNew;
    QAction* NEWHTMLMDI;
    QAction* mnuFOpen;
    QAction* SaveWorkSpaceMenu;
    QAction* mnuFExit;
    QAction* mnuSeparator;
    RecentFileItems mnuRecentFile;
    QMenu* mnuOptions;
    QAction* mnuOToolbar;
    QAction* SystemEditMenu;
    QMenu* HelpMenu;
    QAction* AboutMenu;
    QAction* QuilletHelp;

    QMdiArea* mdiArea;

    // The saved document file that the Print Booklet dialog prints.
    std::string BookletPath;

signals:
    // The program is over: the frame has closed, or Exit ended it at once.
    void ended();
    // The edit control of a document window got the focus.
    void documentTextFocused();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    void wireDocumentWindow(frmNotePad* window);
    void wireWindowCommands(frmNotePad* window);
    void wireRecentFileItems(const RecentFileItems& items);
    void refreshMenuBar();
    void hideDocumentButtons();
    void saveWorkspace(const frmNotePad* window);
    void endProgram();

    Platform platform_;
    ProgramPaths paths_;
    Workspace workspace_;
    DocumentTable documents_;
    std::map<int, QPointer<frmNotePad>> windows_;
    SpellCheck* spellCheck_ = nullptr;
    EditingCommands* editing_;
    bool ending_ = false;
    QPointer<QWidget> aboutBox_;
};

} // namespace quillet
