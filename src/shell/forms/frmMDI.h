#pragma once

#include "platform/Result.h"
#include "shell/DialogFolder.h"
#include "shell/DocumentTable.h"
#include "shell/RecentMenu.h"
#include "shell/SettingsFile.h"
#include "shell/Zoom.h"
#include "shell/forms/Command.h"
#include "shell/forms/CommandMenus.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/RecentFileItems.h"
#include "shell/forms/frmNotePad.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;
class QToolButton;

namespace quillet {

class DesktopOptions;
class DocumentStatusBar;
class EditingCommands;
class FileDrop;
class HtmlCommands;
class PageCheckCommands;
class CssCommands;
class RecoveryKeeper;
class PreviewCommands;
class SpellCommands;
class TabbedWindows;

// The frame window: the toolbar, the document windows, and the menu bar of the frame or of the
// active document window. Its start-up runs the program's start. It is the one place that knows
// every feature: it builds them and collects their command declarations, from which it builds
// its own menus and toolbar and the document windows build theirs.
class frmMDI : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    explicit frmMDI(Platform platform);
    ~frmMDI() override;

    // The start-up sequence; commandLine holds the files named after the program's name.
    void startUp(const std::vector<std::string>& commandLine);

    Platform& platform() override { return platform_; }
    const ProgramPaths& paths() const override { return paths_; }
    QWidget& frameWindow() override { return *this; }
    const CommandCatalog& commands() const override { return catalog_; }
    void refreshCommands() override;
    frmNotePad* activeDocument() const override;
    TextControl* activeTextControl() const override;
    QList<DocumentView*> documentWindows() const override;
    // The same windows as the frame made them.
    QList<frmNotePad*> notePads() const;
    void activateDocument(DocumentView& window) override;
    DocumentEvents& documentEvents() override { return documentEvents_; }
    frmNotePad& openDocumentWindow(const std::string& caption, const std::string& filePath,
                                   const std::string& text) override;
    void showDocumentButtons(bool save, bool clipboardAndPrint) override;
    void RememberRecentFile(const std::string& path) override;
    void openRecentFile(const std::string& path) override;

    // The design's numbering of the document windows.
    const DocumentTable& documents() const { return documents_; }

    void NewDocument();
    void OpenDocument();
    // Reads the whole file into a new window captioned with its path in capitals; a file that
    // cannot be read in full opens no window and is reported.
    void LoadFileIntoDocument(const std::string& path);
    // Opens a file as the Open command does once its dialog has chosen it.
    void openChosenFile(const std::string& path);

    // The unsaved text of every changed window goes into its recovery file now.
    void writeRecoveryFiles();
    // The desktop ends the program: the unsaved text stays in recovery files for the next start
    // to offer, and the program ends as Exit does, asking nothing. A text that cannot be kept
    // is told on standard error, and the program's exit status says it.
    void endKeepingUnsavedText();

    // Once ended, no event loop is to run again: a signal may end the program during start-up.
    bool hasEnded() const { return ending_; }
    int exitCode() const { return exitCode_; }

signals:
    // The program is over: the frame has closed, or Exit ended it at once; exitCode is the
    // program's exit status.
    void ended(int exitCode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The commands of the shell itself: files, the toolbar, window arrangement and help.
    void declareShellCommands();
    void declareViewOptions();
    // Tabs, the last session, going from window to window and splitting a window's view.
    void declareWindowModes();
    void declareSplitCommands();
    void applyTabbedWindows();
    // The next (step 1) or previous (-1) open document window in their order, round.
    void activateNeighbour(int step);
    // Reads the file into a new window as LoadFileIntoDocument does; the refusal, "" when opened.
    std::string loadFile(const std::string& path);
    // The last run's session file, when the option is on, opened in place of the empty window.
    void reopenLastSession();
    // The open files go into the session file, when the option is on; the failure, if any.
    Result<> keepSession();
    void keepSessionTellingFailure();
    // Line numbers, word wrap and the status bar as the settings say.
    void applyViewOptions();
    void buildToolbar();
    void buildMenus();
    // Takes a slot and makes its window with the caption, loaded with the editor font, hidden.
    frmNotePad* createDocumentWindow(const std::string& caption, const std::string& filePath = {});
    // Shows a created window and makes it the active one.
    void showDocumentWindow(frmNotePad* window);
    bool isOpen(const frmNotePad* window) const;
    // A document window has closed: its slot is free again.
    void unloadDocument(frmNotePad& window);
    // Shows the stored list in the recent items of the frame and of every open document window.
    void UpdateRecentFileMenus();
    // A document window made for the file at filePath ("" for none), given its text by fill and
    // shown unchanged.
    frmNotePad& openFilledWindow(const std::string& caption, const std::string& filePath,
                                 const std::function<void(frmNotePad&)>& fill);
    void refreshMenuBar();
    void hideDocumentButtons();
    // The Toolbar item of an Options menu was chosen.
    void ToggleToolbar(bool shown);
    void saveWorkspace(DocumentView* window);
    void fitStoredSizeOnScreen();
    void declareZoom();
    void applyZoom();
    void showHelpContents();
    void endProgram(int exitCode = 0);

    // The file dialogs, which start in the folder of the document at hand.
    DialogFolder dialogFolder_;
    Platform platform_;
    ProgramPaths paths_;
    Workspace workspace_;
    DocumentTable documents_;
    DocumentEvents documentEvents_;
    Zoom zoom_;
    bool ending_ = false;
    int exitCode_ = 0;

    EditingCommands* editing_;
    HtmlCommands* html_;
    PageCheckCommands* pageCheck_;
    CssCommands* css_;
    SpellCommands* spell_;
    PreviewCommands* preview_;
    DesktopOptions* desktop_;
    CommandCatalog catalog_;

    QWidget* picToolbar;
    QList<std::pair<ButtonGroup, QToolButton*>> toolbarButtons_;
    std::unique_ptr<CommandMenus> menus_;
    RecentMenu recentList_;
    RecentFileItems mnuRecentFile;

    QMdiArea* mdiArea;
    DocumentStatusBar* statusBar_;

    RecoveryKeeper* recovery_ = nullptr;
    TabbedWindows* tabs_;
    FileDrop* fileDrop_;
};

} // namespace quillet
