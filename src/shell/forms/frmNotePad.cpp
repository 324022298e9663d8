#include "shell/forms/frmNotePad.h"

#include "code/DocumentKind.h"
#include "html/MessagePlaces.h"
#include "platform/Files.h"
#include "platform/TextEncoding.h"
#include "platform/qt/EditorLook.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ScintillaEditor.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "shell/forms/DocumentHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>
#include <string_view>

namespace quillet {

namespace {

// How long the text stays unchanged before what depends on all of it is worked out again.
constexpr int kSettleMs = 300;

} // namespace

frmNotePad::frmNotePad(DocumentHost& host, int slot)
    : host_(host), slot_(slot), Text1(new ScintillaEditor(this)), text_(*Text1), surface_(*Text1),
      lineNumberMargin_(surface_.takeMargin()) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(rect());
    setFocusProxy(Text1);
    menus_ = std::make_unique<CommandMenus>(host_.commands(), MenuOwner::Document, *this, [this] {
        return CommandContext{host_, this};
    });
    addRecentItems();
    // The menus' shortcut keys reach the menus, not the editor's own commands.
    Text1->releaseKeys(menus_->shortcuts());
    connect(Text1, &ScintillaEditor::controlCharacter, this, &frmNotePad::popUpForControlCharacter);
    connect(Text1, &ScintillaEditor::gotFocus, this, &frmNotePad::textFocused);
    // The wheel zooms every window, through the same items as the keys.
    connect(Text1, &ScintillaEditor::zoomWheel, this, [this](bool in) {
        if (QAction* item = menus_->findItem(in ? "mnuOZoomIn" : "mnuOZoomOut");
            item && item->isEnabled())
            item->trigger();
    });
    followText_.setSingleShot(true);
    followText_.setInterval(0);
    connect(&followText_, &QTimer::timeout, this, &frmNotePad::followText);
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &frmNotePad::textSettled);
    connect(Text1, &ScintillaEditor::textChanging, this, [this] {
        setChanged(true);
        lineEnds_.reset();
        followText_.start();
        settle_.start();
        emit textEdited();
    });
    connect(Text1, &ScintillaEditor::SCN_UPDATEUI, this, &frmNotePad::caretMoved);
    setCaption("Untitled");
    buildExtensions(host_.commands(), host_);
}

// The extensions go while the edit control they use is still whole.
frmNotePad::~frmNotePad() {
    destroyExtensions();
}

DocumentState frmNotePad::state() const {
    return {caption(),   filePath(), isUntitled(), isHtml(),
            isChanged(), encoding(), lineEnds(),   document_.fileWatch().known()};
}

void frmNotePad::setChanged(bool changed) {
    if (changed == isChanged())
        return;
    document_.setChanged(changed);
    emit stateChanged();
}

// The document arrives whole, without the change notices that fit the margin to a text typed.
void frmNotePad::takeLoadedText(ScintillaLoader& loaded) {
    text_.setLoadedText(loaded);
    fitLineNumberMargin();
}

void frmNotePad::followText() {
    menus_->refreshFollowingText();
    fitLineNumberMargin();
}

void frmNotePad::setZoom(int level) {
    Text1->zoomTo(level);
    lineNumberDigits_ = 0;
    fitLineNumberMargin();
}

void frmNotePad::setLineNumbers(bool on) {
    lineNumbers_ = on;
    // No line count has zero digits, so this forces the margin to be set. Without it, turning
    // numbers off and on in a text of 50 lines would find the same two digits, return early and
    // leave the width at 0.
    lineNumberDigits_ = 0;
    fitLineNumberMargin();
}

void frmNotePad::fitLineNumberMargin() {
    if (!lineNumbers_) {
        Text1->setMarginWidth(lineNumberMargin_, 0);
        return;
    }
    const int digits = static_cast<int>(
        std::to_string(Text1->SendScintilla(ScintillaEditor::SCI_GETLINECOUNT)).size());
    if (digits == lineNumberDigits_)
        return;
    lineNumberDigits_ = digits;
    Text1->setMarginType(lineNumberMargin_, ScintillaEditor::NumberMargin);
    // One digit more than the number needs, as room on both sides.
    Text1->setMarginWidth(lineNumberMargin_, QString(digits + 1, QLatin1Char('9')));
}

