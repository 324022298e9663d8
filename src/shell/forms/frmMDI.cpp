/*
 * Runs the main frame: a command catalog filled in the constructor feeds the toolbar and menus,
 * and an MDI area holds the document windows. startUp must follow construction, as it sets the
 * paths, workspace and recovery keeper that later work relies on. A file is loaded first and gets
 * a hidden window only on success; showing that window makes it count as open, and unloadDocument
 * ends this by releasing its slot. activeDocument and notePads apply that rule for the menus, zoom
 * and view options. The user's close and a termination signal both finish in endProgram.
 */
#include "shell/forms/frmMDI.h"

#include "about/forms/AboutCommand.h"
#include "booklet/forms/PrintBookletCommand.h"
#include "code/DocumentKind.h"
#include "code/forms/CommentCommands.h"
#include "css/forms/CssCommands.h"
#include "edit/forms/EditingCommands.h"
#include "edit/forms/FindBar.h"
#include "edit/forms/Indentation.h"
#include "edit/forms/LineCommandsMenu.h"
#include "edit/forms/LineEndCommands.h"
#include "html/HtmlColours.h"
#include "html/forms/HtmlCommands.h"
#include "html/forms/PageCheckCommands.h"
#include "platform/Files.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/ScintillaLoader.h"
#include "platform/qt/Twips.h"
#include "preview/forms/PreviewCommands.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "shell/FrameFit.h"
#include "shell/InterruptedSaves.h"
#include "shell/RecentFiles.h"
#include "shell/SessionFile.h"
#include "shell/ViewOptions.h"
#include "shell/WindowOptions.h"
#include "shell/forms/ArrangeWindows.h"
#include "shell/forms/DesktopOptions.h"
#include "shell/forms/DocumentStatusBar.h"
#include "shell/forms/FileDrop.h"
#include "shell/forms/MenuPlaces.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/RecoveryKeeper.h"
#include "shell/forms/TabbedWindows.h"
#include "shell/forms/ToolWindow.h"
#include "shell/forms/frmNotePad.h"
#include "site/forms/FindInFilesWindow.h"
#include "spell/forms/SpellCommands.h"
#include "sysedit/forms/SystemEdit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <iostream>

namespace quillet {

namespace {

// Both are in twips. They size the frame until startUp has read the workspace and applies the
// stored size.
constexpr int kDesignedWidth = 8550;
constexpr int kDesignedHeight = 4920;

// A document window's parent is its sub-window once addSubWindow has taken it; before that the
// cast gives null.
QMdiSubWindow* subWindowOf(const QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

// Passes on the platform's services in the order Platform declares them, with only the file dialog
// exchanged.
Platform withDialog(const Platform& platform, CommonDialog& dialog) {
    return Platform{platform.messageBox, dialog,         platform.clipboard, platform.settings,
                    platform.printer,    platform.port,  platform.pointer,   platform.directory,
                    platform.beep,       platform.clock, platform.browser,   platform.printDialogs};
}

} // namespace

// platform_ is built around dialogFolder_, which wraps the caller's dialog, so dialogFolder_ has
// to be constructed first. The functions handed over here use mdiArea, paths_ and menus_, which
// are set later, so they must not be called while the members are being initialised.
frmMDI::frmMDI(Platform platform)
    : dialogFolder_(
          platform.dialog,
          [this] {
              // An untitled document has no folder to offer, so it gives the same empty answer as
              // no document at all.
              const frmNotePad* active = activeDocument();
              return active && !active->isUntitled() ? active->filePath() : std::string();
          },
          [this] { return paths_.directory; }),
      platform_(withDialog(platform, dialogFolder_)), editing_(new EditingCommands(*this, this)),
      html_(new HtmlCommands(*this, this)), pageCheck_(new PageCheckCommands(*this, this)),
      css_(new CssCommands(*this, this)), spell_(new SpellCommands(*this, this)),
      preview_(new PreviewCommands(*this, this)),
      desktop_(new DesktopOptions(
          *this, [this](KeyScheme scheme) { menus_->setKeyScheme(scheme); }, this)) {
    setObjectName(QStringLiteral("frmMDI"));
    // All commands have to be declared before requirePlaces, buildToolbar and buildMenus below,
    // which work from the finished catalog. A command declared after them would get no button or
    // menu item here.
    declareShellCommands();
    desktop_->declare(catalog_);
    editing_->declare(catalog_);
    declareCommentCommands(catalog_);
    declareLineEndCommands(catalog_);
    html_->declare(catalog_);
    pageCheck_->declare(catalog_);
    css_->declare(catalog_);
    spell_->declare(catalog_);
    preview_->declare(catalog_);
    declarePrintBooklet(catalog_);
    declareSystemEdit(catalog_);
    declareFindInFiles(catalog_);
    declareAboutCommands(catalog_);
    declareLineCommands(catalog_);
    declareIndentation(catalog_);
    declareFindBar(catalog_);
    requirePlaces(catalog_);
    setWindowTitle(QLatin1String(kFrameCaption));
    setWindowIcon(icons::program());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(picToolbar);
    mdiArea = new QMdiArea(client);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(128, 128, 128));
    // Closing the active window activates the one used before it, as the platform's frame does.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(client);
    // Made before any document window exists, so that its viewOpened connection catches the first
    // one.
    tabs_ = new TabbedWindows(*mdiArea, documentEvents_, this);
    fileDrop_ = new FileDrop(
        [this](const std::vector<std::string>& paths) {
            // Dropped files take the same path as files chosen in the Open dialog, with the size
            // check and the recent list.
            for (const std::string& path : paths)
                openChosenFile(path);
        },
        this);
    fileDrop_->watch(*this);
    connect(&documentEvents_, &DocumentEvents::viewOpened, fileDrop_,
            [this](DocumentView* window) { fileDrop_->watch(window->surface().viewport()); });
    statusBar_ = new DocumentStatusBar(*this, this);
    setStatusBar(statusBar_);
    statusBar_->hide();
    buildMenus();
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        // The area also reports null when no sub-window is active although documents are still
        // open. The menu bar is left alone then, because refreshMenuBar would clear it and have
        // nothing to put in.
        if (window || documentWindows().isEmpty())
            refreshMenuBar();
        // Sent for a null activation too, so listeners must accept a null document.
        emit documentEvents_.activeViewChanged(activeDocument());
        // Asked once the activation is over, not from within it.
        if (auto* document = window ? qobject_cast<frmNotePad*>(window->widget()) : nullptr)
            QTimer::singleShot(0, document, &frmNotePad::checkFileOnDisk);
    });
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
}

