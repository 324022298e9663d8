#include "platform/qt/QtPlatform.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/frmMDI.h"

#include <QApplication>

#include <string>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    // Every window of the program, the help viewer and the message boxes too, shows its icon.
    application.setWindowIcon(quillet::icons::program());
    quillet::QtPlatform services;
    quillet::frmMDI frame(services.platform());
    QObject::connect(&frame, &quillet::frmMDI::ended, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    // Every argument after the program's name, joined by single spaces, is the one path.
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    frame.startUp(commandLine);
    return application.exec();
}
