#pragma once

#include "platform/qt/PrintDialogs.h"
#include "shell/SettingsFile.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/RecentFileItems.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QToolButton;

namespace quillet {

class EditingCommands;
class HtmlCommands;
class RecoveryKeeper;
class SpellCheck;

// The frame window: the toolbar, the document windows, and the menu bar of the frame or of the
// active document window. Its start-up runs the program's start. It is the one place that knows
// every feature: it builds them and connects the menus to them.
class frmMDI : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    // Without print dialogs of its own the frame uses the print support's.
    explicit frmMDI(Platform platform, PrintDialogs* printDialogs = nullptr);
    ~frmMDI() override;

    // The start-up sequence; commandLine is the text after the program's name.
    void startUp(const std::string& commandLine);

    Platform& platform() override { return platform_; }
    PrintDialogs& printDialogs() override { return *printDialogs_; }
    const ProgramPaths& paths() const override { return paths_; }
    QWidget& frameWindow() override { return *this; }
    DocumentTable& documents() override { return documents_; }
    frmNotePad* activeDocument() const override;
    TextControl* activeTextControl() const override;
    QList<frmNotePad*> documentWindows() const override;
    void activateDocument(frmNotePad& window) override;
    frmNotePad& openDocumentWindow(const std::string& caption, const std::string& filePath,
                                   const std::string& text) override;
    void showDocumentButtons(bool save, bool clipboardAndPrint) override;
    void RememberRecentFile(const std::string& path) override;

    // The open document window in the slot, or null.
    frmNotePad* documentInSlot(int slot) const;

    void NewDocument();
    void OpenDocument();
    // Reads the whole file into a new window captioned with its path in capitals; a file that
    // cannot be read in full opens no window and is reported.
    void LoadFileIntoDocument(const std::string& path);

    // The unsaved text of every changed window goes into its recovery file now.
    void writeRecoveryFiles();
    // The desktop ends the program: the unsaved text stays in recovery files for the next start
    // to offer, and the program ends as Exit does, asking nothing.
    void endKeepingUnsavedText();

signals:
    // The program is over: the frame has closed, or Exit ended it at once.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();
    // Takes a slot and makes its window with the caption, loaded with the editor font, hidden.
    frmNotePad* createDocumentWindow(const std::string& caption, const std::string& filePath = {});
    // Shows a created window and makes it the active one.
    void showDocumentWindow(frmNotePad* window);
    void wireDocumentWindow(frmNotePad* window);
    bool isOpen(const frmNotePad* window) const;
    // A document window has closed: its slot is free again.
    void unloadDocument(const frmNotePad& window);
    void openRecentFile(const std::string& path);
    // Shows the stored list in the recent items of the frame and of every open document window.
    void UpdateRecentFileMenus();
    void refreshMenuBar();
    void hideDocumentButtons();
    // The Toolbar item of an Options menu was chosen and now carries the mark shown.
    void ToggleToolbar(bool shown);
    // An HTML Colours item was chosen: every window follows, and the store keeps the choice.
    void setHtmlColours(bool on);
    // The Tools menu's Spell Check Text Only, kept in the settings store and marked in every
    // document window.
    void setSpellTextOnly(bool on);
    void saveWorkspace(frmNotePad* window);
    // Hides the frame and shows the About box, which shows the frame again when it closes.
    void showAboutBox();
    void showHelpContents();
    void endProgram();

    Platform platform_;
    QtPrintDialogs qtPrintDialogs_;
    PrintDialogs* printDialogs_;
    ProgramPaths paths_;
    Workspace workspace_;
    DocumentTable documents_;
    bool ending_ = false;
    bool htmlColours_ = true;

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
    QAction* mnuOHtmlColours;
    QAction* SystemEditMenu;
    QMenu* HelpMenu;
    QAction* AboutMenu;
    QAction* QuilletHelp;

    QMdiArea* mdiArea;

    EditingCommands* editing_;
    HtmlCommands* html_;
    // Made hidden at start-up; it lives until the program ends.
    QPointer<SpellCheck> spellCheck_;
    QPointer<QWidget> aboutBox_;
    RecoveryKeeper* recovery_ = nullptr;
};

} // namespace quillet
