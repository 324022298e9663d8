/*
 * Checks how a document window carries its extensions, describes its state and tells of its
 * changes. Extensions are declared on a CommandCatalog, made along with each window, found by
 * their type and destroyed while the editor still stands. The first tests show this with probes
 * and a host that has its own catalog; the next ones use the real frame with its TagAssistant and
 * PageChecker. The remaining tests compare state() with the file on disk and count the signals of
 * DocumentView and DocumentEvents.
 */
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageChecker.h"
#include "html/forms/TagAssistant.h"
#include "platform/qt/EditorSurface.h"
#include "shell/Captions.h"
#include "shell/forms/DocumentEvents.h"
#include "support/FormFixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

// The frame's services and menus with extensions of the test's own.
class HostWithExtensions : public DocumentHost {
public:
    // Copies the frame's catalog, so extensions a test adds here reach only the windows made with
    // this host and leave the frame's own catalog as it was.
    explicit HostWithExtensions(frmMDI& frame) : frame_(frame), catalog(frame.commands()) {}

    Platform& platform() override { return frame_.platform(); }
    const ProgramPaths& paths() const override { return frame_.paths(); }
    QWidget& frameWindow() override { return frame_; }
    // Hands out the extended copy, not the frame's catalog. A window made with this host finds the
    // test's extensions through this call, so they have to be added before the window is made.
    const CommandCatalog& commands() const override { return catalog; }
    // Does nothing, as do the three void overrides further down for the document buttons and
    // recent files: windows of this host leave those parts of the real frame alone.
    void refreshCommands() override {}
    DocumentView* activeDocument() const override { return frame_.activeDocument(); }
    TextControl* activeTextControl() const override { return frame_.activeTextControl(); }
    QList<DocumentView*> documentWindows() const override { return frame_.documentWindows(); }
    void activateDocument(DocumentView& window) override { frame_.activateDocument(window); }
    DocumentEvents& documentEvents() override { return frame_.documentEvents(); }
    DocumentView& openDocumentWindow(const std::string& caption, const std::string& filePath,
                                     const std::string& text) override {
        return frame_.openDocumentWindow(caption, filePath, text);
    }
    void showDocumentButtons(bool, bool) override {}
    void RememberRecentFile(const std::string&) override {}
    void openRecentFile(const std::string&) override {}

private:
    frmMDI& frame_;

public:
    CommandCatalog catalog;
};

// What the probes saw, in order.
std::vector<std::string>& journal() {
    // One list shared by all probes, and it outlives each of them, so lines written by destructors
    // can still be read. A test clears it before each phase it wants to compare.
    static std::vector<std::string> lines;
    return lines;
}

// An extension that tells when it is made and destroyed, and what it finds of the window then.
template <int N> class Probe : public QObject {
public:
    Probe(DocumentView& view, DocumentHost&) : view_(view) {
        // The line records what already exists at this moment. Probe 1 looks for itself here and
        // finds nothing, because a window knows an extension only after its constructor has
        // returned.
        journal().push_back("made " + std::to_string(N) + " after menus: " +
                            (view.menu(QStringLiteral("mnuFile")) ? "yes" : "no") +
                            ", first probe: " + (view.extension<Probe<1>>() ? "found" : "none"));
        indicator_ = view.surface().takeIndicator();
    }
    ~Probe() override {
        // The editor is whole yet: its text is still there to read.
        journal().push_back("gone " + std::to_string(N) + " editor length " +
                            std::to_string(view_.surface().send(Sci::SCI_GETLENGTH)) +
                            ", self: " + (view_.extension<Probe<N>>() ? "found" : "none"));
    }
    int indicator() const { return indicator_; }

private:
    DocumentView& view_;
    int indicator_ = -1;
};

using DocumentViewTest = FormTest;

TEST_F(DocumentViewTest, ExtensionsAreMadeInDeclarationOrderFoundByTypeAndGoBeforeTheEditor) {
    start();
    HostWithExtensions host(frame());
    host.catalog.addExtension<Probe<1>>();
    host.catalog.addExtension<Probe<2>>();
    journal().clear();
    // Held by a unique_ptr and not by the frame, so that reset() below destroys the window at a
    // known point.
    auto window = std::make_unique<frmNotePad>(host, 99);
    // Four characters: this is the length the destructors read from the editor later on.
    window->textControl().setText("four");
    EXPECT_EQ(journal(), (std::vector<std::string>{"made 1 after menus: yes, first probe: none",
                                                   "made 2 after menus: yes, first probe: found"}));
    Probe<1>* first = window->extension<Probe<1>>();
    Probe<2>* second = window->extension<Probe<2>>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The two pointers have unrelated types, so they are compared through their common base.
    EXPECT_NE(static_cast<QObject*>(first), static_cast<QObject*>(second));
    EXPECT_NE(first->indicator(), second->indicator());
    // Probe<3> was never declared, and asking for it gives null.
    EXPECT_EQ(window->extension<Probe<3>>(), nullptr);
    journal().clear();
    window.reset();
    // Destruction runs in the reverse order of making, so a later extension may rely on an earlier
    // one for its whole life.
    EXPECT_EQ(journal(), (std::vector<std::string>{"gone 2 editor length 4, self: none",
                                                   "gone 1 editor length 4, self: none"}));
}

