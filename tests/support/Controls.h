#pragma once

#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmNotePad.h"

#include <QAction>
#include <QObject>

#include <stdexcept>
#include <string>

namespace quillet::testing {

// The child of parent with the design name, of the type asked for; a missing one throws, so the
// test fails naming it.
template <class Control> Control& child(const QObject* parent, const QString& name) {
    Control* found = parent->findChild<Control*>(name);
    if (!found)
        throw std::runtime_error("no control " + name.toStdString() + " in " +
                                 parent->objectName().toStdString());
    return *found;
}

// A document window's menu item.
inline QAction& item(const frmNotePad* window, const QString& name) {
    return child<QAction>(window, name);
}

// The path a recent-file item stands for, byte for byte.
inline std::string recentItemCaption(const QAction* item) {
    return item->data().toByteArray().toStdString();
}

// A document window's edit control, as the user types into it.
inline ScintillaEditor& Text1(const frmNotePad* window) {
    return child<ScintillaEditor>(window, QStringLiteral("Text1"));
}

} // namespace quillet::testing
