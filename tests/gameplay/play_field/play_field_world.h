#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/autoplay_player.h"
#include "app/program/device_services.h"
#include "app/program/platform_services.h"
#include "catalog/song_info.h"
#include "end_of_run/particle_controller.h"
#include "end_of_run/test_script.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/song/music_game_controller.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/audio/sound_events/sound_event_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/wall_clock.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_system.h"
#include "platform/storage/file_credential_store.h"
#include "platform/storage/preference_store.h"
#include "tests/support/temp_dir.h"

namespace keyfall::testing {

// Sound events played, in order.
class RecordedSounds : public audio::SoundEventPlayer {
public:
    void play(const std::string& path, float) override { played.push_back(path); }
    int count(const std::string& name) const;
    std::vector<std::string> played;
};

// When an animator showed a clip: a trigger seen after the frame it was set in, at that frame's game time.
struct Triggered {
    double at;
    int icon;
    std::string clip;
};

// `count` notes `spacing` seconds apart from `first` on.
std::vector<double> evenNotes(int count, double first, double spacing);

// How a world is made: the song's notes in seconds, its length, the ad networks' fill rates (the
// first network's for its interstitials and its videos alike), the seed of the game's chance and the
// clip's format.
struct WorldSetup {
    std::vector<double> notes;
    double songSeconds = 0;  // 0: two seconds after the last note
    double mobileAdsFill = 1;
    double secondNetworkFill = 1;
    std::uint32_t seed = 7;
    bool mp3 = false;        // the clip as MP3, as the content builder makes it; WAV otherwise
    int audioLatencyMs = 0;  // what the mixer renders is heard this much later, unreported
    int audioRate = 44100;   // the rate the mixer renders at; the clip is decoded at 44100
};

// A whole play field, headless: the real menu root and play field templates, a song built into a
// temporary asset folder, the stores in a temporary data folder, local ad networks, recorded sounds,
// a runner stepping 1/60 s frames with the mixer pulled, a wall clock that only the test moves, and the
// stored audio offset followed. `open` launches the song through the launcher and waits for the field.
class PlayFieldWorld {
public:
    explicit PlayFieldWorld(WorldSetup setup);
    ~PlayFieldWorld();

    // Launches the song and runs until the play field is up (the priming second included).
    void open();

    engine::Engine& engine() { return *engine_; }
    headless::HeadlessRunner& runner() { return *runner_; }
    gameplay::RectangleControl& field() const;
    end_of_run::TestScript& offer() const;
    end_of_run::ParticleController& effects() const;
    gameplay::MusicGameController& song() const;
    menu::MenuWrapper& launcher() const { return *launcher_; }
    catalog::SongInfoRef record() const { return record_; }
    RecordedSounds& sounds() { return sounds_; }
    app::DeviceServices& devices() { return *devices_; }
    // The temporary folder: "assets" with the song in AudioClips, "data" with the stores.
    const std::filesystem::path& folder() const { return dir_.path(); }
    // What the game put on the clipboard (the result screen's share does).
    const headless::RecordingClipboard& clipboard() const { return clipboard_; }
    // The world's song packed as a downloadable archive, encrypted with the key configured now, at
    // folder()/name.
    std::filesystem::path encryptedArchive(const std::string& name) const;

    void frames(int count) { runner_->frames(count); }
    // The engine's wall clock, which times what waits on the outside, as a download's stall: it stands
    // still while frames run, until the test moves it.
    engine::ManualWallClock& wallClock() { return wallClock_; }
    // A key pressed for one frame and released for the next, as a quick tap on the keyboard.
    void tapKey(engine::Key key) {
        runner_->pressKey(key);
        frames(1);
        runner_->releaseKey(key);
        frames(1);
    }
    void seconds(double s);
    // Runs frames until `done`; a std::runtime_error after `maxSeconds` of game time, frames that wait
    // on a download not counted (those have a bound of real time of their own).
    void runUntil(const std::function<bool()>& done, double maxSeconds);

    // The field's geometry in world units.
    float hitLine() const;
    float laneCentre(int lane) const;
    int laneOf(const gameplay::MyRectObj& tile) const;
    // A tap at a world point (pressed and lifted), and presses of the start tile.
    void tap(engine::Vec3 world, int finger = 0);
    void pressStart();
    // The lowest tile on the field that is not hit, or null.
    const gameplay::MyRectObj* lowestUnhitTile() const;
    // Taps the lowest unhit tile in its middle.
    void tapLowestTile(int finger = 0);
    // From the next frame on, a perfect player presses start and taps each tile on the hit line
    // (app::AutoplayPlayer); a new call replaces it, `stopAutoplay` lets the field alone.
    void autoplay(app::AutoplayPlayer::Choices choices = {});
    void stopAutoplay() { autoplay_.reset(); }
    // Records, after each frame, every animator of `icons()` that starts a clip (icon = its index).
    // The icons are asked for anew each frame, so they may appear late or go with their scene.
    const std::vector<Triggered>& watch(std::function<std::vector<engine::Animator*>()> icons);
    // Presses the start tile and runs until the run has started.
    void startRun();
    // Plays along for a frame: taps the lowest unhit tile once its bottom has reached the hit line.
    void playFrame();
    // Plays along until `done`; a std::runtime_error after `maxSeconds` of game time.
    void playUntil(const std::function<bool()>& done, double maxSeconds);

    // Taps a lane beside the lowest unhit tile, in its row: a wrong tap.
    void tapBesideLowestTile(int finger = 0);

    // The continue offer's controls, by their path under the panel ("ContinueButton" and the like
    // live under the two layouts, "GiveUpButton" under the bottom part).
    engine::Object& offerControl(const std::string& path) const;
    // Presses and lifts the primary pointer at the middle of a UI element as it is drawn now; a
    // button clicks on the lift, two frames later.
    void click(const engine::Object& element);
    bool offerOpen() const;
    bool resultsShown() const;

private:
    WorldSetup setup_;
    TempDir dir_;
    engine::ManualWallClock wallClock_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::PlatformServices> platform_;
    headless::RecordingClipboard clipboard_;
    headless::RecordingUrlOpener urls_;
    std::unique_ptr<app::DeviceServices> devices_;
    std::unique_ptr<storage::PreferenceStore> preferences_;
    std::unique_ptr<storage::FileCredentialStore> credentials_;
    std::unique_ptr<headless::HeadlessRunner> runner_;
    RecordedSounds sounds_;
    catalog::SongInfoRef record_;
    menu::MenuWrapper* launcher_ = nullptr;
    std::optional<app::AutoplayPlayer> autoplay_;
    bool autoplayHooked_ = false;
    struct Watch;
    std::vector<std::unique_ptr<Watch>> watches_;
    const engine::Object* lastTapped_ = nullptr;
    int playFinger_ = 0;
    int playFrames_ = 0;
    int lastTapFrame_ = 0;
};

// Single tiles, one row each, the first on the hit line two seconds in; no ads, so a loss shows the
// result screen or the offer and nothing between.
WorldSetup spacedSong();

bool songPlaying(const PlayFieldWorld& world);

}  // namespace keyfall::testing
