#include "StartUp.h"

#include "Form2.h"
#include "Help.h"
#include "ProgramSettings.h"
#include "QtTranslation.h"

#include <QApplication>

void SetUpApplication() {
    InstallQtTranslation(*qApp, QCoreApplication::applicationDirPath());
    ConfigureTooltips(*qApp);
}

std::unique_ptr<TForm2> CreateMainWindow(const QStringList& arguments) {
    TProgramSettings settings;
    settings.ProgramPath = ProgramFolder();
    return std::make_unique<TForm2>(arguments, settings);
}