frmMDI::~frmMDI() {
    // The area announces activations while it is taken down with the frame, whose document
    // table is gone by then.
    mdiArea->disconnect(this);
    // recovery_ is made in startUp, so a frame that was never started has none. After endProgram
    // this is a second call, which endNormally has to bear.
    if (recovery_)
        recovery_->endNormally();
}

void frmMDI::buildToolbar() {
    picToolbar = new QWidget(this);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    picToolbar->setFixedHeight(twips(435));
    for (const ToolbarButton& declared : catalog_.buttons) {
        auto* b = new QToolButton(picToolbar);
        b->setObjectName(QLatin1String(declared.name));
        b->setGeometry(twips(declared.left), 0, twips(375), twips(375));
        b->setIcon(declared.icon());
        b->setIconSize(QSize(16, 16));
        b->setToolTip(declared.tip);
        b->setFocusPolicy(Qt::NoFocus);
        // The handler keeps a reference to the catalog's entry, so catalog_.buttons must not grow
        // or be rearranged once the toolbar is built.
        connect(b, &QToolButton::clicked, this, [this, &declared] {
            declared.run({*this, activeDocument()});
        });
        // The group is kept beside the button so that showDocumentButtons and hideDocumentButtons
        // can pick buttons by it.
        toolbarButtons_.append({declared.group, b});
    }
}

// The recent items end the frame's File menu after a separator of its own, so that once the
// list shows, two separators stand in a row there.
void frmMDI::buildMenus() {
    // The context is made anew at each call, so a frame command meets the document that is active
    // then, not the one active when the menus were built.
    menus_ = std::make_unique<CommandMenus>(catalog_, MenuOwner::Frame, *this, [this] {
        return CommandContext{*this, activeDocument()};
    });
    menus_->setKeyScheme(desktop_->keyScheme());
    QMenu* file = menus_->menu(QStringLiteral("mnuFile"));
    file->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    mnuRecentFile = addRecentFileItems(file);
    file->setSeparatorsCollapsible(false);
    // Item 0 is left unconnected. The caption is looked up when the item is chosen, as
    // UpdateRecentFileMenus changes the list while the connections stay.
    for (int k = 1; k < static_cast<int>(mnuRecentFile.size()); ++k)
        connect(mnuRecentFile[k], &QAction::triggered, this,
                [this, k] { openRecentFile(recentList_.caption(k)); });
    menus_->refresh();
    refreshMenuBar();
}

