// Hints: the hint table, AttachHint, hints on and off, and the tooltip hook that gives tabs and table columns
// their own hints, checked through real widgets and QToolTip.
#include "Help.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The help-context numbers in table order.
const QList<int> kTableOrder = {
    1,    10,   11,   12,   13,   14,   15,   16,   100,  101,  102,  103,  104,  105,  106,  107,  108,  109,
    200,  210,  211,  212,  213,  214,  220,  221,  222,  223,  224,  230,  231,  232,  233,  234,  235,  240,
    241,  242,  300,  310,  311,  312,  320,  321,  322,  333,  334,  335,  336,  400,  410,  500,  510,  511,
    512,  513,  514,  520,  600,  610,  611,  612,  613,  621,  622,  700,  710,  711,  712,  713,  714,  800,
    810,  811,  812,  801,  820,  821,  822,  830,  831,  832,  900,  910,  911,  912,  1000, 1011, 1012, 1020,
    1021, 1022, 1100, 1110, 1111, 1112, 1113, 1114, 1120, 1121, 1122, 1123, 1124, 1200, 1201, 1210, 1211, 1212,
    1213, 1220, 1221, 1222, 1223, 1224, 1225, 1300, 1301, 1302, 1310, 1311, 1312, 1313, 1314, 1315, 1320, 1321,
    1322, 1323, 1340, 1341, 1342, 1343, 1344, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2100, 2110, 2111,
    2112, 2113, 2114, 2120, 2121, 2122, 2123, 2124, 2125, 2130};

// Splits the raw table text on carriage returns only; a text without one gives a single line, and
// a trailing carriage return would give an empty last line, which the line checks reject.
QStringList Lines(const THintRow& row) {
    return QString::fromUtf16(row.text).split(u'\r');
}

// Returns false if the window system has not exposed the widget within QTest's default wait, so
// each fixture stores the result and each test verifies it before sending any tooltip events.
bool ShowExposed(QWidget& widget) {
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// Sends the tooltip request the application sends after the mouse has rested on `widget` at `pos`, starting
// from no tooltip on screen; returns the tooltip shown, or an empty text when none is.
QString TipAt(QWidget* widget, const QPoint& pos) {
    // Clears a tooltip left from an earlier call so the result reflects only this event; if it
    // does not vanish within 2000 ms, the marker text makes the caller's comparison fail visibly
    // instead of reading the stale tooltip.
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return u"<stale tooltip>"_s;
    }
    // The event carries both the local point, which the widget uses to find the tab, cell or
    // header section, and the global point, which places the tooltip on screen.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    // sendEvent delivers synchronously, so the tooltip state can be read right after it returns
    // without waiting.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The same without hiding the tooltip first, as when the mouse moves on from one tab or column to the next.
QString TipMovedTo(QWidget* widget, const QPoint& pos) {
    // With the previous tooltip still up, the hook must replace its text in place; a hook that
    // kept the old text would show up here as a mismatch.
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A page control like the main window's: five pages, the second hidden, the last without a hint.
struct TPages {
    // The widget is owned by value, so the tabs and their pages are destroyed with the fixture at
    // the end of each test.
    QTabWidget tabs;
    bool ready = false;
    TPages() {
        // Each pair is a caption and a hint number; a number of 0 skips AttachTabHint, so the last
        // tab has no hint at all.
        const QList<std::pair<QString, int>> pages = {
            {u"Общие"_s, 100}, {u"Разделы"_s, 400}, {u"Шлейфы"_s, 500}, {u"GPRS"_s, 1200}, {u"Текст"_s, 0}};
        for (int i = 0; i < pages.size(); ++i) {
            tabs.addTab(new QWidget, pages[i].first);
            if (pages[i].second) AttachTabHint(&tabs, i, pages[i].second);
        }
        // The tab is hidden only after all hints are attached, so the tests can check that tabs 2
        // and 3 keep the hints of their own index and do not shift down into the hidden slot.
        tabs.setTabVisible(1, false);
        tabs.resize(600, 300);
        // The tab rectangles are only meaningful once the widget is shown, so tests check ready
        // before asking for TabCentre.
        ready = ShowExposed(tabs);
    }
    QPoint TabCentre(int i) const { return tabs.tabBar()->tabRect(i).center(); }
};

// A table page's grid: the table's own hint 510, columns 1 and 2 by number, column 3 by its editor's hint.
struct TGrid {
    // Declared before table and editor, so it is constructed first and can be their parent in the
    // default member initialisers below; the parent then deletes both children.
    QWidget window;
    QTableWidget* table = new QTableWidget(4, 4, &window);
    QLineEdit* editor = new QLineEdit(&window);
    bool ready = false;
    TGrid() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(table);
        layout->addWidget(editor);
        table->setHorizontalHeaderLabels({u"№"_s, u"Тип шлейфа"_s, u"Задержка (сек.)"_s, u"Псевдоним"_s});
        // Columns with no hint of their own fall back to this table hint, which is why column 0
        // reports 510 in the column tests.
        AttachHint(table, 510);
        AttachColumnHint(table, 1, 511);
        AttachColumnHint(table, 2, 512);
        AttachHint(editor, 513);
        // Column 3 is tied to the editor widget rather than to a number, so its tooltip follows
        // whatever hint the editor carries when the tooltip is requested.
        AttachColumnHint(table, 3, editor);
        window.resize(700, 300);
        ready = ShowExposed(window);
    }
    // visualRect is in viewport coordinates, so the returned point is meant for events sent to the
    // table's viewport, not to the table itself.
    QPoint CellCentre(int row, int column) const {
        return table->visualRect(table->model()->index(row, column)).center();
    }
    // The x coordinate is the section's middle in the header viewport: a section starting at 40
    // that is 100 wide gives 40 + 50 = 90; the y coordinate is half the viewport height.
    QPoint HeaderCentre(int column) const {
        const QHeaderView* h = table->horizontalHeader();
        return QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->viewport()->height() / 2);
    }
};

} // namespace

