#pragma once

#include "platform/EditorColours.h"
#include "shell/KeyScheme.h"

#include <QList>
#include <QObject>

#include <functional>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class frmNotePad;

// The Options items that fit the program to the desktop it runs on: the colour scheme of the
// text (the desktop's, light or dark) and the key scheme (the designed keys or those of other
// desktop editors). Both are kept in the settings and hold for every document window.
class DesktopOptions : public QObject {
    Q_OBJECT
public:
    // frameKeys gives the frame's own menus the key scheme.
    DesktopOptions(DocumentHost& host, std::function<void(KeyScheme)> frameKeys,
                   QObject* parent = nullptr);

    void declare(CommandCatalog& catalog);
    // A new window takes the colours and the keys in use.
    void fit(frmNotePad& window) const;
    // The keys in use, for the frame's menus as they are built.
    KeyScheme keyScheme() const;
    // The desktop's palette has changed: windows that follow it follow it now, and the tooltips
    // stay readable.
    void desktopChanged();

private:
    ColourScheme colourScheme() const;
    QList<frmNotePad*> windows() const;
    void fitEveryWindow();

    DocumentHost& host_;
    std::function<void(KeyScheme)> frameKeys_;
};

} // namespace quillet
