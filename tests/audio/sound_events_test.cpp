/*
 * Tests playing sounds by event path, with real files in a temporary folder and a mixer to hear
 * the result. A path such as event:/Sound/MainNotes/c1 leads to sounds/MainNotes/c1.ogg, whose
 * decoded sound is kept for later plays. A path that yields no sound leaves the mixer silent and
 * puts one error in the log, even when it is played twice.
 */
#include "platform/audio/sound_events/sound_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/audio/mixer/mixer.h"
#include "platform/engine/log.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/support/temp_dir.h"

namespace keyfall::audio {
namespace {

// An asset folder with a note sound and a file that is no sound at all.
class SoundEventsTest : public ::testing::Test {
protected:
    SoundEventsTest() {
        std::filesystem::create_directories(folder_ / "sounds" / "MainNotes");
        write("c1.ogg", testing::encodeOgg(testing::sine(523, 0.1, 44100, 2), 44100, 2));
        write("broken.ogg", toBytes("not an ogg file"));
        log_.setEcho(false);
    }
    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream(folder_ / "sounds" / "MainNotes" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Takes the highest sample, not the largest magnitude. The 1024 frames hold about 12 cycles of
    // the 523 Hz tone, so a positive peak is among them.
    float loudest() {
        std::vector<float> out(2048);
        mixer_.render(out.data(), 1024);
        return *std::max_element(out.begin(), out.end());
    }
    long errorsAbout(const std::string& path) const {
        return std::count_if(log_.lines().begin(), log_.lines().end(), [&](const engine::Log::Line& line) {
            return line.level == engine::Log::Level::Error && line.text.starts_with("sound event " + path + ": ");
        });
    }

    keyfall::testing::TempDir folder_;
    engine::Log log_;
    Mixer mixer_;
    // Declared last because it is built from members above it, and members are initialised in
    // declaration order.
    SoundEvents events_{mixer_, log_, folder_.path()};
};

TEST_F(SoundEventsTest, AKnownEventPlaysItsSoundDecodedOnce) {
    events_.play("event:/Sound/MainNotes/c1");
    EXPECT_GT(loudest(), 0.3f);
    std::filesystem::remove(folder_ / "sounds" / "MainNotes" / "c1.ogg");
    events_.play("event:/Sound/MainNotes/c1");
    EXPECT_GT(loudest(), 0.3f) << "the decoded sound is kept";
    // A second read of the removed file would have logged an error, so the empty log shows that
    // none was tried.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SoundEventsTest, AnUnknownEventPlaysNothingAndLogsOnce) {
    const char* unknown[] = {
        "event:/Sound/MainNotes/missing",  // no such file
        "event:/Sound/MainNotes/broken",   // not a sound
        "event:/Sound/Other/c1",           // another folder of events
        "sounds/MainNotes/c1",             // a file name, not an event
        "event:/Sound/MainNotes/",         // no name
        "event:/Sound/MainNotes/../MainNotes/c1",
    };
    // The last path would reach the real c1.ogg if its ".." were followed, yet it has to be
    // refused like the others.
    for (const char* path : unknown) {
        SCOPED_TRACE(path);
        events_.play(path);
        events_.play(path);
        EXPECT_EQ(loudest(), 0.0f);
        EXPECT_EQ(errorsAbout(path), 1);
    }
}

}  // namespace
}  // namespace keyfall::audio