// QtTest runs init before and cleanup after each slot listed below; data slots feed their rows to
// the slot of the same name without the suffix.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tableHasItsRowsInOrder();
    void tableTextsAreShortPlainRussianLines();
    void quotedTextsAreExact_data();
    void quotedTextsAreExact();
    void operatorLinesOfTheGprsHints();
    void findSearchesTheWholeTable();

    void attachHintSetsTooltipAndNumber();
    void attachHintWithUnknownNumberChangesNothing();

    void tabsShowTheirPageHints();
    void tabHintFollowsTheMouseFromTabToTab();
    void standaloneTabBarHasTabHints();
    void columnsShowTheirHints_data();
    void columnsShowTheirHints();
    void columnHintFollowsHiddenColumns();
    void hintsOffShowNothing();
    void hintsOffHidesTheTooltipOnScreen();

    void wakeUpDelayIsOneSecond();
    void restingMouseShowsTabHintAfterOneSecond();
    void tooltipStaysWhileMouseRests();
    void hintFollowsTheMouseAfterALongRest_data();
    void hintFollowsTheMouseAfterALongRest();
};

// Each test starts with hints on, whatever state an earlier test left behind.
void TestHelp::init() {
    SetHintsEnabled(true);
}

// Waits until the tooltip is really gone so that the next test starts from no tooltip on screen,
// which TipAt and the real-mouse tests rely on.
void TestHelp::cleanup() {
    SetHintsEnabled(true);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Numbers are collected in the table's own iteration order, so the comparison checks both the
// order and the content.
void TestHelp::tableHasItsRowsInOrder() {
    QList<int> numbers;
    for (const THintRow& row : HintTable())
        numbers.append(row.number);
    // 154 is the length of kTableOrder; a set of the same size proves that no number occurs twice.
    QCOMPARE(numbers.size(), 154);
    QCOMPARE(numbers, kTableOrder);
    QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 154);
}

