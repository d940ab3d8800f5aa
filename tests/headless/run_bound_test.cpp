#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/headless/headless_runner.h"
#include "platform/net/web_client.h"
#include "tests/net/test_http_server.h"

namespace keyfall::headless {
namespace {

using keyfall::testing::HttpConnection;
using keyfall::testing::httpResponse;
using keyfall::testing::TestHttpServer;

// An engine run headless with a web client polled every frame, as the game has it, and a loopback
// server that answers "/slow" only once the test lets it.
class RunBoundTest : public ::testing::Test {
protected:
    RunBoundTest() {
        engine.services().provide(web);
        engine.addSystem(engine::FramePhase::BeforeUpdate, [this] {
            web.poll();
            ++framesRun;
        });
        server.route("/slow", [](HttpConnection& connection) {
            if (connection.waitForRelease()) connection.send(httpResponse(200, "song"));
        });
    }

    TestHttpServer server;
    net::WebClient web;
    engine::Engine engine;
    HeadlessRunner runner{engine, nullptr};
    int framesRun = 0;
};

TEST_F(RunBoundTest, FramesThatWaitOnADownloadAreNotCountedAsTheRunsOwn) {
    std::shared_ptr<net::WebRequest> request = web.get(server.url("/slow"));
    // The answer comes after a while of real time in which frames at full speed run far more than 60.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.release();
    });
    const bool done = runner.runUntil([&] { return request->isDone(); }, RunBound{60, std::chrono::seconds(30)});
    releaser.join();
    EXPECT_TRUE(done) << "the run stopped after " << framesRun << " frames while the download went on";
    EXPECT_EQ(request->error(), "");
}

TEST_F(RunBoundTest, WithoutADownloadTheRunHasItsOwnFramesExactly) {
    EXPECT_FALSE(runner.runUntil([] { return false; }, RunBound{60, std::chrono::seconds(30)}));
    EXPECT_EQ(framesRun, 60);
}

TEST_F(RunBoundTest, ADownloadThatNeverEndsIsBoundedByTheRealTimeWait) {
    std::shared_ptr<net::WebRequest> request = web.get(server.url("/slow"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(runner.runUntil([&] { return request->isDone(); }, RunBound{60, std::chrono::milliseconds(200)}));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_FALSE(request->isDone());
}

}  // namespace
}  // namespace keyfall::headless
