#include "StartUp.h"

#include "Form2.h"
#include "Help.h"
#include "ProgramSettings.h"
#include "QtTranslation.h"

#include <QApplication>
#include <QFont>

void SetUpApplication() {
#ifndef Q_OS_WIN
    // The windows' fixed widths were made for the Windows interface font; the wider default sans-serif of
    // other systems would cut captions and list items, "Arial" (its metric twin where it is not installed)
    // keeps them whole.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(font);
#endif
    InstallQtTranslation(*qApp, QCoreApplication::applicationDirPath());
    ConfigureTooltips(*qApp);
}

std::unique_ptr<TForm2> CreateMainWindow(const QStringList& arguments) {
    TProgramSettings settings;
    settings.ProgramPath = ProgramFolder();
    return std::make_unique<TForm2>(arguments, settings);
}