void TestHelp::tableTextsAreShortPlainRussianLines() {
    for (const THintRow& row : HintTable()) {
        const QStringList lines = Lines(row);
        const QByteArray where = QByteArray::number(row.number);
        // Each text must have between one and thirteen lines.
        QVERIFY2(!lines.isEmpty() && lines.size() <= 13, where);
        for (const QString& line : lines)
            QVERIFY2(!line.trimmed().isEmpty(), where);
        // HintText must turn every carriage return into a newline and change nothing else, which
        // the split comparison on the next lines checks line by line.
        const QString shown = HintText(row.number);
        QVERIFY2(!shown.contains(u'\r'), where);
        QCOMPARE(shown.split(u'\n'), lines);
        // A tooltip that looked like markup would be shown as rich text and lose its line breaks.
        QVERIFY2(!Qt::mightBeRichText(shown), where);
        // Every explanation is written in Russian.
        QVERIFY2(shown.contains(QRegularExpression(u"[А-Яа-яЁё]"_s)), where);
    }
}

// Adjacent literals concatenate into one UTF-16 string, and the suffix applies to the whole of it;
// the texts must match the table character for character, including blanks before a carriage
// return and doubled blanks.
void TestHelp::quotedTextsAreExact_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("key dialog") << 1 << u"Указание ключа, используемого для шифрования файла конфигурации"_s;
    QTest::newRow("open button") << 10
                                 << u"Открытие имеющегося конфигурационного файла:\r"
                                    "- из памяти прибора (при подключении прибора к компьютеру по интерфейсу USB)\r"
                                    "- из любого каталога в котором он ранее был сохранен."_s;
    QTest::newRow("default button") << 14 << u"Установка конфигурации в состояние \"по-умолчанию\""_s;
    QTest::newRow("open list") << 16
                               << u"Список файлов конфигурации, размещенных в заданном каталоге\r"
                                  "Отображаются Файлы конфигурации с расширениями INI и CRY\r"
                                  "Для выбранных корнфигураций возможно выполнять сортировку по столбцам"_s;
    QTest::newRow("indication tab") << 300 << u"Параметры идикации и сообщений «ДЕЖУРНЫЙ РЕЖИМ»"_s;
    QTest::newRow("sections page") << 400 << u"Список с указанием задержки на выход для каждого раздела"_s;
    QTest::newRow("ip tab") << 1100 << u"Параметры связи с пультом по IP-каналу (GPRS/Ethernet)"_s;
    QTest::newRow("ethernet page") << 1300 << u"Параметры Ethernet-канала"_s;
    QTest::newRow("file key") << 101
                              << u"Задается ключ шифрования, используемый прибором для ограничения доступа к файлу "
                                 "конфигурации.\r"
                                 "Представляет собой последовательность от 1-го до 32-х любых символов\r"
                                 "Запрашивается при открытии конфигуратором файла *.CRY"_s;
    QTest::newRow("balance period") << 108
                                    << u"Периодичность опроса баланса соответствующей SIM-карты.\r"
                                       "Период опроса может быть задан в диапазоне от 1 до 48 часов.\r"
                                       "Задание периода \"0\" -отключает опрос баланса (рекомендуется для "
                                       "корпоративных SIM-карт)"_s;
    // The blank before each carriage return is part of the expected text, so trimming in the table
    // would break this row.
    QTest::newRow("disarm, trailing blanks")
        << 221
        << u"Параметр определяет реакцию прибора при вводе кода снятия (поднесении ключа) в случае наличия \r"
           "нарушения и наличия пожарный шлейфов или реле с режимом работы «СИРЕНА».\r"
           "Если параметр установлен (значение «по-умолчанию»), то первый ввод кода производит \r"
           "только отключение сирены и сброс нарушенных пожарных шлейфов. Снятие с охраны не производится.\r"
           "Если параметр не установлен, то при вводе кода производится как сброс сирены с пожарными "
           "шлейфами,\r"
           "так и снятие с охраны."_s;
    QTest::newRow("buzzer") << 333
                            << u"Путем перемещения указателя вправо-влево (в скобках при этом будет указываться "
                               "уровень громкости)\r"
                               "задается уровень громкости встроенного зуммера (включая напоминание о входе "
                               "/выходе и сигналы нажатия клавиш).\r"
                               "Значение \"0\" отключает звук."_s;
    QTest::newRow("identifier") << 1111
                                << u"Идентификатор прибора на пульте.\r"
                                   "Заполнение идентификатора произвольно, но идентификаторы не должны повторяться "
                                   "в пределах пульта\r"
                                   "Рекомендуется использовать пультовой номер или порядковый номер прибора в "
                                   "списке устройств.\r"
                                   "Также в составе идентификатора может использоваться информация о "
                                   "географическом расположении прибора\r"
                                   "(расположении в определенном районе) и/или его классе "
                                   "(\"почта\"/\"школа\"/\"квартира\" и т.п.)"_s;
    // Ten lines, still inside the thirteen-line limit checked by the line test.
    QTest::newRow("unanswered, ten lines")
        << 1124
        << u"Задает допустимое число повторов передачи пакетов на пульт,\r"
           "без получения ответа, до принятия решения о необходимости \r"
           "поиска альтернативного канала связи (переход на другой канал, \r"
           "переустановления GPRS-соединения, выбора другого адреса сервера,\r"
           "смена SIM-карты)\r"
           "Уменьшение числа повторов (но не ниже 2-х) приводит к более \r"
           "оперативному реагированию прибором на возникновение проблем в канале связи.\r"
           "В тоже время, при наличии значительных задержек и помех в каналах связи,\r"
           "может привести к росту трафика из-за необоснованного увеличения числа \r"
           "повторноых установок сеансов GPRS"_s;
    QTest::newRow("equal servers") << 1225
                                   << u"Признак использования, для обеих SIM-карт, одинакового набора данных серверов "
                                      "пульта"_s;
    QTest::newRow("settings dialog") << 2000
                                     << u"Параметроы конфигурации, определяют механизмы открытия и сохранения файлов "
                                        "конфигурации"_s;
    QTest::newRow("open mode, double blanks")
        << 2002
        << u"Режим открытия сохраненных ранее файлов конфигурации:\r"
           "- ОБЫЧНЫЙ - файлы открываются при помощи  стандартного диалога поиска файлов\r"
           "- СПИСОК  - файлы из каталога сохранения представляются в виде списка\r"
           "с отображением ключевых параметров по которым имеется возможность сортировки"_s;
    QTest::newRow("identifier radios") << 2124
                                       << u"Выбор элемента в виде идентификатора , используемого в маске при "
                                          "формировании имени сохраняемого файла конфигурации"_s;
    QTest::newRow("example") << 2130
                             << u"Пример имени файла, формируемого при текущих заданных параметрах формирования "
                                "маски"_s;
}

