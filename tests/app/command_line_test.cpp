// The program's answers to its command line, run as a user would run it (no window needed).

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun runProgram(const std::string& arguments, const std::string& streams, const std::string& wrapper = "") {
    std::string command = wrapper + " '";
    command.append(KEYFALL_PROGRAM).append("' ").append(arguments).append(" ").append(streams);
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
    EXPECT_THAT(run.output,
                ::testing::StartsWith("keyfall: --frames needs a whole number of at least 1, not 'zero'\n"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("Usage: keyfall"));
}

// A settings file or menu script that is no file, or too long for one, is refused at once, by its
// exit code and a message naming it. `@` in the arguments stands for the case's own folder.
struct RefusedFileCase {
    const char* name;
    std::string arguments;
    int exitCode;
    std::string message;
};

class RefusedFile : public ::testing::TestWithParam<RefusedFileCase> {};

TEST_P(RefusedFile, EndsTheProgramWithAMessageNamingIt) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    storage::writeWhole(dir / "long", Bytes((1 << 20) + 1, '#'));
    std::string arguments = GetParam().arguments + " --data-dir '" + (dir / "data").string() + "'";
    for (std::size_t at; (at = arguments.find('@')) != std::string::npos;)
        arguments.replace(at, 1, dir.path().string());
    // A bound on the time, so that a program waiting on a pipe or reading without end fails here.
    ProgramRun run = runProgram(arguments, "2>&1 >/dev/null", "timeout 20");
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedFile,
    ::testing::Values(
        RefusedFileCase{"SettingsFromADevice", "stats --settings /dev/zero", 1,
                        "cannot read /dev/zero: it is not a file"},
        RefusedFileCase{"SettingsFromAPipe", "stats --settings @/fifo", 1, "fifo: it is not a file"},
        RefusedFileCase{"SettingsFromAFolder", "stats --settings @/folder", 1, "folder: it is a folder"},
        RefusedFileCase{"LongSettings", "stats --settings @/long", 1,
                        "long: it holds 1048577 bytes, more than the 1048576 it may"},
        RefusedFileCase{"ScriptFromADevice", "menu --headless --script /dev/zero", 2,
                        "cannot read the menu script: cannot read /dev/zero: it is not a file"},
        RefusedFileCase{"ScriptFromAPipe", "menu --headless --script @/fifo", 2, "fifo: it is not a file"},
        RefusedFileCase{"ScriptFromAFolder", "menu --headless --script @/folder", 2, "folder: it is a folder"},
        RefusedFileCase{"LongScript", "menu --headless --script @/long", 2, "long: it holds 1048577 bytes"}),
    [](const ::testing::TestParamInfo<RefusedFileCase>& info) { return info.param.name; });

std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class DataCommands : public ::testing::Test {
protected:
    ProgramRun run(const std::string& command, const std::string& streams = "2>/dev/null") {
        return runProgram(command + " --data-dir '" + dir.path().string() + "'", streams);
    }
    testing::TempDir dir;
};

TEST_F(DataCommands, CatalogSeedsAFreshStoreAndPrintsEverySongInIdOrder) {
    ProgramRun catalog = run("catalog");
    ASSERT_EQ(catalog.exitCode, 0);
    std::vector<nlohmann::json> songs = jsonLines(catalog.output);
    ASSERT_EQ(songs.size(), 250u);
    for (std::size_t i = 0; i < songs.size(); ++i) EXPECT_EQ(songs[i]["songId"], i + 1);
    const nlohmann::json& jingleBell = songs[3];
    EXPECT_EQ(jingleBell["songName"], "Jingle Bell");
    EXPECT_EQ(jingleBell["eventId"], "MyFirstSongTrack");
    EXPECT_EQ(jingleBell["assetName"], "jinglebell");
    EXPECT_EQ(jingleBell["isUnlock"], true);
    EXPECT_EQ(jingleBell["isNeedDownload"], true);
    EXPECT_THAT(jingleBell["urlSoundTrack"].get<std::string>(),
                ::testing::EndsWith("/asset_bundle/asset_sq_jingle_bell_encrypted"));
    for (const char* key : {"typeUnlock", "scoreUnlock", "bestScore", "numberStarsReach", "urlTrailer"}) {
        EXPECT_TRUE(jingleBell.contains(key)) << key;
    }
    EXPECT_EQ(jsonLines(run("catalog").output).size(), 250u);
}