// The order matters throughout: the frame is shown before its borders are measured, the paths come
// before all that reads or writes files, and the stored settings are applied before the first
// document window is made.
void frmMDI::startUp(const std::vector<std::string>& commandLine) {
    desktop_->desktopChanged();
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
    centreOnScreen(this);
    show();

    // Until this line paths_ is empty; the kept copies, recovery files, workspace and session all
    // take their places from it.
    paths_ = ProgramPaths::prepare(platform_.directory.folders());
    // The list takes a while: it loads while the rest of the start goes on.
    spell_->loadWordList();
    keepCopiesIn(paths_.keptCopyFolder);
    recovery_ = new RecoveryKeeper(*this, paths_.recoveryFolder, this);

    std::error_code ignored;
    // A failure is ignored and leaves the working folder as it was. When it succeeds, relative
    // paths, those on the command line included, are looked up from here on in the program's
    // directory.
    std::filesystem::current_path(paths_.directory, ignored);

    workspace_ = readWorkspace(paths_.SettingsFilePath);
    if (const std::string refusal = settingsFileRefusal(paths_.SettingsFilePath); !refusal.empty())
        platform_.messageBox.inform(refusal);
    if (const std::string refusal = platform_.settings.refusal(); !refusal.empty())
        platform_.messageBox.inform(refusal);
    // Needs the workspace just read and a frame already shown, since it works out the border
    // widths from the frame's geometry.
    fitStoredSizeOnScreen();
    applyTabbedWindows();
    menus_->refresh();
    statusBar_->setVisible(switchedOn(platform_.settings, kStatusBar));

    // The caption has to stay exactly "Untitled", as reopenLastSession knows the start window by
    // it.
    showDocumentWindow(createDocumentWindow("Untitled"));

    if (!commandLine.empty()) {
        // Files named on the command line replace the start window, which closes before the first
        // of them is loaded.
        if (frmNotePad* first = activeDocument())
            subWindowOf(first)->close();
        for (const std::string& path : commandLine) {
            const frmNotePad* before = activeDocument();
            LoadFileIntoDocument(path);
            // A refused file leaves the active window as it was, so a different active window is
            // the sign that this path opened.
            if (frmNotePad* opened = activeDocument(); opened && opened != before) {
                subWindowOf(opened)->showMaximized();
                showDocumentButtons(false, true);
            }
        }
    }

    spell_->startUp();
    UpdateRecentFileMenus();
    editing_->search().SearchDirection = kSearchDown;
    // The function lets the questions stop once a signal has ended the program while a box was
    // waiting.
    offerInterruptedSaves(platform_.messageBox, [this] { return ending_; });
    recovery_->offerRestore();
    reopenLastSession();
}

// The stored size, with the corner where centring put it, unless that would leave part of the
// frame, its close button or its lower edge, off the screen's available area: a maximised frame
// saved on a larger screen, or a damaged config.dat, must not start out of reach.
void frmMDI::fitStoredSizeOnScreen() {
    // A widget may have no screen; with no primary screen either, the frame's own outer rectangle
    // serves as the available area.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QRect available = screen ? screen->availableGeometry() : outer;
    // setGeometry places the frame's inside, so the borders are taken off the available area
    // first. With a 1920 x 1080 area, a 30 pixel title bar and 1 pixel on the other sides, room
    // starts at (1, 30) and measures 1918 x 1049.
    const QRect room = available.marginsRemoved(
        QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom()));
    // Bounded by room so that the least size handed to frameExtent is never above the largest,
    // even on a very small screen.
    const QSize least = minimumSizeHint().boundedTo(room.size());
    const PixelRect fitted = placedWithin(
        {inner.left(), inner.top(),
         frameExtent(workspace_.frameWidth / kTwipsPerPixel, least.width(), room.width()),
         frameExtent(workspace_.frameHeight / kTwipsPerPixel, least.height(), room.height())},
        {room.left(), room.top(), room.width(), room.height()});
    // The sizes were turned from twips into pixels above, the reverse of what saveWorkspace does
    // when it stores them.
    setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
}

// A window counts as open from its slot's allocation, once shown, until its close question has
// let it close.
bool frmMDI::isOpen(const frmNotePad* window) const {
    // Each part covers one stage: no sub-window before the area takes the window, a hidden one
    // while it is being filled, and a free slot once unloadDocument has run, though the widget may
    // still exist.
    const QMdiSubWindow* sub = window ? subWindowOf(window) : nullptr;
    return sub && !sub->isHidden() && !documents_.isFree(window->slot());
}

