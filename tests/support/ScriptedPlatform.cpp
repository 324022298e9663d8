/*
 * Stands in for the services a program asks of its desktop: answers come from queues and flags
 * that a test sets, and the calls are recorded for it to check. Dialogs and message boxes record a
 * request before taking the answer, so a cancelled one leaves its trace too, while a clipboard,
 * printer or browser told to fail returns before storing anything. Streams write back into the
 * MemoryPort that opened them, so its bytes and counters run on from one stream to the next. The
 * remaining helpers give tests temporary folders, whole-file reads and writes, and named pipes.
 */
#include "support/ScriptedPlatform.h"

#include "platform/DrivePath.h"

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace quillet::testing {

namespace {

// Takes one scripted answer per call: with "a" and a nullopt queued, the first call gives "a", the
// second the queued cancel, and the third finds the queue empty and cancels as well.
template <typename T> std::optional<T> pop(std::deque<std::optional<T>>& queue) {
    if (queue.empty())
        return std::nullopt;
    std::optional<T> answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

MessageAnswer ScriptedMessageBox::show(const std::string& text, MessageButtons buttons,
                                       MessageIcon icon, const std::string& title) {
    // Recorded first because onShow is handed this entry; answers is looked at only after onShow,
    // which may therefore still queue the answer to its own box.
    shown.push_back({text, buttons, icon, title});
    if (onShow)
        onShow(shown.back());
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::YesNo
               ? MessageAnswer::Yes
               : MessageAnswer::Ok;
}

std::optional<std::string> ScriptedDialog::showOpen(const FileDialogRequest& request) {
    openRequests.push_back(request);
    return pop(openAnswers);
}

std::optional<std::string> ScriptedDialog::showSave(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return pop(saveAnswers);
}

std::optional<FontSpec> ScriptedDialog::showFont() {
    ++fontDialogs;
    return pop(fontAnswers);
}

std::optional<ColourChoice> ScriptedDialog::showColour(const ColourChoice& initial,
                                                       bool withAlpha) {
    colourRequests.emplace_back(initial, withAlpha);
    return pop(colourAnswers);
}

bool ScriptedDialog::showPrinterSetup() {
    ++printerDialogs;
    return printerSetupAccepted;
}

void ScriptedDialog::showHelp(const std::string& helpFile, const std::string& keyword) {
    helpRequests.emplace_back(helpFile, keyword);
}

std::optional<ClipboardText> FakeClipboard::text() {
    if (broken)
        return std::nullopt;
    return ClipboardText{content, encoding};
}

bool FakeClipboard::setText(const ClipboardText& text) {
    if (broken)
        return false;
    content = text.bytes;
    encoding = text.encoding;
    return true;
}

std::string RecordingPrinter::printText(const std::string& text) {
    if (!failure.empty())
        return failure;
    jobs.push_back(text);
    return "";
}

bool RecordingBrowser::showFile(const std::string& path) {
    if (fails)
        return false;
    shown.push_back(path);
    return true;
}

bool RecordingBrowser::showAddress(const std::string& address) {
    if (fails)
        return false;
    shown.push_back(address);
    return true;
}

namespace {

class MemoryPortStream : public PortStream {
public:
    explicit MemoryPortStream(MemoryPort& port) : port_(port) {}
    Result<std::size_t> write(std::string_view bytes) override {
        // Only successful writes are counted, so the limit stays reached once failures begin. With
        // failWritesAfter 2 and writeFailures 1, the third write fails and brings writeFailures to
        // 0, and the fourth succeeds; a negative writeFailures is never counted down.
        if (port_.failWritesAfter >= 0 && port_.writes >= port_.failWritesAfter &&
            port_.writeFailures != 0) {
            if (port_.writeFailures > 0)
                --port_.writeFailures;
            return SystemError{port_.writeError};
        }
        ++port_.writes;
        // With capacity 10 and 8 bytes held, a write of 5 takes 2. The inner min keeps the
        // unsigned subtraction from wrapping if capacity is set below what is already held; a full
        // port takes 0 bytes and still reports success.
        const std::size_t taken =
            std::min(bytes.size(), port_.capacity - std::min(port_.capacity, port_.bytes.size()));
        port_.bytes.append(bytes.substr(0, taken));
        return taken;
    }
    Result<> close() override {
        ++port_.closes;
        return {};
    }

private:
    // Not owned: the port must outlive its streams.
    MemoryPort& port_;
};

} // namespace

Result<std::unique_ptr<PortStream>> MemoryPort::open(const PrinterDevice& device) {
    // Failed opens are listed too, so a test can count the retries.
    opened.push_back(device.path);
    if (failOpens > 0) {
        --failOpens;
        return SystemError{openError};
    }
    return std::unique_ptr<PortStream>(std::make_unique<MemoryPortStream>(*this));
}

void RecordingPointer::setHourglass(bool on) {
    busy = on;
    if (on)
        ++hourglasses;
}

std::string FixedDirectory::mapDrivePath(const std::string& drivePath) {
    return quillet::mapDrivePath(drivePath, driveC);
}

TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("quillet-test-" + std::to_string(random()));
        // False means that the name already exists, so another number is tried; other failures
        // throw and end the loop.
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempDir::~TempDir() {
    // A destructor must not throw, so errors are dropped. Owner rights are added back first, since
    // a test may have taken them from the folder and its entries could then not be removed.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

FileDescriptor pipeWithReader(const std::string& path) {
    if (::mkfifo(path.c_str(), 0600) != 0)
        return FileDescriptor();
    // Without O_NONBLOCK this open would wait until a writer came.
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
}

} // namespace quillet::testing