// An extension that needs something of its feature's own besides the view and the host.
class Served : public QObject {
public:
    // The second parameter is no DocumentHost, so this type cannot be made from view and host
    // alone, and the catalog needs a function that makes it.
    Served(DocumentView& view, const std::string& service) : view_(view), service_(service) {}
    const std::string& service() const { return service_; }
    DocumentView& view() const { return view_; }

private:
    DocumentView& view_;
    std::string service_;
};

TEST_F(DocumentViewTest, AnExtensionMayBeMadeByItsFeatureWithTheFeaturesOwnParts) {
    start();
    HostWithExtensions host(frame());
    const std::string service = "the feature's service";
    std::vector<DocumentHost*> hostsGiven;
    // The function runs once for each window. It refers to locals of this test, which are alive
    // while both windows are being made.
    host.catalog.addExtension<Served>([&](DocumentView& view, DocumentHost& given) {
        hostsGiven.push_back(&given);
        return std::make_unique<Served>(view, service);
    });
    frmNotePad first(host, 98);
    frmNotePad second(host, 99);
    ASSERT_NE(first.extension<Served>(), nullptr);
    ASSERT_NE(second.extension<Served>(), nullptr);
    EXPECT_EQ(&first.extension<Served>()->view(), &first);
    EXPECT_EQ(&second.extension<Served>()->view(), &second);
    EXPECT_EQ(second.extension<Served>()->service(), service);
    // One call per window, and each was given the window's own host, not the frame behind it.
    EXPECT_EQ(hostsGiven, (std::vector<DocumentHost*>{&host, &host}));
}

TEST_F(DocumentViewTest, EveryWindowHasItsOwnExtensionsAndAClosedWindowHasNone) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    ASSERT_NE(first, second);
    for (frmNotePad* window : {first, second}) {
        ASSERT_NE(window->extension<TagAssistant>(), nullptr);
        ASSERT_NE(window->extension<PageChecker>(), nullptr);
        EXPECT_EQ(window->extension<PageChecker>()->parent(), window);
    }
    EXPECT_NE(first->extension<TagAssistant>(), second->extension<TagAssistant>());
    EXPECT_NE(first->extension<PageChecker>(), second->extension<PageChecker>());
    // A QPointer turns null when its object is destroyed. The two together show the order: the
    // extensions go within closeWindow(), while the window waits for its deferred deletion.
    const QPointer<PageChecker> checker = second->extension<PageChecker>();
    const QPointer<frmNotePad> closing = second;
    second->closeWindow();
    ASSERT_TRUE(closing) << "the window itself goes only once events run";
    EXPECT_EQ(checker, nullptr);
    EXPECT_EQ(closing->extension<PageChecker>(), nullptr);
    EXPECT_EQ(closing->extension<TagAssistant>(), nullptr);
    EXPECT_NE(first->extension<PageChecker>(), nullptr);
}

// The features' marks never share a number: each took its own from the window's surface.
TEST_F(DocumentViewTest, TheFeaturesOfAWindowMarkWithNumbersOfTheirOwn) {
    // Saved before start() because the window has to open with folding on; the fold margin is
    // compared at the end.
    services.settings.save("Options", "Folding", "1");
    start();
    frmNotePad* window = &frame().openDocumentWindow("INDEX.HTM", "", "<p>\r\nx\r\n</p>");
    settle();
    const PageCheckMarks& marks = window->extension<PageChecker>()->marks();
    const TagAssistant& tags = *window->extension<TagAssistant>();
    const std::set<int> indicators = {marks.indicator(PageMessageLevel::Error),
                                      marks.indicator(PageMessageLevel::Warning),
                                      tags.matchingTagIndicator()};
    // A set drops duplicates, so a size of three means that no two of the indicators are the same
    // number.
    EXPECT_EQ(indicators.size(), 3u);
    // The surface must not hand out a number again that a feature already holds.
    EXPECT_EQ(indicators.count(window->surface().takeIndicator()), 0u);
    EXPECT_NE(marks.marker(PageMessageLevel::Error), marks.marker(PageMessageLevel::Warning));
    // Line numbers, the check's dots, then the fold tree beside the text.
    EXPECT_GT(marks.margin(), 0);
    EXPECT_GT(tags.foldMargin(), marks.margin());
}

