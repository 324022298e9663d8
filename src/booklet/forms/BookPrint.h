#pragma once

#include "booklet/PclStream.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class BookletJob;
class frmMDI;

// The Print Booklet dialog: the header of the pages, and the job that prints the file at the
// frame's BookletPath as a booklet. While a job runs the rest of the program stays usable; Cancel
// or the close box stop it between two of its operations.
class BookPrint : public QWidget {
    Q_OBJECT
public:
    explicit BookPrint(frmMDI& frame);
    ~BookPrint() override;

    // The open dialog of the frame, or null.
    static BookPrint* openIn(frmMDI& frame);

    bool jobRunning() const { return job_ != nullptr; }

    QGroupBox* SSFrame1;
    QLineEdit* Text1;
    QCheckBox* SSCheck1; // "Print Date"
    QCheckBox* SSCheck2; // "Print Page Number"
    QLabel* Label1;
    QPushButton* SSCommand2; // Cancel
    QPushButton* SSCommand1; // Print

signals:
    // One operation of the running job is done.
    void stepped();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void print();
    void runStep();
    void requestClose();
    HeaderSettings headerSettings() const;
    void showProgress();

    frmMDI& frame_;
    std::unique_ptr<BookletJob> job_;
    bool closeRequested_ = false;
    bool closed_ = false;
};

} // namespace quillet
