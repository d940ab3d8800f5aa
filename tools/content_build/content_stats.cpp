/*
 * Measures how songs play and prints the figures. For each catalog content, measureContentSet gets
 * a reading (tile start samples, sample rate, clip length) from a kept reading, an archive or the
 * built-in assets, and measureSong turns it into densities and steps. The printing functions work
 * on those results alone and open no files. The two rule checks rest on figures measureSong fills
 * in, so a SongStats has to come through it before they mean anything.
 */
#include "tools/content_build/content_stats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "platform/assets/built_in_resources.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/storage/files.h"
#include "tools/archives/archive_commands.h"
#include "tools/content_build/build_stamps.h"
#include "tools/content_build/catalog_contents.h"
#include "tools/content_build/song_readings.h"

namespace keyfall::tools {

namespace {

// Takes its own copy because nth_element reorders the values. An even count yields the upper of
// the two middle values, not their mean: for 0.2, 0.3, 0.4, 0.5 the index is 4 / 2 = 2, giving
// 0.4.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// How the readings are taken: raise it whenever a change here changes what a reading holds.
constexpr std::string_view readingVersion = "song reading 1";

SongReading readingOf(const CatalogContent& content, const audio::Timeline& timeline) {
    const audio::TimelineTrack* track = timeline.track(content.trackId);
    if (track == nullptr) throw std::runtime_error(content.contentName + ": no track " + content.trackId);
    SongReading reading;
    for (const audio::TimelineEvent& event : track->events) reading.startSamples.push_back(event.startSample);
    reading.sampleRate = timeline.sampleRate();
    reading.clipSeconds = timeline.sourceClip()->length();
    return reading;
}

// The reading of a content's first archive in the set, else, for a built-in song, of the asset
// folder's timeline. An archive as it was when `kept` took its reading, by the same `reader`, is not
// opened again.
std::optional<SongReading> readSong(const CatalogContent& content, const std::filesystem::path& contentFolder,
                                    const std::filesystem::path& assetFolder, const ArchiveKey& key,
                                    KeptSongReadings* kept, const std::string& reader) {
    // The order of the paths is a priority: the first file that exists settles the result, and
    // later ones are not looked at. If it fails to open, the exception goes to the caller instead
    // of the next path being tried.
    for (const std::string& path : content.archivePaths) {
        const std::filesystem::path file = contentFolder / path;
        if (!storage::exists(file)) continue;
        std::string identity;
        if (kept != nullptr) {
            // The identity must take in everything the reading depends on: the way it is taken,
            // the program, the file, the key, and the asset and track chosen inside the archive.
            // Whatever new input comes to affect a reading belongs in this list, or a stale one
            // could be reused.
            identity = stampOf(
                {readingVersion, reader, fileIdentity(file), key.fingerprint(), content.assetName, content.trackId});
            if (auto reading = kept->find(content.contentName, identity)) return reading;
        }
        // Declared before the archive so that it is destroyed after it.
        Bytes plain;
        const assets::AssetArchive archive = openArchive(key, file, plain);
        SongReading reading = readingOf(content, *audio::loadTimeline(archive, content.assetName));
        if (kept != nullptr) kept->keep(content.contentName, identity, reading);
        return reading;
    }
    // A timeline and the clip it names are read again every time: there are few, and no archive to tell their age.
    if (kept != nullptr) kept->forget(content.contentName);
    const std::string builtIn = "AudioClips/" + content.contentName;
    const assets::BuiltInResources resources(assetFolder);
    // Both conditions count: a content not marked built-in gives no reading here even if the asset
    // folder holds a timeline of its name.
    if (content.builtIn && resources.contains(builtIn + ".timeline.json")) {
        return readingOf(content, *audio::loadTimeline(resources, builtIn));
    }
    return std::nullopt;
}

}  // namespace

// With fewer than two tiles there are no steps and shortestStep stays 0, which would otherwise
// pass for a step that is too short.
bool SongStats::hasTooShortStep() const { return tiles > 1 && shortestStep < shortestPlayableStep; }

// Equal densities count too, so a perfectly even song breaks this rule, as does one without tiles
// (0 <= 0).
bool SongStats::endsNoDenserThanItStarts() const { return thirds[2] <= thirds[0]; }

// The samples must be in ascending order, since steps are taken between neighbours; out of order
// they would give negative steps. The sample rate must not be zero.
SongStats measureSong(std::string contentName, const catalog::Price& price, const std::vector<int>& eventSamples,
                      int sampleRate, double clipSeconds) {
    SongStats song;
    song.contentName = std::move(contentName);
    song.price = price;
    song.tiles = static_cast<int>(eventSamples.size());
    song.seconds = clipSeconds;
    std::vector<double> steps;
    for (std::size_t i = 1; i < eventSamples.size(); ++i) {
        // At 44100 samples a second, tiles at 44100 and 55125 are 11025 samples apart, a step of
        // 0.25 s. The cast keeps the division from being a whole-number one.
        steps.push_back(static_cast<double>(eventSamples[i] - eventSamples[i - 1]) / sampleRate);
    }
    song.medianStep = median(steps);
    song.shortestStep = steps.empty() ? 0 : *std::min_element(steps.begin(), steps.end());
    const double third = clipSeconds / 3;
    for (int sample : eventSamples) {
        const double at = static_cast<double>(sample) / sampleRate;
        // In a 90 s clip each third is 30 s: a tile at 65 s gives 2.17, so index 2. One at exactly
        // 90 s gives 3, which the clamp puts back in the last third.
        song.thirds[static_cast<std::size_t>(std::clamp(static_cast<int>(at / third), 0, 2))] += 1;
    }
    if (third > 0) {
        // Turns counts into densities: 45 tiles in a 30 s third become 1.5 tiles a second.
        for (double& density : song.thirds) density /= third;
    }
    return song;
}

std::vector<SongStats> measureContentSet(const std::filesystem::path& contentFolder,
                                         const std::filesystem::path& assetFolder, const ArchiveKey& key,
                                         const std::vector<std::string>& only,
                                         const std::filesystem::path& keptReadings) {
    std::optional<KeptSongReadings> kept;
    // The program itself: once it is built again, its decoder may read a clip otherwise.
    std::string reader;
    if (!keptReadings.empty()) {
        kept.emplace(keptReadings);
        reader = fileIdentity("/proc/self/exe");
    }
    std::vector<SongStats> songs;
    for (const CatalogContent& content : catalogContents()) {
        // A name in `only` that matches no catalog content is passed over without an error.
        if (!only.empty() && std::find(only.begin(), only.end(), content.contentName) == only.end()) continue;
        const std::optional<SongReading> reading =
            readSong(content, contentFolder, assetFolder, key, kept ? &*kept : nullptr, reader);
        if (!reading) continue;
        songs.push_back(measureSong(content.contentName, content.price, reading->startSamples, reading->sampleRate,
                                    reading->clipSeconds));
    }
    // Reached only once the loop has gone through the whole catalog; an exception from a song
    // leaves the function before this call.
    if (kept) kept->save();
    return songs;
}

void printSongStats(const std::vector<SongStats>& songs, std::ostream& out) {
    out << "song                               price          tiles  length  tiles/s  median  shortest  thirds "
           "(tiles/s)\n";
    for (const SongStats& song : songs) {
        char line[256];
        std::snprintf(line, sizeof line, "%-34s %-14s %5d %6.1fs %8.2f %6.3fs %8.3fs  %.2f %.2f %.2f%s\n",
                      song.contentName.c_str(), priceText(song.price).c_str(), song.tiles, song.seconds,
                      song.tilesPerSecond(), song.medianStep, song.shortestStep, song.thirds[0], song.thirds[1],
                      song.thirds[2], song.breaksRules() ? "  breaks the rules" : "");
        out << line;
    }
    printStatsSummary(songs, out);
}

void printStatsSummary(const std::vector<SongStats>& songs, std::ostream& out) {
    // The minimum, maximum and dearest price below dereference an iterator into the list, which
    // needs at least one song.
    if (songs.empty()) {
        out << "songs: none built\n";
        return;
    }
    std::vector<double> densities;
    double shortest = 1e9;
    for (const SongStats& song : songs) {
        densities.push_back(song.tilesPerSecond());
        if (song.tiles > 1) shortest = std::min(shortest, song.shortestStep);
    }
    auto count = [&](auto&& breaks) { return std::count_if(songs.begin(), songs.end(), breaks); };
    // A song can break both rules but counts once here, so this may be less than the sum of the
    // next two: 2 with short steps and 3 with flat ends, one of them the same song, make 4.
    const auto breaking = count([](const SongStats& s) { return s.breaksRules(); });
    const auto tooShort = count([](const SongStats& s) { return s.hasTooShortStep(); });
    const auto flatEnd = count([](const SongStats& s) { return s.endsNoDenserThanItStarts(); });
    const catalog::Price dearest =
        std::max_element(songs.begin(), songs.end(), [](const SongStats& a, const SongStats& b) {
            return cheaper(a.price, b.price);
        })->price;
    // Each song weighs the same whatever its length: densities of 2.0 and 4.0 average 3.0 even if
    // one clip is twice as long. When no song is chosen the mean is 0, which avoids dividing by
    // zero.
    auto meanWhere = [&](auto&& chosen) {
        double sum = 0;
        int count = 0;
        for (const SongStats& song : songs) {
            if (!chosen(song.price)) continue;
            sum += song.tilesPerSecond();
            ++count;
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double freeMean = meanWhere([](const catalog::Price& p) { return p.isUnlock; });
    // Neither price being cheaper than the other means they rank equal, so every song sharing the
    // top rank enters the mean, not just the one max_element found.
    const double dearestMean =
        meanWhere([&](const catalog::Price& p) { return !cheaper(p, dearest) && !cheaper(dearest, p); });
    out << "songs: " << songs.size() << ", tiles/s min "
        << fixed(*std::min_element(densities.begin(), densities.end()), 2) << " median " << fixed(median(densities), 2)
        << " max " << fixed(*std::max_element(densities.begin(), densities.end()), 2) << ", shortest step "
        << fixed(shortest, 3) << " s, " << breaking << " break the rules (" << tooShort << " with a step under "
        << fixed(SongStats::shortestPlayableStep, 1) << " s, " << flatEnd
        << " whose last third is no denser than the first); free songs " << fixed(freeMean, 2)
        << " tiles/s on average, the dearest (" << priceText(dearest) << ") " << fixed(dearestMean, 2) << "\n";
}

}  // namespace keyfall::tools
