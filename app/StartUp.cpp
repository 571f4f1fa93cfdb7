#include "StartUp.h"

#include "Form2.h"
#include "Help.h"
#include "ProgramSettings.h"

#include <QApplication>

void SetUpApplication() {
    ConfigureTooltips(*qApp);
}

std::unique_ptr<TForm2> CreateMainWindow(const QStringList& arguments) {
    TProgramSettings settings;
    settings.ProgramPath = ProgramFolder();
    return std::make_unique<TForm2>(arguments, settings);
}
