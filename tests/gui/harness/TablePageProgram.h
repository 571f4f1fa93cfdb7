#pragma once
// The program started on a config.ini made from the defaults and a test's changes, with one table page shown;
// cells are selected and opened as a user does.
#include "ConfigWriter.h"
#include "Form2.h"
#include "GridEditors.h"
#include "GuiHarness.h"
#include "StringGrid.h"

#include <QListView>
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
    // Opens the drop-down list of cell (col, row) by a double click; nullptr when it did not drop down.
    QListView* OpenList(TSGComboBox* list, int col, int row) {
        Select(col, row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->CellIndex(col, row)).center());
        auto* view = qobject_cast<QListView*>(list->view());
        return QTest::qWaitFor([&] { return view->isVisible(); }) ? view : nullptr;
    }
    // Picks item `position` (1-based) of that list with the keyboard; true when the list closed after it.
    bool ChooseItem(TSGComboBox* list, int col, int row, int position) {
        QListView* view = OpenList(list, col, row);
        if (!view) return false;
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 1; i < position; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        return QTest::qWaitFor([&] { return !list->isVisible(); });
    }
    // The background drawn near the bottom left corner of the number cell of `row`.
    QColor RowColour(int row) const {
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(0, row);
        return image.pixelColor(cell.left() + 2, cell.bottom() - 2);
    }
};
