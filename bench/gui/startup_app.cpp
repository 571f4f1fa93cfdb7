// The configurator started as main() starts it; prints the ready line when the start-up load has finished.
#include "Form2.h"
#include "ProgramSettings.h"
#include "ReadyLine.h"
#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetSettingsStoreFile(QDir::current().filePath(QStringLiteral("settings.ini")));
    SetUpApplication();
    auto window = CreateMainWindow({});
    QObject::connect(window.get(), &TForm2::FormShowDone, [] {
        PrintReadyLine();
        std::_Exit(0);
    });
    window->show();
    return QApplication::exec();
}
