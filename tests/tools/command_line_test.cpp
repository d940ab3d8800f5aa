/*
 * Checks how argument lists become a CommandLine and which lists are refused with a UsageError.
 * Good lines are compared field by field; bad ones run through one parameterised test that looks
 * for a fragment of the error's message.
 */
#include "tools/command_line.h"

#include <gtest/gtest.h>

namespace keyfall::tools {
namespace {

TEST(CommandLineTest, ReadsABuildWithAllItsOptions) {
    // --only takes the words after it up to the next option, so --assets-only ends the list of two
    // names here.
    const CommandLine line =
        parseCommandLine({"build", "--out", "o", "--assets", "a", "--settings", "s.json", "--content", "c", "--jobs",
                          "3", "--only", "JingleBell", "Summit", "--assets-only"});
    EXPECT_EQ(line.command, "build");
    EXPECT_EQ(line.out, "o");
    EXPECT_EQ(line.assets, "a");
    EXPECT_EQ(line.settings, "s.json");
    EXPECT_EQ(line.content, "c");
    EXPECT_EQ(line.jobs, 3);
    EXPECT_EQ(line.only, (std::vector<std::string>{"JingleBell", "Summit"}));
    EXPECT_TRUE(line.assetsOnly);
}

TEST(CommandLineTest, ReadsTheArchiveCommandsWithEitherKindOfKey) {
    // The parser keeps a salt of one byte as it is. The length is judged later, when the program
    // makes a key of it, and that failure exits with 1 rather than the 2 of a wrong command line.
    const CommandLine decrypt = parseCommandLine({"decrypt", "in", "out", "--pass", "abcd1234", "--salt-hex", "00"});
    EXPECT_EQ(decrypt.arguments, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(decrypt.passPhrase, "abcd1234");
    // The option stands before the file name here, so s.json must be taken as its value and not
    // counted among the arguments.
    const CommandLine inspect = parseCommandLine({"inspect", "--settings", "s.json", "archive"});
    EXPECT_EQ(inspect.arguments, (std::vector<std::string>{"archive"}));
    EXPECT_EQ(inspect.settings, "s.json");
    const CommandLine stats = parseCommandLine({"stats", "set", "--settings", "s.json", "--assets", "a"});
    EXPECT_EQ(stats.arguments, (std::vector<std::string>{"set"}));
    EXPECT_EQ(stats.assets, "a");
    // Like build, stats finds the key beside the program when none is given.
    const CommandLine statsBesideProgram = parseCommandLine({"stats", "set"});
    EXPECT_FALSE(statsBesideProgram.settings || statsBesideProgram.passPhrase);
}

struct BadLine {
    std::vector<std::string> arguments;
    const char* fragment;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLineTest, SaysWhatIsWrong) {
    // The message has to be looked at, so the exception is caught by hand. FAIL returns from the
    // test if the line is accepted, and an exception of another type escapes to GoogleTest, which
    // reports it as a failure.
    try {
        parseCommandLine(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fragment), std::string::npos) << e.what();
    }
}

// Lines that test an unfitting option carry the file names and key their command needs, because a
// missing one has a message of its own. --assets is refused for inspect though stats takes it, and
// 2x shows that a number with text after it is no number.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    ::testing::Values(BadLine{{}, "no command"}, BadLine{{"play"}, "unknown command play"},
                      BadLine{{"build", "--fast"}, "unknown option --fast"},
                      BadLine{{"encrypt", "in", "--settings", "s"}, "encrypt takes 2 file names"},
                      BadLine{{"inspect", "a", "b", "--settings", "s"}, "inspect takes 1 file names"},
                      BadLine{{"inspect", "a"}, "either --pass and --salt-hex or --settings"},
                      BadLine{{"inspect", "a", "--pass", "p", "--salt-hex", "h", "--settings", "s"}, "either"},
                      BadLine{{"inspect", "a", "--pass", "p"}, "--pass and --salt-hex go together"},
                      BadLine{{"decrypt", "a", "b", "--settings", "s", "--jobs", "2"}, "belong to build"},
                      BadLine{{"inspect", "a", "--settings", "s", "--assets", "x"}, "belong to build"},
                      BadLine{{"stats", "set", "--settings", "s", "--out", "o"}, "belong to build"},
                      BadLine{{"stats", "--settings", "s"}, "stats takes 1 file names"},
                      BadLine{{"stats", "set", "--pass", "p", "--salt-hex", "h", "--settings", "s"}, "either"},
                      BadLine{{"build", "--pass", "p", "--salt-hex", "h"}, "build takes its key from --settings"},
                      BadLine{{"build", "--jobs", "0"}, "--jobs takes a whole number"},
                      BadLine{{"build", "--jobs", "2x"}, "--jobs takes a whole number"},
                      BadLine{{"build", "--only"}, "--only needs at least one content name"},
                      BadLine{{"build", "--out"}, "--out needs a value"}));

}  // namespace
}  // namespace keyfall::tools
