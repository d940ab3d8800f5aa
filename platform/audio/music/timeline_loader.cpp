/*
 * Turns a timeline's JSON file into a Timeline with its decoded clip, refusing wrong content with
 * an AudioError at the first problem found. loadTimeline derives the folder and file name, and a
 * TimelineReader then parses the file, checks the fields and tracks, and decodes the clip last.
 * The small field readers take a `where` prefix, so a complaint names the track and event as well
 * as the file. Event starts that pass are non-negative, in order and within a bounded length, and
 * TimelinePackage's binary search relies on that order.
 */
#include "platform/audio/music/timeline_loader.h"

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip_decoder.h"
#include "platform/json_text.h"

namespace keyfall::audio {

namespace {

using nlohmann::json;

// Sample rates of real audio, and the longest song a timeline may mark: a sample rate of 1 or an event
// at sample 2^31-1 would make a song that never ends.
constexpr int lowestSampleRate = 8000;
constexpr int highestSampleRate = 192000;
constexpr int longestSongMinutes = LONGEST_SONG_MINUTES;

// Reads one timeline file; every complaint names the file.
class TimelineReader {
public:
    TimelineReader(const assets::AssetSource& source, std::string file) : source_(source), file_(std::move(file)) {}

    std::shared_ptr<Timeline> read(const std::string& folder) {
        if (!source_.contains(file_)) fail("not found in " + source_.describe());
        json root = parse();
        if (!root.is_object()) fail("not a JSON object");
        std::string name = text(root, "name", "");
        std::string clipName = text(root, "clip", "");
        int sampleRate = integer(root, "sampleRate", "");
        if (sampleRate < lowestSampleRate || sampleRate > highestSampleRate) {
            fail("sample rate " + std::to_string(sampleRate) + " is not between " + std::to_string(lowestSampleRate) +
                 " and " + std::to_string(highestSampleRate));
        }
        // The product fits an int because the rate was checked first: at most 192000 × 60 × 20 =
        // 230,400,000. Raising the rate or length limit must keep it within INT_MAX.
        std::vector<TimelineTrack> tracks = readTracks(list(root, "tracks", ""), sampleRate * 60 * longestSongMinutes);
        // The clip is decoded only after the fields and tracks have passed, so a bad track costs
        // no decoding.
        return std::make_shared<Timeline>(std::move(name), readClip(folder, clipName), sampleRate, std::move(tracks));
    }

private:
    [[noreturn]] void fail(const std::string& problem) const { throw AudioError("timeline " + file_ + ": " + problem); }

    json parse() const {
        Bytes bytes = source_.read(file_);
        if (bytes.size() > MOST_TIMELINE_BYTES) {
            fail("holds " + std::to_string(bytes.size()) + " bytes, more than the " +
                 std::to_string(MOST_TIMELINE_BYTES) + " a timeline may");
        }
        try {
            return parseJsonText(toString(bytes));
        } catch (const JsonTextError& e) {
            fail(std::string("not JSON: ") + e.what());
        }
    }

    // Returns a reference into `object`, so the parsed root must outlive what field and list hand
    // out; read keeps it as a local to the end.
    const json& field(const json& object, const char* name, const std::string& where) const {
        auto it = object.find(name);
        if (it == object.end()) fail(where + "missing field \"" + name + "\"");
        return *it;
    }

    std::string text(const json& object, const char* name, const std::string& where) const {
        const json& value = field(object, name, where);
        if (!value.is_string()) fail(where + "field \"" + name + "\" is not a string");
        return value.get<std::string>();
    }

    int integer(const json& object, const char* name, const std::string& where) const {
        const json& value = field(object, name, where);
        if (!value.is_number_integer()) fail(where + "field \"" + name + "\" is not an integer");
        // Checked in the type the number is stored in, before narrowing: 4294967301 could
        // otherwise come out of get<int> as 5. A huge unsigned value read as signed 64-bit could
        // likewise turn negative and seem to fit.
        bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= INT_MAX
                        : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
        if (!fits) fail(where + "field \"" + name + "\" is out of range");
        return value.get<int>();
    }

    const json& list(const json& object, const char* name, const std::string& where) const {
        const json& value = field(object, name, where);
        if (!value.is_array()) fail(where + "field \"" + name + "\" is not a list");
        return value;
    }