// FindHint yields a pointer to the table row, or null for an unknown number; QVERIFY stops the
// test before the dereference on the next line.
void TestHelp::quotedTextsAreExact() {
    QFETCH(int, number);
    QFETCH(QString, text);
    const THintRow* row = FindHint(number);
    QVERIFY(row);
    QCOMPARE(QString::fromUtf16(row->text), text);
    // The copy keeps the replace on a temporary while the fetched text stays as the raw form used
    // in the comparison above.
    QCOMPARE(HintText(number), QString(text).replace(u'\r', u'\n'));
}

void TestHelp::operatorLinesOfTheGprsHints() {
    // Hint 105: quoted lines around the third, which ends in "с использованием ".
    const QStringList phones = Lines(*FindHint(105));
    // Only the first, third and last lines are checked; the second line is left free.
    QCOMPARE(phones.size(), 4);
    QCOMPARE(phones[0], u"Номера телефона SIM-карты, установленной в прибор."_s);
    QVERIFY(phones[2].endsWith(u"с использованием "_s));
    QCOMPARE(phones[3], u"готового файла конфигурации, а также необходимы для отправки управляющих SMS-сообщений."_s);

    // Hints 1211-1213: three quoted lines, then one line for each of the four operators.
    const struct {
        int number;
        QString first;
        QStringList values;
    } cases[] = {
        {1211,
         u"APN-сервер для подключения к сети с использованием GPRS"_s,
         {u"internet.mts.ru"_s, u"internet.beeline.ru"_s, u"internet"_s, u"internet.tele2.ru"_s}},
        {1212,
         u"Логин для подключения к сети с использованием GPRS"_s,
         {u"mts"_s, u"beeline"_s, u"(пусто)"_s, u"(пусто)"_s}},
        {1213,
         u"Пароль для подключения к сети с использованием GPRS"_s,
         {u"mts"_s, u"beeline"_s, u"(пусто)"_s, u"(пусто)"_s}},
    };
    const QStringList operators = {u"МТС"_s, u"Билайн"_s, u"МегаФон"_s, u"Tele2"_s};
    for (const auto& c : cases) {
        const QStringList lines = Lines(*FindHint(c.number));
        // Seven lines are three fixed lines plus one line per operator.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], c.first);
        // Only hint 1211 words its second line differently from the other two.
        QCOMPARE(lines[1],
                 c.number == 1211 ? u"Имя сервера зависит от оператора."_s : u"Значение зависит от оператора."_s);
        QCOMPARE(lines[2], u"Для известных операторов используется следующиее значение:"_s);
        // For hint 1212 with i = 1 the expected line is the second operator name, then " - ", then
        // "beeline".
        for (int i = 0; i < 4; ++i)
            QCOMPARE(lines[3 + i], operators[i] + u" - "_s + c.values[i]);
    }
}

