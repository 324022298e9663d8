// Tabbed windows, the last session, and going from one document window to the next.
#include "platform/Files.h"
#include "platform/PathSafety.h"
#include "shell/SessionFile.h"
#include "shell/WindowOptions.h"
#include "shell/forms/SessionWindows.h"
#include "shell/forms/SwitchCommand.h"
#include "shell/forms/TabbedWindows.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <set>
#include <utility>

namespace quillet {

namespace {

using FileIdentity = std::pair<std::uintmax_t, std::uintmax_t>;

// Device and inode name the file itself, so two different paths that lead to one file compare
// equal. A path without a stamp gives nothing and so never matches an open file.
std::optional<FileIdentity> identityOf(const std::string& path) {
    const auto stamp = fileStamp(path);
    return stamp ? std::optional<FileIdentity>({stamp->device, stamp->inode}) : std::nullopt;
}

// Only the exact caption "Untitled", which startUp gives its first window, passes. Windows from
// NewDocument are called "Untitled:2" and the like, so they are never taken for the start window.
bool isStartWindow(frmNotePad& window) {
    return window.caption() == "Untitled" && !window.isChanged() &&
           window.textControl().text().empty();
}

} // namespace

void frmMDI::declareWindowModes() {
    const auto doc = MenuOwner::Document;
    // Each switch is declared twice, once for the document windows' menus and once for the frame's
    // own, so it can be reached with or without a document open.
    for (const MenuOwner owner : {doc, MenuOwner::Frame}) {
        addSwitch(catalog_, owner, "mnuOTabbedWindows", QStringLiteral("Ta&bbed Windows"),
                  groups::kOptionsWindows, kTabbedWindows,
                  [this](const CommandContext&) { applyTabbedWindows(); });
        // The switch is already turned over when this runs: turned on, the present windows are
        // written to the session file at once; turned off, the file is removed.
        addSwitch(catalog_, owner, "mnuOReopenSession", QStringLiteral("R&eopen Last Session"),
                  groups::kOptionsWindows, kReopenLastSession,
                  [this](const CommandContext&) { keepSessionTellingFailure(); });
    }
    catalog_
        .add(doc, "mnuWNext", QStringLiteral("&Next Window"), groups::kWindowCycling,
             QKeySequence(Qt::CTRL | Qt::Key_Tab),
             [this](const CommandContext&) { activateNeighbour(1); })
        .alsoOn(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    catalog_
        .add(doc, "mnuWPrevious", QStringLiteral("&Previous Window"), groups::kWindowCycling,
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
             [this](const CommandContext&) { activateNeighbour(-1); })
        .alsoOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    declareSplitCommands();
}

void frmMDI::declareSplitCommands() {
    const auto doc = MenuOwner::Document;
    const auto splitting = [](SplitView::Split split) {
        return onNotePad([split](frmNotePad& window) { window.splitView(split); });
    };
    // The test gives false for an unsplit window, where split() is null, so at most one of the two
    // split items is checked.
    const auto splitAs = [](SplitView::Split split) -> CommandTest {
        return [split](const CommandContext& context) {
            const frmNotePad* window = notePadOf(context);
            return window && window->split() && window->split()->split() == split;
        };
    };
    catalog_
        .add(doc, "mnuWSplitStacked", QStringLiteral("Split &Horizontally"), groups::kWindowSplit,
             {}, splitting(SplitView::Split::Stacked))
        .checkedWhen(splitAs(SplitView::Split::Stacked));
    catalog_
        .add(doc, "mnuWSplitSideBySide", QStringLiteral("Split &Vertically"), groups::kWindowSplit,
             {}, splitting(SplitView::Split::SideBySide))
        .checkedWhen(splitAs(SplitView::Split::SideBySide));
    catalog_
        .add(doc, "mnuWUnsplit", QStringLiteral("&Unsplit"), groups::kWindowSplit, {},
             onNotePad([](frmNotePad& window) { window.unsplitView(); }))
        .enabledWhen([](const CommandContext& context) {
            const frmNotePad* window = notePadOf(context);
            return window && window->split();
        });
}

// Goes by the stored setting rather than by an argument, so startUp and the menu switch share it.
void frmMDI::applyTabbedWindows() {
    tabs_->setTabbed(switchedOn(platform_.settings, kTabbedWindows));
}

void frmMDI::activateNeighbour(int step) {
    const QList<frmNotePad*> windows = notePads();
    const qsizetype at = windows.indexOf(activeDocument());
    // With no active document indexOf looks for null and gives -1, so the step ends here, as it
    // does with a single window.
    if (windows.size() < 2 || at < 0)
        return;
    const qsizetype count = windows.size();
    // Adding count keeps the index from going negative: with 3 windows, stepping back from 0 gives
    // (0 - 1 + 3) % 3 = 2, and stepping on from 2 gives (2 + 1 + 3) % 3 = 0.
    frmNotePad* next = windows[(at + step + count) % count];
    activateDocument(*next);
    next->setFocus();
}

// Files named on the command line and restored texts come first: a file already open is not
// opened again, and the window that was in front stays there.
void frmMDI::reopenLastSession() {
    // The questions startUp asks before this run event loops, in which the program may have been
    // ended.
    if (ending_ || !switchedOn(platform_.settings, kReopenLastSession))
        return;
    const auto bytes = readWholeFile(paths_.sessionFilePath, kLargestSessionFile);
    const auto read = bytes ? readSession(*bytes) : std::nullopt;
    // A session file that is missing or can't be read as a session is passed over without a
    // message.
    if (!read)
        return;
    frmNotePad* front = activeDocument();
    // The untouched start window is closed only once a session file has loaded, so the frame isn't
    // left empty when every file is refused.
    frmNotePad* start = front && isStartWindow(*front) ? front : nullptr;
    std::set<FileIdentity> open;
    for (const frmNotePad* window : notePads())
        if (const auto identity = identityOf(window->filePath()))
            open.insert(*identity);
    // Saved placement is asked for only when neither this run nor the saved one uses tabs.
    const bool asWindows = !tabs_->isTabbed() && !read->session.tabbed;
    std::vector<std::string> refusals;
    frmNotePad* active = nullptr;
    for (const SessionWindow& saved : read->session.windows) {
        const auto identity = identityOf(saved.path);
        if (identity && open.contains(*identity))
            continue;
        // An empty string means the file loaded. Refusals are gathered and told in one message at
        // the end instead of a box for each file.
        if (std::string refusal = loadFile(saved.path); !refusal.empty()) {
            refusals.push_back(std::move(refusal));
            continue;
        }
        // Remembered at once, so a file listed twice in the session, even under two paths, opens
        // once.
        if (identity)
            open.insert(*identity);
        if (start) {
            start->closeWindow();
            start = nullptr;
        }
        // loadFile has shown and activated the new window, so the active document is the one just
        // loaded.
        frmNotePad* window = activeDocument();
        restoreWindow(*window, saved, asWindows);
        if (saved.active)
            active = window;
    }
    // The session's own active window comes to the front only when the earlier front window is
    // gone, as after the start window has given way.
    if (front && isOpen(front))
        active = front;
    if (active)
        activateDocument(*active);
    if (!refusals.empty() || read->leftOut > 0)
        platform_.messageBox.inform(sessionLeftOutMessage(refusals, read->leftOut));
}

// Off drops the list kept so far, so that turning the option on again brings back no older run.
Result<> frmMDI::keepSession() {
    // With no path there is nowhere to keep a session, which counts as success rather than as a
    // failure to report.
    if (paths_.sessionFilePath.empty())
        return {};
    if (!switchedOn(platform_.settings, kReopenLastSession)) {
        std::error_code error;
        // The error code keeps remove from throwing and is then ignored, so a file that was never
        // written is no failure.
        std::filesystem::remove(paths_.sessionFilePath, error);
        return {};
    }
    const std::string folder = std::filesystem::path(paths_.sessionFilePath).parent_path();
    std::error_code error;
    if (!std::filesystem::exists(folder, error))
        if (const Result<> made = makePrivateFolder(folder); !made)
            return made;
    // The list is taken from the windows open at this moment, so callers that end the program must
    // come here before closing them.
    return writeFileAtomically(
        paths_.sessionFilePath,
        sessionText(sessionOf(notePads(), activeDocument(), tabs_->isTabbed())),
        FileAccess::Private);
}

// For callers that may show a box; endKeepingUnsavedText calls keepSession itself and writes the
// failure to the error stream.
void frmMDI::keepSessionTellingFailure() {
    if (const Result<> kept = keepSession(); !kept)
        platform_.messageBox.warn(sessionNotKeptMessage(kept.error()));
}

} // namespace quillet