// The headless menu's wheel, the pointer held still while rows pass under it: over the middle of a
// row, the gap between two rows and the margin beside them (window pixels of the headless screen at
// the list's top), each notch moves three rows.
struct WheelRun {
    const char* name;
    const char* script;
    int firstRow;
    friend void PrintTo(const WheelRun& r, std::ostream* out) { *out << r.name; }
};

class MenuWheelScript : public DataCommands, public ::testing::WithParamInterface<WheelRun> {};

TEST_P(MenuWheelScript, EveryNotchMovesThreeRows) {
    storage::writeWhole(dir / "steps.txt", toBytes(GetParam().script));
    ProgramRun menu = run("menu --headless --report - --script '" + (dir / "steps.txt").string() + "'");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    const nlohmann::json report = nlohmann::json::parse(menu.output);
    ASSERT_FALSE(report["rows"].empty());
    EXPECT_EQ(report["rows"][0]["index"], GetParam().firstRow);
}

INSTANTIATE_TEST_SUITE_P(Spots, MenuWheelScript,
                         ::testing::Values(WheelRun{"InTheListsMiddle", "wheel 30\n", 90},
                                           WheelRun{"OverARow", "wheel 30 at 348 339\n", 90},
                                           WheelRun{"OverTheGapBetweenTwoRows", "wheel 30 at 348 407\n", 90},
                                           WheelRun{"OverTheMarginBesideTheRows", "wheel 30 at 10 700\n", 90},
                                           WheelRun{"BackUp", "wheel 30\nwheel -29\n", 3},
                                           WheelRun{"PastTheEnd", "wheel 200\n", 244}),
                         [](const ::testing::TestParamInfo<WheelRun>& info) { return std::string(info.param.name); });

// A row's figures, as the report gives what it shows: a built-in song always has them.
TEST_F(DataCommands, TheMenuReportGivesARowsLengthAndDifficulty) {
    storage::writeWhole(dir / "steps.txt", toBytes("tab search\ntype first snow\n"));
    ProgramRun menu = run("menu --headless --report - --script '" + (dir / "steps.txt").string() + "'");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    const nlohmann::json report = nlohmann::json::parse(menu.output);
    ASSERT_FALSE(report["rows"].empty()) << report.dump();
    const nlohmann::json& row = report["rows"][0];
    EXPECT_EQ(row["title"], "First Snow");
    ASSERT_TRUE(row["length"].is_string()) << row.dump();
    EXPECT_THAT(row["length"].get<std::string>(), ::testing::MatchesRegex("[0-9]+:[0-5][0-9]"));
    ASSERT_TRUE(row["difficulty"].is_number_integer()) << row.dump();
    EXPECT_GE(row["difficulty"].get<int>(), 1);
    EXPECT_LE(row["difficulty"].get<int>(), 5);
}

TEST_F(DataCommands, StatsShowAFreshPlayersTotals) {
    ProgramRun stats = run("stats");
    ASSERT_EQ(stats.exitCode, 0);
    nlohmann::json totals = nlohmann::json::parse(stats.output);
    EXPECT_EQ(totals["totalDiamonds"], 15);
    EXPECT_EQ(totals["totalScore"], 0);
    EXPECT_EQ(totals["soundOn"], true);
}

