#include "shell/forms/SplitView.h"

#include "platform/qt/ScintillaEditor.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace quillet {

namespace {

using Sci = ScintillaEditor;

constexpr int kDivider = 4;

// What Scintilla keeps per view rather than per document, and the edit control's features set.
constexpr unsigned int kStyleProperties[][2] = {
    {Sci::SCI_STYLEGETFORE, Sci::SCI_STYLESETFORE},
    {Sci::SCI_STYLEGETBACK, Sci::SCI_STYLESETBACK},
    {Sci::SCI_STYLEGETSIZEFRACTIONAL, Sci::SCI_STYLESETSIZEFRACTIONAL},
    {Sci::SCI_STYLEGETWEIGHT, Sci::SCI_STYLESETWEIGHT},
    {Sci::SCI_STYLEGETITALIC, Sci::SCI_STYLESETITALIC},
    {Sci::SCI_STYLEGETUNDERLINE, Sci::SCI_STYLESETUNDERLINE},
    {Sci::SCI_STYLEGETEOLFILLED, Sci::SCI_STYLESETEOLFILLED},
    {Sci::SCI_STYLEGETCHARACTERSET, Sci::SCI_STYLESETCHARACTERSET},
    {Sci::SCI_STYLEGETCASE, Sci::SCI_STYLESETCASE},
    {Sci::SCI_STYLEGETVISIBLE, Sci::SCI_STYLESETVISIBLE},
    {Sci::SCI_STYLEGETHOTSPOT, Sci::SCI_STYLESETHOTSPOT},
};
constexpr unsigned int kIndicatorProperties[][2] = {
    {Sci::SCI_INDICGETSTYLE, Sci::SCI_INDICSETSTYLE},
    {Sci::SCI_INDICGETFORE, Sci::SCI_INDICSETFORE},
    {Sci::SCI_INDICGETALPHA, Sci::SCI_INDICSETALPHA},
    {Sci::SCI_INDICGETOUTLINEALPHA, Sci::SCI_INDICSETOUTLINEALPHA},
    {Sci::SCI_INDICGETUNDER, Sci::SCI_INDICSETUNDER},
    {Sci::SCI_INDICGETHOVERSTYLE, Sci::SCI_INDICSETHOVERSTYLE},
    {Sci::SCI_INDICGETHOVERFORE, Sci::SCI_INDICSETHOVERFORE},
};
constexpr unsigned int kViewProperties[][2] = {
    {Sci::SCI_GETZOOM, Sci::SCI_SETZOOM},
    {Sci::SCI_GETWRAPMODE, Sci::SCI_SETWRAPMODE},
    {Sci::SCI_GETVIEWWS, Sci::SCI_SETVIEWWS},
    {Sci::SCI_GETVIEWEOL, Sci::SCI_SETVIEWEOL},
    {Sci::SCI_GETCARETFORE, Sci::SCI_SETCARETFORE},
    {Sci::SCI_GETCARETLINEVISIBLE, Sci::SCI_SETCARETLINEVISIBLE},
    {Sci::SCI_GETCARETLINEBACK, Sci::SCI_SETCARETLINEBACK},
    {Sci::SCI_GETCARETWIDTH, Sci::SCI_SETCARETWIDTH},
};
constexpr unsigned long kLastStyle = 255;
constexpr unsigned long kLastIndicator = 35;

// The keys whose menu commands act on the edit control's selection: in the second view they
// act on its own, as its editor's keys.
bool isSelectionKey(const QKeyEvent& key) {
    static const QKeySequence keys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_X),
        QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::CTRL | Qt::Key_Insert),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        QKeySequence(Qt::Key_Delete),
    };
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& sequence : keys)
        if (pressed == sequence)
            return true;
    return false;
}

} // namespace

