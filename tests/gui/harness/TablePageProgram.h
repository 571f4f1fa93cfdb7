#pragma once
// The program started on a config.ini made from the defaults and a test's changes, with one table page shown;
// cells are selected and opened as a user does.
#include "CheckRunner.h"
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "Form2.h"
#include "GridEditors.h"
#include "GuiHarness.h"
#include "StringGrid.h"
#include "TextBox.h"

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
    // The grid's columns: their widths and captions, the number column first.
    void VerifyColumns(const QList<int>& widths, const QStringList& captions) const {
        QCOMPARE(grid->ColCount(), int(widths.size()));
        for (int col = 0; col < grid->ColCount(); ++col) {
            QCOMPARE(grid->ColWidth(col), widths[col]);
            QCOMPARE(grid->Cells(col, 0), captions[col]);
        }
    }
    // Runs the page's check from another page with "Исправить" answering its error dialog: the check stops
    // with false after a dialog with `headline` and that button alone, and brings the page forward with cell
    // (col, row) current.
    void VerifyFix(const std::function<bool()>& check, const QString& headline, int col, int row) {
        w->PagesParam->setCurrentIndex(0);
        TModalScript script;
        script.Click(QStringLiteral("B_Cancel"));
        QVERIFY(!check());
        QTRY_VERIFY(script.Finished());
        QCOMPARE(script.Answered(), 1);
        const TDialogSeen& seen = script.Seen().first();
        QVERIFY2(seen.texts.contains(headline), qPrintable(seen.texts.join(u'|')));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("B_Cancel")});
        QCOMPARE(w->PagesParam->currentWidget(), static_cast<QWidget*>(page));
        QCOMPARE(grid->Col(), col);
        QCOMPARE(grid->Row(), row);
    }
    // The configuration being edited, unloaded as saving does, written out and read back as a file: the first
    // line that does not come back the same once the pages' unload rules have run on it again, as "written |
    // read back" (empty when every line does). The version text is left out: the reader takes its "." as
    // separators.
    QString RoundTripDifference() const {
        T_Command_DEVICE saved = w->Device();
        UnloadAllPages(saved);
        std::vector<std::string> written, read;
        WriteConfigText(saved, written);
        T_Command_DEVICE back;
        ReadConfigText(back, TextBoxForm(JoinFileLines(written)), "");
        back.SetVersion(saved.GetVersion());
        UnloadAllPages(back);
        WriteConfigText(back, read);
        for (size_t i = 0; i < std::max(written.size(), read.size()); ++i) {
            const std::string a = i < written.size() ? written[i] : std::string();
            const std::string b = i < read.size() ? read[i] : std::string();
            if (a != b) return CellText(a).trimmed() + QStringLiteral(" | ") + CellText(b).trimmed();
        }
        return {};
    }
    // The background drawn near the bottom left corner of the number cell of `row`.
    QColor RowColour(int row) const {
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(0, row);
        return image.pixelColor(cell.left() + 2, cell.bottom() - 2);
    }
};