TEST_F(DataCommands, DamagedStoreAtStartIsRecoveredFromItsGoodCopy) {
    ASSERT_EQ(run("catalog").exitCode, 0);
    storage::writeWhole(dir / "database-1.sqlite", toBytes(std::string(8192, 'x')));
    ProgramRun recovered = run("catalog", "2>&1");
    EXPECT_EQ(recovered.exitCode, 0);
    EXPECT_THAT(recovered.output, ::testing::HasSubstr("restored the last good copy"));
    EXPECT_EQ(std::count(recovered.output.begin(), recovered.output.end(), '{'), 250);
}

TEST_F(DataCommands, DamagedStoreWithoutACopyStartsAFreshCatalog) {
    ASSERT_EQ(run("catalog").exitCode, 0);
    storage::writeWhole(dir / "database-1.sqlite", toBytes(std::string(8192, 'x')));
    std::filesystem::remove(dir / "database-1.sqlite.good");
    ProgramRun fresh = run("catalog", "2>&1");
    EXPECT_EQ(fresh.exitCode, 0);
    EXPECT_THAT(fresh.output, ::testing::HasSubstr("started a fresh one"));
    EXPECT_EQ(std::count(fresh.output.begin(), fresh.output.end(), '{'), 250);
}

TEST_F(DataCommands, ASecondGameOnTheFolderSaysKeyfallIsRunningAndExits) {
    storage::DataFolderLock running(dir.path());
    ProgramRun second = run("stats", "2>&1");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_THAT(second.output, ::testing::HasSubstr("Keyfall is already running with the data folder"));
    EXPECT_FALSE(storage::exists(dir / "preferences.sqlite")) << "nothing was opened";
}

// A loopback server that takes connections and never answers: a download from it stalls.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot open a loopback socket");
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
};

// One song played headless by the automatic player, as a script or a benchmark would run it.
class PlayCommand : public DataCommands {
protected:
    // Settings whose content comes from `baseUrl`; by default a server that does not exist, so a song that
    // must be downloaded cannot be.
    std::string writeSettings(const std::string& baseUrl = "file:///nowhere/") {
        const std::filesystem::path file = dir / "settings.json";
        storage::writeWhole(file, toBytes(nlohmann::json{{"contentBaseUrl", baseUrl}}.dump()));
        return file.string();
    }
    nlohmann::json report(const std::string& arguments, int expectedExit = 0) {
        const std::filesystem::path file = dir / "report.json";
        ProgramRun played = run("play " + arguments + " --headless --report '" + file.string() + "'");
        EXPECT_EQ(played.exitCode, expectedExit);
        return nlohmann::json::parse(storage::readWhole(file));
    }
};

TEST_F(PlayCommand, ARunThatIsContinuedWithDiamondsIsBookedAndReported) {
    const nlohmann::json run = report("1 --autoplay --miss-after 6 --at-offer diamonds --seed 3");
    EXPECT_EQ(run["songId"], 1);
    EXPECT_EQ(run["booked"], true);
    EXPECT_EQ(run["lost"], true);
    EXPECT_EQ(run["offerShown"], true);
    EXPECT_EQ(run["offerLayout"], "diamonds");
    EXPECT_EQ(run["continued"], true);
    EXPECT_EQ(run["score"], 6);
    EXPECT_EQ(run["bestScore"], 6);
    EXPECT_EQ(run["totalScore"], 6);
    EXPECT_EQ(run["totalDiamonds"], 12);
    EXPECT_EQ(run["lapsCompleted"], 0);
    EXPECT_GT(run["notes"].get<int>(), 10);
    EXPECT_LT(run["syncErrorMs"]["p99"].get<double>(), 1.0);
    // The automatic player taps on the hit line, above the perfect band: every word is the other one.
    EXPECT_EQ(run["perfectHits"], 0);
    EXPECT_EQ(run["longestPerfectStreak"], 0);
}

