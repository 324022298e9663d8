// The floor for start-up: an empty Qt Widgets main window, started as the editor is.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled"));
    window.show();
    return application.exec();
}