// 801 sits after 812 in kTableOrder, so a search that stopped at the first larger number would
// miss it.
void TestHelp::findSearchesTheWholeTable() {
    // 801 stands after 812; the search does not rely on the order.
    QVERIFY(FindHint(801));
    QCOMPARE(FindHint(801)->number, 801);
    QVERIFY(HintText(801).contains(u"Псевдоним"_s));
    // The missing numbers cover zero, a negative number, gaps inside the table, 99 just below 100,
    // 1099 just below 1100, and 2131 just past the last number, 2130.
    for (int missing : {0, 5, 17, 99, 1099, 2131, -1}) {
        QVERIFY(!FindHint(missing));
        QVERIFY(HintText(missing).isEmpty());
    }
}

void TestHelp::attachHintSetsTooltipAndNumber() {
    QPushButton button(u"Открыть"_s);
    AttachHint(&button, 10);
    // HintNumber reads back the number that AttachHint stored on the widget.
    QCOMPARE(HintNumber(&button), 10);
    QCOMPARE(button.toolTip(), HintText(10));
    // Hint 10 has three lines, so its tooltip holds two newlines.
    QCOMPARE(button.toolTip().count(u'\n'), 2);
    // The last call wins.
    AttachHint(&button, 13);
    QCOMPARE(HintNumber(&button), 13);
    QCOMPARE(button.toolTip(), u"Сохранить конфигурацию в файл"_s);

    // The hook shows it where the mouse rests.
    button.resize(120, 40);
    QVERIFY(ShowExposed(button));
    QCOMPARE(TipAt(&button, QPoint(10, 10)), u"Сохранить конфигурацию в файл"_s);
}

// The label starts with a tooltip of its own, so the test can see whether an unknown number
// overwrites it.
void TestHelp::attachHintWithUnknownNumberChangesNothing() {
    QLabel label(u"Псевдоним :"_s);
    label.setToolTip(u"из макета окна"_s);
    for (int number : {0, 5}) {
        AttachHint(&label, number);
        QCOMPARE(label.toolTip(), u"из макета окна"_s);
        // HintNumber reports 0 for a widget with no attached hint.
        QCOMPARE(HintNumber(&label), 0);
    }
    // After a valid attach, a later unknown number leaves both the number and the tooltip of 801
    // in place.
    AttachHint(&label, 801);
    AttachHint(&label, 5);
    QCOMPARE(HintNumber(&label), 801);
    QCOMPARE(label.toolTip(), HintText(801));
}