SplitView::SplitView(QWidget& window, ScintillaEditor& main)
    : QObject(&window), main_(main), mainAlive_(&main), second_(new ScintillaEditor(&window)) {
    second_->setObjectName(QStringLiteral("secondView"));
    // The view takes a reference of its own: the document lives until both views let it go.
    second_->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL,
                           main_.SendScintilla(Sci::SCI_GETDOCPOINTER));
    second_->installEventFilter(this);
    second_->viewport()->installEventFilter(this);
    main_.installEventFilter(this);
    connect(&main_, &ScintillaEditor::SCN_ZOOM, this, &SplitView::followLook);
    followLook();
    second_->SendScintilla(
        Sci::SCI_SETFIRSTVISIBLELINE,
        static_cast<unsigned long>(main_.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)));
    const long caret = main_.SendScintilla(Sci::SCI_GETCURRENTPOS);
    second_->SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    second_->show();
}

// The window may have taken either view down already. The second view's last events, while it is
// taken down, are no longer the view's own.
SplitView::~SplitView() {
    if (mainAlive_)
        main_.removeEventFilter(this);
    if (second_) {
        second_->viewport()->removeEventFilter(this);
        second_->removeEventFilter(this);
        delete second_.data();
    }
}

ScintillaEditor& SplitView::second() {
    return *second_;
}

void SplitView::setSplit(Split split) {
    split_ = split;
}

void SplitView::place(const QRect& area) {
    if (split_ == Split::SideBySide) {
        const int first = (area.width() - kDivider) / 2;
        main_.setGeometry(area.left(), area.top(), first, area.height());
        second_->setGeometry(area.left() + first + kDivider, area.top(),
                             area.width() - first - kDivider, area.height());
        return;
    }
    const int first = (area.height() - kDivider) / 2;
    main_.setGeometry(area.left(), area.top(), area.width(), first);
    second_->setGeometry(area.left(), area.top() + first + kDivider, area.width(),
                         area.height() - first - kDivider);
}

void SplitView::followLook() {
    const auto copy = [this](unsigned int get, unsigned int set, unsigned long which) {
        second_->SendScintilla(set, which, main_.SendScintilla(get, which));
    };
    for (unsigned long style = 0; style <= kLastStyle; ++style) {
        for (const auto& [get, set] : kStyleProperties)
            copy(get, set, style);
        // Asked without a buffer, Scintilla tells the name's length.
        const long length = main_.SendScintilla(Sci::SCI_STYLEGETFONT, style, 0L);
        QByteArray font(static_cast<qsizetype>(length) + 1, '\0');
        main_.SendScintilla(Sci::SCI_STYLEGETFONT, style, font.data());
        second_->SendScintilla(Sci::SCI_STYLESETFONT, style, font.constData());
    }
    for (unsigned long indicator = 0; indicator <= kLastIndicator; ++indicator)
        for (const auto& [get, set] : kIndicatorProperties)
            copy(get, set, indicator);
    for (const auto& [get, set] : kViewProperties)
        second_->SendScintilla(set, static_cast<unsigned long>(main_.SendScintilla(get)));
    second_->setPalette(main_.palette());
}

// The edit control puts its text in a new document when a file is read again or changes kind.
void SplitView::followDocument() {
    const long document = main_.SendScintilla(Sci::SCI_GETDOCPOINTER);
    if (second_->SendScintilla(Sci::SCI_GETDOCPOINTER) == document)
        return;
    second_->SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, document);
    followLook();
}

bool SplitView::eventFilter(QObject* watched, QEvent* event) {
    // Every key, click, drop and paint of the second view reaches it through here first.
    if (second_ && (watched == second_ || watched == second_->viewport()))
        followDocument();
    // A new font reaches the edit control's styles just after the widget's own.
    if (watched == &main_ && event->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, &SplitView::followLook);
    if (watched == second_) {
        if (event->type() == QEvent::ShortcutOverride &&
            isSelectionKey(*static_cast<QKeyEvent*>(event)))
            event->accept();
        else if (event->type() == QEvent::FocusIn)
            followLook();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillet
