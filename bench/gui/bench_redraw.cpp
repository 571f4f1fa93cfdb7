// Redrawing every page of the configurator (Redraw_All) and opening the SMS-by-keys key list, each with all 250
// users named and coded and every phone filled, against the same operation on the default configuration (the
// empty pages) in the same run. Offscreen; the events the operation posts (repaints) are handled inside the
// measured time.
#include "Form2.h"
#include "GridEdit.h"
#include "PageSMSK.h"
#include "ProgramSettings.h"
#include "StartUp.h"

#include "ConfigDevice.h"
#include "Cp1251.h"
#include "TextRoutines.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

TForm2* window = nullptr;

void FillEverything(T_Command_DEVICE& d) {
    for (int n = 1; n <= 250; ++n) {
        d.SetUserType(n, n % 3);
        d.SetUserName(n, Cp1251FromUtf8("Польз") + PadNumber(n, 3, '0'));
        d.SetUserCode(n, PadNumber(n, 4, '0') + "AB");
    }
    for (int n = 1; n <= 9; ++n) {
        d.SetSmsType(n, 1 + n % 4);
        d.SetSmsPhone(n, "+7900000000" + std::to_string(n));
        d.SetKeySmsKeys(n, {n, n + 10, n + 20, n + 30, n + 240});
        d.SetKeySmsPhone(n, "+7910000000" + std::to_string(n));
        d.SetCallType(n, n % 8);
        d.SetCallPhone(n, "+7920000000" + std::to_string(n));
    }
}

void Load(bool filled) {
    T_Command_DEVICE& d = window->Device();
    d.LoadDefaults();
    if (filled) FillEverything(d);
}

// With the users page shown: its 250-row grid is what the redraw repaints.
void BM_RedrawAll(benchmark::State& state) {
    Load(state.range(0) != 0);
    window->PagesParam->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("Tab_Keys")));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window->Redraw_All();
        QCoreApplication::processEvents();
    }
}

void BM_OpenKeyList(benchmark::State& state) {
    Load(state.range(0) != 0);
    auto* page = window->findChild<TPageSMSK*>(QStringLiteral("Tab_SMSK"));
    window->PagesParam->setCurrentWidget(page);
    window->Redraw_All();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        page->SG_SMSK->setFocus();
        page->SG_SMSK->SetCurrentCell(2, 1);
        SG_Open_Edit(page->SG_SMSK);
        QCoreApplication::processEvents();
        state.PauseTiming();
        SG_CloseEdit(page->SMSK_SG_CLB_Keys);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_RedrawAll)->ArgName("filled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKeyList)->ArgName("filled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SetSettingsStoreFile(folder.filePath(QStringLiteral("settings.ini")));
    QDir::setCurrent(folder.path());
    SetUpApplication();
    std::unique_ptr<TForm2> w = CreateMainWindow({});
    window = w.get();
    w->show();
    // Every page is built and shown once before measuring.
    for (int i = 0; i < w->PagesParam->count(); ++i) {
        w->PagesParam->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    w->PagesParam->setCurrentIndex(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
