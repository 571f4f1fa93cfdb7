// The main window frame with pages of its own: the order of Redraw_All, UnLoad_All and Check_All with its
// short-circuit, GotoItem, focus memory per page, focus colour, label clicks, pictured buttons, tab hints.
#include "ButtonPictures.h"
#include "FocusHooks.h"
#include "Form2.h"
#include "GuiHarness.h"
#include "Help.h"
#include "Page.h"
#include "Unit_SetColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

// One row per page given to the frame: object name, tab caption, the hint number shown as the tab
// tooltip, and the focus-memory slot. A slot of -1 marks a page that hides itself and is never
// built.
struct TPageRow {
    const char* name;
    const char* caption;
    int hint;
    int slot;
};

// The factory creates the pages in this order; Tab_Parts and Tab_LAN carry slot -1 and hint 0.
const TPageRow kPageRows[] = {
    {"Tab_Common", "Общие", 100, 0},    {"Tab_Mode", "Режимы", 200, 1},    {"Tab_Indic", "Индикация", 300, 2},
    {"Tab_Parts", "Разделы", 0, -1},    {"Tab_Shleifs", "Шлейфы", 500, 3}, {"Tab_Rele", "Реле", 600, 4},
    {"Tab_Keys", "Ключи", 700, 5},      {"Tab_SMS", "SMS", 800, 6},        {"Tab_SMSK", "SMS-К", 900, 7},
    {"Tab_GSM", "GSM-дозвон", 1000, 8}, {"Tab_PK4", "IP/UDP", 1100, 9},    {"Tab_GPRS", "GPRS", 1200, 10},
    {"Tab_LAN", "Ethernet", 0, -1}};

// A page that logs its operations and fails its check on demand; it has two edits with a label each.
class TRecordingPage : public TPage {
public:
    // Holds the fixture's log by reference, so every page appends to one list in call order.
    TRecordingPage(IFrame& frame, const TPageRow& row, QStringList& log, QWidget* parent)
        : TPage(frame, QString::fromUtf8(row.name), QString::fromUtf8(row.caption), row.hint, row.slot, parent),
          log_(log) {
        // A page that holds no value hides itself before it is ever built.
        if (FocusSlot() < 0) SetPageVisible(false);
    }
    // The Create entry is logged first, then pages with slot -1 stop without controls. Each built
    // page gets labels L_1 and L_2 with edits E_1 and E_2 in two rows 40 px apart (y 40 and y 80).
    // Every edit is watched for focus and tied to its label, so clicking the label focuses the
    // edit.
    void Create() override {
        log_ << "Create " + objectName();
        if (FocusSlot() < 0) return;
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(QStringLiteral("Поле %1").arg(i + 1), this);
            label->setObjectName(QStringLiteral("L_%1").arg(i + 1));
            label->setGeometry(10, 40 + 40 * i, 100, 24);
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("E_%1").arg(i + 1));
            edit->setGeometry(120, 40 + 40 * i, 200, 24);
            WatchFocus(edit);
            LinkFocus(label, edit);
        }
    }
    void Redraw() override { log_ << "Redraw " + objectName(); }
    void UnLoad() override { log_ << "UnLoad " + objectName(); }
    // Logs the flag as 0 or 1, which is what the expected strings end with, and passes unless
    // failing was set.
    bool Check(bool flag) override {
        log_ << QStringLiteral("Check %1 %2").arg(objectName()).arg(flag);
        return !failing;
    }
    // checkAll sets this before Check_All to make this page's check fail.
    bool failing = false;

private:
    QStringList& log_;
};

// Builds a whole frame over a temporary workspace. Members are destroyed in reverse order, so the
// window and its pages go before log, which their log_ references point into, and before ws.
struct TFrameUnderTest {
    TTempWorkspace ws;
    QStringList log;
    std::unique_ptr<TForm2> window;

