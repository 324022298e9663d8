#pragma once

#include "platform/MemorySettingsStore.h"
#include "platform/Platform.h"

#include <QPointer>

#include <memory>

class QPrinter;
class QWidget;
class QTextBrowser;

namespace quillet {

class QtMessageBox : public MessageBox {
public:
    MessageAnswer show(const std::string& text, MessageButtons buttons, MessageIcon icon,
                       const std::string& title) override;
};

class QtPrinter;

class QtCommonDialog : public CommonDialog {
public:
    // The printer dialog edits the settings of the printer that plain printing uses.
    explicit QtCommonDialog(QtPrinter& printer) : printer_(printer) {}
    QtCommonDialog(const QtCommonDialog&) = delete;
    QtCommonDialog& operator=(const QtCommonDialog&) = delete;
    ~QtCommonDialog() override;

    std::optional<std::string> showOpen(const FileDialogRequest& request) override;
    std::optional<std::string> showSave(const FileDialogRequest& request) override;
    std::optional<FontSpec> showFont() override;
    bool showPrinterSetup() override;
    std::optional<ColourChoice> showColour(const ColourChoice& initial, bool withAlpha) override;
    void showHelp(const std::string& helpFile, const std::string& keyword) override;

private:
    QtPrinter& printer_;
    std::optional<FontSpec> lastFont_;
    QPointer<QTextBrowser> helpViewer_;
};

class QtClipboard : public Clipboard {
public:
    std::optional<ClipboardText> text() override;
    bool setText(const ClipboardText& text) override;
};

// QSettings in INI format, application "Quillet". A file of that name that is no regular file
// (a pipe would hold QSettings waiting for a writer) is never opened: the settings stay in memory.
class QtSettingsStore : public SettingsStore {
public:
    std::string get(const std::string& section, const std::string& key) override;
    void save(const std::string& section, const std::string& key,
              const std::string& value) override;
    std::vector<std::pair<std::string, std::string>> list(const std::string& section) override;
    std::string refusal() override;

private:
    // Whether the file may be given to QSettings; once it may not, the run goes on in memory.
    bool fileUsable();

    std::string file_;
    std::string refusal_;
    MemorySettingsStore memory_;
};

// The file QSettings keeps the user's INI settings of "Quillet" in.
std::string userSettingsFile();

// The default printer, or a PDF file in its place.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::string pdfFile = {});
    ~QtPrinter() override;
    std::string printText(const std::string& text) override;

    // The printer the jobs go to, made at its first use.
    QPrinter& device();

private:
    std::string pdfFile_;
    std::unique_ptr<QPrinter> device_;
};

class QtMousePointer : public MousePointer {
public:
    void setHourglass(bool busy) override;

private:
    int depth_ = 0;
};

// QUILLET_HOME, the executable's folder, ~/.local/share/Quillet and the installed data folder
// beside the executable's; drive C is QUILLET_DRIVE_C, the Wine prefix's drive_c,
// ~/.wine/drive_c, or "/".
class QtProgramDirectory : public ProgramDirectory {
public:
    ProgramFolders folders() override;
    std::string mapDrivePath(const std::string& path) override;
};

class QtBeep : public SystemBeep {
public:
    void beep() override;
};

class QtBrowser : public Browser {
public:
    bool showFile(const std::string& path) override;
    bool showAddress(const std::string& address) override;
};

class QtClock : public Clock {
public:
    Date today() override;
};

} // namespace quillet
