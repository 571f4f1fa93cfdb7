// The page engine and the configuration report, drawn on a recording paint device: metrics of the report
// font, unit conversion and the page break; the report's texts, styles and positions block by block, the
// keys table over pages, the footer, and a page too short for the keys table.
#include "PrintEngine.h"
#include "QtText.h"
#include "RecordingDevice.h"
#include "Unit_Print.h"

#include "ConfigDevice.h"
#include "ConfigReader.h"
#include "TestFiles.h"
#include "TextRoutines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A4 at 300 dpi, a printer's printable area inside its margins of 1/6 inch.
const QSize kA4At300(2380, 3408);
// The recording device's resolution for every report run in this file.
constexpr int kDpi = 300;
// 50 pixels at 300 dpi is the 1/6-inch margin.
const QPointF kOffset(50, 50);

// The report of a configuration, drawn once on a recording device.
struct TReportRun {
    // Each run loads the defaults, applies the set-up, and draws the whole report with a fixed
    // print date. The painter is destroyed at the end of the constructor, so every drawing is
    // recorded before a test reads the device. The engine's new-page callback moves the device to
    // its next page.
    explicit TReportRun(const std::function<void(T_Command_DEVICE&)>& setUp = {}, QSize page = kA4At300,
                        QPointF offset = kOffset)
        : device(page, kDpi) {
        config.LoadDefaults();
        if (setUp) setUp(config);
        QPainter painter(&device);
        engine = std::make_unique<TPrintEngine>(painter, offset, [this] { device.NewPage(); });
        PrintConfiguration(*engine, config, u"12.12.2026"_s);
    }
    // A position given in characters plus extra units, turned into a device x. PixelX adds the
    // origin, as engineMetricsAndUnits shows (0.625 units land on 32 with origin 30).
    double X(double chars, double units = 0) const { return engine->PixelX(chars * engine->CharWidth() + units); }
    // The device y of the bottom of a text set the given number of lines down; texts are placed by
    // their bottom edge.
    double Bottom(double lines) const { return engine->PixelY(lines * engine->LineHeight()); }
    // The only text equal to `text`.
    TRecordedText One(const QString& text) const {
        // Warns rather than fails when the text is missing or repeated. A missing text gives an
        // empty record, whose zero fields then fail the caller's comparisons.
        const auto found = device.TextsEqual(text);
        if (found.size() != 1) qWarning() << text << "found" << found.size() << "times";
        return found.empty() ? TRecordedText{} : found.front();
    }
    bool Has(const QString& text) const { return !device.TextsEqual(text).empty(); }

    // The configuration that was printed, kept so tests can compare it with what was drawn.
    T_Command_DEVICE config;
    // Records every text, line and rectangle with its page.
    TRecordingDevice device;
    // Kept after drawing for its metrics, unit conversion and page count.
    std::unique_ptr<TPrintEngine> engine;
};

// Left edge of the SIM table, in characters.
constexpr double kSimLeft = 39.5;

// What a reader of the page sees of a drawn text: the ink of each of its words, in device pixels.
struct TInk {
    // Pages are counted from 1, like the recording device's pages.
    int page = 1;
    QString word;
    // The word's tight ink box in device pixels; its top lies above the baseline.
    QRectF rect;
};

// Splits each drawn text into runs of non-space characters. A word starts at the text's x plus the
// advance of everything before it in the text. Its tight bounding rectangle, which is relative to
// the baseline, is then moved to that x and the text's baseline.
std::vector<TInk> WordInks(const TRecordingDevice& device) {
    static const QRegularExpression word(u"\\S+"_s);
    std::vector<TInk> inks;
    for (const TRecordedText& text : device.texts) {
        // The metrics are taken on the recording device, so its resolution sizes the fonts as it
        // did while drawing.
        const QFontMetricsF metrics(text.font, &device);
        for (auto it = word.globalMatch(text.text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const double x = text.x + metrics.horizontalAdvance(text.text.left(match.capturedStart()));
            inks.push_back({text.page, match.captured(),
                            metrics.tightBoundingRect(match.captured()).translated(x, text.baseline)});
        }
    }
    return inks;
}

// The middle line of every rule and frame side; the underlines of underlined texts are no rules.
std::vector<std::pair<int, QLineF>> Rules(const TRecordingDevice& device) {
    // A horizontal line counts as a text's underline when it lies on the same page, between that
    // text's baseline and bottom, and within its width with one pixel to spare at each end.
    const auto underlines = [&](int page, const QLineF& line) {
        return std::any_of(device.texts.begin(), device.texts.end(), [&](const TRecordedText& t) {
            return t.underline && t.page == page && line.y1() == line.y2() && line.y1() >= t.baseline &&
                   line.y1() <= t.bottom && line.x1() >= t.x - 1 && line.x2() <= t.x + t.width + 1;
        });
    };
    std::vector<std::pair<int, QLineF>> rules;
    // Every recorded line that is no underline counts as a rule.
    for (const TRecordedLine& line : device.lines)
        if (!underlines(line.page, line.line)) rules.push_back({line.page, line.line});
    for (const TRecordedRect& rect : device.rects) {
        // Only unfilled outlines count as frames, so filled bands never count as crossing their
        // words.
        if (!rect.outlined || rect.filled) continue;
        const QRectF r = rect.rect;
        // Each frame side becomes its own line, so RunsThrough needs to know only vertical and
        // horizontal lines.
        for (const QLineF side : {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                                  QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft())})
            rules.push_back({rect.page, side});
    }
    return rules;
}

