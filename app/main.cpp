#include "Form2.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    auto window = CreateMainWindow(arguments);
    window->show();
    return QApplication::exec();
}
