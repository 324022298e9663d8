#pragma once

#include "code/DocumentKind.h"
#include "edit/TextLines.h"
#include "platform/TextEncoding.h"
#include "shell/DocumentState.h"
#include "shell/SaveResult.h"

#include <QWidget>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class QMenu;

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class EditorSurface;
class TextControl;

// A document window as the program's features see it: its text control, its document's state,
// saving and closing, the editor surface it marks and listens to, and the per-window objects
// that features attach to it. Nothing else of the window is theirs to reach.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~DocumentView() override;

    // The slot of the document table.
    virtual int slot() const = 0;

    // The whole state of the document besides its text, at this moment.
    virtual DocumentState state() const = 0;
    // The parts of it asked for most.
    virtual const std::string& caption() const = 0;
    virtual const std::string& filePath() const = 0;
    virtual bool isUntitled() const = 0;
    virtual bool isHtml() const = 0;
    virtual bool isChanged() const = 0;
    virtual void setChanged(bool changed) = 0;
    virtual TextEncoding encoding() const = 0;
    virtual LineEnds lineEnds() const = 0;
    // The line end Enter inserts.
    virtual LineEnds enterLineEnd() const = 0;
    // Ends every line of the text with that kind (one undo step), and Enter inserts it from now on.
    virtual void convertLineEnds(LineEnds ends) = 0;

    // Where the caret is, as the status bar shows it: line and column counted from 1, the column
    // in characters, a tab as one.
    struct CaretPlace {
        long line;
        long column;
    };
    virtual CaretPlace caretPlace() const = 0;
    // Typed characters replace those after the caret (the Insert key turns it over).
    virtual bool overtype() const = 0;

    // The edit control Text1.
    virtual TextControl& textControl() = 0;
    // The edit control's surface, for features that mark the text or add to its menu.
    virtual EditorSurface& surface() = 0;
    // What the document is written in, by its file's name.
    virtual DocumentKind documentKind() const = 0;
    // The style of the byte at the position as the window's colouring gives it (0 to 255), the
    // text styled up to there first: code/SubLanguage.h tells its language from it.
    virtual int styleAt(long position) = 0;

    // Save: writes to the window's own file, asking for a path first when it was never saved.
    virtual SaveResult Save() = 0;
    // Save As: asks for a path and writes there.
    virtual SaveResult SaveAs() = 0;
    // The close question of a changed window: true lets it close.
    virtual bool QueryUnload() = 0;
    // Closes the window as its close box does.
    virtual void closeWindow() = 0;

    // A feature's strip along the bottom of the window, below the text, which makes room for it
    // while it is shown.
    virtual void addStripBelowText(QWidget& strip) = 0;

    // Whether the markup of an HTML document is coloured.
    virtual void setHtmlColours(bool on) = 0;

    // A menu of the window's own, by its design name; null when it has none of that name.
    virtual QMenu* menu(const QString& name) const = 0;
    // A check mark that a command keeps for this window alone, by its item's name.
    virtual bool isMarked(const QString& item) const = 0;
    virtual void setMarked(const QString& item, bool marked) = 0;

    // The window's object of a feature, declared with CommandCatalog::addExtension; null when
    // none was declared, or once the window has closed.
    template <class Extension> Extension* extension() const {
        for (const auto& [type, object] : extensions_)
            if (type == std::type_index(typeid(Extension)))
                return static_cast<Extension*>(object.get());
        return nullptr;
    }

signals:
    // The edit control got the focus.
    void textFocused();
    // The user changed the text.
    void textEdited();
    // The caret moved, or the typing mode changed.
    void caretMoved();
    // The text has changed and then stayed as it is for a moment.
    void textSettled();
    // The text was written to a file, and the window is unchanged.
    void saved();
    // The caption, the file or the Changed state is another now.
    void stateChanged();
    // The close question let the window close: its slot is to be freed. The window's extensions
    // are gone once this has been handled.
    void unloaded();

protected:
    // Builds the features' objects for this window, in the order they were declared.
    void buildExtensions(const CommandCatalog& catalog, DocumentHost& host);
    // Destroys them, the last built first; nothing of theirs runs on this window afterwards.
    void destroyExtensions();

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<QObject>>> extensions_;
};

} // namespace quillet
