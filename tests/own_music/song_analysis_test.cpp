/*
 * Checks analyseSong from both ends: input it must refuse, and a synthetic song it must place
 * tiles on. The refusal cases expect an AnalysisError with the right reason and a message that
 * names the file. The other fixture analyses one song once, and its tests only read the shared
 * result, comparing it with the song's known rest and with what the timeline loader gives back.
 */
#include "own_music/song_analysis.h"

#include <gtest/gtest.h>

#include <functional>

#include "own_music/analysis_error.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/audio/music/timeline_writer.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/audio/memory_asset_source.h"
#include "tests/own_music/fixtures/synth_song.h"

namespace keyfall::own_music {
namespace {

using audio::testing::encodeMp3;
using audio::testing::encodeWav;

struct RefusalCase {
    const char* name;
    // Builds the file only when its test runs, so registering the cases does not synthesise or
    // encode any audio.
    std::function<Bytes()> file;
    RefusalReason reason;
    const char* said;  // what the message tells the player
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesTheFileAndTheReason) {
    const RefusalCase& c = GetParam();
    try {
        analyseSong("My Song.mp3", c.file(), Difficulty::Normal);
        // Reached only when analyseSong returns normally, which for these inputs is the failure.
        FAIL() << "analysed";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.reason(), c.reason);
        EXPECT_NE(std::string(e.what()).find("My Song.mp3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusal,
    ::testing::Values(
        RefusalCase{"empty", [] { return Bytes{}; }, RefusalReason::Empty, "empty"},
        RefusalCase{"text", [] { return toBytes("not a song at all, just some words in a file"); },
                    RefusalReason::NotAudio, "not audio"},
        RefusalCase{"truncated_wav",
                    [] {
                        Bytes wav = encodeWav(testing::synthesiseSong(5, 10).mono, 44100, 1);
                        // Thirty bytes is less than the usual 44-byte WAV header, so no samples
                        // are left to read.
                        wav.resize(30);
                        return wav;
                    },
                    RefusalReason::NotAudio, "not audio"},
        RefusalCase{"over_ten_minutes", [] { return encodeWav(audio::testing::sine(440, 601, 8000, 1), 8000, 1); },
                    RefusalReason::TooLong, "ten minutes"},
        RefusalCase{"digital_silence", [] { return encodeWav(std::vector<float>(44100 * 20, 0.0f), 44100, 1); },
                    RefusalReason::Silent, "silent"},
        RefusalCase{"one_held_tone", [] { return encodeMp3(audio::testing::sine(440, 20, 44100, 1), 44100, 1); },
                    RefusalReason::TooFewOnsets, "too few notes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A made-up song with a rest: tiles on its notes at the difficulty's density, none in the rest, and
// the timeline the game's own loader reads puts its events on the same frames.
class AnalysedSynthSong : public ::testing::Test {
protected:
    // Runs once before the fixture's first test, so the costly encoding and analysis are not
    // repeated. The pointers are static because each test gets a new fixture object.
    static void SetUpTestSuite() {
        song_ = new testing::SynthSong(testing::synthesiseSong(11));
        analysed_ = new AnalysedSong(analyseSong("synth.mp3", encodeMp3(song_->mono, 44100, 1), Difficulty::Hard));
    }
    static void TearDownTestSuite() {
        delete song_;
        delete analysed_;
    }
    static testing::SynthSong* song_;
    static AnalysedSong* analysed_;
};
testing::SynthSong* AnalysedSynthSong::song_ = nullptr;
AnalysedSong* AnalysedSynthSong::analysed_ = nullptr;

TEST_F(AnalysedSynthSong, RestsHaveNoTiles) {
    // Without this check, a result with no tiles would pass the loop below without testing
    // anything.
    ASSERT_GT(analysed_->tiles.size(), 50u);
    for (double tile : analysed_->tiles) {
        // Leaves a margin at both edges of the rest: for one from 10 to 14 s, only tiles between
        // 10.3 and 13.95 s count as wrong.
        EXPECT_FALSE(tile > song_->restFrom + 0.3 && tile < song_->restTo - 0.05) << tile;
    }
    EXPECT_NEAR(analysed_->seconds, 40, 0.1);
}

TEST_F(AnalysedSynthSong, TheGamesLoaderReadsItsTimeline) {
    audio::testing::MemoryAssetSource source;
    source.put("AudioClips/Mine.mp3", encodeMp3(song_->mono, 44100, 1));
    // The loader gets the path without an extension, so both assets must share the stem
    // AudioClips/Mine.
    source.put("AudioClips/Mine.timeline.json",
               toBytes(audio::timelineJson("Mine", "Mine.mp3", "MineTrack", tileFrames(*analysed_), analysisRate)));
    const std::shared_ptr<audio::Timeline> timeline = audio::loadTimeline(source, "AudioClips/Mine");
    const audio::TimelineTrack* track = timeline->track("MineTrack");
    ASSERT_NE(track, nullptr);
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(track->events.size(), analysed_->tiles.size());
    for (std::size_t i = 0; i < track->events.size(); ++i) {
        // Events start on whole frames, so a tile's time may shift by up to one frame.
        EXPECT_NEAR(static_cast<double>(track->events[i].startSample) / analysisRate, analysed_->tiles[i],
                    1.0 / analysisRate);
    }
}

}  // namespace
}  // namespace keyfall::own_music
