#pragma once

#include <QWidget>

#include <utility>

namespace quillet {

// A fixed-size modeless dialog of the program (Find, Spell Checker, Print Booklet and the HTML
// dialogs): a tool window of its design size without minimise or maximise box, owned by the
// frame, and centred on the screen when it loads. Each kind exists once: choosing its command
// again brings the loaded one to the front.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // Whether the dialog stays above every other window while it is open.
    enum class Topmost { No, Yes };

    // False once the window has closed for good: it then only waits to be deleted.
    bool isLoaded() const { return loaded_; }
    // Shows it in front of the other windows, with the focus.
    void bringToFront();
    // The program's end: closes the window; it should not refuse.
    void unload();

    // The owner's loaded window of this kind, or null.
    template <class Window> static Window* loadedIn(QWidget& owner) {
        for (Window* window : owner.findChildren<Window*>(Qt::FindDirectChildrenOnly))
            if (window->isLoaded())
                return window;
        return nullptr;
    }

    // The owner's loaded window of this kind, or a new one made with the arguments.
    template <class Window, class... Arguments>
    static Window& loadedOrNew(QWidget& owner, Arguments&&... arguments) {
        Window* window = loadedIn<Window>(owner);
        return window ? *window : *new Window(std::forward<Arguments>(arguments)...);
    }

protected:
    ToolWindow(QWidget& owner, const char* name, const QString& caption, int widthTwips,
               int heightTwips, Topmost topmost);

    // Asked by every close, by button, close box or the program's end; a window that says no
    // stays as it is, one that says yes is unloaded: deleted, so the next opening starts fresh.
    virtual bool mayClose() { return true; }
    // Whether the close being asked is the program's end rather than the user's request.
    bool programEnding() const { return unloading_; }
    // Escape closes the window as a dialog box's does.
    void closeOnEscape() { closesOnEscape_ = true; }
    void keyPressEvent(QKeyEvent* event) override;

    void closeEvent(QCloseEvent* event) final;

private:
    bool loaded_ = true;
    bool unloading_ = false;
    bool closesOnEscape_ = false;
};

} // namespace quillet
