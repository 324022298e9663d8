#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace quillet {

// Adds an item under its control name, so tests and code find it as the design names it.
inline QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace quillet
