#pragma once

#include "html/TagRename.h"

#include <QObject>

#include <optional>

class QKeyEvent;

namespace quillet {

class DocumentHost;
class ScintillaEditor;
struct Tag;
class TextControl;
class frmNotePad;

// What an HTML document window does for the user's tags as they type and move the caret:
// highlights the tag at the caret and its partner, and, as the options say, offers names to
// complete, puts in closing tags, renames the partner of a tag being renamed, and folds elements.
// In a window of another kind it does nothing.
class TagAssistant : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool completion = false;
        bool closeTags = false;
        bool renamePairs = false;
        bool folding = false;
    };

    TagAssistant(frmNotePad& window, DocumentHost& host);

    // The window's assistant, made on first use.
    static TagAssistant& of(frmNotePad& window, DocumentHost& host);
    void setOptions(const Options& options);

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

    frmNotePad& window_;
    DocumentHost& host_;
    ScintillaEditor& editor_;
    TextControl& text_;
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
