// Entering list mode on a folder of 10,000 plain configurations: the time until the open list is shown and
// the time of each test-timer tick, against listing the same folder's names in the same run; resident
// memory with the entries. Targets: shown within 150 ms, every tick under 2 ms.
#include "OpenList.h"

#include "ConfigDevice.h"
#include "ConfigWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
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
    QTimer timer;
    T_Command_DEVICE scratch;
    TOpenList openList(list, label, &timer, button, scratch, [](const std::string&) {});
    window.show();
    QApplication::processEvents();
    const long kbBefore = ResidentKb();

    t.restart();
    openList.OpenFileList(dir.path());
    list->setCurrentItem(list->topLevelItem(0));
    list->repaint();
    const double shownMs = Ms(t);
    const long kbAfter = ResidentKb();

    std::vector<double> ticks;
    while (openList.Untested()) {
        t.restart();
        openList.TimerTestListConfigTimer();
        ticks.push_back(Ms(t));
    }
    std::sort(ticks.begin(), ticks.end());
    const double median = ticks.empty() ? 0 : ticks[ticks.size() / 2];
    const double worst = ticks.empty() ? 0 : ticks.back();
    std::printf("files %d (%lld names listed)\n", files, static_cast<long long>(names.size()));
    std::printf("listing the names (baseline)   %8.2f ms\n", listingMs);
    std::printf("open list shown                %8.2f ms  = %.1f x baseline (target 150 ms)\n", shownMs,
                shownMs / std::max(listingMs, 0.001));
    std::printf("timer tick, median / worst     %8.3f / %.3f ms over %zu ticks (target < 2 ms)\n", median, worst,
                ticks.size());
    std::printf("resident memory of the entries %8ld kB (%ld kB -> %ld kB)\n", kbAfter - kbBefore, kbBefore, kbAfter);
    if (shownMs > 150 || worst >= 2) std::printf("TARGET MISSED\n");
    return 0;
}
