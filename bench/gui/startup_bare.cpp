// The reference: a bare Qt Widgets program showing one 792 x 556 window with a tab widget.
#include "ReadyLine.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(792, 556);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(5, 0, 785, 473);
    tabs->addTab(new QWidget, QStringLiteral("Общие"));
    window.show();
    QTimer::singleShot(0, [] {
        PrintReadyLine();
        std::_Exit(0);
    });
    return QApplication::exec();
}