    std::vector<TimelineTrack> readTracks(const json& tracksJson, int lastStartSample) const {
        std::vector<TimelineTrack> tracks;
        std::size_t eventCount = 0;
        for (std::size_t t = 0; t < tracksJson.size(); ++t) {
            const std::string where = "track " + std::to_string(t + 1) + ": ";
            const json& trackJson = tracksJson[t];
            if (!trackJson.is_object()) fail(where + "not a JSON object");
            TimelineTrack track{text(trackJson, "id", where), {}};
            // Timeline::track returns the first match, so a second track with the same id would
            // never be found by it.
            for (std::size_t earlier = 0; earlier < tracks.size(); ++earlier) {
                if (tracks[earlier].id == track.id) {
                    fail(where + "id \"" + track.id + "\" is taken by track " + std::to_string(earlier + 1));
                }
            }
            const json& eventsJson = list(trackJson, "events", where);
            // Counted over all tracks, and before this track's events are read: with the limit at
            // 24000, tracks of 20000 and 5000 events fail at the second, with 25000.
            eventCount += eventsJson.size();
            if (eventCount > MOST_TIMELINE_EVENTS) {
                fail(where + "brings the events to " + std::to_string(eventCount) + ", more than the " +
                     std::to_string(MOST_TIMELINE_EVENTS) + " a song of " + std::to_string(longestSongMinutes) +
                     " minutes may hold");
            }
            for (std::size_t e = 0; e < eventsJson.size(); ++e) {
                const std::string eventWhere = where + "event " + std::to_string(e + 1) + ": ";
                if (!eventsJson[e].is_object()) fail(eventWhere + "not a JSON object");
                int start = integer(eventsJson[e], "start", eventWhere);
                if (start < 0) fail(eventWhere + "start sample " + std::to_string(start) + " is negative");
                // The last allowed sample itself passes: at 44100 Hz that is 44100 × 60 × 20 =
                // 52,920,000.
                if (start > lastStartSample) {
                    fail(eventWhere + "start sample " + std::to_string(start) + " lies past the longest song, " +
                         std::to_string(longestSongMinutes) + " minutes");
                }
                // Equal starts are allowed; only a step back is refused, because
                // TimelinePackage::follow finds its first event with lower_bound, which needs
                // ascending starts.
                if (!track.events.empty() && start < track.events.back().startSample) {
                    fail(eventWhere + "start sample " + std::to_string(start) + " comes before the previous event's " +
                         std::to_string(track.events.back().startSample));
                }
                track.events.push_back({start});
            }
            tracks.push_back(std::move(track));
        }
        return tracks;
    }

    std::shared_ptr<Clip> readClip(const std::string& folder, const std::string& clipName) const {
        // Normalising first lets the check look at the leading part alone: "a/../song.ogg" becomes
        // "song.ogg" and passes, while "a/../../song.ogg" becomes "../song.ogg" and is refused.
        // Backslashes are refused on every platform, since only some treat them as separators.
        const std::filesystem::path relative = std::filesystem::path(clipName).lexically_normal();
        if (clipName.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == ".." ||
            clipName.find('\\') != std::string::npos) {
            fail("clip \"" + clipName + "\" is not a file in the timeline's folder");
        }
        const std::string clipFile =
            folder.empty() ? relative.generic_string() : folder + "/" + relative.generic_string();
        if (!source_.contains(clipFile)) fail("clip " + clipFile + " is not in " + source_.describe());
        try {
            return decodeClip(relative.stem().string(), source_.read(clipFile));
        } catch (const AudioError& e) {
            // Goes through fail so that the message also names the timeline that asked for the
            // clip.
            fail(e.what());
        }
    }

    const assets::AssetSource& source_;
    std::string file_;
};

}  // namespace

std::shared_ptr<Timeline> loadTimeline(const assets::AssetSource& source, const std::string& assetName) {
    const std::size_t slash = assetName.rfind('/');
    // Without a slash the folder is empty, and readClip then uses the clip's name alone rather
    // than one starting with "/".
    const std::string folder = slash == std::string::npos ? "" : assetName.substr(0, slash);
    return TimelineReader(source, assetName + ".timeline.json").read(folder);
}

}  // namespace keyfall::audio