void frmNotePad::setShowWhitespace(bool on) {
    Text1->SendScintilla(ScintillaEditor::SCI_SETVIEWWS,
                         static_cast<unsigned long>(on ? ScintillaEditor::SCWS_VISIBLEALWAYS
                                                       : ScintillaEditor::SCWS_INVISIBLE));
    Text1->SendScintilla(ScintillaEditor::SCI_SETVIEWEOL, on ? 1UL : 0UL);
    if (split_)
        split_->followLook();
}

void frmNotePad::setColourScheme(ColourScheme scheme) {
    colourScheme_ = scheme;
    text_.setColourScheme(scheme);
    if (split_)
        paintSecondView();
}

// The second view copies the styles, but the selection and the fold margin are no styles.
void frmNotePad::paintSecondView() {
    paintSurfaces(split_->second(), colourScheme_);
    split_->followLook();
}

void frmNotePad::setKeyScheme(KeyScheme scheme) {
    menus_->setKeyScheme(scheme);
    Text1->releaseKeys(menus_->shortcuts());
}

void frmNotePad::setWordWrap(bool on) {
    Text1->setWrapMode(on ? ScintillaEditor::WrapWord : ScintillaEditor::WrapNone);
    if (split_)
        split_->followLook();
}

frmNotePad::CaretPlace frmNotePad::caretPlace() const {
    const long position = Text1->SendScintilla(ScintillaEditor::SCI_GETCURRENTPOS);
    const long line = Text1->SendScintilla(ScintillaEditor::SCI_LINEFROMPOSITION,
                                           static_cast<unsigned long>(position));
    long lineStart = Text1->SendScintilla(ScintillaEditor::SCI_POSITIONFROMLINE,
                                          static_cast<unsigned long>(line));
    if (line == 0) {
        // A byte-order mark is no column, as the page check counts them.
        const long start = std::min(3L, Text1->SendScintilla(ScintillaEditor::SCI_GETLENGTH));
        const auto* bytes = reinterpret_cast<const char*>(
            Text1->SendScintilla(ScintillaEditor::SCI_GETRANGEPOINTER, 0UL, start));
        lineStart =
            std::min(position, uncountedPrefix(std::string_view(bytes, static_cast<size_t>(start)),
                                               encoding()));
    }
    const long column = Text1->SendScintilla(ScintillaEditor::SCI_COUNTCHARACTERS,
                                             static_cast<unsigned long>(lineStart), position);
    return {line + 1, column + 1};
}

bool frmNotePad::overtype() const {
    return Text1->overwriteMode();
}

LineEnds frmNotePad::lineEnds() const {
    if (!lineEnds_) {
        // The pointer leads straight into Scintilla's buffer and holds only until the text is next
        // modified, so it is used at once and only the result is kept.
        const auto* bytes = reinterpret_cast<const char*>(
            Text1->SendScintilla(ScintillaEditor::SCI_GETCHARACTERPOINTER));
        const long length = Text1->SendScintilla(ScintillaEditor::SCI_GETLENGTH);
        lineEnds_ = lineEndsOf(std::string_view(bytes, static_cast<size_t>(length)));
    }
    return *lineEnds_;
}

namespace {

constexpr std::pair<LineEnds, long> kEditorLineEnds[] = {
    {LineEnds::CrLf, ScintillaEditor::SC_EOL_CRLF},
    {LineEnds::Lf, ScintillaEditor::SC_EOL_LF},
    {LineEnds::Cr, ScintillaEditor::SC_EOL_CR},
};

} // namespace

LineEnds frmNotePad::enterLineEnd() const {
    const long mode = Text1->SendScintilla(ScintillaEditor::SCI_GETEOLMODE);
    for (const auto& [ends, editorMode] : kEditorLineEnds)
        if (editorMode == mode)
            return ends;
    return LineEnds::CrLf;
}

void frmNotePad::convertLineEnds(LineEnds ends) {
    for (const auto& [kind, editorMode] : kEditorLineEnds)
        if (kind == ends) {
            const auto mode = static_cast<unsigned long>(editorMode);
            Text1->SendScintilla(ScintillaEditor::SCI_CONVERTEOLS, mode);
            Text1->SendScintilla(ScintillaEditor::SCI_SETEOLMODE, mode);
        }
}