// The offer shows the diamond layout while the player can pay 3 diamonds and the video layout after that;
// the automatic player pays only by the means it was told to.
struct OfferCase {
    std::string name;
    bool spentAllDiamonds;
    std::string atOffer;
    std::string layout;
    bool continued;
    int diamondsAfter;
};
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class OfferRun : public PlayCommand, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferRun, TheAutomaticPlayerPaysOnlyAsItWasTold) {
    const OfferCase& c = GetParam();
    // Five continues paid with diamonds leave a fresh player's 15 at 0.
    for (int i = 0; c.spentAllDiamonds && i < 5; ++i) report("1 --autoplay --miss-after 0 --at-offer diamonds");
    const nlohmann::json run = report("1 --autoplay --miss-after 2 --at-offer " + c.atOffer);
    EXPECT_EQ(run.value("offerLayout", nlohmann::json()), c.layout);
    EXPECT_EQ(run["continued"], c.continued);
    EXPECT_EQ(run["booked"], true);
    EXPECT_EQ(run["totalDiamonds"], c.diamondsAfter);
}

INSTANTIATE_TEST_SUITE_P(PlayCommand, OfferRun,
                         ::testing::Values(OfferCase{"VideoAtTheDiamondOffer", false, "video", "diamonds", false, 15},
                                           OfferCase{"VideoAtTheVideoOffer", true, "video", "video", true, 3},
                                           OfferCase{"DiamondsAtTheVideoOffer", true, "diamonds", "video", false, 0}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(PlayCommand, ADamagedPreferenceStoreGivesBackTheTotalsOfTheLastRun) {
    ASSERT_EQ(report("1 --autoplay --miss-after 6 --at-offer give-up --seed 3")["booked"], true);
    const nlohmann::json booked = nlohmann::json::parse(run("stats").output);
    ASSERT_GT(booked["totalScore"].get<int>(), 0);
    storage::writeWhole(dir / "preferences.sqlite", toBytes(std::string(8192, 'x')));
    ProgramRun recovered = run("stats", "2>&1");
    EXPECT_THAT(recovered.output, ::testing::HasSubstr("restored the last good copy"));
    const nlohmann::json restored = nlohmann::json::parse(recovered.output.substr(recovered.output.find('{')));
    EXPECT_EQ(restored["totalScore"], booked["totalScore"]);
    EXPECT_EQ(restored["totalDiamonds"], booked["totalDiamonds"]);
}

TEST_F(PlayCommand, AppPausesAreAnsweredASecondLaterAndKeepTheTilesOnTheMusic) {
    const std::string arguments = "1 --autoplay --miss-after 30 --at-offer give-up --seed 5";
    const nlohmann::json plain = report(arguments);
    const nlohmann::json paused =
        report(arguments + " --pause-at 4 --pause-at 8 --pause-at 12 --data-dir '" + (dir / "paused").string() + "'");
    EXPECT_EQ(paused["frames"].get<int>() - plain["frames"].get<int>(), 3 * 60) << "three pauses of a second";
    EXPECT_EQ(paused["score"], plain["score"]) << "the resuming touches hit nothing";
    EXPECT_LT(paused["syncErrorMs"]["p99"].get<double>(), 1.0);
}

// Paused within the output's delay after the start, the song is held at 0, not over: the player's touch a
// second later plays it on, and the lap is booked a second later than without the pause.
TEST_F(PlayCommand, APauseAtTheVeryStartIsAnsweredASecondLaterAndTheLapIsPlayedOn) {
    const std::string arguments = "1 --autoplay --laps 1 --audio-offset-ms 40 --audio-latency-ms 40 --seed 5";
    const nlohmann::json plain = report(arguments);
    const nlohmann::json paused = report(arguments + " --pause-at 0 --data-dir '" + (dir / "paused").string() + "'");
    EXPECT_EQ(paused["lapsCompleted"], 1);
    EXPECT_NEAR(paused["frames"].get<int>() - plain["frames"].get<int>(), 60, 2) << "a pause of a second";
    EXPECT_EQ(paused["syncErrorMs"]["tiles"], plain["syncErrorMs"]["tiles"]);
    EXPECT_LT(paused["syncErrorMs"]["p99"].get<double>(), 1.0);
}

TEST_F(PlayCommand, TheSameSeedPlaysTheSameRun) {
    const std::string arguments = "2 --autoplay --miss-after 20 --at-offer give-up --seed 11";
    nlohmann::json first = report(arguments);
    nlohmann::json second = report(arguments + " --data-dir '" + (dir / "again").string() + "'");
    for (const char* key : {"score", "level", "frames", "notes", "syncErrorMs"})
        EXPECT_EQ(first[key], second[key]) << key;
}

TEST_F(PlayCommand, ASongThatCannotBeHadEndsTheRunWithItsReason) {
    const nlohmann::json run = report("4 --autoplay --settings '" + writeSettings() + "'", 1);
    EXPECT_EQ(run["booked"], false);
    EXPECT_THAT(run["failure"].get<std::string>(), ::testing::HasSubstr("nowhere"));
}

// A content address may carry a login; the failed download's log lines, the run's report and the
// printed catalog leave it out.
TEST_F(PlayCommand, AContentLoginIsLeftOutOfLogsAndReports) {
    const std::filesystem::path settings = dir / "login.json";
    storage::writeWhole(settings, toBytes(R"({"contentBaseUrl": "http://fan:s3cretpw@127.0.0.1:9/songs/"})"));
    const std::filesystem::path file = dir / "report.json";
    ProgramRun played = run(
        "play 4 --settings '" + settings.string() + "' --headless --autoplay --report '" + file.string() + "'", "2>&1");
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_THAT(played.output, ::testing::HasSubstr("http://127.0.0.1:9/songs/"));
    const std::string report = toString(storage::readWhole(file));
    EXPECT_THAT(report, ::testing::HasSubstr("http://127.0.0.1:9/songs/"));
    ProgramRun catalog = run("catalog --settings '" + settings.string() + "'", "2>&1");
    EXPECT_THAT(catalog.output, ::testing::HasSubstr("\"urlSoundTrack\":\"http://127.0.0.1:9/songs/"));
    for (const std::string& text : {played.output, report, catalog.output}) {
        EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("s3cretpw")));
        EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("fan:")));
    }
}

