// The program's answers to its command line, run as a user would run it (no window needed).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace keyfall::app {
namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun runProgram(const std::string& arguments, const std::string& streams) {
    std::string command = "'" + std::string(KEYFALL_PROGRAM) + "' " + arguments + " " + streams;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, HelpGoesToStandardOutputAndSucceeds) {
    ProgramRun run = runProgram("--help", "2>/dev/null");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, ::testing::StartsWith("Usage: keyfall"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("--frames N"));
}

TEST(CommandLine, BadOptionsGiveTheErrorAndUsageOnStandardErrorWithCodeTwo) {
    ProgramRun run = runProgram("--frames zero", "2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, ::testing::StartsWith("keyfall: --frames needs a whole number above 0, not 'zero'\n"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("Usage: keyfall"));
}

}  // namespace
}  // namespace keyfall::app