// A rule runs through the ink of a word: a letter standing on a rule, or grazing it with a descender or the
// breve of "Й" (less than the width of a thin rule, 2 pixels here), does not count.
bool RunsThrough(const QLineF& rule, const QRectF& ink) {
    // Shrinking the ink by 2 pixels on each side lets a rule touch a letter's edge without
    // counting.
    const QRectF inner = ink.adjusted(2, 2, -2, -2);
    // A vertical rule crosses when its x is strictly inside the shrunk ink and its y span overlaps
    // it. Every other line is judged by its y1, as a horizontal one.
    if (rule.x1() == rule.x2())
        return rule.x1() > inner.left() && rule.x1() < inner.right() && std::max(rule.y1(), rule.y2()) > inner.top() &&
               std::min(rule.y1(), rule.y2()) < inner.bottom();
    return rule.y1() > inner.top() && rule.y1() < inner.bottom() && std::max(rule.x1(), rule.x2()) > inner.left() &&
           std::min(rule.x1(), rule.x2()) < inner.right();
}

// A fault label of the form word, page and top-left corner of the ink, e.g. "Ключи: p6 (50, 120)".
QString Where(const TInk& ink) {
    return ink.word + u" p"_s + QString::number(ink.page) + u" ("_s + QString::number(ink.rect.left()) + u", "_s +
           QString::number(ink.rect.top()) + u")"_s;
}

// What leaves the page, words crossing a rule or a frame, and words drawn over each other.
QStringList LayoutFaults(const TRecordingDevice& device, QSize page) {
    // Gathers four kinds of fault: ink, line ends or rectangles outside the sheet; words crossed
    // by a rule or frame side on their page (one fault per word, thanks to the break); and pairs
    // of words on one page whose ink boxes intersect. The pair check compares every word with
    // every later one.
    QStringList faults;
    const QRectF sheet(QPointF(0, 0), QSizeF(page));
    const std::vector<TInk> inks = WordInks(device);
    for (const TInk& ink : inks)
        if (!sheet.contains(ink.rect)) faults << u"off the page: "_s + Where(ink);
    for (const TRecordedLine& line : device.lines)
        if (!sheet.contains(line.line.p1()) || !sheet.contains(line.line.p2())) faults << u"rule off the page"_s;
    for (const TRecordedRect& rect : device.rects)
        if (!sheet.contains(rect.rect)) faults << u"rectangle off the page"_s;
    const auto rules = Rules(device);
    for (const TInk& ink : inks)
        for (const auto& [rulePage, rule] : rules)
            if (rulePage == ink.page && RunsThrough(rule, ink.rect)) {
                faults << u"crosses a rule: "_s + Where(ink);
                break;
            }
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].page == inks[j].page && inks[i].rect.intersects(inks[j].rect))
                faults << u"overlap: "_s + Where(inks[i]) + u" / "_s + Where(inks[j]);
    return faults;
}

// The program runs under an English system language here: the footer's date must not follow it.
[[maybe_unused]] const bool kEnglishSystem = qputenv("LC_ALL", "en_US.UTF-8");

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void engineMetricsAndUnits();
    void engineBreaksPagesOnlyWhenTheBlockReachesTheEnd();
    void headerWithEmptyIdentifier();
    void simRows_data();
    void simRows();
    void valueWordsOfEveryBlock();
    void gprsTableFollowsUseAndLeadingSim();
    void bandsRulesAndFrames();
    void keysTableOverPages();
    void defaultReportPageCount();
    void pageTooShortForTheKeysStillEnds();
    void longestValuesStayReadableOnThePage();
    void printDateIsRussianUnderAnyLanguage();
};