void TestHelp::tabsShowTheirPageHints() {
    TPages pages;
    QVERIFY(pages.ready);
    QTabBar* bar = pages.tabs.tabBar();
    // Tab 1 was hidden by the fixture, so its centre is not probed until it is shown again below.
    QVERIFY(!bar->isTabVisible(1));
    // The page after the hidden one keeps its own hint: hiding a page does not shift the others.
    QCOMPARE(TipAt(bar, pages.TabCentre(0)), HintText(100));
    QCOMPARE(TipAt(bar, pages.TabCentre(2)), HintText(500));
    QCOMPARE(TipAt(bar, pages.TabCentre(3)), HintText(1200));
    // A page without a hint shows none.
    QCOMPARE(TipAt(bar, pages.TabCentre(4)), QString());
    // Past the last tab nothing is shown either.
    const QRect last = bar->tabRect(4);
    // The check only runs when at least five pixels of the bar lie past the last tab; the probe
    // sits three pixels to the right of that tab, at its vertical centre.
    if (last.right() + 5 < bar->width()) QCOMPARE(TipAt(bar, QPoint(last.right() + 3, last.center().y())), QString());

    // Showing the hidden page again gives it its hint; the neighbours are unchanged.
    pages.tabs.setTabVisible(1, true);
    QCOMPARE(TipAt(bar, pages.TabCentre(1)), HintText(400));
    QCOMPARE(TipAt(bar, pages.TabCentre(2)), HintText(500));
}

void TestHelp::tabHintFollowsTheMouseFromTabToTab() {
    TPages pages;
    QVERIFY(pages.ready);
    QTabBar* bar = pages.tabs.tabBar();
    // The first probe starts from no tooltip; the following ones move on without hiding, in the
    // order tab 2, tab 3, then back to tab 0.
    QCOMPARE(TipAt(bar, pages.TabCentre(0)), HintText(100));
    QCOMPARE(TipMovedTo(bar, pages.TabCentre(2)), HintText(500));
    QCOMPARE(TipMovedTo(bar, pages.TabCentre(3)), HintText(1200));
    QCOMPARE(TipMovedTo(bar, pages.TabCentre(0)), HintText(100));
}

void TestHelp::standaloneTabBarHasTabHints() {
    // A bare tab bar with no tab widget around it must also carry tab hints; the middle tab has no
    // hint and is hidden.
    QTabBar bar;
    for (const QString& caption : {u"SMS"_s, u"SMS-К"_s, u"GSM-дозвон"_s})
        bar.addTab(caption);
    AttachTabHint(&bar, 0, 800);
    AttachTabHint(&bar, 2, 1000);
    bar.setTabVisible(1, false);
    QVERIFY(ShowExposed(bar));
    QCOMPARE(TipAt(&bar, bar.tabRect(0).center()), HintText(800));
    QCOMPARE(TipAt(&bar, bar.tabRect(2).center()), HintText(1000));
}

// Header rows probe the header viewport and cell rows the table viewport; column 0 shows the
// table's own hint and column 3 the editor's.
void TestHelp::columnsShowTheirHints_data() {
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("hint");
    QTest::newRow("header, type") << true << 0 << 1 << 511;
    QTest::newRow("header, delay") << true << 0 << 2 << 512;
    QTest::newRow("header, alias (editor's hint)") << true << 0 << 3 << 513;
    QTest::newRow("header, number (table's own)") << true << 0 << 0 << 510;
    QTest::newRow("cell 1, type") << false << 0 << 1 << 511;
    QTest::newRow("cell 4, delay") << false << 3 << 2 << 512;
    QTest::newRow("cell 2, alias (editor's hint)") << false << 1 << 3 << 513;
    QTest::newRow("cell 3, number (table's own)") << false << 2 << 0 << 510;
}

void TestHelp::columnsShowTheirHints() {
    QFETCH(bool, header);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, hint);
    TGrid grid;
    QVERIFY(grid.ready);
    // Header and cells are different viewports, so each probe goes to the widget that owns its
    // coordinates.
    QWidget* target = header ? grid.table->horizontalHeader()->viewport() : grid.table->viewport();
    const QPoint at = header ? grid.HeaderCentre(column) : grid.CellCentre(row, column);
    QCOMPARE(TipAt(target, at), HintText(hint));
}