frmNotePad* frmMDI::activeDocument() const {
    QMdiSubWindow* current = mdiArea->currentSubWindow();
    auto* window = current ? qobject_cast<frmNotePad*>(current->widget()) : nullptr;
    // isOpen takes null, so no current sub-window, a foreign widget and a closing document all end
    // as null here.
    return isOpen(window) ? window : nullptr;
}

TextControl* frmMDI::activeTextControl() const {
    frmNotePad* window = activeDocument();
    return window ? &window->textControl() : nullptr;
}

QList<DocumentView*> frmMDI::documentWindows() const {
    QList<DocumentView*> open;
    for (frmNotePad* window : notePads())
        open << window;
    return open;
}

// Returns a list of its own, so callers may close windows while going through it.
// activateNeighbour steps in this order.
QList<frmNotePad*> frmMDI::notePads() const {
    QList<frmNotePad*> open;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* window = qobject_cast<frmNotePad*>(sub->widget()); isOpen(window))
            open << window;
    return open;
}

void frmMDI::activateDocument(DocumentView& window) {
    mdiArea->setActiveSubWindow(subWindowOf(&window));
}

// Makes a window with the current settings applied but leaves it hidden, so it isn't yet open for
// isOpen; callers fill it and then pass it to showDocumentWindow. The slot allocated here is given
// back in unloadDocument.
frmNotePad* frmMDI::createDocumentWindow(const std::string& caption, const std::string& filePath) {
    auto* window = new frmNotePad(*this, documents_.allocate());
    window->textControl().setFont(workspace_.editorFont());
    window->setHtmlColours(switchedOn(platform_.settings, kHtmlColours));
    window->setLineNumbers(switchedOn(platform_.settings, kLineNumbers));
    window->setWordWrap(switchedOn(platform_.settings, kWordWrap));
    window->setShowWhitespace(switchedOn(platform_.settings, kShowWhitespace));
    window->setZoom(zoom_.level());
    window->setCaption(caption, filePath);
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    desktop_->fit(*window);
    sub->resize(twips(5670), twips(4245));
    sub->hide();
    connect(window, &frmNotePad::unloaded, this, [this, window] { unloadDocument(*window); });
    // Listeners get the window while it is still hidden: notePads doesn't list it yet, so work
    // that needs an open window has to wait.
    emit documentEvents_.viewOpened(window);
    return window;
}

void frmMDI::showDocumentWindow(frmNotePad* window) {
    QMdiSubWindow* sub = subWindowOf(window);
    // Shown before the menu bar is refreshed, since activeDocument passes over a hidden window and
    // the bar would miss this document's menus.
    sub->show();
    mdiArea->setActiveSubWindow(sub);
    window->setFocus();
    refreshMenuBar();
}

frmNotePad& frmMDI::openDocumentWindow(const std::string& caption, const std::string& filePath,
                                       const std::string& text) {
    return openFilledWindow(caption, filePath, [&text](frmNotePad& window) {
        window.textControl().setEncoding(detectEncoding(text));
        window.textControl().setText(text);
    });
}

// Common path for every window that opens with text: it is filled while hidden, so it first
// appears complete.
frmNotePad& frmMDI::openFilledWindow(const std::string& caption, const std::string& filePath,
                                     const std::function<void(frmNotePad&)>& fill) {
    frmNotePad* window = createDocumentWindow(caption, filePath);
    fill(*window);
    // Cleared after fill, so that putting the text in doesn't leave the new window marked as
    // changed.
    window->setChanged(false);
    if (!filePath.empty())
        window->watchFile();
    showDocumentWindow(window);
    return *window;
}

void frmMDI::NewDocument() {
    frmNotePad* window = createDocumentWindow("Untitled");
    // The number is the window's slot, known only once the window exists: slot 3 gives
    // "Untitled:3".
    window->setCaption("Untitled:" + std::to_string(window->slot()));
    showDocumentWindow(window);
    showDocumentButtons(true, true);
}

void frmMDI::OpenDocument() {
    FileDialogRequest request;
    request.fileName = "";
    request.filterIndex = 1;
    const auto path = platform_.dialog.showOpen(request);
    // A cancelled dialog gives no path and changes nothing.
    if (path)
        openChosenFile(*path);
}