// Runs the engine on A4 at 600 dpi with the origin at (30, 40).
void TestReport::engineMetricsAndUnits() {
    TRecordingDevice device(QSize(4960, 7016), 600);
    QPainter painter(&device);
    TPrintEngine engine(painter, QPointF(30, 40), [] {});
    // "Courier New" 11 pt, drawn with its metric twin: "0" is 0.6 em wide, "Рр" 1.133 em high.
    QCOMPARE(engine.CharWidth(), 23.0);
    QCOMPARE(engine.LineHeight(), 43.0);
    // Ten units are 600 x 0.04 = 24 pixels; the page less twice the origin.
    QCOMPARE(engine.UsableWidth(), 2042.0);  // (49600 - 600) / 24 = 2041.67
    QCOMPARE(engine.UsableHeight(), 2890.0); // (70160 - 800) / 24
    // Halves go to the even pixel: 0.625 units are 1.5 pixels, 1.875 units 4.5 pixels.
    QCOMPARE(engine.PixelX(0.625), 32.0);
    QCOMPARE(engine.PixelX(1.875), 34.0);
    QCOMPARE(engine.PixelY(10), 64.0);

    // Draws one bold underlined text and one regular text, to check that the style reaches the
    // recorded font.
    engine.Text(true, 100, 200, TPrintStyle::BoldUnderline, u"Рр0"_s);
    engine.Text(true, 0, 0, TPrintStyle::Regular, u"plain"_s);
    // The painter is ended before the records are read.
    painter.end();
    QCOMPARE(device.texts.size(), size_t(2));
    const TRecordedText& text = device.texts[0];
    QCOMPARE(text.family, u"Liberation Mono"_s);
    QVERIFY(text.bold && text.underline);
    QVERIFY(!device.texts[1].bold && !device.texts[1].underline);
    // Placed by the bottom-left corner.
    QCOMPARE(text.x, 30.0 + 240);
    QCOMPARE(text.bottom, 40.0 + 480);
}

void TestReport::engineBreaksPagesOnlyWhenTheBlockReachesTheEnd() {
    TRecordingDevice device(QSize(6000, 6000), 600); // 10 x 10 inch: 2500 units usable without an offset
    QPainter painter(&device);
    int newPages = 0;
    TPrintEngine engine(painter, QPointF(0, 0), [&] {
        ++newPages;
        device.NewPage();
    });
    // 6000 pixels divided by 2.4 pixels per unit give 2500 units.
    QCOMPARE(engine.UsableHeight(), 2500.0);
    // A block of 499 units starting at 2000 ends at 2499, before the end, so the top is returned
    // unchanged and no page is added.
    QCOMPARE(engine.PageBreak(2000, 499), 2000.0);
    QCOMPARE(newPages, 0);
    // A block of 500 units reaches 2500 exactly, so the engine calls the new-page callback once
    // and returns the top of the new page, 0.
    QCOMPARE(engine.PageBreak(2000, 500), 0.0);
    QCOMPARE(newPages, 1);
    QCOMPARE(engine.Pages(), 2);
    // Drawn after the break, so the line is recorded on page 2.
    engine.Line(true, 0, 0, 100, 0, 4);
    // A fill colour with pen 0 gives a filled band without an outline; no fill with pen 2 gives an
    // outline only.
    engine.Rectangle(true, 0, 0, 100, 50, SilverColor(), 0);
    engine.Rectangle(true, 0, 0, 100, 50, std::nullopt, 2);
    painter.end();
    QCOMPARE(device.lines.size(), size_t(1));
    QCOMPARE(device.lines[0].page, 2);
    QCOMPARE(device.lines[0].penWidth, 10.0); // pen widths are units too: 4 x 2.4 pixels
    QCOMPARE(device.rects.size(), size_t(2));
    QVERIFY(device.rects[0].filled && !device.rects[0].outlined);
    QCOMPARE(device.rects[0].fill, QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!device.rects[1].filled && device.rects[1].outlined);
}

void TestReport::headerWithEmptyIdentifier() {
    // The defaults have an empty alias and a zero identifier, so the header shows "" and
    // 0000-0000-0000. It is drawn bold and underlined at the top-left corner of the first page.
    const TReportRun run;
    const TRecordedText header = run.One(u"Конфигурация устройства:(\"\"/0000-0000-0000)"_s);
    QCOMPARE(header.page, 1);
    QVERIFY(header.bold && header.underline);
    QCOMPARE(header.x, run.X(0));
    QCOMPARE(header.bottom, run.Bottom(0));
    // The file key one line lower than the line below the header, its value bold at 23 characters.
    QCOMPARE(run.One(u"Ключ шифрования файла :"_s).bottom, run.Bottom(2));
    const auto keys = run.device.TextsEqual(u"\"\""_s); // the empty file key, alias and password
    QVERIFY(std::any_of(keys.begin(), keys.end(), [&](const TRecordedText& t) {
        return t.bold && t.x == run.X(23) && t.bottom == run.Bottom(2);
    }));
    // The identifier beside the IP block, and the four empty key parts as eight pairs of zeros.
    QCOMPARE(run.device.TextsEqual(u"0000-0000-0000"_s).size(), size_t(1));
    QCOMPARE(run.device.TextsEqual(u"00-00-00-00-00-00-00-00"_s).size(), size_t(4));
    // The job title keeps the space before the identifier even when the alias is empty.
    QCOMPARE(PrintJobTitle(run.config), u"VOZUD СОЛАНИК-K2MX v.2 ( 0000-0000-0000)"_s);
}

