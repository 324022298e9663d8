#include "booklet/forms/BookPrint.h"

#include "booklet/BookletJob.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/frmMDI.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quillet {

BookPrint::BookPrint(frmMDI& frame)
    : QWidget(&frame, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      frame_(frame) {
    setObjectName(QStringLiteral("BookPrint"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print Booklet"));
    setFixedSize(twips(6690), twips(1920));
    // The font the controls were sized for; the platform's default one overflows their captions.
    setFont(designFont("MS Sans Serif", 8.25, false));

    SSFrame1 = new QGroupBox(QStringLiteral("Page Header"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(twipsRect(120, 120, 6495, 1215));
    Text1 = new QLineEdit(qs(frame.BookletPath), SSFrame1);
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

    connect(SSCommand1, &QPushButton::clicked, this, &BookPrint::print);
    connect(SSCommand2, &QPushButton::clicked, this, &BookPrint::requestClose);
    // Headers not yet sent follow the dialog, as they would if the job read it for each page.
    const auto headerChanged = [this] {
        if (job_)
            job_->setHeader(headerSettings());
    };
    connect(Text1, &QLineEdit::textChanged, this, headerChanged);
    connect(SSCheck1, &QCheckBox::toggled, this, headerChanged);
    connect(SSCheck2, &QCheckBox::toggled, this, headerChanged);
    connect(&frame, &frmMDI::ended, this, &BookPrint::requestClose);

    centreOnScreen(this);
}

BookPrint::~BookPrint() = default;

BookPrint* BookPrint::openIn(frmMDI& frame) {
    for (BookPrint* dialog : frame.findChildren<BookPrint*>(Qt::FindDirectChildrenOnly))
        if (!dialog->closed_)
            return dialog;
    return nullptr;
}

HeaderSettings BookPrint::headerSettings() const {
    return HeaderSettings{bytes(Text1->text()), SSCheck1->isChecked(), SSCheck2->isChecked()};
}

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
    closeRequested_ = false;
    SSCommand1->setEnabled(false);
    job_ = std::make_unique<BookletJob>(frame_.platform(), frame_.BookletPath, headerSettings());
    showProgress();
    QTimer::singleShot(0, this, &BookPrint::runStep);
}

void BookPrint::runStep() {
    if (closeRequested_)
        job_->cancel();
    else
        job_->step();
    showProgress();
    emit stepped();
    if (job_->state() == BookletJob::State::Running) {
        QTimer::singleShot(0, this, &BookPrint::runStep);
        return;
    }
    const bool finished = job_->state() == BookletJob::State::Finished;
    job_.reset();
    SSCommand1->setEnabled(true);
    if (finished || closeRequested_)
        close();
}

// Cancel and the close box: a running job stops first, and the dialog closes when it has.
void BookPrint::requestClose() {
    if (job_)
        closeRequested_ = true;
    else
        close();
}

void BookPrint::closeEvent(QCloseEvent* event) {
    if (job_) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    closed_ = true;
    event->accept();
}

} // namespace quillet
