/*
 * Runs the dialog that prints a document file as a booklet while the rest of the program goes on
 * working. Print builds one job, and from then on runStep and scheduleStep take turns: one
 * operation of the job, then a zero timer, or a socket notifier when the port is busy, that brings
 * the next. Edits to the header reach the running job through the change signals. Closing goes
 * through mayClose, which refuses while a job is there and leaves it to runStep to cancel the job
 * and close the dialog afterwards. Between two steps either a timer is pending or portReady_ is
 * set, and the closing code depends on that.
 */
#include "booklet/forms/BookPrint.h"

#include "booklet/BookletJob.h"
#include "booklet/forms/SheetPrinting.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

namespace quillet {

BookPrint::BookPrint(DocumentHost& host, std::string path, TextEncoding encoding)
    : ToolWindow(host.frameWindow(), "BookPrint", QStringLiteral("Print Booklet"), 6690, 2400,
                 Topmost::No),
      host_(host), bookletPath_(std::move(path)), encoding_(encoding) {
    // The font the controls were sized for; the platform's default one overflows their captions.
    setFont(designFont("MS Sans Serif", 8.25, false));

    // The controls have the dialog or the group box as their Qt parent, which deletes them, so the
    // plain pointers are not freed here.
    SSFrame1 = new QGroupBox(QStringLiteral("Page Header"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(twipsRect(120, 120, 6495, 1215));
    // The text is set before the signals are connected, so filling in the path does not count as a
    // header change.
    Text1 = new QLineEdit(qs(bookletPath_), SSFrame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(240, 360, 6015, 285));
    SSCheck1 = new QCheckBox(QStringLiteral("Print Date"), SSFrame1);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    SSCheck1->setGeometry(twipsRect(240, 840, 1335, 255));
    SSCheck1->setChecked(true);
    SSCheck2 = new QCheckBox(QStringLiteral("Print Page Number"), SSFrame1);
    SSCheck2->setObjectName(QStringLiteral("SSCheck2"));
    SSCheck2->setGeometry(twipsRect(1560, 840, 1935, 255));
    SSCheck2->setChecked(true);

    Label1 = new QLabel(QStringLiteral("This only works on Laser Printers"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 1440, 3255, 255));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(designFont("Arial", 8.25, true));

    SSCommand2 = new QPushButton(QStringLiteral("Cancel"), this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setGeometry(twipsRect(3480, 1440, 1455, 375));
    SSCommand1 = new QPushButton(QStringLiteral("Print"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setGeometry(twipsRect(5160, 1440, 1455, 375));

    // The row below the designed controls: the booklet on the system's printers.
    cmdPreview = new QPushButton(QStringLiteral("Preview..."), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setGeometry(twipsRect(3480, 1920, 1455, 375));
    cmdOtherPrinter = new QPushButton(QStringLiteral("Other Printer..."), this);
    cmdOtherPrinter->setObjectName(QStringLiteral("cmdOtherPrinter"));
    cmdOtherPrinter->setGeometry(twipsRect(5160, 1920, 1455, 375));

    connect(SSCommand1, &QPushButton::clicked, this, &BookPrint::print);
    connect(cmdPreview, &QPushButton::clicked, this, [this] {
        if (const auto header = headerToPrint())
            previewBooklet(host_, *this, bookletPath_, *header);
    });
    connect(cmdOtherPrinter, &QPushButton::clicked, this, [this] {
        if (const auto header = headerToPrint())
            printBookletOnPrinter(host_, *this, bookletPath_, *header);
    });
    connect(SSCommand2, &QPushButton::clicked, this, &QWidget::close);
    // Headers not yet sent follow the dialog, as they would if the job read it for each page.
    const auto headerChanged = [this] {
        // A text that the encoding cannot hold is passed over without a message while the user
        // types; the job keeps the header it had.
        if (const auto header = headerSettings(); job_ && header)
            job_->setHeader(*header);
    };
    connect(Text1, &QLineEdit::textChanged, this, headerChanged);
    connect(SSCheck1, &QCheckBox::toggled, this, headerChanged);
    connect(SSCheck2, &QCheckBox::toggled, this, headerChanged);
}

// Defined here because the header only declares BookletJob, and deleting the job needs the
// complete type.
BookPrint::~BookPrint() = default;

bool BookPrint::jobWaitingForPort() const {
    return job_ && job_->waitingForPort();
}

BookPrint* BookPrint::showFor(DocumentHost& host, const std::string& path, TextEncoding encoding) {
    BookPrint* dialog = loadedIn<BookPrint>(host.frameWindow());
    if (dialog) {
        // The path and its encoding change together, since headerSettings turns the header text
        // into bytes of that encoding.
        dialog->bookletPath_ = path;
        dialog->encoding_ = encoding;
    } else {
        dialog = new BookPrint(host, path, encoding);
    }
    dialog->bringToFront();
    return dialog;
}

std::optional<HeaderSettings> BookPrint::headerSettings() const {
    auto text = documentBytes(Text1->text(), encoding_);
    if (!text)
        return std::nullopt;
    return HeaderSettings{std::move(*text), SSCheck1->isChecked(), SSCheck2->isChecked(),
                          encoding_};
}

std::optional<HeaderSettings> BookPrint::headerToPrint() const {
    const auto header = headerSettings();
    if (!header)
        host_.platform().messageBox.inform(cannotHoldMessage(encoding_));
    return header;
}

// Needs a job. The label is set only when its text differs, so steps that report the same progress
// do not redraw it.
void BookPrint::showProgress() {
    const QString progress = qs(job_->progress());
    if (Label1->text() != progress)
        Label1->setText(progress);
}

// Starts the job; it then runs one operation per turn of the event loop, so the program stays
// usable and nothing can re-enter an operation.
void BookPrint::print() {
    if (job_)
        return;
    // The header is settled before anything changes, so a text that cannot be encoded leaves the
    // dialog as it was.
    const auto header = headerToPrint();
    if (!header)
        return;
    // A request left over from an earlier job would make the first runStep cancel this one.
    closeRequested_ = false;
    SSCommand1->setEnabled(false);
    job_ = std::make_unique<BookletJob>(host_.platform(), host_.paths().printerPort, bookletPath_,
                                        *header);
    showProgress();
    scheduleStep();
}

void BookPrint::scheduleStep() {
    // A waiting job without a usable descriptor gives a negative number too, and is then tried
    // again at each turn of the event loop.
    const int port = job_->waitingForPort() ? job_->portDescriptor() : -1;
    if (port < 0) {
        QTimer::singleShot(0, this, &BookPrint::runStep);
        return;
    }
    portReady_ = new QSocketNotifier(port, QSocketNotifier::Write, this);
    connect(portReady_, &QSocketNotifier::activated, this, [this] {
        // The notifier goes before the step runs: the step may set a new one in portReady_, and
        // the old one would keep firing as long as the port can be written.
        stopWatchingPort();
        runStep();
    });
}

// The notifier may be the sender of the signal being handled, so it goes later.
void BookPrint::stopWatchingPort() {
    if (!portReady_)
        return;
    // Deletion waits for the event loop, so the notifier is switched off at once to keep it from
    // firing in between.
    portReady_->setEnabled(false);
    portReady_->deleteLater();
    portReady_ = nullptr;
}

// Called from the timer or the notifier, with a job present. A requested close turns the step into
// a cancel, and a job still running after that is scheduled again like any other.
void BookPrint::runStep() {
    if (closeRequested_)
        job_->cancel();
    else
        job_->step();
    // Shown while the job still exists; its last progress text then stays in the label after the
    // job is gone.
    showProgress();
    if (afterStep_)
        afterStep_();
    if (job_->state() == BookletJob::State::Running) {
        scheduleStep();
        return;
    }
    // Read before the reset, which destroys the job that holds the state.
    const bool finished = job_->state() == BookletJob::State::Finished;
    // The job must be gone before close, because mayClose refuses as long as there is one. A job
    // that ended otherwise than finished, with no close requested, leaves the dialog open for
    // another try.
    job_.reset();
    SSCommand1->setEnabled(true);
    if (finished || closeRequested_)
        close();
}

// Cancel and the close box: a running job stops first, at once when it waits for the port, and
// the dialog closes when it has. The program's end stops it here and now.
bool BookPrint::mayClose() {
    if (!job_)
        return true;
    // Noted before stopWatchingPort clears the pointer. A waiting job has just lost its wake-up
    // and needs a timer; one that was not waiting already has a timer pending, and a second could
    // call runStep after the job is gone.
    const bool waiting = portReady_ != nullptr;
    stopWatchingPort();
    // The event loop cannot be counted on for another turn here, so the cancel does not wait for
    // runStep.
    if (programEnding()) {
        job_->cancel();
        return true;
    }
    closeRequested_ = true;
    if (waiting)
        QTimer::singleShot(0, this, &BookPrint::runStep);
    return false;
}

} // namespace quillet
