/*
 * Replaces the controller's song with the current one and leaves it ready to start. setup() clears
 * the previous run and timeline, then a routine spread over frames reads the new song, on a worker
 * thread when background loads are available, and hands it to the player, the audio source and the
 * note list. A muted second of playback comes before the success callback. An exception while
 * reading or installing the song is logged and goes to the failure callback instead.
 */
#include <chrono>
#include <exception>
#include <functional>
#include <future>

#include "catalog/game_stats.h"
#include "gameplay/song/music_game_controller.h"
#include "gameplay/song/song_archive.h"
#include "platform/assets/asset_archives.h"
#include "platform/assets/built_in_resources.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/clips/clip.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/music/music_player.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/audio/music/timeline_package.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/background_loads.h"

namespace keyfall::gameplay {

namespace {

// A song whose timeline is loaded but that cannot be played.
class UnplayableSong : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// Restart() comes first because it needs the old timeline to drop its delayed deliveries; once
// unloadOldTimeline() has cleared the pointer it would return at once and leave the audio running.
void MusicGameController::setup(SetupComplete callback, SetupFailed onFailure) {
    Restart();
    unloadOldTimeline();
    LoadSong(std::move(callback), std::move(onFailure));
}

// The routine keeps its own reference to the song, so a later change of the current song does not
// alter which one is read. eventID is set here for the track lookup in InitializeTimeline().
void MusicGameController::LoadSong(SetupComplete callback, SetupFailed onFailure) {
    catalog::SongInfoRef song = catalog::GameStats::getCurrentPlayingSong();
    eventID = song->eventId;
    startRoutine(loadRoutine(std::move(song), std::move(callback), std::move(onFailure)));
}

engine::Routine MusicGameController::loadRoutine(catalog::SongInfoRef song, SetupComplete callback,
                                                 SetupFailed onFailure) {
    co_await engine::nextFrame();
    try {
        std::function<ReadSongArchive()> read = songReader(*song);
        ReadSongArchive loaded;
        if (engine().services().find<engine::BackgroundLoads>() != nullptr) {
            // Decoding a song takes a good part of a second: the frames, and the loading ring, go on.
            // A routine stopped meanwhile waits for the worker as the future goes.
            std::future<ReadSongArchive> reading = std::async(std::launch::async, std::move(read));
            // A zero wait only polls. std::launch::async matters here: a deferred future would
            // never report ready, and this loop would not end.
            while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                co_await engine::nextFrame();
            }
            // get() rethrows what the reader threw on the worker, so both branches fail into the
            // same catch below.
            loaded = reading.get();
        } else {
            loaded = read();
        }
        // Only a downloaded song brings an archive; a built-in one leaves it null. The shared set
        // of archives is changed here, after the worker is done.
        if (loaded.archive) engine().services().get<assets::AssetArchives>().keep(std::move(loaded.archive));
        std::shared_ptr<audio::Timeline> timeline = std::move(loaded.timeline);
        player->load(timeline, 0, false);
        InitializeTimeline();
    } catch (const std::exception& e) {
        if (dynamic_cast<const SongArchiveError*>(&e) != nullptr) log().error("Loading the song archive failed");
        log().error("Could not load the song \"" + song->songName + "\": " + e.what());
        if (onFailure) onFailure(e.what());
        co_return;
    }
    // reset() multiplies the speed it finds, so without this a song would start at the pace the
    // last run had reached.
    resetToOrginalSpeed();
    startSongFirstTime(std::move(callback));
}

std::function<ReadSongArchive()> MusicGameController::songReader(const catalog::SongInfo& songInfo) {
    // Copies only: the reader may run on a worker thread while the song's record changes.
    if (songInfo.isNeedDownload) {
        return [file = std::filesystem::path(songInfo.pathSoundTrack), assetName = songInfo.assetName] {
            return readSongArchive(file, assetName);
        };
    }
    // The service is looked up now, on the calling thread, and the reader keeps only the
    // reference. The null archive tells loadRoutine() that there is nothing to keep open.
    return [&resources = engine().services().get<assets::BuiltInResources>(), assetName = songInfo.pathInEditor] {
        return ReadSongArchive{nullptr, audio::loadTimeline(resources, assetName)};
    };
}

void MusicGameController::InitializeTimeline() {
    InitializeLeadIn();
    // The front entry is the new song because setup() unloaded the previous timeline before this
    // load.
    playingTimeline = engine().services().get<audio::TimelinePackage>().loaded().front();
    audio().setClip(playingTimeline->sourceClip());
    const audio::TimelineTrack* track = playingTimeline->track(eventID);
    if (track == nullptr) throw UnplayableSong("the song's timeline has no track \"" + eventID + "\"");
    // A song without notes would leave the field empty and never end.
    if (track->events.empty()) throw UnplayableSong("the song's track \"" + eventID + "\" has no notes");
    // CheckSpawnNext() uses this count as its bound when indexing events, so the two must match.
    // The insert appends and relies on unloadOldTimeline() having emptied the list.
    score = static_cast<int>(track->events.size());
    events.insert(events.end(), track->events.begin(), track->events.end());
}

// Drives the audio source directly rather than through playAndFollow(), so priming does not itself
// mark the song as followed by the field.
void MusicGameController::startSongFirstTime(SetupComplete callback) {
    audio().setMute(true);
    audio().play();
    startRoutine(stopLoadingAudio(std::move(callback)));
}

engine::Routine MusicGameController::stopLoadingAudio(SetupComplete callback) {
    co_await engine::seconds(1.0f);
    // Pausing before unmuting keeps the primed second silent. The position and the timeline's
    // timing state then both go back, so the run does not begin a second into the song.
    audio().pause();
    audio().setMute(false);
    audio().setTime(0);
    playingTimeline->resetTimingState();
    if (callback) callback();
}

void MusicGameController::unloadOldTimeline() {
    if (playingTimeline) engine().services().get<audio::TimelinePackage>().unload(*playingTimeline);
    engine().services().get<assets::AssetArchives>().unloadAll();
    playingTimeline = nullptr;
    events.clear();
}

// A second call finds no clip and does nothing. playingTimeline stays set, so timeline() still
// returns the song although its samples are gone.
void MusicGameController::unloadSoundFile() {
    const std::shared_ptr<audio::Clip> clip = audio().clip();
    if (clip == nullptr) return;
    // The loaded timeline holds the same clip until the next setup; its samples go now.
    clip->unloadAudioData();
    audio().setClip(nullptr);
    log().info("Unload sound file");
}

}  // namespace keyfall::gameplay
