// Reader and writer throughput against a plain memchr line split over the same bytes, in the same run.
#include "ConfigReader.h"
#include "ConfigWriter.h"
#include "TextBox.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>

namespace {

// The writer's output for the default configuration is the "defaults" input: a file with only
// valid lines.
std::string DefaultFile() {
    T_Command_DEVICE config;
    config.LoadDefaults();
    return ConfigFileBytes(config);
}

// About 64 KB of valid command lines mixed with junk: unknown words, bad indices, long digit runs, high bytes.
std::string MixedFile(size_t size) {
    const std::string valid[] = {"cm-2.30",
                                 "la3-\xC2\xF5\xEE\xE4 1",
                                 "lm2-1.30",
                                 "su4-3,17,40.89000000002",
                                 "ua105-!Name   .0123456789AB",
                                 "gs1-192,168,000,001.10001",
                                 "Solanik-v.3.0",
                                 "sn1-2.+79000000001"};
    const std::string junk[] = {
        "la9-x",  "junk words here", "ca-1234567890", "\xFF\xFE\x80 \x01\x02", "; a comment line", "su1-1,2,3,4,5,6.x",
        "lm1-abc"};
    // The fixed seed gives the same mixed text on every run, so rates from different runs compare.
    std::mt19937 random(42);
    std::string out;
    // The loop stops only after the size is reached, so the text can exceed it by up to one line
    // plus its CRLF.
    while (out.size() < size) {
        out += (random() % 2) ? valid[random() % std::size(valid)] : junk[random() % std::size(junk)];
        out += "\r\n";
    }
    return out;
}

const std::string& Input(int which) {
    // All three statics are built on the first call of any benchmark, including the 50 MB text.
    // Because each benchmark calls Input before its timed loop, the building is never timed.
    static const std::string defaults = DefaultFile();
    static const std::string mixed = MixedFile(64 * 1024);
    static const std::string huge = MixedFile(50 * 1024 * 1024);
    // Any value other than 0 or 1 selects the 50 MB text, which matches the argument 2 the
    // benchmarks register.
    return which == 0 ? defaults : which == 1 ? mixed : huge;
}

const char* InputName(int which) { return which == 0 ? "defaults" : which == 1 ? "mixed64k" : "mixed50m"; }

// Counts '\n' bytes only, so a final line without a newline is not counted: "a\r\nb" gives 1.
size_t MemchrLines(const std::string& text) {
    size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* found = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
        p = static_cast<const char*>(found) + 1;
        ++lines;
    }
    return lines;
}

void BM_Memchr(benchmark::State& state) {
    const std::string& text = Input(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MemchrLines(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(InputName(static_cast<int>(state.range(0))));
}

void BM_Reader(benchmark::State& state) {
    // The conversion by TextBoxForm happens once, before timing, so the rate measures
    // ReadConfigText alone over the converted bytes.
    const std::string text = TextBoxForm(Input(static_cast<int>(state.range(0))));
    T_Command_DEVICE config;
    // The configuration, lexer and scratch command are created once and reused by every iteration,
    // as a reader fed many texts would reuse them.
    TLexPipe lexer;
    T_Command scratch;
    for (auto _ : state) {
        ReadConfigText(config, text, "", lexer, scratch);
        benchmark::DoNotOptimize(config);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(InputName(static_cast<int>(state.range(0))));
}

// The writer's output for the configuration read from the input; its baseline is memchr over that output.
std::string WrittenFrom(int which) {
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(Input(which)), "");
    return ConfigFileBytes(config);
}

void BM_Writer(benchmark::State& state) {
    T_Command_DEVICE config;
    ReadConfigText(config, TextBoxForm(Input(static_cast<int>(state.range(0)))), "");
    // The rate uses the bytes actually written in each iteration rather than a fixed input size.
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = ConfigFileBytes(config);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.SetLabel(InputName(static_cast<int>(state.range(0))));
}

void BM_MemchrWritten(benchmark::State& state) {
    const std::string text = WrittenFrom(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MemchrLines(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel(InputName(static_cast<int>(state.range(0))));
}

// Reader and memchr run on all three inputs. Writer and its baseline run only on 0 and 1, so main
// finds no pair for input 2 and skips that row.
BENCHMARK(BM_Memchr)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_Reader)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemchrWritten)->Arg(0)->Arg(1);
BENCHMARK(BM_Writer)->Arg(0)->Arg(1);

// Collects bytes per second by benchmark name so that the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The console lines are printed first. Each rate is then stored under the full name, such
        // as "BM_Reader/1", which is the key main builds.
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto found = run.counters.find("bytes_per_second");
            if (found != run.counters.end()) rates[run.benchmark_name()] = found->second.value;
        }
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-10s %-9s %14s %14s %9s\n", "what", "input", "MB/s", "memchr MB/s", "ratio");
    const std::pair<const char*, const char*> pairs[] = {{"BM_Reader", "BM_Memchr"}, {"BM_Writer", "BM_MemchrWritten"}};
    for (const auto& [what, base] : pairs) {
        for (int which = 0; which < 3; ++which) {
            // The key is the benchmark name, "/", and the input number, for example "BM_Writer/0".
            const auto own = reporter.rates.find(std::string(what).append("/").append(std::to_string(which)));
            const auto baseline = reporter.rates.find(std::string(base).append("/").append(std::to_string(which)));
            // A missing row, such as a filtered-out benchmark or the unregistered writer on input
            // 2, prints nothing.
            if (own == reporter.rates.end() || baseline == reporter.rates.end()) continue;
            // what + 3 drops the "BM_" prefix. The last column is a percentage: a reader at 200
            // MB/s against memchr at 2000 MB/s prints 10.00%.
            std::printf("%-10s %-9s %14.1f %14.1f %8.2f%%\n", what + 3, InputName(which), own->second / 1e6,
                        baseline->second / 1e6, 100.0 * own->second / baseline->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
