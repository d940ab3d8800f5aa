/*
 * Tests reading a timeline from JSON in an in-memory asset source, together with the clip it
 * names. The loader turns a name into a file name, checks the text field by field, and decodes the
 * clip found in the timeline's own folder. Good files come back as a timeline with its tracks and
 * clip. Bad ones throw an AudioError whose text names the file first, then the place in it and the
 * problem, and the tests compare that text. Limits on rate, song length, event count and file size
 * are tried on both sides of the edge.
 */
#include "platform/audio/music/timeline_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_error.h"
#include "tests/audio/fixtures/encoders.h"
#include "tests/audio/memory_asset_source.h"

namespace keyfall::audio {
namespace {

using ::testing::HasSubstr;

// The loader is given the name without ".timeline.json" and adds that ending itself.
constexpr const char* timelineFile = "AudioClips/Song.timeline.json";

// A folder with a good clip, a file that is no sound, and the timeline under test.
class TimelineLoader : public ::testing::Test {
protected:
    TimelineLoader() {
        source_.put("AudioClips/song.wav", testing::encodeWav(testing::sine(440, 0.25, 44100, 2), 44100, 2));
        // The file opens with a WAV file's first four letters but has no valid content after them,
        // so it is found but cannot be decoded.
        source_.put("AudioClips/noise.wav", toBytes("RIFF and then nothing"));
    }
    // Puts the text under the same file name on each call, so one test can try many texts in turn.
    // An AudioError from the loader passes through to the caller.
    std::shared_ptr<Timeline> load(const std::string& json) {
        source_.put(timelineFile, toBytes(json));
        return loadTimeline(source_, "AudioClips/Song");
    }

    testing::MemoryAssetSource source_;
};

TEST_F(TimelineLoader, ReadsTracksAndDecodesTheClipBesideIt) {
    // Two events may share a start sample, and both are kept. The last one lies at 44100 although
    // the clip has 0.25 * 44100 = 11025 frames, so events are not held to the clip's length.
    std::shared_ptr<Timeline> timeline = load(R"({"name": "Song", "clip": "song.wav", "sampleRate": 44100, "tracks": [
        {"id": "Melody", "events": [{"start": 0}, {"start": 22050}, {"start": 22050}, {"start": 44100}]},
        {"id": "Empty", "events": []}]})");
    EXPECT_EQ(timeline->name(), "Song");
    EXPECT_EQ(timeline->sampleRate(), 44100);
    EXPECT_EQ(timeline->latestSampleTime(), 0);
    ASSERT_NE(timeline->sourceClip(), nullptr);
    EXPECT_EQ(timeline->sourceClip()->name(), "song");
    EXPECT_EQ(timeline->sourceClip()->frames(), 11025u);
    const TimelineTrack* melody = timeline->track("Melody");
    ASSERT_NE(melody, nullptr);
    std::vector<int> starts;
    for (const TimelineEvent& e : melody->events) starts.push_back(e.startSample);
    EXPECT_EQ(starts, (std::vector<int>{0, 22050, 22050, 44100}));
    ASSERT_NE(timeline->track("Empty"), nullptr);
    EXPECT_TRUE(timeline->track("Empty")->events.empty());
    EXPECT_EQ(timeline->track("Missing"), nullptr);
}

TEST_F(TimelineLoader, AnArchiveTimelineAtTheTopFindsItsClipAtTheTop) {
    // With no folder in the timeline's name, the clip is looked up at the top of the source.
    // "sub/../j.mp3" has to be reduced to "j.mp3", the name it is stored under, and is allowed
    // because it ends up in the timeline's folder.
    source_.put("jinglebell.timeline.json",
                toBytes(R"({"name": "j", "clip": "sub/../j.mp3", "sampleRate": 22050, "tracks": []})"));
    source_.put("j.mp3", testing::encodeMp3(testing::sine(440, 0.25, 44100, 2), 44100, 2));
    std::shared_ptr<Timeline> timeline = loadTimeline(source_, "jinglebell");
    EXPECT_EQ(timeline->sampleRate(), 22050);
    // The count is in the clip's own 44100 rate, not the timeline's 22050. MP3 stores blocks of
    // 1152 samples, so the exact 11025 also shows that the padding is gone.
    EXPECT_EQ(timeline->sourceClip()->frames(), 11025u);
}