// Checks the file before loading it: a path that is no regular file or can't be sized is refused,
// and so is one above kOpenSizeLimit. A file of exactly the limit is still opened.
void frmMDI::openChosenFile(const std::string& path) {
    const auto size = regularFileSize(path);
    if (!size) {
        platform_.messageBox.inform(cantOpenMessage(path));
        return;
    }
    if (*size > kOpenSizeLimit) {
        platform_.messageBox.inform(refusalOf(path, openSizeRefusal(*size)));
        return;
    }
    LoadFileIntoDocument(path);
    RememberRecentFile(path);
}

void frmMDI::LoadFileIntoDocument(const std::string& path) {
    if (const std::string refusal = loadFile(path); !refusal.empty())
        platform_.messageBox.inform(refusal);
}

// Loads without showing a box and returns the refusal, or an empty string on success. That lets
// reopenLastSession gather several refusals, while LoadFileIntoDocument tells its one at once.
std::string frmMDI::loadFile(const std::string& path) {
    Hourglass busy(platform_.pointer);
    const std::string caption = captionForPath(path);
    // Read straight into the edit control's document, which the window takes once it is whole.
    ScintillaLoader loaded(isColouredKind(documentKindOf(caption, isHtmlCaption(caption))));
    const DocumentLoad load = loadDocumentFile(path, loaded);
    // The window is made only after the whole file has loaded, so a refused file leaves no empty
    // window behind and uses no slot.
    if (load.refusal.empty()) {
        openFilledWindow(caption, path, [&](frmNotePad& window) {
            window.textControl().setEncoding(load.encoding);
            window.takeLoadedText(loaded);
        });
        showDocumentButtons(true, true);
    }
    return load.refusal;
}

// The path comes from the recent list, so it isn't added again; the menus are only read afresh
// from the settings.
void frmMDI::openRecentFile(const std::string& path) {
    LoadFileIntoDocument(path);
    UpdateRecentFileMenus();
}

void frmMDI::unloadDocument(frmNotePad& window) {
    // The slot is released before anyone is told, so that listeners to viewClosed, and the menu
    // bar refresh below, no longer find this window open.
    documents_.release(window.slot());
    emit documentEvents_.viewClosed(&window);
    if (documents_.allClosed()) {
        hideDocumentButtons();
        UpdateRecentFileMenus();
    }
    refreshMenuBar();
}

void frmMDI::applyZoom() {
    for (frmNotePad* window : notePads())
        window->setZoom(zoom_.level());
}

// Brings the windows already open into line with the settings. New windows get the same three
// options in createDocumentWindow, so an option added here belongs there too.
void frmMDI::applyViewOptions() {
    const bool lineNumbers = switchedOn(platform_.settings, kLineNumbers);
    const bool wordWrap = switchedOn(platform_.settings, kWordWrap);
    const bool whitespace = switchedOn(platform_.settings, kShowWhitespace);
    for (frmNotePad* window : notePads()) {
        window->setLineNumbers(lineNumbers);
        window->setWordWrap(wordWrap);
        window->setShowWhitespace(whitespace);
    }
    statusBar_->setVisible(switchedOn(platform_.settings, kStatusBar));
    statusBar_->showActive();
}

void frmMDI::RememberRecentFile(const std::string& path) {
    // A path already in the recent menu isn't added again.
    if (!IsInRecentMenu(recentList_.captions(), path))
        AddRecentFile(platform_.settings, path);
    UpdateRecentFileMenus();
}

void frmMDI::UpdateRecentFileMenus() {
    const std::vector<std::string> entries = recentMenuEntries(platform_.settings);
    // With no entries the menus keep what they show.
    if (entries.empty())
        return;
    recentList_.show(entries);
    showRecentMenu(mnuRecentFile, recentList_);
    // Each document window has recent items of its own, which have to match the frame's.
    for (frmNotePad* window : notePads())
        window->showRecentFiles(entries);
}

// Only shows: false leaves a group as it is rather than hiding it. Hiding is left to
// hideDocumentButtons, once the last document has closed.
void frmMDI::showDocumentButtons(bool save, bool clipboardAndPrint) {
    for (const auto& [group, button] : toolbarButtons_)
        if ((save && group == ButtonGroup::Save) ||
            (clipboardAndPrint && group == ButtonGroup::ClipboardAndPrint))
            button->show();
}

void frmMDI::hideDocumentButtons() {
    for (const auto& [group, button] : toolbarButtons_)
        if (group != ButtonGroup::Always)
            button->hide();
}