TEST_F(DocumentViewTest, TheStateHoldsTheWholeDocumentAsItStandsNow) {
    start();
    const std::string path = home.file("page.htm");
    // The byte E9 followed by "<" is not valid UTF-8, so the file must be read as Windows-1252.
    // Its line ends are bare line feeds, which gives LineEnds::Lf.
    writeFileBytes(path, "<p>caf\xE9</p>\n<p>x</p>\n");
    frame().LoadFileIntoDocument(path);
    frmNotePad* window = active();
    const std::string caption = window->caption();
    // Of the three flags only the one for HTML is true: the document has a file and has not been
    // edited.
    EXPECT_EQ(window->state(),
              (DocumentState{caption, path, false, true, false, TextEncoding::Windows1252,
                             LineEnds::Lf, fileStamp(path)}));
    // Putting one CR LF into a text of bare line feeds makes the line ends mixed and sets the
    // Changed mark.
    window->textControl().setSelText("\r\n");
    DocumentState changed = window->state();
    EXPECT_TRUE(changed.changed);
    EXPECT_EQ(changed.lineEnds, LineEnds::Mixed);
    const std::string other = home.file("notes.txt");
    // Writing under another name moves the whole state to that file: the ".txt" name ends the HTML
    // mode, and the stamp is taken from the new file.
    ASSERT_TRUE(window->WriteDocument(other));
    const DocumentState saved = window->state();
    EXPECT_EQ(saved.filePath, other);
    EXPECT_FALSE(saved.html);
    EXPECT_FALSE(saved.changed);
    EXPECT_EQ(saved.onDisk, fileStamp(other));
    EXPECT_NE(saved.onDisk, fileStamp(path));

    frame().NewDocument();
    // A document without a file has no stamp and starts with the defaults, UTF-8 and CR LF.
    const DocumentState untitled = active()->state();
    EXPECT_TRUE(untitled.untitled);
    EXPECT_EQ(untitled.encoding, TextEncoding::Utf8);
    EXPECT_EQ(untitled.lineEnds, LineEnds::CrLf);
    EXPECT_EQ(untitled.onDisk, std::nullopt);
}

// A tab or a title that shows the caption and the Changed mark is told once per change of
// either, not at every key.
TEST_F(DocumentViewTest, StateChangedIsToldWhenTheCaptionOrTheChangedMarkTurns) {
    start();
    frmNotePad* window = active();
    QSignalSpy told(window, &DocumentView::stateChanged);
    for (const char* typed : {"a", "b", "c"})
        window->textControl().setSelText(typed);
    // Three insertions but one signal: only the first of them turns the Changed mark.
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(window->isChanged());
    ASSERT_TRUE(window->WriteDocument(home.file("abc.txt")));
    // Saving changes both the caption and the mark. The test leaves open whether that is told in
    // one signal or in two.
    EXPECT_GE(told.size(), 2);
    EXPECT_EQ(window->caption(), captionForPath(home.file("abc.txt")));
    EXPECT_FALSE(window->isChanged());
    const auto afterSave = told.size();
    // The mark is already off, so setting it off again must stay silent.
    window->setChanged(false);
    EXPECT_EQ(told.size(), afterSave);
}

TEST_F(DocumentViewTest, TheHostTellsWhenViewsOpenCloseAndBecomeActive) {
    start();
    DocumentEvents& events = frame().documentEvents();
    QList<DocumentView*> opened;
    QList<DocumentView*> closed;
    QList<DocumentView*> activated;
    // Stops the listening as the lists go.
    QObject listening;
    QObject::connect(&events, &DocumentEvents::viewOpened, &listening,
                     [&](DocumentView* view) { opened << view; });
    QObject::connect(&events, &DocumentEvents::viewClosed, &listening,
                     [&](DocumentView* view) { closed << view; });
    QObject::connect(&events, &DocumentEvents::activeViewChanged, &listening,
                     [&](DocumentView* view) { activated << view; });
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    // The window of start() was opened before anyone listened, so only the new document is
    // counted.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0), second);
    ASSERT_FALSE(activated.isEmpty());
    // Activation may be told more than once on the way, so the test looks only at the last one
    // here and below.
    EXPECT_EQ(activated.last(), second);
    frame().activateDocument(*first);
    EXPECT_EQ(activated.last(), first);
    closeWindow(first);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.at(0), first);
    EXPECT_EQ(activated.last(), second);
    closeWindow(second);
    settle();
    EXPECT_EQ(closed.size(), 2);
    // When the last window closes, a null view tells that no document is active any more.
    EXPECT_EQ(activated.last(), nullptr);
}

} // namespace
} // namespace quillet::testing