void TestReport::simRows_data() {
    // Columns: the SIM mode, the leading SIM, and each SIM's mode column text with its x in
    // characters from the table's left edge.
    QTest::addColumn<int>("simMode");
    QTest::addColumn<int>("leadingSim");
    QTest::addColumn<QString>("column1");
    QTest::addColumn<double>("x1");
    QTest::addColumn<QString>("column2");
    QTest::addColumn<double>("x2");
    // In mode 1 both rows show "-".
    QTest::newRow("symmetric") << 1 << 1 << u"-"_s << 19.75 << u"-"_s << 19.75;
    // In mode 2 the leading SIM shows "M" and the other shows the delay of 30. The two-character
    // value starts one character further left, so both end at 20.75 characters (18.75 + 2 = 19.75
    // + 1).
    QTest::newRow("reserved, SIM 1 main") << 2 << 1 << u"M"_s << 19.75 << u"30"_s << 18.75;
    QTest::newRow("reserved, SIM 2 main") << 2 << 2 << u"30"_s << 18.75 << u"M"_s << 19.75;
}

void TestReport::simRows() {
    QFETCH(int, simMode);
    QFETCH(int, leadingSim);
    // SIM 1 gets a phone and a polled balance code; SIM 2 gets only a code, with no delay or
    // threshold.
    const TReportRun run([&](T_Command_DEVICE& c) {
        c.SetSimMode(simMode);
        c.SetSimDelay(30);
        c.SetLeadingSim(leadingSim);
        c.SetDevicePhone(1, "+79001234567");
        c.SetBalancePhone(1, "*100#");
        c.SetBalanceDelay(1, 24);
        c.SetBalanceThreshold(1, 15);
        c.SetBalancePhone(2, "*102#"); // not polled: the code is not shown
    });
    // Rows of the SIM table: header at the step's top + 1 line, rows below it.
    const double headerBottom = 3.5;
    QFETCH(QString, column1);
    QFETCH(double, x1);
    QFETCH(QString, column2);
    QFETCH(double, x2);
    // Each expected text must appear bold at least once at its column in its own row; other
    // matches (e.g. a "-" elsewhere) are ignored.
    for (const auto& [text, x, row] : {std::tuple{column1, x1, 1}, std::tuple{column2, x2, 2}}) {
        const auto found = run.device.TextsEqual(text);
        const bool placed = std::any_of(found.begin(), found.end(), [&](const TRecordedText& t) {
            return t.bold && t.x == run.X(kSimLeft + x) && t.bottom == run.Bottom(headerBottom + row);
        });
        QVERIFY2(placed, qPrintable(text));
    }
    const TRecordedText phone = run.One(u"+79001234567"_s);
    QCOMPARE(phone.x, run.X(kSimLeft + 2));
    QCOMPARE(phone.bottom, run.Bottom(headerBottom + 1));
    // The balance cell joins the code, the hours and the threshold in one bold text at 22.5
    // characters.
    const TRecordedText polled = run.One(u"*100#(24 ч)/15ед"_s);
    QCOMPARE(polled.x, run.X(kSimLeft + 22.5));
    QVERIFY(polled.bold);
    // SIM 2, with no delay, shows "Нет контроля" and the default threshold of 10 in row 2.
    QCOMPARE(run.One(u"Нет контроля/10ед"_s).bottom, run.Bottom(headerBottom + 2));
    // The row number is drawn regular at a quarter character, unlike the values.
    const auto numbers = run.device.TextsEqual(u"2"_s);
    QVERIFY(std::any_of(numbers.begin(), numbers.end(), [&](const TRecordedText& t) {
        return !t.bold && t.x == run.X(kSimLeft + 0.25) && t.bottom == run.Bottom(headerBottom + 2);
    }));
}

