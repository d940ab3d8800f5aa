// The calibration run end to end, as a user runs it: the program's Timing screen with an automatic
// tapper on a headless device whose sound is heard late.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun runProgram(const std::string& arguments) {
    std::string command = "'";
    command.append(KEYFALL_PROGRAM).append("' ").append(arguments).append(" 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

struct CalibrationCase {
    const char* name;
    int latencyMs;
    int lateMs;
    // A calibration saved before at this latency, or an offset given for the run.
    std::optional<int> savedBeforeAtLatencyMs;
    std::optional<int> runOffsetMs;
    int expectedMs;
};

class Calibration : public ::testing::TestWithParam<CalibrationCase> {
protected:
    nlohmann::json calibrate(int latencyMs, int lateMs, const std::string& more) {
        const ProgramRun run =
            runProgram("calibrate --headless --report - --data-dir '" + dir.path().string() + "' --audio-latency-ms " +
                       std::to_string(latencyMs) + " --autotap-late-ms " + std::to_string(lateMs) + more);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return nlohmann::json::parse(run.output);
    }
    testing::TempDir dir;
};

TEST_P(Calibration, FindsTheDelayTheTapsHearWhateverOffsetStoodBefore) {
    const CalibrationCase& c = GetParam();
    int before = 0;
    if (c.savedBeforeAtLatencyMs) {
        const nlohmann::json saved = calibrate(*c.savedBeforeAtLatencyMs, 0, " --save");
        EXPECT_EQ(saved["saved"], true);
        before = saved["offsetMs"];
    }
    if (c.runOffsetMs) before = *c.runOffsetMs;
    const nlohmann::json report =
        calibrate(c.latencyMs, c.lateMs, c.runOffsetMs ? " --audio-offset-ms " + std::to_string(*c.runOffsetMs) : "");
    EXPECT_EQ(report["previousOffsetMs"], before);
    EXPECT_NEAR(report["offsetMs"].get<int>(), c.expectedMs, 1);
    EXPECT_EQ(report["taps"], 16);
    EXPECT_EQ(report["tapOffsetsMs"].size(), 16u);
    EXPECT_LE(report["spreadMs"].get<double>(), 1.0);
    EXPECT_EQ(report["saved"], false);
}

INSTANTIATE_TEST_SUITE_P(Headless, Calibration,
                         ::testing::Values(CalibrationCase{"Latency30", 30, 0, std::nullopt, std::nullopt, 30},
                                           CalibrationCase{"AgainAfterSaving", 30, 0, 30, std::nullopt, 30},
                                           CalibrationCase{"AfterAnotherDevice", 30, 0, 80, std::nullopt, 30},
                                           CalibrationCase{"WithARunOffset", 30, 0, std::nullopt, 12, 30},
                                           CalibrationCase{"LateTapper", 10, 20, std::nullopt, std::nullopt, 30},
                                           // Nothing is heard before it is rendered: an offset below 0 takes
                                           // off nothing on a device that reports no latency.
                                           CalibrationCase{"EarlyRunOffset", 30, 0, std::nullopt, -20, 30},
                                           CalibrationCase{"NoLatency", 0, 0, std::nullopt, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalibrationSave, AnUnevenRoundProposesAndStoresNothing) {
    testing::TempDir dir;
    const std::string data = " --data-dir '" + dir.path().string() + "'";
    const ProgramRun run = runProgram(
        "calibrate --headless --audio-latency-ms 40 --autotap-late-ms 100 --autotap-spread-ms 60 --save --report -" +
        data);
    EXPECT_EQ(run.exitCode, 1);
    const nlohmann::json report = nlohmann::json::parse(run.output);
    EXPECT_TRUE(report["offsetMs"].is_null());
    EXPECT_EQ(report["saved"], false);
    EXPECT_EQ(report["tooUneven"], true);
    EXPECT_EQ(report["taps"], 16);
    EXPECT_NEAR(report["spreadMs"].get<double>(), 60, 1);
    EXPECT_NE(report["failure"].get<std::string>().find("too uneven"), std::string::npos);
    const ProgramRun stats = runProgram("stats" + data);
    ASSERT_EQ(stats.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(stats.output)["audioOffsetMs"].get<int>(), 0);
}

TEST(CalibrationSave, StoresTheProposalForTheNextRun) {
    testing::TempDir dir;
    const std::string data = " --data-dir '" + dir.path().string() + "'";
    const ProgramRun saved =
        runProgram("calibrate --headless --audio-latency-ms 40 --autotap-late-ms 0 --save --report -" + data);
    ASSERT_EQ(saved.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(saved.output)["saved"], true);
    const ProgramRun stats = runProgram("stats" + data);
    ASSERT_EQ(stats.exitCode, 0);
    EXPECT_NEAR(nlohmann::json::parse(stats.output)["audioOffsetMs"].get<int>(), 40, 1);
}

}  // namespace
}  // namespace keyfall::app
