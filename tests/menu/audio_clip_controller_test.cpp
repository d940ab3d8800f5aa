/*
 * Drives an AudioClipController through a song's life: warm-up, speed changes, the stop near the
 * end, resume and unload. The fixture writes one two-second tone twice into a temporary folder, as
 * a built-in song with its timeline and as a loose file, and makes the song current in GameStats,
 * where init() finds it. Audio moves only when it is rendered, so tests pass time through play(),
 * which renders and runs frames in step. The current song and the game-over state are global and
 * are reset around each test.
 */
#include "menu/previews/audio_clip_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/assets/built_in_resources.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/menu/menu_scene.h"
#include "tests/support/temp_dir.h"

namespace keyfall::menu::testing {
namespace {

using keyfall::testing::TempDir;

// Shared by the tone, its encoding and the timeline, so that the three agree.
constexpr int rate = 44100;

// A built-in song "AudioClips/Test" of two seconds in an asset folder, the same tone as a downloaded
// file, and the player on an object of its own.
class AudioClipControllerTest : public ::testing::Test {
protected:
    // The asset folder is only named here; the body creates and fills it before the engine gets
    // the resources.
    AudioClipControllerTest() : resources(dir / "assets") {
        std::filesystem::create_directories(dir / "assets/AudioClips");
        const Bytes wav = audio::testing::encodeWav(audio::testing::sine(440, 2, rate, 2, 0.1f), rate, 2);
        const nlohmann::json timeline = {
            {"name", "Test"}, {"clip", "test.wav"}, {"sampleRate", rate}, {"tracks", nlohmann::json::array()}};
        // The song's path, "AudioClips/Test", has no extension: the timeline beside it carries the
        // name of the sound file.
        storage::writeWhole(dir / "assets/AudioClips/Test.timeline.json", toBytes(timeline.dump()));
        storage::writeWhole(dir / "assets/AudioClips/test.wav", wav);
        storage::writeWhole(dir / "downloaded.wav", wav);
        scene.engine.services().provide(resources);

        song = std::make_shared<catalog::SongInfo>(1, "Test", 0);
        song->pathSoundTrack = "AudioClips/Test";
        // With a two-second song, the ending begins when 1 s is left, and the delayed stop waits
        // half of it, 0.5 s.
        song->delayEmptyEndSong = 1.0f;
        catalog::GameStats::setCurrentPlayingSong(song);
        gameplay::RectangleParent::reset();

        // Comes last, so that the resources, the song and the run state are in place by the
        // controller's first frame.
        engine::Object& object = scene.engine.scene().createObject("SongAudio");
        player = &object.addComponent<audio::AudioSource>();
        controller = &object.addComponent<AudioClipController>();
        scene.frame();
    }
    // Both are static and would otherwise carry over into the next test of the same process.
    ~AudioClipControllerTest() override {
        catalog::GameStats::setCurrentPlayingSong(nullptr);
        gameplay::RectangleParent::reset();
    }

    // Runs frames of game time, rendering the audio they take.
    void play(float seconds) {
        // The count is cut to whole frames: 0.9 s gives 54 and 1.1 s gives 66.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Audio goes first, so that the frame sees the player where this step's sound has left
            // it.
            scene.renderAudio(1 / 60.f);
            scene.frame();
        }
    }
    // Initialises and lets the muted warm-up end.
    void warmUp() {
        controller->init();
        // Six frames more than the one-second warm-up needs.
        play(1.1f);
    }

