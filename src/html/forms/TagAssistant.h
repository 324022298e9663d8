#pragma once

#include "html/TagRename.h"

#include <QObject>

#include <optional>

class QKeyEvent;

namespace quillet {

class DocumentHost;
class DocumentView;
class EditorSurface;
struct Tag;
class TextControl;

// What an HTML document window does for the user's tags as they type and move the caret:
// highlights the tag at the caret and its partner, and, as the options say, offers names to
// complete, puts in closing tags, renames the partner of a tag being renamed, and folds elements.
// In a window of another kind it does nothing. Every document window has one.
class TagAssistant : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool completion = false;
        bool closeTags = false;
        bool renamePairs = false;
        bool folding = false;
    };

    // Takes its options from the settings store.
    TagAssistant(DocumentView& window, DocumentHost& host);

    // The options as the settings store now holds them.
    void readOptions();
    void setOptions(const Options& options);

    // The editor's numbers of the matching tags' highlight and of the fold margin, -1 until
    // folding has first been shown.
    int matchingTagIndicator() const { return matchingTag_; }
    int foldMargin() const { return foldMargin_; }

private:
    bool active() const;
    bool caretInTag(long position) const;
    void keyArriving(QKeyEvent* event);
    void keyHandled();
    void characterAdded(int character);
    void caretMoved();
    void highlightMatchingTags();
    void offerCompletion(char typed);
    void closeTag();
    bool stepOverClosingTag();
    bool insertedForUser(const Tag& tag) const;
    void showFolding();
    // The question for typed text the 8-bit document cannot hold; true when it went in.
    bool insertAsReferences(const QString& text);

    DocumentView& window_;
    DocumentHost& host_;
    EditorSurface& editor_;
    TextControl& text_;
    int matchingTag_;
    int insertedClosingTag_;
    int foldMargin_ = -1;
    Options options_;
    // The names of the tag being edited and of its partner, while a key is handled.
    std::optional<TagNames> renaming_;
    long lengthBefore_ = 0;
    // The character the key being handled typed, for the completion list.
    char typed_ = '\0';
    bool highlighted_ = false;
    bool foldingShown_ = false;
};

} // namespace quillet