void TestReport::valueWordsOfEveryBlock() {
    // A case names a set-up, the texts that must be drawn bold at least once, and the texts that
    // must not be drawn at all.
    struct TCase {
        const char* name;
        std::function<void(T_Command_DEVICE&)> setUp;
        QStringList present;
        QStringList absent;
    };
    const std::vector<TCase> cases = {
        {"defaults",
         {},
         {u"90 сек."_s, u"ВКЛЮЧЕН"_s, u"выключен"_s, u"24 ч."_s, u"Транслит"_s, u"Дублирование"_s, u"ВКЛЮЧЕНО"_s,
          u"Все тревоги"_s, u"Выкл"_s, u"Вкл"_s, u"не используется"_s, u"СИРЕНА-1(охрана)"_s, u"ТРАНСПАРАНТ(охрана)"_s,
          u"управление SMS"_s, u"Звонок с соединением при событии"_s, u"Автоопределение"_s, u"15 сек."_s, u"30 сек."_s,
          u"5 сек."_s},
         {u"Нет контр."_s, u"Кириллица"_s}},
        {"changed",
         [](T_Command_DEVICE& c) {
             c.SetExtIndicTime(91); // so that only a relay could show 90 seconds
             c.SetExitDelay(61);
             c.SetExtBuzzer(false);
             c.SetEntryMessage(true);
             c.SetDutyMessage(0);
             c.SetSmsEncoding(true);
             c.SetSmsDuplicate(false);
             c.SetLogFile(false);
             c.SetKeyDisarm(false);
             c.SetAlarmRepeats(3);
             c.SetReleKts(true);
             c.SetReleTamper(false);
             // Zones 1..3 get types 1, 16 and 2; zone 2 also gets a delay of 45 seconds, shown in
             // its type text.
             c.SetZoneType(1, 1);
             c.SetZoneType(2, 16);
             c.SetZoneDelay(2, 45);
             c.SetZoneType(3, 2);
             c.SetZoneName(4, ToCp1251(u"Дверь"_s));
             c.SetReleType(1, 10);
             c.SetReleType(2, 3);
             c.SetReleTime(2, 120);
             c.SetDataMode(2);
             c.SetDataProtocol(4);
             c.SetCallPhone(1, "+7111");
             c.SetCallType(1, 5);
             c.SetCallPhone(2, "+7222"); // mode 0: the phone is not listed
             c.SetSmsPhone(1, "+7333");
             c.SetSmsType(1, 8);
             c.SetKeySmsPhone(1, "+7444");
             // These key numbers are listed in the report as "3,40,250", in ascending order.
             c.SetKeySmsKeys(1, {40, 3, 250});
         },
         {u"ВКЛЮЧЕН"_s,
          u"выключен"_s,
          u"Нет контр."_s,
          u"Кириллица"_s,
          u"Резервирование"_s,
          u"выключено"_s,
          u"3"_s,
          u"Вкл"_s,
          u"Выкл"_s,
          u"охранный с задержкой(90сек.)"_s,
          u"охранный с фиксированной задержкой(45сек.)"_s,
          u"охранный без задержки"_s,
          u"Дверь"_s,
          u"ЗАМОК"_s,
          u"ЛАМПА(охрана)"_s,
          u"120 сек."_s,
          u"Только звонок без соединения"_s,
          u"v.110"_s,
          u"+7111"_s,
          u"+7333"_s,
          u"НИЗКИЙ БАЛАНС"_s,
          u"+7444"_s,
          u"3,40,250"_s},
         {u"Все тревоги"_s, u"ВКЛЮЧЕНО"_s, u"+7222"_s, u"охранный с задержкой"_s, u"90 сек."_s}},
    };
    // A present text passes if any one of its matches is bold; an absent text must have no exact
    // match.
    for (const TCase& item : cases) {
        const TReportRun run(item.setUp);
        for (const QString& text : item.present) {
            const auto found = run.device.TextsEqual(text);
            QVERIFY2(!found.empty(), qPrintable(QString::fromLatin1(item.name) + u": missing "_s + text));
            const bool bold = std::any_of(found.begin(), found.end(), [](const auto& t) { return t.bold; });
            QVERIFY2(bold, qPrintable(QString::fromLatin1(item.name) + u": not bold "_s + text));
        }
        for (const QString& text : item.absent)
            QVERIFY2(!run.Has(text), qPrintable(QString::fromLatin1(item.name) + u": unexpected "_s + text));
    }
    // The call mode's phone mode name at 20 characters; a relay without time shows none.
    const TReportRun run(cases[1].setUp);
    QCOMPARE(run.One(u"Только звонок без соединения"_s).x, run.X(34));
    // Exactly one text starts with ВЗЯТИЯ, and it sits at 20 characters.
    QVERIFY(run.device.TextsStarting(u"ВЗЯТИЯ"_s).size() == 1);
    QCOMPARE(run.device.TextsStarting(u"ВЗЯТИЯ"_s).front().x, run.X(20));
    // The name of zone 3, a type without delay, is drawn at 3 characters.
    QCOMPARE(run.One(u"охранный без задержки"_s).x, run.X(3));
}