    // Declared ahead of resources, which is initialised from its path.
    TempDir dir;
    assets::BuiltInResources resources;
    MenuScene scene;
    catalog::SongInfoRef song;
    audio::AudioSource* player = nullptr;
    AudioClipController* controller = nullptr;
};

TEST_F(AudioClipControllerTest, InitWarmsTheBuiltInSongUpMutedForASecondAndRewinds) {
    // Moved off their defaults, so that the checks for 1 below prove that init() sets them back.
    player->setPitch(1.3f);
    controller->speed = 1.3f;
    controller->init();
    ASSERT_NE(player->clip(), nullptr);
    EXPECT_NEAR(player->clip()->length(), 2, 0.01);
    EXPECT_EQ(controller->songInfo, song);
    EXPECT_EQ(controller->speed, 1);
    EXPECT_EQ(player->pitch(), 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->mute());

    // 54 frames stay inside the warm-up; the 12 after them bring it to 66, past its end.
    play(0.9f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->time(), 0.8f);
    play(0.2f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->mute());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(AudioClipControllerTest, DownloadedSongIsReadFromItsFile) {
    song->isNeedDownload = true;
    song->pathSoundTrack = (dir / "downloaded.wav").string();
    controller->init();
    // Unlike the built-in song's clip, this one need not be there when init() returns, so frames
    // run until it is.
    ASSERT_TRUE(scene.runUntil([&] { return player->clip() != nullptr; }));
    EXPECT_EQ(player->clip()->name(), "downloaded");
    EXPECT_NEAR(player->clip()->length(), 2, 0.01);
}

TEST_F(AudioClipControllerTest, SpeedGrowsByEachResetAndCountsAsDefaultBelowTwo) {
    warmUp();
    // Each reset multiplies the speed it finds: 1 becomes 1.15, then 1.3225.
    controller->reset(1.15f);
    controller->reset(1.15f);
    EXPECT_FLOAT_EQ(controller->speed, 1.15f * 1.15f);
    EXPECT_FLOAT_EQ(player->pitch(), 1.15f * 1.15f);
    EXPECT_TRUE(player->isPlaying());

    struct Case {
        float speed;
        bool isDefault;
    };
    // The default range runs from 1 up to, but not including, 2.
    for (const Case c : {Case{1, true}, Case{1.15f, true}, Case{1.99f, true}, Case{2, false}, Case{0.99f, false}}) {
        controller->speed = c.speed;
        EXPECT_EQ(controller->isDefaultSpeed(), c.isDefault) << "at speed " << c.speed;
    }

    controller->resetToOrginalSpeed();
    EXPECT_EQ(controller->speed, AudioClipController::defaultSpeed);
    EXPECT_EQ(player->pitch(), 1);
}

TEST_F(AudioClipControllerTest, NearTheEndTheSongStopsHalfwayThroughItsEmptyEnding) {
    warmUp();
    controller->play();
    play(0.5f);
    EXPECT_FALSE(controller->isGoingEndSong()) << "1.5 s left, more than the 1 s empty ending";
    EXPECT_FALSE(controller->isDelayStop);

    // Leaves 0.5 s, inside the ending. The first query sets isDelayStop; the second must report
    // the same and not disturb the wait.
    player->setTime(1.5f);
    EXPECT_TRUE(controller->isGoingEndSong());
    EXPECT_TRUE(controller->isDelayStop);
    EXPECT_TRUE(controller->isGoingEndSong());
    // 24 frames fall short of the 0.5 s wait (30 frames), and the next 12 pass it.
    play(0.4f);
    EXPECT_TRUE(player->isPlaying()) << "the stop waits half the empty ending";
    play(0.2f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
    EXPECT_TRUE(controller->isEnd());
    EXPECT_TRUE(controller->isGoingEndSong()) << "an ended player is at the end";

    controller->reset(1.15f);
    EXPECT_FALSE(controller->isDelayStop);
    EXPECT_FALSE(controller->isGoingEndSong());
}

TEST_F(AudioClipControllerTest, ResumePlaysOnlyWhileTheRunGoesOn) {
    // The warm-up leaves the player stopped, so only resume() can have started it below.
    warmUp();
    gameplay::RectangleParent::isGameOver = true;
    controller->resume();
    EXPECT_FALSE(player->isPlaying());
    gameplay::RectangleParent::isGameOver = false;
    controller->resume();
    EXPECT_TRUE(player->isPlaying());
    controller->pause();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioClipControllerTest, UnloadFreesTheClipOnce) {
    warmUp();
    // Keeps the clip alive after the player lets go of it, so that its emptied samples can be
    // checked.
    const std::shared_ptr<audio::Clip> clip = player->clip();
    controller->unloadSoundFile();
    EXPECT_EQ(player->clip(), nullptr);
    EXPECT_EQ(clip->frames(), 0u);
    // Finds no clip any more, so it must not log a second unload.
    controller->unloadSoundFile();
    const auto& lines = scene.engine.log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::Log::Line& line) { return line.text == "Unload sound file"; }),
              1);
}

}  // namespace
}  // namespace keyfall::menu::testing