struct UnfinishedCase {
    std::string name;
    std::string arguments;
    bool stalledDownload;
};
void PrintTo(const UnfinishedCase& c, std::ostream* out) { *out << c.name; }

class UnfinishedRun : public PlayCommand, public ::testing::WithParamInterface<UnfinishedCase> {};

TEST_P(UnfinishedRun, StoppedBeforeTheResultScreenIsAFailure) {
    SilentServer server;
    std::string arguments = GetParam().arguments;
    if (GetParam().stalledDownload) arguments += " --settings '" + writeSettings(server.url()) + "'";
    const nlohmann::json run = report(arguments + " --max-frames 120", 1);
    EXPECT_EQ(run["booked"], false);
    EXPECT_EQ(run["frames"], 120);
    EXPECT_THAT(run.value("failure", ""),
                ::testing::HasSubstr("stopped by --max-frames after 120 frames, before the result screen"));
}

INSTANTIATE_TEST_SUITE_P(PlayCommand, UnfinishedRun,
                         ::testing::Values(UnfinishedCase{"NobodyPlaying", "1", false},
                                           UnfinishedCase{"AutomaticPlayerMidSong", "1 --autoplay", false},
                                           UnfinishedCase{"DownloadThatStalls", "4 --autoplay", true}),
                         [](const ::testing::TestParamInfo<UnfinishedCase>& info) { return info.param.name; });

TEST_F(PlayCommand, AnUnknownSongIsAnError) {
    ProgramRun played = run("play 9999 --headless --autoplay", "2>&1");
    EXPECT_EQ(played.exitCode, 1);
    EXPECT_THAT(played.output, ::testing::HasSubstr("there is no song with id 9999"));
}

}  // namespace
}  // namespace keyfall::app