void TestReport::gprsTableFollowsUseAndLeadingSim() {
    // Returns a set-up for the given GPRS use and leading SIM. The APN and the server address are
    // stored with commas, and the report shows them with dots.
    const auto setUp = [](bool gprs, int leading) {
        return [=](T_Command_DEVICE& c) {
            c.SetSendMode(gprs);
            c.SetArmWithoutGprs(true);
            c.SetLeadingSim(leading);
            c.SetApn(1, "internet,mts,ru");
            c.SetServerAddress(2, 1, "172,016,000,005");
            c.SetServerPort(2, 1, 3050);
        };
    };
    {
        // With GPRS off, 12 values carry the [ВЫКЛЮЧЕНО] prefix: six per SIM (login, password, APN
        // and three servers). A server without an address still shows the port 10001.
        const TReportRun off(setUp(false, 1));
        const auto values = off.device.TextsStarting(u"[ВЫКЛЮЧЕНО]"_s);
        QCOMPARE(values.size(), size_t(12));
        QVERIFY(off.Has(u"[ВЫКЛЮЧЕНО]internet.mts.ru"_s));
        QVERIFY(off.Has(u"[ВЫКЛЮЧЕНО]172.016.000.005:3050"_s));
        QVERIFY(off.Has(u"[ВЫКЛЮЧЕНО]:10001"_s));
        // The leading mark stands at 27.25 characters for SIM 1 and at 60.25 for SIM 2, 33
        // characters to the right.
        QCOMPARE(off.One(u"(ВЕДУЩАЯ)"_s).x, off.X(27.25));
        const TRecordedText apn = off.One(u"[ВЫКЛЮЧЕНО]internet.mts.ru"_s);
        QCOMPARE(apn.x, off.X(13.5));
        QCOMPARE(off.One(u"[ВЫКЛЮЧЕНО]172.016.000.005:3050"_s).x, off.X(46));
    }
    {
        // With GPRS on no value has the prefix.
        const TReportRun on(setUp(true, 2));
        QVERIFY(on.device.TextsStarting(u"[ВЫКЛЮЧЕНО]"_s).empty());
        QVERIFY(on.Has(u"internet.mts.ru"_s));
        QCOMPARE(on.One(u"(ВЕДУЩАЯ)"_s).x, on.X(60.25));
    }
    // The lock on arming without IP means nothing while GPRS is off: its value in the same line, "выключено" with GPRS
    // off, "ВКЛЮЧЕНО" with it on.
    for (const bool gprs : {false, true}) {
        const TReportRun run(setUp(gprs, 1));
        // The label is matched exactly, with its two trailing spaces.
        const TRecordedText label = run.One(u"Запрет взятия без IP  "_s);
        const auto sameLine = [&](const QString& word) {
            for (const auto& t : run.device.TextsEqual(word))
                if (t.bottom == label.bottom && t.page == label.page) return true;
            return false;
        };
        QVERIFY2(sameLine(gprs ? u"ВКЛЮЧЕНО"_s : u"выключено"_s), gprs ? "GPRS on" : "GPRS off");
    }
}

void TestReport::bandsRulesAndFrames() {
    const TReportRun run;
    // The SIM table's first row (under its header, 3.5 lines down) is the only band at its left edge.
    std::vector<TRecordedRect> simBands;
    // Only a silver band on page 1 starting at the SIM table's left edge counts.
    for (const auto& rect : run.device.rects)
        if (rect.page == 1 && rect.filled && rect.fill == QColor(0xC0, 0xC0, 0xC0) &&
            rect.rect.left() == run.X(kSimLeft))
            simBands.push_back(rect);
    QCOMPARE(simBands.size(), size_t(1));
    QVERIFY(!simBands[0].outlined);
    QCOMPARE(simBands[0].rect.top(), run.Bottom(3.5));
    QCOMPARE(simBands[0].rect.bottom(), run.Bottom(4.5));
    // Its frame: round the header and both rows, unfilled, pen 2.
    bool framed = false;
    // The frame runs from 2.5 lines down to 5.5 lines less 2 units.
    for (const auto& rect : run.device.rects)
        if (rect.outlined && !rect.filled && rect.rect.left() == run.X(kSimLeft) &&
            rect.rect.top() == run.Bottom(2.5) &&
            rect.rect.bottom() == run.engine->PixelY(5.5 * run.engine->LineHeight() - 2))
            framed = true;
    QVERIFY(framed);
    // Its column rules at 1.5, 18.5 and 22 characters.
    for (const double column : {1.5, 18.5, 22.0}) {
        const double x = run.X(kSimLeft + column);
        const bool ruled = std::any_of(run.device.lines.begin(), run.device.lines.end(), [&](const auto& l) {
            return l.line.x1() == x && l.line.x2() == x && l.line.y1() == run.Bottom(2.5) && l.page == 1;
        });
        QVERIFY2(ruled, qPrintable(QString::number(column)));
    }
}

