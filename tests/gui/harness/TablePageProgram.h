#pragma once
// The program started on a config.ini made from the defaults and a test's changes, with one table page shown;
// cells are selected and opened as a user does.
#include "ConfigWriter.h"
#include "Form2.h"
#include "GuiHarness.h"
#include "StringGrid.h"

#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

template <class Page> struct TTablePageProgram {
    TTempWorkspace ws;
    std::unique_ptr<TForm2> w;
    Page* page = nullptr;
    TStringGrid* grid = nullptr;

    TTablePageProgram(const QString& pageName, const QString& gridName,
                      const std::function<void(T_Command_DEVICE&)>& setUp) {
        T_Command_DEVICE d;
        d.LoadDefaults();
        d.SetFileKey1("key"); // without a file key the Common page's check fails
        if (setUp) setUp(d);
        ws.Write(QStringLiteral("config.ini"), QByteArray::fromStdString(ConfigFileBytes(d)));
        w = StartProgram({});
        page = w->findChild<Page*>(pageName);
        grid = w->findChild<TStringGrid*>(gridName);
        w->PagesParam->setCurrentWidget(page);
        w->activateWindow();
    }
    bool Ready() { return page && grid && QTest::qWaitForWindowActive(w.get()); }
    T_Command_DEVICE& D() { return w->Device(); }

    void Select(int col, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(col, row)).center());
        grid->setFocus();
    }
    void Open(int col, int row) {
        Select(col, row);
        QTest::keyClick(grid, Qt::Key_Return);
    }
};
