/*
 * Builds a complete headless game world around one generated song, and gives tests the means to
 * play it and look inside. The constructor writes the song files, opens the services and stores,
 * enters the song in the catalog and builds the menu root. After that, `open` has to bring up the
 * play field before the field, offer or effects can be asked for. Taps and clicks go in through
 * the runner and take effect as frames run, so a test alternates input with frames. The catalog,
 * the stats and the run flags are reached through static members, which is why both the
 * constructor and the destructor reset or replace them.
 */
#include "tests/gameplay/play_field/play_field_world.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "app/scenes/menu/menu_root.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/storage/files.h"
#include "services/deployment_settings.h"
#include "tests/audio/fixtures/encoders.h"
#include "timing/audio_offset.h"
#include "tools/archives/zip_writer.h"

namespace keyfall::testing {

namespace {

// The longest a wait may spend on downloads, which run on the web client's thread in real time: long
// enough for a machine that runs every test at once.
constexpr std::chrono::seconds downloadWait{30};

// Shared by the clip and the event times, so that an event's sample number points at the right
// moment of the audio. The mixer's own rate is set apart from it, in `WorldSetup::audioRate`.
constexpr int sampleRate = 44100;

// Writes the two files the song consists of, the timeline and its clip, into AudioClips, which
// must exist already. The notes have to be in ascending order, because the last one decides the
// length when none is given: notes up to 9.5 make a clip of 11.5 s, and no notes at all make one
// of 2 s.
void writeSong(const std::filesystem::path& assets, const WorldSetup& setup) {
    const double length =
        setup.songSeconds > 0 ? setup.songSeconds : (setup.notes.empty() ? 2 : setup.notes.back() + 2);
    nlohmann::json events = nlohmann::json::array();
    // Event times are whole sample numbers, with the fraction cut off: a note at 1.5 s starts at
    // sample 66150.
    for (double at : setup.notes) events.push_back({{"start", static_cast<int>(at * sampleRate)}});
    const std::string clip = setup.mp3 ? "test.mp3" : "test.wav";
    // The track id must match the `eventId` that the constructor gives the song record, and the
    // clip name must match the file written below.
    const nlohmann::json timeline = {{"name", "Test"},
                                     {"clip", clip},
                                     {"sampleRate", sampleRate},
                                     {"tracks", {{{"id", "TestTrack"}, {"events", events}}}}};
    storage::writeWhole(assets / "AudioClips/Test.timeline.json", toBytes(timeline.dump()));
    const std::vector<float> tone = audio::testing::sine(440, length, sampleRate, 2, 0.1f);
    storage::writeWhole(assets / "AudioClips" / clip, setup.mp3 ? audio::testing::encodeMp3(tone, sampleRate, 2)
                                                                : audio::testing::encodeWav(tone, sampleRate, 2));
}

}  // namespace

// Each note is computed from `first` rather than from the note before, so rounding errors do not
// add up: 3 notes from 1 with spacing 0.5 are 1, 1.5 and 2. A count of zero or less gives an empty
// list.
std::vector<double> evenNotes(int count, double first, double spacing) {
    std::vector<double> notes;
    for (int i = 0; i < count; ++i) notes.push_back(first + spacing * i);
    return notes;
}

// The name is completed to the full event path and compared whole, so "Crown" does not count
// "TwoCrown".
int RecordedSounds::count(const std::string& name) const {
    return static_cast<int>(std::count(played.begin(), played.end(), "event:/Sound/MainNotes/" + name));
}

PlayFieldWorld::PlayFieldWorld(WorldSetup setup) : setup_(std::move(setup)) {
    const std::filesystem::path assets = dir_ / "assets";
    const std::filesystem::path data = dir_ / "data";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(assets / "AudioClips");
    // The song has to be on disk before the services are handed the asset folder.
    writeSong(assets, setup_);
    // Seeded before any game object exists, so that what is drawn at random while the world is
    // built can be repeated too.
    gameplay::seedGameRandom(setup_.seed);
    gameplay::RectangleParent::reset();

    engine_ = std::make_unique<engine::Engine>();
    platform_ = std::make_unique<app::PlatformServices>(assets, data);
    platform_->install(*engine_);
    // The recorder is in place before the menu root is built. It is a member of the world, so it
    // lives on while the engine refers to it.
    engine_->services().provide<audio::SoundEventPlayer>(sounds_);
    services::DeploymentSettings settings;
    settings.mobileAdsFillRate = setup_.mobileAdsFill;
    settings.rewardedVideoFillRate = setup_.mobileAdsFill;
    settings.secondNetworkFillRate = setup_.secondNetworkFill;
    devices_ = std::make_unique<app::DeviceServices>(*engine_, settings, data, clipboard_, urls_);

    preferences_ = std::make_unique<storage::PreferenceStore>(data / "preferences.sqlite");
    credentials_ = std::make_unique<storage::FileCredentialStore>(data / "credentials.json");
    // The stats and the catalog are static, so from here on they work on this world's stores. Two
    // worlds alive at once would share them.
    catalog::GameStats::attach(*preferences_, *credentials_, {"com.example.keyfall", "", ""});
    catalog::DatabaseHelper::configure(data, engine_->log());
    auto song = std::make_shared<catalog::SongInfo>(0, "Test Song", 0);
    song->isUnlock = true;
    song->pathInEditor = "AudioClips/Test";
    song->eventId = "TestTrack";
    catalog::DatabaseHelper::getInstance().insertListSongs({song});
    // The record is taken back from the catalog instead of keeping the object inserted above, so
    // the tests hold what the catalog hands out.
    record_ = catalog::DatabaseHelper::getInstance().getAllSongs().front();
    catalog::GameStats::setCurrentPlayingSong(record_);

    headless::HeadlessOptions device;
    device.audioLatencyMs = setup_.audioLatencyMs;
    device.audioRate = setup_.audioRate;
    // The runner gets a pointer to the member clock, so time on it passes just when a test moves
    // it through `wallClock()`.
    device.wallClock = &wallClock_;
    runner_ = std::make_unique<headless::HeadlessRunner>(*engine_, &platform_->mixer(), device);
    timing::followAudioOffset(*engine_, platform_->mixer(), std::nullopt);
    launcher_ = &app::buildMenuRoot(*engine_, data, "https://store.example/details?id=com.example.keyfall");
}

// The state of one `watch` call: `clips` and `playing` hold what each icon showed in the last
// frame, by index, and `seen` grows by one entry per trigger.
struct PlayFieldWorld::Watch {
    std::function<std::vector<engine::Animator*>()> icons;
    std::vector<std::string> clips;
    std::vector<bool> playing;
    std::vector<Triggered> seen;
};

PlayFieldWorld::~PlayFieldWorld() {
    // The scene goes first: its objects hold ads of the devices and use the stores.
    devices_.reset();
    // The flags are static and would otherwise carry a started or lost run over into the next
    // test's world.
    gameplay::RectangleParent::reset();
    catalog::GameStats::setCurrentPlayingSong(nullptr);
}

void PlayFieldWorld::open() {
    frames(1);
    launcher_->startPlayScene(record_);
    // The field does not exist right after the launch, so frames run until the scene has it, for
    // at most 5 s of game time, which is 300 frames.
    runUntil([this] { return engine_->scene().findComponent<gameplay::RectangleControl>() != nullptr; }, 5);
    frames(1);
}

// Searches the scene on each call instead of keeping a pointer, because a replay reloads the play
// scene. Do not hold the reference across a reload.
gameplay::RectangleControl& PlayFieldWorld::field() const {
    auto* field = engine_->scene().findComponent<gameplay::RectangleControl>();
    if (field == nullptr) throw std::logic_error("the play field is not open");
    return *field;
}

end_of_run::TestScript& PlayFieldWorld::offer() const {
    auto* offer = engine_->scene().findComponent<end_of_run::TestScript>();
    if (offer == nullptr) throw std::logic_error("the play field is not open");
    return *offer;
}

end_of_run::ParticleController& PlayFieldWorld::effects() const {
    auto* effects = engine_->scene().findComponent<end_of_run::ParticleController>();
    if (effects == nullptr) throw std::logic_error("the play field is not open");
    return *effects;
}

// Found on the launcher's object, not in the play scene, so it does not need `open` first.
gameplay::MusicGameController& PlayFieldWorld::song() const {
    return *launcher_->object().getComponent<gameplay::MusicGameController>();
}

// Encryption goes from file to file, so the zip is first written as plain.zip and removed at the
// end. `name` must therefore be something other than plain.zip.
std::filesystem::path PlayFieldWorld::encryptedArchive(const std::string& name) const {
    const std::filesystem::path clips = folder() / "assets/AudioClips";
    const std::string clip = setup_.mp3 ? "test.mp3" : "test.wav";
    const Bytes zip = tools::zipArchive({{"Test.timeline.json", storage::readWhole(clips / "Test.timeline.json")},
                                         {clip, storage::readWhole(clips / clip)}});
    const std::filesystem::path plain = folder() / "plain.zip";
    storage::writeWhole(plain, zip);
    const std::filesystem::path archive = folder() / name;
    gameplay::Encryption::Encrypt(plain, archive);
    std::filesystem::remove(plain);
    return archive;
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
void PlayFieldWorld::seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

void PlayFieldWorld::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // Two limits apply: a count of frames for game time, and `downloadWait` of real time for
    // downloads. Missing the condition throws, so a test cannot carry on in the wrong state.
    if (!runner_->runUntil(done, headless::RunBound{static_cast<int>(maxSeconds * 60), downloadWait})) {
        throw std::runtime_error("not reached within " + std::to_string(maxSeconds) + " s of game time");
    }
}

// `defaultRecY` is a fraction of the field's height from the bottom, while world y is 0 in the
// middle. A fraction of 0.25 on a field 10 high gives -2.5.
float PlayFieldWorld::hitLine() const { return (field().defaultRecY - 0.5f) * field().worldHeight; }

// Lanes count from 0 at the left edge, and world x is 0 in the middle. With lanes 1.5 wide on a
// field 6 wide, lane 0 is centred at -2.25 and lane 3 at 2.25.
float PlayFieldWorld::laneCentre(int lane) const {
    return field().defaultWidth * (static_cast<float>(lane) + 0.5f) - field().worldWidth * 0.5f;
}

// A tile's position is its left edge, so the distance from the field's left edge is a whole number
// of lanes; rounding absorbs float error. With the same widths, a tile at x = -1.5 is in lane 1.
int PlayFieldWorld::laneOf(const gameplay::MyRectObj& tile) const {
    const float x = tile.obj->transform().position().x + field().worldWidth * 0.5f;
    return static_cast<int>(std::lround(x / field().defaultWidth));
}

void PlayFieldWorld::tap(engine::Vec3 world, int finger) { runner_->tap(world, finger); }

void PlayFieldWorld::pressStart() { tap(field().btnStart->bounds().center); }

void PlayFieldWorld::autoplay(app::AutoplayPlayer::Choices choices) {
    autoplay_.emplace(*engine_, choices);
    // The engine system is added once and reads `autoplay_` each frame. A second system would make
    // the player act twice per frame, and after `stopAutoplay` the one system finds nothing to
    // play.
    if (autoplayHooked_) return;
    autoplayHooked_ = true;
    engine_->addSystem(engine::FramePhase::BeforeUpdate, [this] {
        if (autoplay_) autoplay_->play();
    });
}

const std::vector<Triggered>& PlayFieldWorld::watch(std::function<std::vector<engine::Animator*>()> icons) {
    auto watch = std::make_unique<Watch>();
    watch->icons = std::move(icons);
    // The watch is held by pointer so that its address stays the same when `watches_` grows. Both
    // the system below and the caller keep references into it.
    Watch& w = *watch;
    watches_.push_back(std::move(watch));
    // A clip that starts, or the same clip that starts again after it had ended, is a trigger.
    engine_->addSystem(engine::FramePhase::Late, [this, &w] {
        const std::vector<engine::Animator*> now = w.icons();
        // Icons that are new in this frame start with an empty clip and not playing, so one that
        // appears with its clip already running is recorded. Icons that vanish lose their state
        // and count as new when they return.
        w.clips.resize(now.size());
        w.playing.resize(now.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            const std::string clip(now[i]->currentClip());
            const bool playing = now[i]->isPlaying();
            if (playing && (clip != w.clips[i] || !w.playing[i])) {
                w.seen.push_back({engine_->time().time(), static_cast<int>(i), clip});
            }
            w.clips[i] = clip;
            w.playing[i] = playing;
        }
    });
    return w.seen;
}

const gameplay::MyRectObj* PlayFieldWorld::lowestUnhitTile() const {
    // Not the first hit candidate: a missed tile stays a candidate after it went back to the pool.
    const auto& tiles = field().trackNotes;
    // The first unhit entry is the lowest because `trackNotes` runs from the bottom up. The
    // pointer leads into that container, so use it before the next frame changes the field.
    auto it = std::find_if(tiles.begin(), tiles.end(), [](const gameplay::MyRectObj& t) { return !t.rec->isHit; });
    return it == tiles.end() ? nullptr : &*it;
}

// There must be an unhit tile, as the pointer is not checked. The tile's position is its lower
// left corner, hence half a lane and half a height to reach the middle.
void PlayFieldWorld::tapLowestTile(int finger) {
    const gameplay::MyRectObj& lowest = *lowestUnhitTile();
    const engine::Vec3 at = lowest.obj->transform().position();
    tap({at.x + field().defaultWidth / 2, at.y + lowest.rec->heightRecInWorld / 2, 0}, finger);
}

void PlayFieldWorld::startRun() {
    pressStart();
    runUntil([] { return gameplay::RectangleParent::isGameStart; }, 1);
}

void PlayFieldWorld::playFrame() {
    const gameplay::MyRectObj* lowest = lowestUnhitTile();
    // A tap is judged in the next frame, so the tile it was meant for is not tapped again then; it is
    // tapped again later if that tap came while the field was not judging.
    ++playFrames_;
    // After a tap in frame 10 the same tile is left alone in frame 11 and may be tapped again from
    // frame 12.
    const bool justTapped = lowest != nullptr && lowest->obj == lastTapped_ && playFrames_ - lastTapFrame_ < 2;
    if (lowest != nullptr && !justTapped && lowest->obj->transform().position().y <= hitLine()) {
        lastTapped_ = lowest->obj;
        lastTapFrame_ = playFrames_;
        // Alternate fingers so that a tap in the frame after another is not held back.
        tapLowestTile(playFinger_);
        playFinger_ = 1 - playFinger_;
    }
    frames(1);
}

void PlayFieldWorld::playUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before each frame and once more after the last one, so a limit of 2
    // s plays up to 120 frames and still accepts a condition met by the 120th.
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
        if (done()) return;
        playFrame();
    }
    if (!done()) throw std::runtime_error("not reached within " + std::to_string(maxSeconds) + " s of play");
}