TEST_F(TimelineLoader, TakesSongsUpToTheLongestAtTheRatesOfRealAudio) {
    // Twenty minutes at 8000 samples a second are 20 * 60 * 8000 = 9600000, the last start allowed
    // at that rate. The rejected cases below include 9600001, and the rates 7999 and 192001 just
    // outside the range.
    EXPECT_EQ(
        load(
            R"({"name": "n", "clip": "song.wav", "sampleRate": 8000, "tracks": [{"id": "T", "events": [{"start": 9600000}]}]})")
            ->track("T")
            ->events.back()
            .startSample,
        9600000);
    EXPECT_EQ(load(R"({"name": "n", "clip": "song.wav", "sampleRate": 192000, "tracks": []})")->sampleRate(), 192000);
}

TEST_F(TimelineLoader, RejectsBadFilesNamingTheProblem) {
    // A valid track list, shared by cases whose fault lies in another field, so that it adds no
    // problem of its own.
    const std::string track = R"("tracks": [{"id": "T", "events": [{"start": 5}]}])";
    struct Case {
        std::string json;
        std::string problem;
    };
    // Tracks, events, lines and columns count from 1 in the messages; column 20 in the second case
    // is the last digit of 1e400, which is too large for a double. A start of 9999999999 does not
    // fit an int, while 2147483647 does but lies past 20 * 60 * 44100 = 52920000, so the two give
    // different messages. The start of -3 after 3 is both negative and out of order, and has to be
    // reported as negative.
    const Case cases[] = {
        {"{not json", "not JSON: line 1, column 3: a syntax error"},
        {"{\"name\": \"n\",\n \"sampleRate\": 1e400, " + track + "}",
         R"(not JSON: line 2, column 20, in "sampleRate": a number too large to hold)"},
        {"[1, 2]", "not a JSON object"},
        {R"({"clip": "song.wav", "sampleRate": 44100, )" + track + "}", R"(missing field "name")"},
        {R"({"name": 3, "clip": "song.wav", "sampleRate": 44100, )" + track + "}", R"(field "name" is not a string)"},
        {R"({"name": "n", "sampleRate": 44100, )" + track + "}", R"(missing field "clip")"},
        {R"({"name": "n", "clip": "song.wav", )" + track + "}", R"(missing field "sampleRate")"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": "44100", )" + track + "}",
         R"(field "sampleRate" is not an integer)"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100.5, )" + track + "}",
         R"(field "sampleRate" is not an integer)"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 0, )" + track + "}",
         "sample rate 0 is not between 8000 and 192000"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": -44100, )" + track + "}",
         "sample rate -44100 is not between 8000 and 192000"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 1, )" + track + "}",
         "sample rate 1 is not between 8000 and 192000"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 7999, )" + track + "}", "sample rate 7999 is not between"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 192001, )" + track + "}",
         "sample rate 192001 is not between"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100})", R"(missing field "tracks")"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": {}})", R"(field "tracks" is not a list)"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [7]})", "track 1: not a JSON object"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"events": []}]})",
         R"(track 1: missing field "id")"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T"}]})",
         R"(track 1: missing field "events")"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": [{}]}]})",
         R"(track 1: event 1: missing field "start")"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": [{"start": 1.5}]}]})",
         R"(track 1: event 1: field "start" is not an integer)"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": [{"start": 9999999999}]}]})",
         R"(track 1: event 1: field "start" is out of range)"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": [{"start": 0}, {"start": 2147483647}]}]})",
         "track 1: event 2: start sample 2147483647 lies past the longest song, 20 minutes"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 8000, "tracks": [{"id": "T", "events": [{"start": 9600001}]}]})",
         "track 1: event 1: start sample 9600001 lies past the longest song"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "A", "events": []},
            {"id": "T", "events": [{"start": 0}, {"start": 1}, {"start": 2}, {"start": 3}, {"start": -3}]}]})",
         "track 2: event 5: start sample -3 is negative"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": [{"start": 10}, {"start": 9}]}]})",
         "track 1: event 2: start sample 9 comes before the previous event's 10"},
        {R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [{"id": "T", "events": []}, {"id": "T", "events": []}]})",
         R"(track 2: id "T" is taken by track 1)"},
        {R"({"name": "n", "clip": "../secret.wav", "sampleRate": 44100, )" + track + "}",
         R"(clip "../secret.wav" is not a file in the timeline's folder)"},
        {R"({"name": "n", "clip": "/etc/passwd", "sampleRate": 44100, )" + track + "}",
         R"(clip "/etc/passwd" is not a file in the timeline's folder)"},
        {R"({"name": "n", "clip": "", "sampleRate": 44100, )" + track + "}",
         R"(clip "" is not a file in the timeline's folder)"},
        {R"({"name": "n", "clip": "absent.wav", "sampleRate": 44100, )" + track + "}",
         "clip AudioClips/absent.wav is not in memory of"},
        {R"({"name": "n", "clip": "noise.wav", "sampleRate": 44100, )" + track + "}", "clip noise: cannot decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            load(c.json);
            // Reached when the load did not throw. ADD_FAILURE lets the loop go on to the
            // remaining cases, where FAIL would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const AudioError& e) {
            // Matching a part of the text lets a case give just the start of a longer message, but
            // the file name and the problem must follow each other directly.
            EXPECT_THAT(e.what(), HasSubstr(std::string("timeline ") + timelineFile + ": " + c.problem));
        }
    }
}

