/*
 * Checks how a parsed sheet becomes frame times and note events, and how the piano renderer turns
 * such events into samples. The timing tests parse small sheets and compare the resulting frames
 * with hand-worked ones, or expect a refusal with a message when a sheet is too long or holds too
 * many tiles. The renderer tests skip the sheet and feed hand-made press and release pairs, then
 * measure silence, attacks, loudness and length in the returned mono samples. Frames count from
 * the start of the clip at 44100 a second and are rounded to whole blocks, so the expected numbers
 * sit slightly off the exact product.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "songsheet/sheet_parser.h"
#include "tests/tools/onsets.h"
#include "tools/audio/note_events.h"
#include "tools/audio/piano_renderer.h"

namespace keyfall::tools {
namespace {

// 60 beats a minute and a unit of one beat: one second to "L".
constexpr const char* sheetText = R"({"baseBpm": 60, "musics": [
    {"id": 1, "baseBeats": 1, "scores": ["c1[L],U,(e1.g1)[K]", "C-1[KL]"]},
    {"id": 2, "baseBeats": 1, "scores": ["(g1~#f1)[K],d1[L]", "U,c[L]"]}]})";

// With no time before the first note, a frame is the sheet's own time rounded to a block, which
// keeps the expected values easy to work out.
const ClipTiming noLeadIn{0};

// The c1 lasts 1 s, the rest U another and the chord two, so the second part starts at 4 s and its
// d1 at 6 s. The joined pair g1~#f1 counts as one step. For the chord, 2 s is 88200 samples and
// the nearest multiple of 64 is 88192.
TEST(SongTimingTest, StepsAreTheFirstLinesNotesOfEveryPartAndRestsGiveNone) {
    const songsheet::Sheet sheet = songsheet::parseSheet(sheetText, "steps");
    // Frames of 0, 2, 4 and 6 seconds, each on the nearest whole block.
    EXPECT_EQ(stepFrames(sheet, noLeadIn), (std::vector<int>{0, 88192, 176384, 264576}));
    // The lead-in moves every step by the same whole number of blocks.
    EXPECT_EQ(stepFrames(sheet, ClipTiming{1.0}).front(), 44096);
}

// Half a block is the most that rounding to the nearest one can move a time. The tightest case is
// 12.345 s: 544414.5 samples become 544384, which is 30.5 away with 32 allowed.
TEST(SongTimingTest, FramesFallOnWholeBlocks) {
    for (double seconds : {0.0, 0.01, 0.3, 1.0, 12.345}) {
        const int frame = noLeadIn.frameOf(seconds);
        EXPECT_EQ(frame % ClipTiming::blockFrames, 0) << seconds;
        EXPECT_LE(std::abs(frame - seconds * ClipTiming::sampleRate), ClipTiming::blockFrames / 2) << seconds;
    }
}

// A sheet no timeline could hold stops the build with a message before anything is rendered.
struct UnplayableSheetCase {
    const char* name;
    std::string sheetText;
    // Matched as a part of the exception's text, so it need not be the whole message.
    std::string message;
    bool tooLongToRender;  // refused by the note events too, not only by the steps
};

class UnplayableSheet : public ::testing::TestWithParam<UnplayableSheetCase> {};

// Joins the notes with commas and puts none before the first, since the result is pasted straight
// into a score line.
std::string eighths(std::size_t count) {
    std::string line;
    for (std::size_t n = 0; n < count; ++n) line += n == 0 ? "c1[M]" : ",c1[M]";
    return line;
}

// The sheet has to parse without complaint; the refusal is expected later, when its times are
// worked out.
TEST_P(UnplayableSheet, IsRefusedWithAMessage) {
    const songsheet::Sheet sheet = songsheet::parseSheet(GetParam().sheetText, "unplayable");
    // An accepted sheet is reported inside the try block, but ADD_FAILURE does not throw, so the
    // catch below cannot swallow it. An exception of another type passes through and fails the
    // test.
    auto expectRefused = [&](auto timingOf) {
        try {
            timingOf();
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().message));
        }
    };
    expectRefused([&] { stepFrames(sheet, ClipTiming{}); });
    if (GetParam().tooLongToRender) expectRefused([&] { noteEvents(sheet, ClipTiming{}); });
}

// At 60 beats a minute baseBeats is the length of a unit in seconds, so with 1201 the second note
// starts 1201 s in, one second past the 1200 allowed. The value 1e300 checks that a time far
// beyond the range of an int is still refused with a message. The last sheet keeps its notes very
// short, so the count of tiles is what breaks the limit.
INSTANTIATE_TEST_SUITE_P(
    Sheets, UnplayableSheet,
    ::testing::Values(
        UnplayableSheetCase{"HugeBaseBeats",
                            R"({"baseBpm": 60, "musics": [{"id": 1, "baseBeats": 1e300, "scores": ["c1[L],d1[L]"]}]})",
                            "lies past the longest song, 20 minutes", true},
        UnplayableSheetCase{"LongerThanTheLongestSong",
                            R"({"baseBpm": 60, "musics": [{"id": 1, "baseBeats": 1201, "scores": ["c1[L],d1[L]"]}]})",
                            "a note 1201 s into the sheet lies past the longest song", true},
        UnplayableSheetCase{
            "MoreTilesThanATimelineHolds",
            R"({"baseBpm": 60, "musics": [{"id": 1, "baseBeats": 0.04, "scores": [")" + eighths(24001) + R"("]}]})",
            "24001 tiles, more than the 24000 a timeline may hold", false}),
    [](const ::testing::TestParamInfo<UnplayableSheetCase>& info) { return info.param.name; });

// At frame 176384 key 67 is both released, as part of the chord, and pressed again as g1. With the
// press first, the release that follows would end the new note at once.
TEST(SongTimingTest, EachLinePlaysOnItsOwnChannelAndReleasesComeBeforePresses) {
    const songsheet::Sheet sheet = songsheet::parseSheet(sheetText, "events");
    const std::vector<NoteEvent> events = noteEvents(sheet, noLeadIn);
    // Melody: c1, the chord, then g1 and #f1 half a unit each, then d1; accompaniment: C-1, then c.
    std::vector<std::tuple<int, int, int, bool>> seen;
    // A velocity of zero marks a release, so the exact loudness is left out of the comparison.
    for (const NoteEvent& e : events) seen.emplace_back(e.frame, e.channel, e.key, e.velocity > 0);
    const std::vector<std::tuple<int, int, int, bool>> expected = {
        {0, 0, 60, true},       {0, 1, 36, true},       {44096, 0, 60, false},
        {88192, 0, 64, true},   {88192, 0, 67, true},   {132288, 1, 36, false},
        {176384, 0, 64, false}, {176384, 0, 67, false}, {176384, 0, 67, true},
    };
    // Must hold before the next line takes an iterator that far into the vector.
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    // Comparing neighbours is enough: if a press stood before a release anywhere within one frame,
    // some adjacent pair there would be a press followed by a release.
    for (std::size_t i = 1; i < events.size(); ++i) {
        ASSERT_LE(events[i - 1].frame, events[i].frame);
        if (events[i - 1].frame == events[i].frame) {
            EXPECT_FALSE(events[i - 1].velocity > 0 && events[i].velocity == 0);
        }
    }
    EXPECT_GT(events[0].velocity, events[1].velocity) << "the melody plays louder than the accompaniment";
}

class PianoRendererTest : public ::testing::Test {
protected:
    // Each note is held for 8192 frames, about 0.19 s, which the length checks below rely on as
    // the moment of the last release.
    static std::vector<NoteEvent> notesAt(const std::vector<int>& frames, int key) {
        std::vector<NoteEvent> events;
        for (int frame : frames) {
            events.push_back({frame, 0, key, 100});
            events.push_back({frame + 8192, 0, key, 0});
        }
        return events;
    }

    PianoRenderer piano_;
};

// The frames are whole blocks: 6400 is 100 of 64. The first also lies well past the 256 frames
// Attacks needs before it can report a jump.
TEST_F(PianoRendererTest, NotesSoundFromTheirFrameAndNotBefore) {
    const std::vector<int> frames = {6400, 22016, 44096};
    const std::vector<float> samples = piano_.render(notesAt(frames, 60), 0.5);
    for (int f = 0; f < frames[0]; ++f) ASSERT_LT(std::fabs(samples[static_cast<std::size_t>(f)]), 1e-6f) << f;
    const testing::Attacks attacks(samples, 1);
    for (int frame : frames) EXPECT_TRUE(attacks.near(frame, 128)) << frame;
}

// A piece sounds the same whatever the renderer played before it: a content build hands its pieces to
// whichever worker is free, so anything carried over would make a build's songs depend on the order.
struct PieceBefore {
    const char* name;
    std::vector<int> frames;
    double tailSeconds;
};
// Found by GoogleTest through the argument's namespace; without it a failure would show the struct
// as raw bytes.
void PrintTo(const PieceBefore& p, std::ostream* out) { *out << p.name; }

class PieceAfterAnother : public PianoRendererTest, public ::testing::WithParamInterface<PieceBefore> {};

// Key 72 sounds first and key 48 after it, and the second piece is compared with one from a
// renderer that has played nothing else.
TEST_P(PieceAfterAnother, SoundsAsOnAFreshRenderer) {
    const std::vector<float> fresh = PianoRenderer().render(notesAt({22016}, 48), 1.0);
    piano_.render(notesAt(GetParam().frames, 72), GetParam().tailSeconds);
    const std::vector<float> again = piano_.render(notesAt({22016}, 48), 1.0);
    // The loop below indexes both vectors by the length of the fresh one.
    ASSERT_EQ(again.size(), fresh.size());
    float difference = 0;
    for (std::size_t f = 0; f < fresh.size(); ++f) difference = std::max(difference, std::fabs(again[f] - fresh[f]));
    // Compared with exactly zero, without a tolerance, so even a rounding difference counts as
    // carried over.
    EXPECT_EQ(difference, 0) << "the piece before carries over";
}

// The pieces before end in different states: cut at the last release with no tail, or given up to
// 3 s to ring. Frames such as 1000 and 777 are not multiples of 64, so their notes start and end
// inside a block.
INSTANTIATE_TEST_SUITE_P(PianoRendererTest, PieceAfterAnother,
                         ::testing::Values(PieceBefore{"CutOffWhileRinging", {0, 4096, 8192}, 0.0},
                                           PieceBefore{"NotesBetweenBlocks", {1000, 5001}, 0.3},
                                           PieceBefore{"RungOutBetweenBlocks", {777}, 3.0}),
                         [](const ::testing::TestParamInfo<PieceBefore>& info) { return info.param.name; });

// The release is at 8192, and the sound must go on for more than 0.1 s (4410 frames) after it. The
// upper bound is the 3 s tail plus the same 0.1 s. The peak limits rule out near silence and
// clipping.
TEST_F(PianoRendererTest, RingsOutAfterTheLastReleaseWithinTheTail) {
    const std::vector<float> samples = piano_.render(notesAt({0}, 60), 3.0);
    EXPECT_GT(samples.size(), 8192u + 4410);
    EXPECT_LE(samples.size(), 8192u + 3 * 44100 + 4410);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 0.95f);
}

// A tail of 0.05 s is 2205 frames, which gives 34 whole blocks, or 2176 frames.
TEST_F(PianoRendererTest, ARingCutOffAtTheEndOfTheTailFadesOutInsteadOfStoppingDead) {
    const std::vector<float> samples = piano_.render(notesAt({0}, 60), 0.05);
    ASSERT_EQ(samples.size(), 8192u + 2176);
    auto loudest = [&](std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t f = from; f < to; ++f) peak = std::max(peak, std::fabs(samples[f]));
        return peak;
    };
    // The loudest sample in the 5 ms after the release is the measure for the last millisecond, 44
    // frames, which must stay under a hundredth of it.
    const float ringing = loudest(8192, 8192 + 220);
    ASSERT_GT(ringing, 0.01f) << "still ringing when the tail ends";
    EXPECT_LT(loudest(samples.size() - 44, samples.size()), ringing / 100);
}

}  // namespace
}  // namespace keyfall::tools
