#include "TerminationSignals.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

void CatchTerminationSignals() {}
void QuitOnTerminationSignals() {}
bool TerminationRequested() { return false; }

#else

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do almost nothing safely: it writes one byte into a socket, and the event loop, which
// watches the other end, does the real work.
int g_wakeUp[2] = {-1, -1};
bool g_requested = false;

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
}

void CloseEverything() {
    char drain[64];
    while (::read(g_wakeUp[0], drain, sizeof drain) > 0) {
    }
    if (g_requested) return;
    g_requested = true;
    // Modal dialogs first, then the main window: each dialog's own loop returns as after "Отказаться".
    QApplication::closeAllWindows();
    // Leaves every running event loop; before the main loop has started this does nothing, and main()
    // asks TerminationRequested() instead.
    QCoreApplication::exit(0);
}

} // namespace

void CatchTerminationSignals() {
    if (g_wakeUp[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wakeUp) != 0) {
        g_wakeUp[0] = g_wakeUp[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void QuitOnTerminationSignals() {
    if (g_wakeUp[0] < 0 || !qApp) return;
    auto* notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &CloseEverything);
}

bool TerminationRequested() { return g_requested; }

#endif
