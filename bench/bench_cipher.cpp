// Decryption throughput of the .cry cipher against libgcrypt's GOST 28147-89 in ECB mode with the same
// substitution table, on the same 64000 bytes (the size of a full file's ciphertext). libgcrypt takes the 32 key
// bytes and the blocks as they are (little-endian words, K0 from bytes 0..3), like the file format. The ratio
// ours / libgcrypt is printed after the runs.
#include "CryptoFile.h"
#include "Gost28147.h"

#include <benchmark/benchmark.h>
#include <gcrypt.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kSize = 64000;
const std::string kKey = "0123456789abcdefFEDCBA9876543210";

std::vector<uint8_t> Data() {
    std::vector<uint8_t> data(kSize);
    uint32_t x = 12345;
    for (auto& b : data)
        b = uint8_t((x = x * 1103515245 + 12345) >> 16);
    return data;
}

void Ours(benchmark::State& state) {
    std::vector<uint8_t> data = Data();
    const Gost28147 cipher(CryptoKeyWords(kKey));
    for (auto _ : state) {
        cipher.DecryptEcb(data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSize));
}

void Libgcrypt(benchmark::State& state) {
    std::vector<uint8_t> data = Data();
    gcry_cipher_hd_t h = nullptr;
    if (gcry_cipher_open(&h, GCRY_CIPHER_GOST28147, GCRY_CIPHER_MODE_ECB, 0) != 0) {
        state.SkipWithError("libgcrypt has no GOST 28147-89");
        return;
    }
    const gcry_error_t sbox = gcry_cipher_set_sbox(h, "1.2.643.7.1.2.5.1.1");
    if (sbox != 0 || gcry_cipher_setkey(h, kKey.data(), kKey.size()) != 0) state.SkipWithError("libgcrypt key setup");
    for (auto _ : state) {
        gcry_cipher_decrypt(h, data.data(), data.size(), nullptr, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kSize));
    gcry_cipher_close(h);
}

BENCHMARK(Ours);
BENCHMARK(Libgcrypt);

// Collects the byte rates so that the ratio can be printed at the end: the mean of repetitions when there are
// any (also with --benchmark_report_aggregates_only), the single run otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (run.error_occurred || rate == run.counters.end()) continue;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (mean || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                rates_[run.run_name.function_name] = rate->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Rate(const std::string& name) const {
        const auto it = rates_.find(name);
        return it == rates_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> rates_;
};

} // namespace

int main(int argc, char** argv) {
    gcry_check_version(nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.Rate("Ours"), theirs = reporter.Rate("Libgcrypt");
    if (ours > 0 && theirs > 0)
        std::printf("ours %.1f MiB/s, libgcrypt %.1f MiB/s, ratio ours/libgcrypt %.2f\n", ours / 1048576,
                    theirs / 1048576, ours / theirs);
    return 0;
}
