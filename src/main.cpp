#include "platform/MemoryPolicy.h"
#include "platform/qt/QtPlatform.h"
#include "shell/CommandLine.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/SessionEnd.h"
#include "shell/forms/TerminationHandler.h"
#include "shell/forms/frmMDI.h"

#include <QApplication>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // --help and --version answer before any window system is needed.
    if (const auto reply = quillet::commandLineReply({argv + 1, argv + argc})) {
        std::cout << *reply;
        return 0;
    }

    quillet::giveLargeBlocksBackWhenFreed();
    // The live preview's engine, loaded later from its plugin, shares the window's GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // The desktop matches the running program to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    // Every window of the program, the help viewer and the message boxes too, shows its icon.
    application.setWindowIcon(quillet::icons::program());
    quillet::QtPlatform services;
    quillet::frmMDI frame(services.platform());
    QObject::connect(
        &frame, &quillet::frmMDI::ended, &application,
        [](int exitCode) { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
    // A logout, a shutdown or a closed terminal keeps the unsaved text.
    new quillet::TerminationHandler(frame);
    new quillet::SessionEnd(frame);
    // What is left after Qt has taken its own options are the files, each found from where the
    // user started the program before start-up makes the program's directory current.
    std::error_code noDirectory;
    const std::string startDirectory = std::filesystem::current_path(noDirectory).string();
    std::vector<std::string> paths = quillet::commandLinePaths({argv + 1, argv + argc});
    for (std::string& path : paths)
        path = quillet::pathFromStartDirectory(path, startDirectory);
    frame.startUp(paths);
    // A signal while a question of the start waited has ended the program already.
    if (frame.hasEnded())
        return frame.exitCode();
    return application.exec();
}
