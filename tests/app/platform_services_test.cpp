/*
 * Installs the platform services into an engine, checks that the engine hands out those same
 * objects, then fetches a local file through the web client while engine frames run.
 */
#include "app/program/platform_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/storage/files.h"
#include "tests/support/temp_dir.h"

namespace keyfall::app {
namespace {

TEST(PlatformServices, OfferTheirFacilitiesAndPollRequestsEveryFrame) {
    testing::TempDir dir;
    storage::writeWhole(dir / "trailer", toBytes("preview bytes"));
    PlatformServices services(dir.path(), dir.path());
    engine::Engine engine;
    services.install(engine);

    EXPECT_EQ(&engine.services().get<audio::Mixer>(), &services.mixer());
    EXPECT_NE(engine.services().find<audio::SoundEventPlayer>(), nullptr);
    EXPECT_EQ(&engine.services().get<net::WebClient>(), &services.web());

    auto request = services.web().get("file://" + (dir / "trailer").string());
    // The transfer runs on the worker thread; frames go on until its result has been polled in.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The deadline bounds the wait at ten seconds, so a request that never completes fails at the
    // assertion below instead of hanging the run. Yielding gives the worker thread a chance to run
    // between frames.
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        engine.frame(1.0f / 60);
        std::this_thread::yield();
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(toString(request->bytes()), "preview bytes");
}

}  // namespace
}  // namespace keyfall::app
