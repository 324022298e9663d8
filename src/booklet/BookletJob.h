#pragma once

#include "booklet/DocumentFile.h"
#include "booklet/JobErrors.h"
#include "booklet/PageTable.h"
#include "booklet/PclStream.h"
#include "booklet/TextProfile.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <string>

namespace quillet {

inline constexpr const char* kFirstSideProgress = "Printing Page 1 Wait for Instructions";
inline constexpr const char* kFirstPassCompleted = "First Pass has been Completed.";
inline constexpr const char* kPrintingCancelled = "Printing has been Cancelled.";
// The "Waiting" box between the passes.
inline constexpr const char* kPaperBackInTray =
    "First Pass has been Completed.\r\nInsert paper back in tray and Click OK";
inline constexpr const char* kWaitingTitle = "Waiting";

// One booklet print job: the document file cut into pages and sent to the printer port as PCL 5,
// first sides in one pass, the other sides after the user has put the paper back. The job runs
// one operation per step, so its dialog keeps the program responsive between steps and can stop
// it there; a failed operation is offered again from its beginning.
class BookletJob {
public:
    enum class State { Running, Finished, Cancelled };

    // The job prints the file at path on the printer port's device.
    BookletJob(Platform platform, PrinterDevice printer, std::string path, HeaderSettings header);
    ~BookletJob();
    BookletJob(const BookletJob&) = delete;
    BookletJob& operator=(const BookletJob&) = delete;

    // Runs the next operation. When it fails the user is told: OK leaves the operation to run
    // again at the next step, Cancel ends the job.
    State step();
    // Ends the job where it stands, both files closed.
    void cancel();

    State state() const { return state_; }
    // Whether the port has not yet taken all the bytes of the last operation; the next steps send
    // the rest before the job goes on.
    bool waitingForPort() const { return !unsent_.empty(); }
    // The descriptor that becomes writable when the port takes bytes again, or -1.
    int portDescriptor() const { return port_ ? port_->readyDescriptor() : -1; }
    const std::string& progress() const { return progress_; }
    // What the headers of the pages still to be sent show.
    void setHeader(HeaderSettings header) { header_ = std::move(header); }

private:
    enum class Stage {
        BuildTable,
        ProfileText,
        OpenPort,
        SendSetup,
        OpenDocument,
        HalfMacro,
        HalfLocate,
        HalfHeader,
        HalfRead,
        HalfText,
        SideEnd,
        PassEndReset,
        PassEndSetup,
        Wait,
        FinalReset,
        FinalSetup,
        FinalSetupReset,
        CloseFiles,
    };
    enum class Half { Right, Left };

    // Runs the operation of the current stage and, when it succeeds, moves on.
    std::optional<JobError> perform();
    std::optional<JobError> prepare();
    std::optional<JobError> printSide();
    std::optional<JobError> turnPaper();
    std::optional<JobError> finish();
    // Sends what the port takes now and keeps the rest for the next steps.
    std::optional<JobError> send(std::string_view bytes);
    std::optional<JobError> sendUnsent();
    // Sends bytes and moves on to the next stage, the bytes the port has not taken yet going first.
    std::optional<JobError> sendThen(std::string_view bytes, Stage next);
    std::optional<JobError> readPage();
    void beginPass(int pass);
    void beginSide(int side);
    // The first half from h on that has a page to print, or the side's form feed.
    void enterHalf(Half h);
    void endSide();
    int currentPage() const;
    void closeFiles();

    Platform platform_;
    PrinterDevice printer_;
    std::string path_;
    HeaderSettings header_;
    State state_ = State::Running;
    Stage stage_ = Stage::BuildTable;
    std::string progress_ = kFirstSideProgress;

    PageTable table_;
    // The designed set-up and what the document's bytes add to it.
    std::string setup_;
    TextProfile profile_;
    int padded_ = 0;
    int pass_ = 1;
    int side_ = 1;
    Half half_ = Half::Right;
    int repeats_ = 0;
    std::string pageBuffer_;
    std::unique_ptr<PortStream> port_;
    std::string unsent_;
    DocumentFile document_;
};

} // namespace quillet