// The recent items come after Exit, and the platform's list of open windows follows them.
void frmNotePad::addRecentItems() {
    QMenu* file = menus_->menu(QStringLiteral("mnuFile"));
    mnuRecentFile = addRecentFileItems(file);
    // Counting starts at 1, so the item at index 0 gets no handler. The caption is looked up when
    // the item is chosen, which lets the same connection serve whatever list is shown by then.
    for (int k = 1; k < static_cast<int>(mnuRecentFile.size()); ++k)
        connect(mnuRecentFile[k], &QAction::triggered, this,
                [this, k] { host_.openRecentFile(recentList_.caption(k)); });
    connect(file, &QMenu::aboutToShow, this, &frmNotePad::refreshWindowList);
}

void frmNotePad::setCaption(const std::string& caption, const std::string& filePath) {
    document_.setCaption(caption, filePath);
    setWindowTitle(qs(caption));
    const DocumentKind kind = documentKindOf(caption, isHtml());
    text_.setStylesKept(isColouredKind(kind));
    text_.setDocumentKind(kind);
    if (split_)
        split_->followLook();
    refreshCommands();
    emit stateChanged();
}

void frmNotePad::setHtmlColours(bool on) {
    text_.setMarkupColours(on);
    if (split_)
        split_->followLook();
}

void frmNotePad::setMarked(const QString& item, bool marked) {
    if (marked)
        marks_.insert(item);
    else
        marks_.remove(item);
}

QMenu* frmNotePad::controlBMenu() const {
    return menus_->menu(isHtml() ? QStringLiteral("mnuHTML") : QStringLiteral("mnuEdit"));
}

void frmNotePad::showRecentFiles(const std::vector<std::string>& entries) {
    recentList_.show(entries);
    showRecentMenu(mnuRecentFile, recentList_);
}

SaveResult frmNotePad::Save() {
    const std::string path = isUntitled() ? SaveAsDialog(host_.platform().dialog, "") : filePath();
    if (path.empty())
        return SaveResult::cancelled();
    // A failed result also covers the user declining to overwrite a file that another program
    // changed, since WriteDocument returns false for both.
    return WriteDocument(path) ? SaveResult::written(path) : SaveResult::failed(path);
}

// A saved window offers its real path: where letter case matters, the caption names no file.
SaveResult frmNotePad::SaveAs() {
    const std::string path =
        SaveAsDialog(host_.platform().dialog, isUntitled() ? "Untitled.txt" : filePath());
    if (path.empty())
        return SaveResult::cancelled();
    const bool written = WriteDocument(path);
    host_.RememberRecentFile(path);
    return written ? SaveResult::written(path) : SaveResult::failed(path);
}

bool frmNotePad::WriteDocument(const std::string& path) {
    Platform& platform = host_.platform();
    if (const auto change =
            path == filePath() ? document_.fileWatch().changeSince(path) : std::nullopt)
        if (!platform.messageBox.confirm(overwriteQuestion(caption()))) {
            // No answers this change: becoming active does not ask about it again.
            document_.fileWatch().answered(*change);
            return false;
        }
    Result<> written;
    {
        Hourglass busy(platform.pointer);
        written = writeFileAtomically(path, savedFileBytes(text_.text()));
    }
    if (!written) {
        platform.messageBox.warn(written.error().description());
        return false;
    }
    // A window written to its own file keeps its caption: a system file's caption names it as
    // the system it was made for does, while the real path may differ.
    if (path != filePath())
        setCaption(captionForPath(path), path);
    document_.fileWatch().remember(path);
    setChanged(false);
    emit saved();
    return true;
}

void frmNotePad::watchFile() {
    document_.fileWatch().remember(filePath());
}

void frmNotePad::checkFileOnDisk() {
    // The questions' own boxes change the active window; one change is asked about once.
    if (checkingFile_)
        return;
    checkingFile_ = true;
    MessageBox& messageBox = host_.platform().messageBox;
    switch (document_.fileWatch().check(filePath())) {
    case FileWatch::Change::Deleted:
        setChanged(true);
        break;
    case FileWatch::Change::Modified:
        if (messageBox.confirm(reloadQuestion(caption())) &&
            (!isChanged() || messageBox.confirm(reloadOverChangesQuestion(caption()))))
            reloadFile();
        break;
    case FileWatch::Change::None:
        break;
    }
    checkingFile_ = false;
}

