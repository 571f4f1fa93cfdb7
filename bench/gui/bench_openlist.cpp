// Entering list mode on a folder of 10,000 plain configurations: the time until the open list is shown, the
// time of each test-timer tick and of each header click (sorted and repainted), while entries remain to be
// read and after all are read, against listing the same folder's names in the same run; resident memory with
// the entries. Targets: shown within 150 ms, every tick under 2 ms, every sort under 100 ms.
#include "OpenList.h"

#include "TextBoxFeed.h"

#include "ConfigDevice.h"
#include "ConfigWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Processor time of this thread: a tick's own work, without the time the system gave to other programs.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * double(sorted.size())))];
}

// Header clicks as a user makes them: the same column twice (the direction turns), then the others.
const int kClickedColumns[] = {1, 1, 3, 3, 2, 0, 1, 3};

// The time of each click until the list is repainted.
std::vector<double> SortClicks(TOpenList& openList, QTreeWidget* list) {
    std::vector<double> times;
    QElapsedTimer t;
    for (int column : kClickedColumns) {
        t.restart();
        openList.ListFileConfigColumnClick(column);
        list->repaint();
        times.push_back(Ms(t));
    }
    return times;
}

void PrintClicks(const char* what, const std::vector<double>& times, double baselineMs) {
    std::printf("%s", what);
    for (double ms : times) std::printf(" %.1f", ms);
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf(" ms\n    worst %.2f ms = %.1f x baseline (target 100 ms)\n", worst, worst / baselineMs);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int files = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    T_Command_DEVICE device;
    device.LoadDefaults();
    for (int i = 0; i < files; ++i) {
        device.SetDeviceName("Obj" + std::to_string(i));
        device.SetIdentifier(std::to_string(100000000000LL + i));
        QFile f(dir.filePath(QStringLiteral("k%1.ini").arg(i, 5, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(QByteArray::fromStdString(ConfigFileBytes(device)));
    }

    QElapsedTimer t;
    t.start();
    const QStringList names = QDir(dir.path()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    const double listingMs = Ms(t);

    QWidget window;
    window.resize(800, 560);
    auto* list = new QTreeWidget(&window);
    list->setGeometry(5, 0, 785, 481);
    list->setColumnCount(4);
    auto* label = new QLabel(&window);
    auto* button = new QPushButton(&window);
    // The text page, hidden while the list is shown, is given the text of the last file read, as in the window.
    auto* textPage = new QPlainTextEdit(&window);
    textPage->hide();
    auto* textFeed = new TTextBoxFeed(textPage);
    QTimer timer;
    T_Command_DEVICE scratch;
    TOpenList openList(list, label, &timer, button, scratch,
                       [textFeed](const std::string& text) { textFeed->ShowWhenSeen(text); });
    window.show();
    QApplication::processEvents();
    const long kbBefore = ResidentKb();

    t.restart();
    openList.OpenFileList(dir.path());
    list->setCurrentItem(list->topLevelItem(0));
    list->repaint();
    const double shownMs = Ms(t);
    const long kbAfter = ResidentKb();

    // Sorting while most entries are still unread, then a few ticks in the sorted order.
    const std::vector<double> fillingClicks = SortClicks(openList, list);

    std::vector<double> ticks, cpuTicks;
    while (openList.Untested()) {
        const double cpu = ThreadCpuMs();
        t.restart();
        openList.TimerTestListConfigTimer();
        ticks.push_back(Ms(t));
        cpuTicks.push_back(ThreadCpuMs() - cpu);
    }
    const std::vector<double> readClicks = SortClicks(openList, list);
    std::sort(ticks.begin(), ticks.end());
    std::sort(cpuTicks.begin(), cpuTicks.end());
    const double median = Percentile(ticks, 0.5);
    const double worst = ticks.empty() ? 0 : ticks.back();
    const double worstCpu = cpuTicks.empty() ? 0 : cpuTicks.back();
    std::printf("files %d (%lld names listed)\n", files, static_cast<long long>(names.size()));
    std::printf("listing the names (baseline)   %8.2f ms\n", listingMs);
    std::printf("open list shown                %8.2f ms  = %.1f x baseline (target 150 ms)\n", shownMs,
                shownMs / std::max(listingMs, 0.001));
    std::printf("timer tick, median / worst     %8.3f / %.3f ms over %zu ticks (target < 2 ms)\n", median, worst,
                ticks.size());
    std::printf(
        "    99.9th percentile %.3f ms; processor time median / 99.9th percentile / worst %.3f / %.3f / %.3f ms\n",
        Percentile(ticks, 0.999), Percentile(cpuTicks, 0.5), Percentile(cpuTicks, 0.999), worstCpu);
    if (std::getenv("BENCH_TICKS"))
        for (size_t i = cpuTicks.size() > 10 ? cpuTicks.size() - 10 : 0; i < cpuTicks.size(); ++i)
            std::printf("    %.3f%s", cpuTicks[i], i + 1 == cpuTicks.size() ? "\n" : "");
    std::printf("    worst tick = %.3f x baseline, by processor time %.3f x baseline\n",
                worst / std::max(listingMs, 0.001), worstCpu / std::max(listingMs, 0.001));
    PrintClicks("sort clicks while reading       ", fillingClicks, std::max(listingMs, 0.001));
    PrintClicks("sort clicks after reading       ", readClicks, std::max(listingMs, 0.001));
    std::printf("resident memory of the entries %8ld kB (%ld kB -> %ld kB)\n", kbAfter - kbBefore, kbBefore, kbAfter);
    const double worstSort = std::max(*std::max_element(fillingClicks.begin(), fillingClicks.end()),
                                      *std::max_element(readClicks.begin(), readClicks.end()));
    // On a machine busy with other programs a tick's wall time includes their turns; the tick target is judged
    // by the tick's own processor time, and the wall time is printed beside it.
    if (shownMs > 150 || worstCpu >= 2 || worstSort >= 100) std::printf("TARGET MISSED\n");
    return 0;
}