void PlayFieldWorld::tapBesideLowestTile(int finger) {
    // `rectanglesExtra` must not be empty. The tap goes two lanes over, wrapping around the four:
    // lane 0 becomes 2 and lane 3 becomes 1.
    const gameplay::MyRectObj& lowest = field().rectanglesExtra.front();
    const engine::Vec3 at = lowest.obj->transform().position();
    const int lane = (laneOf(lowest) + 2) % 4;
    tap({laneCentre(lane), at.y + lowest.rec->heightRecInWorld / 2, 0}, finger);
}

engine::Object& PlayFieldWorld::offerControl(const std::string& path) const {
    engine::Object* panel = offer().circleObject;
    // The first match wins, so a control that exists under both layouts is the one in
    // LayoutNoVideoAds.
    for (const char* part :
         {"Circle/CircleBottom/", "Circle/CircleBottom/LayoutNoVideoAds/", "Circle/CircleBottom/LayoutVideoAds/"}) {
        if (engine::Object* found = panel->find(part + path)) return *found;
    }
    throw std::logic_error("the offer has no '" + path + "'");
}

void PlayFieldWorld::click(const engine::Object& element) {
    auto* rect = element.getComponent<ui::RectTransform>();
    if (rect == nullptr) throw std::logic_error("'" + element.name() + "' is not a UI element");
    engine::Vec2 centre{0, 0};
    // A quarter of each of the four corners adds up to the centre: (0,0), (100,0), (100,40) and
    // (0,40) give (50,20).
    for (engine::Vec2 corner : rect->screenCorners()) centre = centre + corner * 0.25f;
    // The events are just queued here; the caller has to run frames before the element reacts.
    runner_->queue(engine::InputEvent::pointerDown(0, centre));
    runner_->queue(engine::InputEvent::pointerUp(0, centre));
}

bool PlayFieldWorld::offerOpen() const { return offer().circleObject->activeSelf(); }

bool PlayFieldWorld::resultsShown() const { return offer().obj != nullptr; }

// Sixteen notes from 2.0 to 9.5 s, half a second apart. A fill rate of 0 for both networks leaves
// them without an ad to show.
WorldSetup spacedSong() {
    WorldSetup setup;
    for (int i = 0; i < 16; ++i) setup.notes.push_back(2.0 + 0.5 * i);
    setup.mobileAdsFill = 0;
    setup.secondNetworkFill = 0;
    return setup;
}

bool songPlaying(const PlayFieldWorld& world) { return world.song().audioCom->isPlaying(); }

}  // namespace keyfall::testing
