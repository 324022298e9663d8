#pragma once

#include "booklet/PclStream.h"
#include "shell/forms/ToolWindow.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSocketNotifier;

namespace quillet {

namespace testing {
class BookPrintSteps;
}

class BookletJob;
class DocumentHost;

// The Print Booklet dialog: the header of the pages, and the job that prints the file at
// BookletPath as a booklet. While a job runs, and while it waits for a busy port, the rest of the
// program stays usable; Cancel, the close box or the program's end stop it between two of its
// operations or while it waits.
class BookPrint : public ToolWindow {
    Q_OBJECT
public:
    BookPrint(DocumentHost& host, std::string path, TextEncoding encoding);
    ~BookPrint() override;

    // Shows the dialog for the file at path, which becomes BookletPath: a loaded dialog comes to
    // the front with its header as it is, else a new one loads with the path as its header.
    static BookPrint* showFor(DocumentHost& host, const std::string& path, TextEncoding encoding);

    // The saved document file that Print prints.
    const std::string& BookletPath() const { return bookletPath_; }
    bool jobRunning() const { return job_ != nullptr; }
    // Whether the running job waits, without holding the program, for the port to take bytes.
    bool jobWaitingForPort() const;

protected:
    bool mayClose() override;

private:
    void print();
    void runStep();
    // The next step runs at the next turn of the event loop, or once the port takes bytes again.
    void scheduleStep();
    void stopWatchingPort();
    // nullopt when the document's character set cannot hold the header text.
    std::optional<HeaderSettings> headerSettings() const;
    // The header for a job, a preview or another printer; the user is told when there is none.
    std::optional<HeaderSettings> headerToPrint() const;
    void showProgress();

    DocumentHost& host_;
    std::string bookletPath_;
    TextEncoding encoding_;
    std::unique_ptr<BookletJob> job_;
    bool closeRequested_ = false;
    QSocketNotifier* portReady_ = nullptr;
    // Called after each operation of a running job; tests follow the job with it.
    friend class testing::BookPrintSteps;
    std::function<void()> afterStep_;

    QGroupBox* SSFrame1;
    QLineEdit* Text1;
    QCheckBox* SSCheck1; // "Print Date"
    QCheckBox* SSCheck2; // "Print Page Number"
    QLabel* Label1;
    QPushButton* SSCommand2; // Cancel
    QPushButton* SSCommand1; // Print
    QPushButton* cmdPreview;
    QPushButton* cmdOtherPrinter;
};

} // namespace quillet
