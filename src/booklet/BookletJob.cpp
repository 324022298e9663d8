/*
 * Runs a booklet print as a state machine in which each step() does one operation, chosen by
 * stage_. The stages go from cutting the document and opening the port, through the halves of each
 * sheet side, to the pause for the paper, the second pass and the closing resets. Bytes the port
 * has not taken wait in unsent_ and go out before the next stage runs. Errors travel back to
 * step(), which asks the user whether to try again or cancel.
 */
#include "booklet/BookletJob.h"

#include "booklet/Imposition.h"

namespace quillet {

namespace {

// After the first pass this gives ten resets, each followed by the set-up. After the second it
// gives one reset and then ten pairs of set-up and reset, eleven resets in all.
constexpr int kResetRounds = 10;

// The number counts sheet sides within a pass, not pages of the document.
std::string sideProgress(int side) {
    return "Printing Page " + (" " + std::to_string(side)) + " Wait for Instructions";
}

} // namespace

BookletJob::BookletJob(Platform platform, PrinterDevice printer, std::string path,
                       HeaderSettings header)
    : platform_(platform), printer_(std::move(printer)), path_(std::move(path)),
      header_(std::move(header)) {}

BookletJob::~BookletJob() {
    closeFiles();
}

BookletJob::State BookletJob::step() {
    if (state_ != State::Running)
        return state_;
    // While bytes are left over, no stage runs, so the paper message and the closing of the port
    // also wait until everything before them has been taken.
    const std::optional<JobError> error = unsent_.empty() ? perform() : sendUnsent();
    if (!error)
        return state_;
    platform_.beep.beep();
    const MessageAnswer answer = platform_.messageBox.show(
        errorMessage(*error), MessageButtons::OkCancel, MessageIcon::Critical, kErrorTitle);
    // With any other answer stage_ and unsent_ stay as the failure left them, so the next step()
    // tries the same operation again.
    if (answer == MessageAnswer::Cancel)
        cancel();
    return state_;
}

// Does nothing once the job has finished or been cancelled, so the last progress text stays.
void BookletJob::cancel() {
    if (state_ != State::Running)
        return;
    closeFiles();
    state_ = State::Cancelled;
    progress_ = kPrintingCancelled;
}

// Also runs from the destructor, when the port may never have been opened or is already released.
// A failure to close the port is not reported here, unlike in Stage::CloseFiles.
void BookletJob::closeFiles() {
    document_.close();
    if (port_)
        port_->close();
    port_.reset();
    unsent_.clear();
}

std::optional<JobError> BookletJob::perform() {
    switch (stage_) {
    case Stage::BuildTable:
    case Stage::ProfileText:
    case Stage::OpenPort:
    case Stage::SendSetup:
    case Stage::OpenDocument:
        return prepare();
    case Stage::HalfMacro:
    case Stage::HalfLocate:
    case Stage::HalfHeader:
    case Stage::HalfRead:
    case Stage::HalfText:
    case Stage::SideEnd:
        return printSide();
    case Stage::PassEndReset:
    case Stage::PassEndSetup:
    case Stage::Wait:
        return turnPaper();
    case Stage::FinalReset:
    case Stage::FinalSetup:
    case Stage::FinalSetupReset:
    case Stage::CloseFiles:
        return finish();
    }
    return std::nullopt;
}

// Cuts the document into pages, reads what its bytes add to the set-up, opens the port, sends
// the set-up and opens the document for its pages.
std::optional<JobError> BookletJob::prepare() {
    switch (stage_) {
    case Stage::BuildTable:
        // Reaching the page limit counts as success here: the user has been told, and the job goes
        // on with the pages cut so far.
        if (const Result<> built = BuildArray(path_, table_, platform_.messageBox); !built)
            return JobError::forFile(built.error().number, path_);
        padded_ = paddedPageCount(table_.pgcount);
        stage_ = Stage::ProfileText;
        return std::nullopt;
    case Stage::ProfileText: {
        const Result<TextProfile> profile = profileFile(path_);
        if (!profile)
            return JobError::forFile(profile.error().number, path_);
        profile_ = withHeader(*profile, header_.text);
        // Built once and kept, because the same set-up is sent again at the end of both passes.
        setup_ = PrintSetup() + setupAdditions(profile_);
        stage_ = Stage::OpenPort;
        return std::nullopt;
    }
    case Stage::OpenPort: {
        Result<std::unique_ptr<PortStream>> opened = platform_.port.open(printer_);
        if (!opened)
            return JobError::forPort(opened.error().number);
        port_ = std::move(*opened);
        stage_ = Stage::SendSetup;
        return std::nullopt;
    }
    case Stage::SendSetup:
        return sendThen(setup_, Stage::OpenDocument);
    case Stage::OpenDocument:
        // This handle stays open through both passes for readPage(); the table was built through a
        // separate one.
        if (const Result<> opened = document_.open(path_); !opened)
            return JobError::forFile(opened.error().number, path_);
        // Also sets stage_, by way of beginSide() and enterHalf().
        beginPass(1);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// One half of a sheet side after the other, then the side's form feed.
std::optional<JobError> BookletJob::printSide() {
    switch (stage_) {
    case Stage::HalfMacro:
        return sendThen(DoMacro(half_ == Half::Right ? "2" : "1"), Stage::HalfLocate);
    case Stage::HalfLocate:
        return sendThen(LJLocate(half_ == Half::Right ? 95 : 0, 0), Stage::HalfHeader);
    case Stage::HalfHeader:
        return sendThen(
            Header(printerHeader(header_, profile_), currentPage(), platform_.clock.today()),
            Stage::HalfRead);
    case Stage::HalfRead:
        if (auto error = readPage())
            return error;
        stage_ = Stage::HalfText;
        return std::nullopt;
    case Stage::HalfText:
        // The buffer is emptied only after the send succeeds, so a failed send can be repeated
        // without reading the file again.
        if (auto error = send(printerText(pageText(pageBuffer_), profile_)))
            return error;
        pageBuffer_.clear();
        if (half_ == Half::Right)
            enterHalf(Half::Left);
        else
            stage_ = Stage::SideEnd;
        return std::nullopt;
    case Stage::SideEnd:
        // The form feed is sent even when both halves are blank. A one-page document is padded to
        // 4, and its second pass holds only pages 3 and 2, yet the sheet still has to go through.
        if (auto error = send(FF))
            return error;
        endSide();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The end of the first pass: the printer is reset, and the user puts the paper back.
std::optional<JobError> BookletJob::turnPaper() {
    switch (stage_) {
    case Stage::PassEndReset:
        return sendThen(kReset, Stage::PassEndSetup);
    case Stage::PassEndSetup:
        if (auto error = send(setup_))
            return error;
        // endSide() set the count to 0 before the first round. sendThen() does not fit here
        // because the next stage depends on the count.
        if (++repeats_ < kResetRounds) {
            stage_ = Stage::PassEndReset;
        } else {
            stage_ = Stage::Wait;
            progress_ = kFirstPassCompleted;
        }
        return std::nullopt;
    case Stage::Wait:
        // The second pass is set up only after this call returns; the answer itself is not looked
        // at.
        platform_.messageBox.show(kPaperBackInTray, MessageButtons::Ok, MessageIcon::None,
                                  kWaitingTitle);
        beginPass(2);
        progress_ = sideProgress(1);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The end of the second pass: the closing resets, then both files are closed.
std::optional<JobError> BookletJob::finish() {
    switch (stage_) {
    case Stage::FinalReset:
        if (auto error = send(kReset))
            return error;
        repeats_ = 0;
        stage_ = Stage::FinalSetup;
        return std::nullopt;
    case Stage::FinalSetup:
        return sendThen(setup_, Stage::FinalSetupReset);
    case Stage::FinalSetupReset:
        if (auto error = send(kReset))
            return error;
        stage_ = ++repeats_ < kResetRounds ? Stage::FinalSetup : Stage::CloseFiles;
        return std::nullopt;
    case Stage::CloseFiles:
        document_.close();
        // On failure the port object and the stage are kept, so a retry calls close() again; the
        // job counts as finished only once it succeeds.
        if (const Result<> closed = port_->close(); !closed)
            return JobError::fromSystem(closed.error().number);
        port_.reset();
        state_ = State::Finished;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// stage_ moves on even if the port took only part of the bytes; step() sends the rest before it
// runs that stage.
std::optional<JobError> BookletJob::sendThen(std::string_view bytes, Stage next) {
    if (auto error = send(bytes))
        return error;
    stage_ = next;
    return std::nullopt;
}

// A failed send leaves its operation to run again from its beginning.
std::optional<JobError> BookletJob::send(std::string_view bytes) {
    const Result<std::size_t> written = port_->write(bytes);
    if (!written)
        return JobError::fromSystem(written.error().number);
    // If the port takes 60 of 100 bytes, the last 40 are copied here, since the caller's bytes may
    // be a temporary. This replaces the old content, so send() may run only while unsent_ is
    // empty, which step() ensures.
    unsent_.assign(bytes.substr(*written));
    return std::nullopt;
}

// A failed send of the rest leaves the rest to be sent again.
std::optional<JobError> BookletJob::sendUnsent() {
    const Result<std::size_t> written = port_->write(unsent_);
    if (!written)
        return JobError::fromSystem(written.error().number);
    unsent_.erase(0, *written);
    return std::nullopt;
}

std::optional<JobError> BookletJob::readPage() {
    const int page = currentPage();
    // Sized to the exact page length, so that a short read can be told from a full one below.
    pageBuffer_.resize(static_cast<std::size_t>(table_.pageLength(page)));
    // Reading by offset suits the booklet order, which jumps about in the file, and lets a retry
    // fetch the same bytes.
    const Result<std::size_t> got =
        document_.readAt(table_.pageStart(page), pageBuffer_.data(), pageBuffer_.size());
    if (!got)
        return JobError::forFile(got.error().number, path_);
    // The file has become shorter since it was cut into pages.
    if (*got < pageBuffer_.size())
        return JobError::withCode(kPastEndOfFile);
    return std::nullopt;
}

void BookletJob::beginPass(int pass) {
    pass_ = pass;
    beginSide(1);
}

void BookletJob::beginSide(int side) {
    side_ = side;
    enterHalf(Half::Right);
}

void BookletJob::enterHalf(Half h) {
    for (const Half candidate : {Half::Right, Half::Left}) {
        // Relies on Right being declared before Left in Half: starting from Left skips Right,
        // while starting from Right tries both.
        if (candidate < h)
            continue;
        // Must be set before the test, because currentPage() reads half_.
        half_ = candidate;
        if (!isBlankPage(table_, currentPage())) {
            stage_ = Stage::HalfMacro;
            return;
        }
    }
    stage_ = Stage::SideEnd;
}

void BookletJob::endSide() {
    progress_ = sideProgress(side_);
    // With 8 padded pages there are two sheets, so each pass ends after side 2.
    if (side_ < sheetCount(padded_)) {
        beginSide(side_ + 1);
        return;
    }
    repeats_ = 0;
    stage_ = pass_ == 1 ? Stage::PassEndReset : Stage::FinalReset;
}

// Worked out afresh from padded_, pass_, side_ and half_. With 8 padded pages, pass 1, side 1
// gives page 1 on the right and page 8 on the left.
int BookletJob::currentPage() const {
    const SheetSide side = sheetSide(padded_, pass_, side_);
    return half_ == Half::Right ? side.right : side.left;
}

} // namespace quillet
