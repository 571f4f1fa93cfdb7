#pragma once
// The line a measured program prints once its window is shown and its start-up has finished: "ready" and its
// resident memory in kilobytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

inline void PrintReadyLine() {
    long rssKb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmRSS:", 6) == 0) rssKb = std::atol(line + 6);
        std::fclose(f);
    }
    std::printf("ready %ld\n", rssKb);
    std::fflush(stdout);
}
