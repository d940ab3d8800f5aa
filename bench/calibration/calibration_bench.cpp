// The offset a calibration finds against the latency its device was given: an automatic tapper on
// time with the click as really heard, on a headless device heard 10, 30 or 80 ms late.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/program/commands/calibrate_command.h"
#include "app/program/options.h"

namespace {

void BM_CalibrationFindsTheLatency(benchmark::State& state) {
    // The game's asset folder of this build, unless the caller names another.
    setenv("KEYFALL_ASSET_DIR", KEYFALL_BENCH_ASSET_DIR, 0);
    const auto latencyMs = static_cast<int>(state.range(0));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("keyfall-calibration-bench-" + std::to_string(latencyMs));
    keyfall::app::Options options;
    options.command = keyfall::app::Command::Calibrate;
    options.headless = true;
    options.audioLatencyMs = latencyMs;
    options.autotapLateMs = 0;
    options.report = "-";
    options.dataDir = data;
    double found = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::ostringstream report;
        if (keyfall::app::calibrateTiming(options, report) != 0) {
            state.SkipWithError("the calibration proposed no offset");
            break;
        }
        found = nlohmann::json::parse(report.str())["offsetMs"].get<double>();
    }
    std::filesystem::remove_all(data);
    state.counters["latencyMs"] = latencyMs;
    state.counters["foundMs"] = found;
    state.counters["errorMs"] = std::abs(found - latencyMs);
}
BENCHMARK(BM_CalibrationFindsTheLatency)->Arg(10)->Arg(30)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
