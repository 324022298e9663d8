// A main window that draws letters, a menu bar and a status line, started as the editor is: any
// window with text pays for the font database, which the empty window never opens.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled"));
    for (const char* title : {"&File", "&Edit", "&Tools", "&Options", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar()->showMessage(QStringLiteral("Ln 1, Col 1"));
    window.show();
    return application.exec();
}