// A timeline of two tracks that share `events` events, each one sample after the last.
std::string timelineWithEvents(std::size_t events) {
    std::string tracks;
    for (std::size_t t = 0; t < 2; ++t) {
        // The second track takes the odd event: 24001 splits into 12000 and 12001. The total
        // therefore passes the limit in track 2, which is the track the error has to name.
        const std::size_t count = t == 0 ? events / 2 : events - events / 2;
        tracks += std::string(t == 0 ? "" : ",") + R"({"id": "T)" + std::to_string(t) + R"(", "events": [)";
        for (std::size_t e = 0; e < count; ++e)
            tracks += (e == 0 ? "" : ",") + std::string(R"({"start":)") + std::to_string(e) + "}";
        tracks += "]}";
    }
    return R"({"name": "n", "clip": "song.wav", "sampleRate": 44100, "tracks": [)" + tracks + "]}";
}

TEST_F(TimelineLoader, HoldsNoMoreEventsOrBytesThanTheLongestSongNeeds) {
    // Exactly the limit still loads, with 12000 events in each track.
    const std::shared_ptr<Timeline> full = load(timelineWithEvents(MOST_TIMELINE_EVENTS));
    EXPECT_EQ(full->track("T0")->events.size() + full->track("T1")->events.size(), MOST_TIMELINE_EVENTS);

    struct Case {
        std::string json;
        std::string problem;
    };
    const std::string small = timelineWithEvents(2);
    // Each case breaks one limit only. Neither track of the first holds too many events alone, so
    // the count must run across tracks, and its text stays far below the byte limit. The second is
    // a valid timeline of two events with spaces after it, which JSON permits, padded to one byte
    // over the limit.
    const Case cases[] = {
        {timelineWithEvents(MOST_TIMELINE_EVENTS + 1),
         "track 2: brings the events to 24001, more than the 24000 a song of 20 minutes may hold"},
        {small + std::string(MOST_TIMELINE_BYTES + 1 - small.size(), ' '),
         "holds 4194305 bytes, more than the 4194304 a timeline may"},
    };
    for (const Case& c : cases) {
        try {
            load(c.json);
            // Names the expected problem and not the JSON, which here can be four megabytes long.
            ADD_FAILURE() << "loaded " << c.problem;
        } catch (const AudioError& e) {
            EXPECT_THAT(e.what(), HasSubstr(std::string("timeline ") + timelineFile + ": " + c.problem));
        }
    }
}

TEST_F(TimelineLoader, AMissingTimelineNamesTheFileAndWhereItWasLookedFor) {
    try {
        loadTimeline(source_, "AudioClips/Nothing");
        FAIL() << "loaded";
    } catch (const AudioError& e) {
        // The message goes on with the source's description of itself, so the check stops before
        // that part.
        EXPECT_THAT(e.what(), HasSubstr("timeline AudioClips/Nothing.timeline.json: not found in memory of"));
    }
}

}  // namespace
}  // namespace keyfall::audio
