/*
 * Finds the preview plugin on disk, prepares the environment the browser engine reads and loads
 * the plugin, giving either the engine or a message for the user. The order matters: the flags
 * must be in the environment before the plugin is instantiated. The outcome is kept for the whole
 * run, failures included, so a package installed meanwhile is noticed only after a restart.
 */
#include "preview/forms/PreviewLoader.h"

#include "preview/EngineFlags.h"
#include "preview/forms/PreviewEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <unistd.h>

namespace quillet {

namespace {

constexpr const char* kPluginFile = "libquillet_preview.so";

// The folder beside the executable wins over the installed one; the result is empty when neither
// holds the file.
QString pluginPath() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList places{
        folder + QStringLiteral("/plugins/"),
        QDir::cleanPath(folder + QStringLiteral("/" QUILLET_INSTALLED_PLUGINS)) + QLatin1Char('/')};
    for (const QString& place : places)
        if (QFileInfo::exists(place + QLatin1String(kPluginFile)))
            return place + QLatin1String(kPluginFile);
    return {};
}

LoadedEngine load() {
    const std::string install =
        "Live Preview needs Qt WebEngine: install the package libqt6webenginewidgets6";
    const QString path = pluginPath();
    if (path.isEmpty())
        return {nullptr, install + " and the program's preview plugin (" + kPluginFile + ")."};
    // The engine reads its flags once, as it starts with the first page.
    const std::string flags = engineFlags(
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), ::geteuid() == 0);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(flags));
    // The application object owns the loader, so it outlives this function along with the engine
    // it provides.
    auto* loader = new QPluginLoader(path, QCoreApplication::instance());
    auto* engine = qobject_cast<PreviewEngine*>(loader->instance());
    if (!engine)
        return {nullptr, install + ".\n\n" + loader->errorString().toStdString()};
    return {engine, {}};
}

} // namespace

LoadedEngine loadPreviewEngine() {
    static const LoadedEngine loaded = load();
    return loaded;
}

} // namespace quillet