void TestHelp::columnHintFollowsHiddenColumns() {
    TGrid grid;
    QVERIFY(grid.ready);
    // Moving along a row of cells changes the tooltip from column to column.
    QCOMPARE(TipAt(grid.table->viewport(), grid.CellCentre(0, 1)), HintText(511));
    QCOMPARE(TipMovedTo(grid.table->viewport(), grid.CellCentre(0, 2)), HintText(512));
    QCOMPARE(TipMovedTo(grid.table->viewport(), grid.CellCentre(0, 0)), HintText(510));
    // With column 1 hidden, the place where it stood belongs to column 2.
    const QPoint formerType = grid.CellCentre(0, 1);
    grid.table->setColumnHidden(1, true);
    // Column 2 slides left into the space of the hidden column, so its hint must be the one shown
    // there.
    QCOMPARE(grid.table->columnAt(formerType.x()), 2);
    QCOMPARE(TipAt(grid.table->viewport(), formerType), HintText(512));
    // The editor's hint is read when shown: a later AttachHint on the editor changes the column's tooltip.
    AttachHint(grid.editor, 520);
    QCOMPARE(TipAt(grid.table->viewport(), grid.CellCentre(0, 3)), HintText(520));
}

void TestHelp::hintsOffShowNothing() {
    TPages pages;
    QVERIFY(pages.ready);
    TGrid grid;
    QVERIFY(grid.ready);
    QPushButton button;
    AttachHint(&button, 15);
    QVERIFY(ShowExposed(button));
    // The button, tabs, cells, header and table-level hint are all probed with hints off; each
    // must show no tooltip.
    SetHintsEnabled(false);
    QVERIFY(!HintsEnabled());
    QCOMPARE(TipAt(&button, QPoint(2, 2)), QString());
    QCOMPARE(TipAt(pages.tabs.tabBar(), pages.TabCentre(0)), QString());
    QCOMPARE(TipAt(grid.table->viewport(), grid.CellCentre(0, 1)), QString());
    QCOMPARE(TipAt(grid.table->horizontalHeader()->viewport(), grid.HeaderCentre(2)), QString());
    // Column 0 has no column hint, so this covers the fallback to the table's own hint as well.
    QCOMPARE(TipAt(grid.table->viewport(), grid.CellCentre(0, 0)), QString());
    // The controls keep their hints; switching back on shows them again.
    QCOMPARE(button.toolTip(), HintText(15));
    SetHintsEnabled(true);
    QVERIFY(HintsEnabled());
    QCOMPARE(TipAt(&button, QPoint(2, 2)), HintText(15));
    QCOMPARE(TipAt(pages.tabs.tabBar(), pages.TabCentre(0)), HintText(100));
}

void TestHelp::hintsOffHidesTheTooltipOnScreen() {
    QPushButton button;
    AttachHint(&button, 11);
    QVERIFY(ShowExposed(button));
    QCOMPARE(TipAt(&button, QPoint(2, 2)), HintText(11));
    SetHintsEnabled(false);
    // Switching hints off must also remove a tooltip that is already shown; QTRY allows the hiding
    // to take effect through the event loop.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestHelp::wakeUpDelayIsOneSecond() {
    // The application object was created by QTEST_MAIN as a QApplication, which ConfigureTooltips
    // needs.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    ConfigureTooltips(*app);
    QStyle* style = QApplication::style();
    // The wake-up delay comes from the application style, so ConfigureTooltips is checked through
    // the style hint it reports.
    QCOMPARE(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), kTooltipWakeUpDelayMs);
    QCOMPARE(kTooltipWakeUpDelayMs, 1000);
    // A second call keeps the same style; widgets created afterwards use it too.
    ConfigureTooltips(*app);
    // A repeated call must keep the same style object rather than install another one.
    QCOMPARE(QApplication::style(), style);
    QPushButton button(u"Настройки"_s);
    // A widget created after configuration sees the same one-second delay through its own style.
    QCOMPARE(button.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &button), 1000);
    QVERIFY(button.sizeHint().isValid());
}

