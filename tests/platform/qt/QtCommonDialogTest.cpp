#include "platform/qt/QtServices.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace quillet::testing {
namespace {

// Once the dialog shows, types the name into it and accepts it; a question whether to replace
// an existing file is answered Yes, and the question's text kept.
class SaveAsTyping {
public:
    explicit SaveAsTyping(QString name) : name_(std::move(name)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
        timer_.start();
    }
    const std::string& question() const { return question_; }

private:
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question_ = box->text().toStdString();
            box->button(QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typed_) {
            typed_ = true;
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name_);
            // Queued, so the question it may ask runs outside this timer, which then answers it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QString name_;
    bool typed_ = false;
    std::string question_;
    QTimer timer_;
};

// A name without an extension gets the default one, unless it names a file that is there: a
// Makefile is saved as itself, after the question whether to replace it.
TEST(QtCommonDialog, SaveAsGivesTheDefaultExtensionOnlyToANewName) {
    TempDir dir;
    writeFileBytes(dir.file("Makefile"), "all:\n");
    writeFileBytes(dir.file("old.TXT"), "old");
    const struct {
        const char* typed;
        std::string chosen;
        std::string question;
    } cases[] = {
        {"Makefile", dir.file("Makefile"), "Makefile already exists.\nDo you want to replace it?"},
        {"notes", dir.file("notes.TXT"), ""},
        {"old", dir.file("old.TXT"), "old.TXT already exists.\nDo you want to replace it?"},
        {"page.html", dir.file("page.html"), ""},
    };
    QtPrinter printer;
    QtCommonDialog dialog(printer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveAsTyping typing(QString::fromUtf8(c.typed));
        FileDialogRequest request;
        request.fileName = dir.file("untitled.txt");
        request.filterIndex = 2;
        EXPECT_EQ(dialog.showSave(request), c.chosen);
        EXPECT_EQ(typing.question(), c.question);
    }
}

TEST(QtCommonDialog, FileDialogsStartInTheFolderAsked) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "site");
    QtPrinter printer;
    QtCommonDialog dialog(printer);
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        QString shownIn;
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&shownIn] {
            if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownIn = shown->directory().absolutePath();
                shown->reject();
            }
        });
        look.start();
        FileDialogRequest request;
        request.folder = dir.file("site");
        request.fileName = save ? "untitled.txt" : "";
        EXPECT_EQ(save ? dialog.showSave(request) : dialog.showOpen(request), std::nullopt);
        EXPECT_EQ(shownIn.toStdString(), dir.file("site"));
    }
}

} // namespace
} // namespace quillet::testing
