#pragma once

#include "css/DocumentCss.h"
#include "css/PageStyleSheets.h"

#include <QObject>

#include <map>
#include <set>
#include <string>

namespace quillet {

class DocumentHost;
class DocumentView;
class EditorSurface;
class TextControl;

// What a page or stylesheet window does for its CSS as the user types, as the options say:
// offers CSS's names and the page's classes and ids to complete, and underlines the classes
// of the page that none of its stylesheets defines.
class CssAssistant : public QObject, private OpenStyleSheets {
    Q_OBJECT
public:
    struct Options {
        bool completion = false;
        bool undefinedClasses = false;
    };

    // Takes its options from the settings store.
    CssAssistant(DocumentView& window, DocumentHost& host);

    // The options as the settings store now holds them.
    void readOptions();
    void setOptions(const Options& options);

    // The editor's number of the underline of undefined classes.
    int undefinedClassIndicator() const { return undefinedClass_; }

private:
    CssHolder holder() const;
    const StyleSheetNames& pageNames();
    std::optional<std::string_view> unsavedText(const std::string& path) const override;
    void offerCompletion(char typed);
    void underlineVisibleLines();
    void readPageNames();

    DocumentView& window_;
    DocumentHost& host_;
    EditorSurface& editor_;
    TextControl& text_;
    int undefinedClass_;
    Options options_;
    PageStyleSheets sheets_;
    // The texts of the other windows, held while the names are read.
    mutable std::map<std::string, std::string> unsaved_;
    // The classes the page's stylesheets define, as of the text's last pause.
    std::set<std::string> definedClasses_;
    bool namesRead_ = false;
    bool partialList_ = false;
    char typed_ = '\0';
    long underlinedFrom_ = 0;
    long underlinedTo_ = 0;
};

} // namespace quillet
