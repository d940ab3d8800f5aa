/*
 * Checks that downloadAndKeep leaves nothing on disk when a step after the transfer fails. Each
 * case picks the final path and which callback throws; the test serves a small body from a
 * loopback server, starts the routine on a component and runs frames until onKept or onFailed has
 * fired. It then compares the reported stage and lists the files left in the temporary folder.
 */
#include "menu/downloads/kept_download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/objects/component.h"
#include "platform/engine/objects/object.h"
#include "tests/menu/menu_scene.h"
#include "tests/net/test_http_server.h"
#include "tests/support/temp_dir.h"

namespace keyfall::menu::testing {
namespace {

using keyfall::testing::HttpConnection;
using keyfall::testing::httpResponse;
using keyfall::testing::TempDir;
using keyfall::testing::TestHttpServer;

// What the routine runs on.
class Host : public engine::Component {};

// A failure after the transfer: the routine says at which step, and neither the final nor the
// temporary name is left on disk.
struct LateFailure {
    // Becomes part of the test's name, so it must be unique and hold only characters allowed
    // there.
    const char* name;
    // The final name, given the data folder.
    std::filesystem::path (*file)(const std::filesystem::path& folder);
    // Where neither flag is set, the path itself has to cause the failure.
    bool checkFails;
    bool recordFails;
    DownloadFailure::Stage stage;
};
// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const LateFailure& f, std::ostream* out) { *out << f.name; }

std::filesystem::path inTheFolder(const std::filesystem::path& folder) { return folder / "7"; }
// Nothing creates "gone", so the file cannot be put under its final name.
std::filesystem::path inAMissingFolder(const std::filesystem::path& folder) { return folder / "gone" / "7"; }

class KeptDownload : public ::testing::TestWithParam<LateFailure> {
protected:
    KeptDownload() {
        server.route("/file", [](HttpConnection& c) { c.send(httpResponse(200, "the body")); });
    }
    // Looks into subfolders too, but counts only files, so an empty folder is no leftover.
    std::vector<std::string> filesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TempDir dir;
    TestHttpServer server;
    MenuScene scene;
};

TEST_P(KeptDownload, FailureAfterTheTransferLeavesNoFile) {
    const LateFailure& f = GetParam();
    // Stays empty until a failure is reported, which also ends the wait below.
    std::optional<DownloadFailure::Stage> failed;
    bool kept = false;
    std::vector<std::filesystem::path> recorded;
    DownloadToKeep what;
    what.url = server.url("/file");
    what.file = f.file(dir.path());
    // Runs while the body is still under a name other than the final one.
    what.check = [&](const std::filesystem::path& written, const Bytes& body) {
        EXPECT_EQ(toString(body), "the body");
        EXPECT_NE(written, what.file);
        if (f.checkFails) throw std::runtime_error("not the file");
    };
    what.record = [&](const std::filesystem::path& file) {
        recorded.push_back(file);
        if (f.recordFails) throw std::runtime_error("the record cannot be written");
    };
    what.onKept = [&] { kept = true; };
    what.onFailed = [&](const DownloadFailure& failure) { failed = failure.stage; };

    Host& host = scene.engine.scene().createObject("Host").addComponent<Host>();
    host.startRoutine(downloadAndKeep(scene.web, what));
    ASSERT_TRUE(scene.runUntil([&] { return failed || kept; }));

    EXPECT_FALSE(kept);
    // An empty optional equals no stage, so a run without a reported failure does not pass.
    EXPECT_EQ(failed, f.stage);
    EXPECT_THAT(filesLeft(), ::testing::IsEmpty());
    // Recording comes last: it is reached once when it is itself the failing step, and not at all
    // when the check or the folder fails first.
    EXPECT_EQ(recorded.size(), f.recordFails ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KeptDownload,
    ::testing::Values(LateFailure{"CheckFails", inTheFolder, true, false, DownloadFailure::Stage::Check},
                      LateFailure{"RecordFails", inTheFolder, false, true, DownloadFailure::Stage::Keep},
                      LateFailure{"FolderIsGone", inAMissingFolder, false, false, DownloadFailure::Stage::Keep}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keyfall::menu::testing