void TestHelp::restingMouseShowsTabHintAfterOneSecond() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ConfigureTooltips(*app);
    TPages pages;
    QVERIFY(pages.ready);
    // Qt shows tooltips on a resting mouse only for widgets in the active window, so the window is
    // activated before the real mouse moves.
    QApplication::setActiveWindow(&pages.tabs);
    QVERIFY(QTest::qWaitForWindowActive(&pages.tabs));
    QTabBar* bar = pages.tabs.tabBar();

    // A real mouse move, so the application's own wake-up timer, not a sent help event, produces
    // the tooltip.
    QTest::mouseMove(bar, pages.TabCentre(2));
    QTest::qWait(850); // a timer never fires early: the tooltip must still be waiting
    QVERIFY(!QToolTip::isVisible());
    // The 3000 ms limit leaves room over the one-second delay on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), HintText(500));

    // Leaving the tab for the next one replaces its hint by the next tab's.
    QTest::mouseMove(bar, pages.TabCentre(3));
    // Moving to the next tab while a tooltip is up goes through Qt's shorter re-show path, so the
    // text changes without another full wake-up delay.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), HintText(1200), 3000);
    QVERIFY(QToolTip::isVisible());
}

void TestHelp::tooltipStaysWhileMouseRests() {
    // A tooltip left to itself would go after ten seconds; this one stays until the mouse leaves.
    QPushButton button;
    AttachHint(&button, 12);
    QVERIFY(ShowExposed(button));
    QCOMPARE(TipAt(&button, QPoint(2, 2)), HintText(12));
    // 11000 ms exceeds the ten seconds after which a tooltip would otherwise hide itself.
    QTest::qWait(11000);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), HintText(12));
}

// After the mouse has rested on a tab or a column for a while, moving it on to the next one re-evaluates the
// hint within the re-show delay, well before the wake-up delay would have passed again.
void TestHelp::hintFollowsTheMouseAfterALongRest_data() {
    QTest::addColumn<bool>("grid");
    QTest::newRow("tab to tab") << false;
    QTest::newRow("column to column") << true;
}

void TestHelp::hintFollowsTheMouseAfterALongRest() {
    QFETCH(bool, grid);
    // The same one-second wake-up delay is configured as in the other real-mouse tests.
    ConfigureTooltips(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    // Only one fixture is created; holding it in a unique_ptr keeps it, and the raw window and
    // target pointers into it, alive until the end of the test.
    std::unique_ptr<TPages> pages;
    std::unique_ptr<TGrid> table;
    QWidget* window = nullptr;
    QWidget* target = nullptr;
    QPoint from, to;
    QString first, second;
    if (grid) {
        table = std::make_unique<TGrid>();
        QVERIFY(table->ready);
        window = &table->window;
        target = table->table->viewport();
        from = table->CellCentre(1, 1);
        to = table->CellCentre(1, 2);
        first = HintText(511);
        second = HintText(512);
    } else {
        pages = std::make_unique<TPages>();
        QVERIFY(pages->ready);
        window = &pages->tabs;
        target = pages->tabs.tabBar();
        from = pages->TabCentre(2);
        to = pages->TabCentre(3);
        first = HintText(500);
        second = HintText(1200);
    }
    // As above, real tooltips appear only for the active window.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTest::mouseMove(target, from);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), first);
    QTest::qWait(2500); // longer than the platform's own quick re-show after a tooltip appeared
    QVERIFY(QToolTip::isVisible());
    QTest::mouseMove(target, to);
    // The 600 ms limit is shorter than the 1000 ms wake-up delay, so passing shows the hint was
    // re-evaluated through the re-show path, not after a fresh wake-up.
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), second, 600);
    QVERIFY(QToolTip::isVisible());
}

// QTEST_MAIN creates the QApplication that the tests cast to and runs every private slot of
// TestHelp.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