void TestReport::keysTableOverPages() {
    // Only keys 7 and 250 are changed; the other 248 keep their defaults.
    const TReportRun run([](T_Command_DEVICE& c) {
        c.SetUserName(7, ToCp1251(u"Иван"_s));
        c.SetUserType(7, 1);
        c.SetUserCode(7, "12AB");
        c.SetUserName(250, ToCp1251(u"Пост"_s));
        c.SetUserType(250, 2);
    });
    std::map<int, int> rowsPerPage;
    int previousPage = 0;
    double previousBottom = 0;
    const double usableBottom = run.engine->PixelY(run.engine->UsableHeight());
    // Each key number, padded to three digits (001..250), is drawn once, regular, at a quarter
    // character. Pages never go back, and on one page each row lies lower than the one before.
    for (int key = 1; key <= 250; ++key) {
        const QString number = QString::number(key).rightJustified(3, u'0');
        const auto found = run.device.TextsEqual(number);
        QVERIFY2(found.size() == 1, qPrintable(number));
        const TRecordedText& row = found.front();
        QVERIFY(!row.bold);
        QCOMPARE(row.x, run.X(0.25));
        QVERIFY(row.page >= previousPage);
        if (row.page == previousPage) QVERIFY(row.bottom > previousBottom);
        // Four lines of room stay below every row.
        QVERIFY(row.bottom + 4 * run.engine->LineHeight() * kDpi * 0.004 < usableBottom);
        ++rowsPerPage[row.page];
        previousPage = row.page;
        previousBottom = row.bottom;
    }
    // The keys fill at least three pages. The first of them holds fewer rows than the second,
    // since the table starts part way down that page.
    QVERIFY(rowsPerPage.size() >= 3);
    const auto second = std::next(rowsPerPage.begin());
    QVERIFY(rowsPerPage.begin()->second < second->second);
    // The column header is drawn once on each page that holds keys.
    QCOMPARE(run.device.TextsEqual(u"№   Псевдоним  Тип         Код ключа                                          "_s)
                 .size(),
             rowsPerPage.size());
    QCOMPARE(run.device.TextsStarting(u"Ключи:"_s).size(), size_t(1));
    QVERIFY(run.device.TextsStarting(u"Ключи:"_s).front().underline);

    const TRecordedText name = run.One(u"Иван"_s);
    QCOMPARE(name.x, run.X(4));
    const auto sameRow = [&](const QString& text, double chars) {
        for (const auto& t : run.device.TextsEqual(text))
            if (t.bottom == name.bottom && t.page == name.page && t.x == run.X(chars)) return true;
        return false;
    };
    // Key 7's type 1 shows as Принуждение at 15 characters, and its code "12AB" is padded with
    // zeros to 12 characters at 27.
    QVERIFY(sameRow(u"Принуждение"_s, 15));
    QVERIFY(sameRow(u"12AB00000000"_s, 27));
    QVERIFY(run.Has(u"Пост"_s) && run.Has(u"Патруль"_s));
    // 248 keys show Управление: all but key 7 and key 250 (Патруль).
    QCOMPARE(run.device.TextsEqual(u"Управление"_s).size(), size_t(248));

    // The footer on the last page: the date right after its label, the signature ending 150 units early.
    const TRecordedText date = run.One(u"12.12.2026"_s);
    QCOMPARE(date.page, run.device.Pages());
    const TRecordedText label = run.One(u"Дата печати:"_s);
    // The date starts within a pixel of where its label ends.
    QVERIFY(std::abs(date.x - (label.x + label.width)) <= 1);
    const TRecordedText signature = run.One(u"Подпись:           /                    /"_s);
    QCOMPARE(signature.bottom, date.bottom);
    // The signature ends within a pixel of 150 units before the usable width.
    QVERIFY(std::abs(signature.x + signature.width - run.engine->PixelX(run.engine->UsableWidth() - 150)) <= 1);
    QVERIFY(date.bottom <= usableBottom);
}

void TestReport::defaultReportPageCount() {
    const TReportRun run;
    // The default report takes six pages, and the device and the engine agree on the count.
    QCOMPARE(run.device.Pages(), 6);
    QCOMPARE(run.engine->Pages(), 6);
}

void TestReport::pageTooShortForTheKeysStillEnds() {
    // 250 units usable: not even one key row leaves four lines of room below it.
    const TReportRun run({}, QSize(2380, 400), kOffset);
    // 400 pixels less twice the 50-pixel offset leave 300 pixels, or 250 units. Each key is still
    // drawn once, the footer still comes, and the keys alone take more than 250 pages.
    for (const int key : {1, 2, 125, 250})
        QCOMPARE(run.device.TextsEqual(QString::number(key).rightJustified(3, u'0')).size(), size_t(1));
    QVERIFY(run.Has(u"12.12.2026"_s));
    QVERIFY(run.device.Pages() > 250);
}

