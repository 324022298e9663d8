#pragma once

#include "platform/FileDescriptor.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quillet::testing {

// Message boxes answer from a script (Ok/Yes when it runs dry) and are recorded.
class ScriptedMessageBox : public MessageBox {
public:
    struct Shown {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
        std::string title;
    };
    MessageAnswer show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                       const std::string& title) override;

    // The texts of the boxes shown, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const Shown& box : shown)
            all.push_back(box.text);
        return all;
    }

    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    // Runs inside show(), before the answer is taken: a test can act while a box is "open".
    std::function<void(const Shown&)> onShow;
};

class ScriptedDialog : public CommonDialog {
public:
    std::optional<std::string> showOpen(const FileDialogRequest& request) override;
    std::optional<std::string> showSave(const FileDialogRequest& request) override;
    std::optional<FontSpec> showFont() override;
    bool showPrinterSetup() override;
    std::optional<ColourChoice> showColour(const ColourChoice& initial, bool withAlpha) override;
    void showHelp(const std::string& helpFile, const std::string& keyword) override;

    // nullopt in a queue is a cancel; an empty queue cancels too.
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<std::string>> saveAnswers;
    std::deque<std::optional<FontSpec>> fontAnswers;
    bool printerSetupAccepted = false;
    std::deque<std::optional<ColourChoice>> colourAnswers;
    // The colour each colour dialog opened on, and whether it offered the opacity.
    std::vector<std::pair<ColourChoice, bool>> colourRequests;

    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    int fontDialogs = 0;
    int printerDialogs = 0;
    std::vector<std::pair<std::string, std::string>> helpRequests;
};

class FakeClipboard : public Clipboard {
public:
    std::optional<ClipboardText> text() override;
    bool setText(const ClipboardText& text) override;

    std::string content;
    TextEncoding encoding = TextEncoding::Utf8;
    bool broken = false; // neither readable nor writable
};

using quillet::MemorySettingsStore;

class RecordingPrinter : public Printer {
public:
    std::string printText(const std::string& text) override;

    std::vector<std::string> jobs;
    std::string failure; // returned, and nothing printed, when not empty
};

// A port that collects the bytes in memory; it can be told to fail.
class MemoryPort : public PrinterPort {
public:
    Result<std::unique_ptr<PortStream>> open(const PrinterDevice& device) override;

    std::string bytes;
    std::vector<std::string> opened; // the devices' paths
    int closes = 0;
    int failOpens = 0;        // how many opens fail before one succeeds
    int openError = 0;        // errno of a failed open
    int failWritesAfter = -1; // writes that succeed before later writes fail (-1: never)
    int writeFailures = -1;   // how many writes fail from then on (-1: every one)
    int writeError = 0;
    int writes = 0;
    std::size_t capacity = SIZE_MAX; // bytes it takes in all; a write past them takes what fits
};

class RecordingPointer : public MousePointer {
public:
    void setHourglass(bool busy) override;

    bool busy = false;
    int hourglasses = 0;
};

class FixedDirectory : public ProgramDirectory {
public:
    ProgramFolders folders() override {
        return ProgramFolders{directory, executable,  userData,    installedData,
                              cache,     printerPort, hunspellDirs};
    }
    std::string mapDrivePath(const std::string& drivePath) override;

    std::string directory; // stands for QUILLET_HOME
    std::string executable;
    std::string userData;
    std::string installedData;
    std::string cache;
    std::string printerPort;  // stands for QUILLET_LPT1
    std::string hunspellDirs; // stands for QUILLET_HUNSPELL_DIRS
    std::string driveC;       // the folder that stands for drive C
};

class CountingBeep : public SystemBeep {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class FixedClock : public Clock {
public:
    Date today() override { return date; }
    Date date{2026, 12, 13};
};

// Records the files it is asked to show; it can be told that no browser starts.
class RecordingBrowser : public Browser {
public:
    bool showFile(const std::string& path) override;
    bool showAddress(const std::string& address) override;

    std::vector<std::string> shown;
    bool fails = false;
};

// The print dialog is always cancelled and no preview shows: the logic never asks for either, and
// form tests put ScriptedPrintDialogs (FormPrinting.h) in its place.
class CancelledPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter&, QWidget*) override {
        ++printDialogs;
        return false;
    }
    void showPreview(QWidget*, std::function<void(QPrinter&)>) override { ++previews; }

    int printDialogs = 0;
    int previews = 0;
};

// Every service scripted or recording, bundled as the Platform the program takes.
struct ScriptedPlatform {
    ScriptedMessageBox messageBox;
    ScriptedDialog dialog;
    FakeClipboard clipboard;
    MemorySettingsStore settings;
    RecordingPrinter printer;
    MemoryPort port;
    RecordingPointer pointer;
    FixedDirectory directory;
    CountingBeep beep;
    FixedClock clock;
    RecordingBrowser browser;
    CancelledPrintDialogs printDialogs;

    Platform platform() {
        return Platform{messageBox, dialog,    clipboard, settings, printer, port,
                        pointer,    directory, beep,      clock,    browser, printDialogs};
    }

    // The platform with one service, real or scripted otherwise, in place of the one of its kind.
    template <class Service> Platform with(Service& service) {
        const Platform own = platform();
        const auto pick = [&service]<class Kind>(Kind& scripted) -> Kind& {
            if constexpr (std::is_base_of_v<Kind, Service>)
                return service;
            else
                return scripted;
        };
        return Platform{pick(own.messageBox), pick(own.dialog),    pick(own.clipboard),
                        pick(own.settings),   pick(own.printer),   pick(own.port),
                        pick(own.pointer),    pick(own.directory), pick(own.beep),
                        pick(own.clock),      pick(own.browser),   pick(own.printDialogs)};
    }
};

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

// Makes a named pipe at path with a reader that never waits, so that a writer can open it; the
// reader is not open when the pipe could not be made.
FileDescriptor pipeWithReader(const std::string& path);

} // namespace quillet::testing