void frmMDI::refreshCommands() {
    menus_->refresh();
    for (frmNotePad* window : notePads())
        window->refreshCommands();
}

// An active document lends the bar its own menus, and with no documents the frame's come back.
// With documents open but none active the bar stays empty, which the activation handler avoids by
// not calling this then.
void frmMDI::refreshMenuBar() {
    QMenuBar* bar = menuBar();
    bar->clear();
    if (frmNotePad* window = activeDocument()) {
        bar->addActions(window->menuBarActions());
        return;
    }
    if (!documentWindows().isEmpty())
        return;
    bar->addActions(menus_->barItems());
}

void frmMDI::ToggleToolbar(bool shown) {
    picToolbar->setVisible(shown);
}

// Without a window there is no font to take, so only the frame's size is stored.
void frmMDI::saveWorkspace(DocumentView* window) {
    // width() and height() leave out the title bar and borders, which matches the inner size that
    // fitStoredSizeOnScreen sets.
    const double frameWidth = width() * kTwipsPerPixel;
    const double frameHeight = height() * kTwipsPerPixel;
    const Result<> saved = window
                               ? quillet::saveWorkspace(paths_.SettingsFilePath, frameWidth,
                                                        frameHeight, window->textControl().font())
                               : saveFrameSize(paths_.SettingsFilePath, frameWidth, frameHeight);
    if (!saved)
        platform_.messageBox.warn(saved.error().description());
}

void frmMDI::showHelpContents() {
    platform_.dialog.showHelp(paths_.HelpFilePath, "CONTENTS");
}

// Every window is asked before any closes, so that a Cancel keeps them all; the windows then
// close through their own close, which asks nothing more: each text has been written or given up.
void frmMDI::closeEvent(QCloseEvent* event) {
    // Once the program is ending, the questions have been dealt with, so a further close is
    // accepted without asking.
    if (ending_) {
        event->accept();
        return;
    }
    const QList<frmNotePad*> open = notePads();
    for (frmNotePad* window : open)
        if (!window->QueryUnload()) {
            event->ignore();
            return;
        }
    // Kept after every window has agreed and before any closes: earlier, a Cancel could still
    // follow; later, notePads would be missing the closed ones.
    keepSessionTellingFailure();
    for (frmNotePad* window : open)
        window->closeAnswered();
    event->accept();
    endProgram();
}

void frmMDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The frame takes the desktop's palette, as every window does, when the desktop's changes.
    if (event->type() == QEvent::PaletteChange)
        desktop_->desktopChanged();
    // Coming back from another program is when its changes to a file show.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (frmNotePad* window = activeDocument())
            QTimer::singleShot(0, window, &frmNotePad::checkFileOnDisk);
}

// Does nothing until startUp has made the recovery keeper.
void frmMDI::writeRecoveryFiles() {
    if (recovery_)
        recovery_->writeNow();
}

// No box can be shown now, and the desktop that ends the program reads no screen.
void frmMDI::endKeepingUnsavedText() {
    // Without a recovery keeper, as before startUp has made it, there is nothing to keep and the
    // result counts as success.
    const Result<> kept = recovery_ ? recovery_->keepForNextStart() : Result<>{};
    if (!kept)
        std::cerr << "quillet: " << cannotKeepMessage(kept.error()) << std::endl;
    if (const Result<> session = keepSession(); !session)
        std::cerr << "quillet: " << sessionNotKeptMessage(session.error()) << std::endl;
    // Only unsaved text that couldn't be kept gives exit code 1; a session that couldn't be
    // written is reported above but leaves the code at 0.
    endProgram(kept ? 0 : 1);
}

// Ending the program discards every dialog still loaded, the Spell Checker too, which refuses
// only the user's close; a running booklet job stops first.
void frmMDI::endProgram(int exitCode) {
    // Set before the dialogs unload and the frame hides, so that a close arriving meanwhile, or
    // the rest of startUp after a waiting box, sees that the program is ending.
    ending_ = true;
    exitCode_ = exitCode;
    if (recovery_)
        recovery_->endNormally();
    // findChildren returns a separate list, so a dialog leaving the frame during unload doesn't
    // disturb the loop. Only direct children are found, so a ToolWindow has to be owned by the
    // frame itself.
    for (ToolWindow* dialog : findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly))
        dialog->unload();
    hide();
    // Ending the process is left to whoever listens to ended, with the exit code handed along.
    emit ended(exitCode);
}

} // namespace quillet
