// Start-up time and memory of the configurator against a bare Qt Widgets program: each is started in turn
// (offscreen, in an empty temporary folder) and timed from the spawn until it reports its window shown and its
// start-up finished; medians of the runs are compared with the targets 1.3 x time and 1.5 x memory.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TRun {
    double ms = 0;
    long rssKb = 0;
};

bool RunOnce(const std::string& program, const std::string& folder, TRun& run) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while (out.find('\n') == std::string::npos && (n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(n));
    const auto end = std::chrono::steady_clock::now();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (out.rfind("ready ", 0) != 0) return false;
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    run.rssKb = std::atol(out.c_str() + 6);
    return true;
}

template <typename T> T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    // The measured programs stand beside this one; the path is made absolute because they start elsewhere.
    char resolved[4096];
    const std::string self = realpath(argv[0], resolved) ? resolved : argv[0];
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 15;
    char folderTemplate[] = "/tmp/k2mx-startup-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) return 1;

    std::vector<double> appMs, bareMs;
    std::vector<long> appKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        TRun app, bare;
        if (!RunOnce(dir + "startup_bare", folder, bare) || !RunOnce(dir + "startup_app", folder, app)) {
            std::fprintf(stderr, "a measured program did not report ready\n");
            return 1;
        }
        bareMs.push_back(bare.ms);
        bareKb.push_back(bare.rssKb);
        appMs.push_back(app.ms);
        appKb.push_back(app.rssKb);
    }
    std::remove((std::string(folder) + "/settings.ini").c_str());
    rmdir(folder);

    const double tApp = Median(appMs), tBare = Median(bareMs);
    const double mApp = double(Median(appKb)), mBare = double(Median(bareKb));
    std::printf("runs: %d each (medians)\n", runs);
    std::printf("start-up time  configurator %.1f ms  bare Qt %.1f ms  ratio %.2f (target <= 1.30)\n", tApp, tBare,
                tApp / tBare);
    std::printf("resident memory configurator %.0f kB  bare Qt %.0f kB  ratio %.2f (target <= 1.50)\n", mApp, mBare,
                mApp / mBare);
    return 0;
}