void frmNotePad::reloadFile() {
    const DocumentRead read = readDocumentFile(filePath());
    if (!read.text) {
        host_.platform().messageBox.inform(read.refusal);
        return;
    }
    // The other program may have written the file in another character set.
    text_.setEncoding(read.encoding);
    text_.setText(*read.text);
    setChanged(false);
    document_.fileWatch().remember(filePath());
}

bool frmNotePad::QueryUnload() {
    if (!isChanged())
        return true;
    switch (host_.platform().messageBox.show(closeQuestion(caption()), MessageButtons::YesNoCancel,
                                             MessageIcon::Exclamation, kFrameCaption)) {
    case MessageAnswer::Yes: {
        const std::string path =
            isUntitled() ? SaveAsDialog(host_.platform().dialog, "untitled.txt") : filePath();
        return !path.empty() && WriteDocument(path);
    }
    case MessageAnswer::No:
        return true;
    // Cancel and any answer other than Yes or No keep the window open.
    default:
        return false;
    }
}

// The control swallows the character, so Ctrl+B never reaches the text. A key opens the menu
// where the typing is, not wherever the mouse pointer happens to rest.
void frmNotePad::popUpForControlCharacter(int code) {
    if (code == 2)
        controlBMenu()->popup(Text1->belowCaret());
}

// The platform's list of open document windows at the end of the File menu.
void frmNotePad::refreshWindowList() {
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<DocumentView*> windows = host_.documentWindows();
    if (windows.isEmpty())
        return;
    QMenu* file = menus_->menu(QStringLiteral("mnuFile"));
    windowListActions_ << file->addSeparator();
    int number = 1;
    for (DocumentView* window : windows) {
        QAction* item = file->addAction(QStringLiteral("&%1 %2").arg(number++).arg(
            window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setCheckable(true);
        item->setChecked(window == host_.activeDocument());
        connect(item, &QAction::triggered, this, [this, target = QPointer<DocumentView>(window)] {
            if (target)
                host_.activateDocument(*target);
        });
        windowListActions_ << item;
    }
}

void frmNotePad::closeWindow() {
    QWidget* frame = parentWidget();
    (frame ? frame : this)->close();
}

void frmNotePad::closeAnswered() {
    // Must be set before closing, as closeEvent reads it during the call.
    closeAnswered_ = true;
    closeWindow();
}

void frmNotePad::closeEvent(QCloseEvent* event) {
    if (!closeAnswered_ && !QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    // Nothing of the window's own runs on a closed window either.
    followText_.stop();
    settle_.stop();
    emit unloaded();
    destroyExtensions();
}

void frmNotePad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QWidget* frame = parentWidget();
    if ((frame && frame->isMinimized()) || height() == 0)
        return;
    if (split_) {
        layOut();
        return;
    }
    Text1->hide();
    layOut();
    Text1->show();
}

void frmNotePad::splitView(SplitView::Split split) {
    if (!split_) {
        split_ = new SplitView(*this, *Text1);
        paintSecondView();
    }
    split_->setSplit(split);
    layOut();
}

void frmNotePad::unsplitView() {
    if (!split_)
        return;
    const bool focused = split_->second().hasFocus();
    delete split_;
    split_ = nullptr;
    layOut();
    if (focused)
        Text1->setFocus();
}

void frmNotePad::addStripBelowText(QWidget& strip) {
    // A new parent would show a strip that its feature hid, once the window shows.
    const bool hidden = strip.isHidden();
    strip.setParent(this);
    strip.setHidden(hidden);
    strips_ << &strip;
    strip.installEventFilter(this);
    layOut();
}

// The text, or its split views, take the window's whole client area but for the strips shown
// below it.
void frmNotePad::layOut() {
    int bottom = height();
    for (QWidget* strip : strips_)
        if (strip && !strip->isHidden()) {
            const int stripHeight = strip->sizeHint().height();
            bottom -= stripHeight;
            strip->setGeometry(0, bottom, width(), stripHeight);
        }
    const QRect text(0, 0, width(), std::max(0, bottom));
    if (split_)
        split_->place(text);
    else
        Text1->setGeometry(text);
}

bool frmNotePad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        layOut();
    return QWidget::eventFilter(watched, event);
}

} // namespace quillet
