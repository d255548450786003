#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/SecretMask.h"

namespace {

/// As many secrets as a settings.json of 40,000 tokens gives, all alike in their first 15 letters, then a line of
/// about 200 bytes that holds none of them, or one. The budget is 20 microseconds a line, and a second to take them.
void MaskALineAmongManySecrets(benchmark::State& state) {
    constexpr int kSecrets = 40'000;
    platform::SecretMask mask;
    const auto taking = std::chrono::steady_clock::now();
    for (int i = 0; i < kSecrets; ++i) mask.Add(fmt::format("CampKey/S3cr3t+{:08}", i));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - taking;
    const std::string line = fmt::format(
        "https://api.example.com/api/user/get?deviceId=292805e124f7566ba789d02f8814fd93: status 500, a "
        "message of 98 bytes: echo Bearer {}",
        state.range(0) != 0 ? "CampKey/S3cr3t+00001234" : "CampKey/S3cr3t/00001234");
    for (auto _ : state) benchmark::DoNotOptimize(mask.Hidden(line, "[secret]"));
    state.counters["take_ms"] = took.count();
    state.counters["memory_MiB"] = static_cast<double>(mask.Bytes()) / (1 << 20);
}
BENCHMARK(MaskALineAmongManySecrets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