    // When settingsText is given, it becomes the settings file in the workspace before the window
    // is created. WhenShown leaves every page unbuilt except the one on screen.
    explicit TFrameUnderTest(const QString& settingsText = QString(),
                             TPageBuilding building = TPageBuilding::All) {
        if (!settingsText.isEmpty()) ws.Write(QStringLiteral("settings/PPKOPK2MX2.ini"), settingsText.toUtf8());
        TProgramSettings settings;
        // The workspace path with a trailing slash: the directory the settings file was written
        // under.
        settings.ProgramPath = ws.Path() + QLatin1Char('/');
        // The frame calls this factory with itself and the tab parent; it creates one
        // TRecordingPage per row, all logging into this fixture.
        window = std::make_unique<TForm2>(QStringList{}, settings, [this](IFrame& frame, QWidget* parent) {
            QList<TPage*> pages;
            for (const TPageRow& row : kPageRows)
                pages << new TRecordingPage(frame, row, log, parent);
            return pages;
        });
        // Waits up to ten seconds for FormShowDone, so the start-up build and draw are already in
        // the log when the constructor returns.
        QSignalSpy done(window.get(), &TForm2::FormShowDone);
        window->show();
        done.wait(10000);
        // Building every page here lets the tests reach each page's E_1 and E_2 without showing
        // the page first.
        if (building == TPageBuilding::All) window->BuildAllPages();
        // The window must be active for the focus checks, since focusWidget and the key clicks act
        // on the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The cast holds because the factory creates only TRecordingPage objects.
    TRecordingPage* Page(const QString& name) const { return static_cast<TRecordingPage*>(window->Page(name)); }
    QLineEdit* Edit(const QString& page, int n) const {
        return Page(page)->findChild<QLineEdit*>(QStringLiteral("E_%1").arg(n));
    }
    // Returns the entries that start with prefix, then empties the whole log, including entries
    // that did not match. The prefix goes into a regular expression unescaped; callers pass plain
    // words such as "Check".
    QStringList Take(const QString& prefix) {
        QStringList taken = log.filter(QRegularExpression("^" + prefix));
        log.clear();
        return taken;
    }
};

// Expands one operation over a list of page names; for example, "Redraw" with {"Tab_Common",
// "Tab_Rele"} gives {"Redraw Tab_Common", "Redraw Tab_Rele"}.
QStringList Logged(const QString& operation, const QStringList& pages) {
    QStringList out;
    for (const QString& p : pages)
        out << operation + " " + p;
    return out;
}

// Reads a tab's tooltip by sending the tab bar a synthetic ToolTip help event at the tab's centre.
// Any tooltip already on screen is hidden first, so a visible one afterwards came from this event;
// an empty string means none was shown.
QString TabToolTip(QTabWidget* pages, int index) {
    QToolTip::hideText();
    QTabBar* bar = pages->tabBar();
    const QPoint pos = bar->tabRect(index).center();
    QHelpEvent event(QEvent::ToolTip, pos, bar->mapToGlobal(pos));
    QApplication::sendEvent(bar, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void createAndRedrawOrder();
    void checkAll_data();
    void checkAll();
    void gotoItem();
    void keyboardSkipsHiddenPages();
    void focusMemory();
    void focusColour_data();
    void focusColour();
    void buttonRow_data();
    void buttonRow();
    void buttonFaces();
    void tabHints();
};

// Pages are built only when first shown here, so the log shows exactly which page the frame builds
// at each step.
void TestFrame::createAndRedrawOrder() {
    TFrameUnderTest f(QString(), TPageBuilding::WhenShown);
    // Only the page on screen was built for the start-up; the others wait until they are shown or needed.
    QCOMPARE(f.log, (QStringList{"Create Tab_Common", "Redraw Tab_Common"}));
    // Exactly one E_1 exists in the whole window, because only Tab_Common has built its edits so
    // far.
    QCOMPARE(f.window->findChildren<QLineEdit*>(QStringLiteral("E_1")).size(), 1);
    f.log.clear();

    // Showing a page builds it, draws it from the configuration and shows its controls.
    QTabBar* bar = f.window->PagesParam->tabBar();
    // Clicks the Tab_Rele tab as a user would, so the frame's own show path does the building
    // rather than BuildAllPages.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.window->PagesParam->indexOf(f.Page("Tab_Rele"))).center());
    QCOMPARE(f.window->PagesParam->currentWidget(), f.Page("Tab_Rele"));
    QCOMPARE(f.log, (QStringList{"Create Tab_Rele", "Redraw Tab_Rele"}));
    QVERIFY(f.Edit("Tab_Rele", 1)->isVisible());
    f.log.clear();

    // A redraw reaches the built pages at once; the others are drawn when built.
    f.window->Redraw_All();
    // Take keeps only the Redraw lines and then clears the whole log for the next step.
    QCOMPARE(f.Take("Redraw"), Logged("Redraw", {"Tab_Common", "Tab_Rele"}));

    // Unloading needs every page: the unbuilt ones are built and drawn first, in the unload order.
    const QStringList order{"Tab_Mode", "Tab_Indic", "Tab_Shleifs", "Tab_Rele", "Tab_Keys", "Tab_SMS",
                            "Tab_SMSK", "Tab_GSM",   "Tab_PK4",     "Tab_GPRS", "Tab_Common"};
    f.window->UnLoad_All();
    // Builds the expected log from order. Tab_Rele and Tab_Common are already built, so they log
    // only UnLoad. Every other page logs Create, Redraw and UnLoad in turn; for example, Tab_Mode
    // gives its three entries before Tab_Indic starts. Tab_Common comes last, and Tab_Parts and
    // Tab_LAN never appear.
    QStringList expected;
    for (const QString& page : order) {
        if (page != "Tab_Rele" && page != "Tab_Common") expected << "Create " + page << "Redraw " + page;
        expected << "UnLoad " + page;
    }
    QCOMPARE(f.log, expected);
    f.log.clear();
    f.window->Redraw_All();
    // After the unload every visible page is built, so a second redraw creates nothing.
    QCOMPARE(f.Take("Create"), QStringList());
    // The pages that hold no value are never built.
    QVERIFY(!f.Page("Tab_Parts")->IsBuilt());
    QVERIFY(!f.Page("Tab_LAN")->IsBuilt());
}

// Each row names the page set to fail, the pages expected to be checked in order, and Check_All's
// result.
void TestFrame::checkAll_data() {
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("result");

    const QStringList all{"Tab_Mode", "Tab_Indic", "Tab_Shleifs", "Tab_Rele", "Tab_Keys",  "Tab_SMS",
                          "Tab_SMSK", "Tab_GSM",   "Tab_PK4",     "Tab_GPRS", "Tab_Common"};
    QTest::newRow("all pass, Common last") << QString() << all << true;
    QTest::newRow("Mode fails: nothing else checked") << "Tab_Mode" << all.mid(0, 1) << false;
    // all.mid(0, 5) runs from Tab_Mode through Tab_Keys: checking stops right after the failing
    // page, so Tab_SMS and the pages after it are never asked.
    QTest::newRow("Keys fails") << "Tab_Keys" << all.mid(0, 5) << false;
    // Tab_Common is checked last, so its failure comes only after every other page has passed.
    QTest::newRow("Common fails last") << "Tab_Common" << all << false;
}

void TestFrame::checkAll() {
    QFETCH(QString, failing);
    QFETCH(QStringList, checked);
    QFETCH(bool, result);

    TFrameUnderTest f;
    if (!failing.isEmpty()) f.Page(failing)->failing = true;
    // Drops the start-up Create and Redraw entries so that only Check lines are compared.
    f.log.clear();
    QCOMPARE(f.window->Check_All(false), result);
    QStringList expected;
    for (const QString& p : checked)
        expected << "Check " + p + " 0";
    QCOMPARE(f.Take("Check"), expected);
    // With true, the first page checked logs its flag as 1; the result of this second call is not
    // compared.
    f.window->Check_All(true);
    QVERIFY(f.Take("Check").first().endsWith(" 1"));
}

void TestFrame::gotoItem() {
    TFrameUnderTest f;
    QTabWidget* pages = f.window->PagesParam;
    // Starts on Tab_GPRS, so reaching Tab_Shleifs means running past the end of the tab row and
    // wrapping round.
    pages->setCurrentWidget(f.Page("Tab_GPRS"));
    // Forward and wrapping round, over the hidden pages.
    QList<int> visited;
    // Records every index the tab widget passes through on the way, to prove that none of them is
    // a hidden tab.
    connect(pages, &QTabWidget::currentChanged, [&](int i) { visited << i; });
    // GotoItem both brings the page forward and gives the named control the focus.
    f.window->GotoItem(f.Page("Tab_Shleifs"), f.Edit("Tab_Shleifs", 2));
    QCOMPARE(pages->currentWidget(), f.Page("Tab_Shleifs"));
    QCOMPARE(QApplication::focusWidget(), f.Edit("Tab_Shleifs", 2));
    for (int i : visited)
        QVERIFY(pages->isTabVisible(i));
    QCOMPARE(visited.size(), 4); // LAN and Text are hidden: Common, Mode, Indic, Shleifs
}

void TestFrame::keyboardSkipsHiddenPages() {
    TFrameUnderTest f;
    QTabWidget* pages = f.window->PagesParam;
    QList<int> visible;
    // Collects the visible tab indexes; at least one tab must be hidden, or the walk below would
    // prove nothing.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) visible << i;
    QVERIFY(visible.size() < pages->count());
    // Ctrl+Tab walks forward and Ctrl+Shift+Tab back through the visible pages only, wrapping round.
    for (const bool forward : {true, false}) {
        pages->setCurrentIndex(visible.first());
        QList<int> reached;
        for (int step = 0; step < visible.size(); ++step) {
            // One key press per visible tab, so a full round ends back on the starting tab.
            QTest::keyClick(pages, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            reached << pages->currentIndex();
        }
        // Going forward from the first visible tab, visible {0,1,2,4} would give {1,2,4,0}. Going
        // backward wraps to the last tab first and gives {4,2,1,0}, which is the reversed list.
        QList<int> expected = visible.mid(1) << visible.first();
        if (!forward) {
            expected = visible;
            std::reverse(expected.begin(), expected.end());
        }
        QCOMPARE(reached, expected);
    }
}

void TestFrame::focusMemory() {
    TFrameUnderTest f;
    QTabWidget* pages = f.window->PagesParam;
    pages->setCurrentWidget(f.Page("Tab_Mode"));
    // Clicking label L_2 focuses its edit, and the frame records that edit in slot 1, the slot
    // given in Tab_Mode's row.
    QTest::mouseClick(f.Page("Tab_Mode")->findChild<QLabel*>("L_2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.Edit("Tab_Mode", 2));
    QCOMPARE(f.window->RememberedFocus(1), f.Edit("Tab_Mode", 2));

    pages->setCurrentWidget(f.Page("Tab_Rele"));
    // Tab_Rele's focus is remembered in that page's own slot, so switching back and forth restores
    // each page's own control.
    f.Edit("Tab_Rele", 1)->setFocus();
    pages->setCurrentWidget(f.Page("Tab_Mode"));
    QCOMPARE(QApplication::focusWidget(), f.Edit("Tab_Mode", 2));
    pages->setCurrentWidget(f.Page("Tab_Rele"));
    QCOMPARE(QApplication::focusWidget(), f.Edit("Tab_Rele", 1));

    // A remembered control that has been disabled since: the focus stays where the page control put it and the
    // slot is emptied.
    pages->setCurrentWidget(f.Page("Tab_Mode"));
    pages->setCurrentWidget(f.Page("Tab_Rele"));
    f.Edit("Tab_Mode", 2)->setEnabled(false);
    pages->setCurrentWidget(f.Page("Tab_Mode"));
    QVERIFY(QApplication::focusWidget() != f.Edit("Tab_Mode", 2));
    QCOMPARE(f.window->RememberedFocus(1), nullptr);
    // A label whose control cannot take the focus does nothing.
    QWidget* before = QApplication::focusWidget();
    // L_2 is tied to the now-disabled E_2, so this click must leave the focus where it was.
    QTest::mouseClick(f.Page("Tab_Mode")->findChild<QLabel*>("L_2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
}

// Columns are the control kind, its background while focused, and its background after the focus
// leaves. Editable fields and list kinds return to the palette's Base colour; the read-only edit
// and the two button kinds return to Button.
void TestFrame::focusColour_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("focused"); // invalid: the control keeps its own colours
    QTest::addColumn<QColor>("normal");
    const QPalette app = QApplication::palette();
    QTest::newRow("edit") << "edit" << kFocusColour << app.color(QPalette::Base);
    QTest::newRow("read-only edit") << "read-only edit" << kFocusColour << app.color(QPalette::Button);
    QTest::newRow("check box") << "check box" << kFocusColour << app.color(QPalette::Button);
    QTest::newRow("radio button") << "radio button" << kFocusColour << app.color(QPalette::Button);
    QTest::newRow("combo box") << "combo box" << kFocusColour << app.color(QPalette::Base);
    QTest::newRow("list box") << "list box" << kFocusColour << app.color(QPalette::Base);
    QTest::newRow("tree view") << "tree view" << kFocusColour << app.color(QPalette::Base);
    // Only single-line edits and the list kinds take the focus colour; other controls are left alone.
    QTest::newRow("multi-line text box") << "multi-line text box" << QColor() << QColor();
    QTest::newRow("table") << "table" << QColor() << QColor();
}

void TestFrame::focusColour() {
    QFETCH(QString, kind);
    QFETCH(QColor, focused);
    QFETCH(QColor, normal);

    TFrameUnderTest f;
    TPage* page = f.Page("Tab_Indic");
    f.window->PagesParam->setCurrentWidget(page);
    QWidget* control = nullptr;
    // The final branch builds a QLineEdit for both "edit" and "read-only edit"; only the second is
    // made read-only.
    if (kind == "check box")
        control = new QCheckBox(QStringLiteral("x"), page);
    else if (kind == "radio button")
        control = new QRadioButton(QStringLiteral("x"), page);
    else if (kind == "combo box")
        control = new QComboBox(page);
    else if (kind == "list box")
        control = new QListWidget(page);
    else if (kind == "tree view")
        control = new QTreeWidget(page);
    else if (kind == "multi-line text box")
        control = new QPlainTextEdit(page);
    else if (kind == "table")
        control = new QTableWidget(3, 3, page);
    else {
        auto* e = new QLineEdit(page);
        e->setReadOnly(kind == "read-only edit");
        control = e;
    }
    // StrongFocus makes setFocus work for every kind, buttons included.
    control->setFocusPolicy(Qt::StrongFocus);
    // Placed at x 400, to the right of the page's own edits (x 120 to 320), so it overlaps none of
    // them.
    control->setGeometry(400, 40, 120, 24);
    control->show();
    // The palette from before any focus handling; it is compared at the end for the kinds the
    // highlighting must leave alone.
    const QPalette own = control->palette();
    // Hooks the focus colouring onto a control added after the page was built; Create's WatchFocus
    // calls covered only E_1 and E_2.
    WatchControlFocus(control);
    control->setFocus();
    QCOMPARE(ControlBackground(control), focused);
    // A check box or radio button is painted in that colour beside its caption, not only told it.
    if (qobject_cast<QAbstractButton*>(control))
        QCOMPARE(control->grab().toImage().pixelColor(control->width() - 2, control->height() / 2), focused);
    // Moving the focus to E_1, which Create watched, takes the colour off the control and puts it
    // on E_1.
    f.Edit("Tab_Indic", 1)->setFocus();
    QCOMPARE(ControlBackground(control), normal);
    QCOMPARE(ControlBackground(f.Edit("Tab_Indic", 1)), kFocusColour);
    // For the kinds that are left alone, even an explicit red highlight must not change the
    // palette.
    if (!focused.isValid()) {
        HighlightControl(control, THighlightMode::Explicit, Qt::red);
        QCOMPARE(control->palette(), own);
    }
}

// Columns are the button name, its tag, the painted caption, its geometry, its hint number (0
// means no tooltip is checked) and whether it belongs to the page-mode row or the list-mode row.
void TestFrame::buttonRow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("hint");
    QTest::addColumn<bool>("pageMode");

    // Tags run from 1 to 10 with no 5; every button sits on the y 486 row and is 67 px high.
    QTest::newRow("B_Open") << "B_Open" << 1 << "Открыть" << QRect(10, 486, 100, 67) << 10 << true;
    QTest::newRow("B_Print") << "B_Print" << 2 << "Печать" << QRect(115, 486, 100, 67) << 11 << true;
    QTest::newRow("B_SaveToDevice") << "B_SaveToDevice" << 3 << "В устройство..." << QRect(220, 486, 130, 67) << 12
                                    << true;
    QTest::newRow("B_Save") << "B_Save" << 4 << "Сохранить" << QRect(355, 486, 100, 67) << 13 << true;
    QTest::newRow("B_Default") << "B_Default" << 6 << "По-умолчанию" << QRect(565, 486, 120, 67) << 14 << true;
    QTest::newRow("B_Config") << "B_Config" << 7 << "Настройки" << QRect(690, 486, 100, 67) << 15 << true;
    // The last three rows belong to list mode and have no hint checked.
    QTest::newRow("B_CancelOpenList") << "B_CancelOpenList" << 8 << "Отменить" << QRect(16, 486, 137, 67) << 0 << false;
    QTest::newRow("B_OpenLIst") << "B_OpenLIst" << 9 << "Открыть файл" << QRect(167, 486, 170, 67) << 0 << false;
    QTest::newRow("B_OpenDirectly") << "B_OpenDirectly" << 10 << "Выбрать файл \"в ручную\"" << QRect(512, 486, 275, 67)
                                    << 0 << false;
}

void TestFrame::buttonRow() {
    QFETCH(QString, name);
    QFETCH(int, tag);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, hint);
    QFETCH(bool, pageMode);

    TFrameUnderTest f;
    auto* b = f.window->findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(ButtonTag(b), tag);
    QCOMPARE(b->geometry(), geometry);
    QCOMPARE(b->isVisible(), pageMode); // the window starts in page mode
    // The tooltip is compared only for buttons that have a hint number.
    if (hint) QCOMPARE(b->toolTip(), HintText(hint));
    // The caption is painted into the button's picture, so text() must stay empty.
    QCOMPARE(PaintedCaption(b), caption);
    QCOMPARE(b->text(), QString());
    // The icon fills the button less 3 px on each side; for example, 100x67 gives 94x61.
    QCOMPARE(b->iconSize(), geometry.size() - QSize(6, 6));
    // List mode: the list row and the position label, and the list test timer.
    f.window->ButtonVisible(false);
    QCOMPARE(b->isVisible(), !pageMode);
    QVERIFY(f.window->TimerTestListConfig->isActive());
    QVERIFY(f.window->LabelPozList->isVisible());
    QVERIFY(!f.window->PagesParam->isVisible());
    f.window->ButtonVisible(true);
    QCOMPARE(b->isVisible(), pageMode);
    QVERIFY(!f.window->TimerTestListConfig->isActive());
}

void TestFrame::buttonFaces() {
    TFrameUnderTest f;
    // Renders the icon at the button's icon size so that single pixels can be read.
    auto face = [](QPushButton* b) { return b->icon().pixmap(b->iconSize()).toImage(); };
    QPushButton* open = f.window->B_Open;
    // The frame takes the picture's background colour; inside it the button face colour, or yellow while the
    // button has the focus.
    QImage image = face(open);
    // Pixel (0,0) lies on the frame; (3, mid-height) lies just inside it, on the face.
    QCOMPARE(image.pixelColor(0, 0), kPictureBackground);
    QCOMPARE(image.pixelColor(3, image.height() / 2), QApplication::palette().color(QPalette::Button));
    open->setFocus();
    image = face(open);
    QCOMPARE(image.pixelColor(3, image.height() / 2), kFocusColour);
    // Moving the focus to B_Save returns B_Open's face to the plain colour; the earlier y still
    // fits because both images have the same size.
    f.window->B_Save->setFocus();
    QCOMPARE(face(open).pixelColor(3, image.height() / 2), QApplication::palette().color(QPalette::Button));

    // A negative tag: no picture, red frame, the caption of row |tag|.
    QPushButton key(f.window.get());
    key.setGeometry(0, 0, 120, 40);
    // Tag -11 selects captions[10], which is "row 11": a negative tag counts its absolute value
    // from 1.
    SetButtonTag(&key, -11);
    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << QStringLiteral("row %1").arg(i);
    // The third argument is the fill colour, which is why kFocusColour appears at (2,2) inside the
    // red frame.
    PaintButtonFace(&key, MainButtonPictures(), kFocusColour, captions);
    image = face(&key);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 2), kFocusColour);
    QCOMPARE(PaintedCaption(&key), QStringLiteral("row 11"));
}

void TestFrame::tabHints() {
    {
        TFrameUnderTest f;
        QTabWidget* pages = f.window->PagesParam;
        // The expected hints are the row values: 100, 500 and 1200 for these three tabs.
        QCOMPARE(TabToolTip(pages, pages->indexOf(f.Page("Tab_Common"))), HintText(100));
        QCOMPARE(TabToolTip(pages, pages->indexOf(f.Page("Tab_Shleifs"))), HintText(500));
        QCOMPARE(TabToolTip(pages, pages->indexOf(f.Page("Tab_GPRS"))), HintText(1200));
        QCOMPARE(f.window->B_Config->toolTip(), HintText(15));
    }
    {
        // HideHint set in the store: no tooltip anywhere, tabs included.
        TFrameUnderTest f(QStringLiteral("[General]\nHideHint=1\n"));
        // With hints turned off, the first tab shows no tooltip.
        QCOMPARE(TabToolTip(f.window->PagesParam, 0), QString());
        QVERIFY(!HintsEnabled());
    }
    // The hints setting is application-wide and outlives the window, so it is switched back on for
    // whatever test runs next.
    SetHintsEnabled(true);
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