void TestReport::longestValuesStayReadableOnThePage() {
    // The fixture is read into the configuration, with an empty third argument.
    const TReportRun run([](T_Command_DEVICE& c) { ReadConfigText(c, TestData("longest.ini"), ""); });
    QCOMPARE(run.config.GetDeviceName(), ToCp1251(u"СкладНомер"_s)); // the fixture was read
    // The message gives the number of faults and at most the first 12.
    const QStringList faults = LayoutFaults(run.device, kA4At300);
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString::number(faults.size()) + u" faults, first: "_s + faults.mid(0, 12).join(u"\n"_s)));

    // Each value whole, its wrapped lines one after the other.
    QString drawn;
    // All texts are joined in drawing order, so a value wrapped over consecutive texts is still
    // found whole.
    for (const TRecordedText& text : run.device.texts) drawn += text.text;
    const T_Command_DEVICE& c = run.config;
    QStringList values = {u"\"Шифр ЖЖЖ 2026 Щ_Щ ЖжЖжЖжЖжЖжЖжЖж\""_s,
                          u"\"СкладНомер\""_s,
                          u"\"Ж9zЩ7\""_s,
                          u"*100*1234567890#(48 ч)/255ед"_s,
                          u"Нет контроля/255ед"_s,
                          u"120"_s,
                          u"Нет контр."_s,
                          u"Резервирование"_s,
                          u"охранный с фиксированной задержкой(180сек.)"_s,
                          u"охранный без задержки, с контролем взлома"_s,
                          u"ТРАНСПАРАНТ(охрана)"_s,
                          u"999 сек."_s,
                          u"ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ (для тревог: ГОЛОС, затем CSD)"_s,
                          u"ABCD-EF01-2345"_s,
                          u"12-34-56-78-9A-BC-DE-F0"_s};
    // The zone names, the phones and the key lists come from the fixture in cp1251 and are
    // converted to compare with the drawn text.
    for (int n = 1; n <= 4; ++n) values << FromCp1251(c.GetZoneName(n));
    for (int n = 1; n <= 9; ++n)
        values << FromCp1251(c.GetKeySmsPhone(n)) << FromCp1251(KeyListText(c.GetKeySmsKeys(n)))
               << FromCp1251(c.GetSmsPhone(n)) << FromCp1251(c.GetCallPhone(n));
    for (int sim = 1; sim <= 2; ++sim) {
        // The GPRS values show with the off prefix; commas in the APN and the server addresses
        // turn into dots, and each server is followed by the port 65535.
        values << FromCp1251(c.GetDevicePhone(sim)) << u"[ВЫКЛЮЧЕНО]"_s + FromCp1251(c.GetGprsLogin(sim))
               << u"[ВЫКЛЮЧЕНО]"_s + FromCp1251(c.GetGprsPassword(sim))
               << u"[ВЫКЛЮЧЕНО]"_s + FromCp1251(ReplaceChar(c.GetApn(sim), ',', '.'));
        for (int entry = 1; entry <= 3; ++entry)
            values << u"[ВЫКЛЮЧЕНО]"_s + FromCp1251(ReplaceChar(c.GetServerAddress(sim, entry), ',', '.')) +
                          u":65535"_s;
    }
    for (int key = 1; key <= 250; ++key) {
        values << FromCp1251(c.GetUserName(key)) << FromCp1251(c.GetUserCode(key));
        // Every key code in the fixture is 12 characters long.
        QCOMPARE(c.GetUserCode(key).size(), size_t(12));
    }
    for (const QString& value : values) QVERIFY2(drawn.contains(value), qPrintable(value));
    QVERIFY(run.Has(u"Принуждение"_s) && run.Has(u"Патруль"_s) && run.Has(u"Управление"_s));
    // The longest server address, SIM 2 entry 3, is 255 characters long.
    QCOMPARE(c.GetServerAddress(2, 3).size(), size_t(255));
}

void TestReport::printDateIsRussianUnderAnyLanguage() {
    // The test runs under an English system language (set before the application starts).
    QVERIFY(QLocale::system().language() != QLocale::Russian);
    const QDate today = QDate::currentDate();
    const QString date = PrintDateText();
    // The date follows the fixed pattern dd.MM.yyyy and reads back to today.
    QCOMPARE(date, today.toString(u"dd.MM.yyyy"_s));
    QCOMPARE(QDate::fromString(date, u"dd.MM.yyyy"_s), today);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
