#include "Form2.h"
#include "StartUp.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    CatchTerminationSignals();
    QApplication app(argc, argv);
    QuitOnTerminationSignals();
    // The name of the installed desktop entry and icon: the desktop matches the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.vardex.K2MXConfigurator"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ru.vardex.K2MXConfigurator")));
    SetUpApplication();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    auto window = CreateMainWindow(arguments);
    window->show();
    // A termination signal during the start-up load closed the windows before the main loop ran.
    if (TerminationRequested()) return 0;
    return QApplication::exec();
}
