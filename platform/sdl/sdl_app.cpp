#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/mixer/mixer.h"
#include "platform/engine/time/background_loads.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/png_writer.h"
#include "platform/sdl/frames/frame_clock.h"
#include "platform/sdl/frames/frame_rest.h"
#include "platform/sdl/frames/frame_times.h"
#include "platform/sdl/input/event_translator.h"
#include "platform/sdl/input/gamepads.h"
#include "platform/sdl/sound/sound_output.h"
#include "platform/sdl/window/pillarbox.h"
#include "platform/sdl/window/window.h"
#include "platform/system/screen.h"

namespace keyfall::sdl {

// The window's side of the engine's screen service.
struct SdlApp::Parts : system::Screen {
    Parts(const std::filesystem::path& assetFolder, audio::Mixer* mixer, int audioRate)
        : window("Keyfall", 540, 960), renderer(window.renderer(), assetFolder) {
        // Opened before the game decodes any sound, so that the device owns SDL's audio and the clips
        // are decoded at its rate.
        if (mixer) sound.emplace(*mixer, audioRate);
    }

    int displayHeight() const override { return window.displayHeight(); }
    void setResolution(int width, int height, bool fullScreen) override { window.apply({width, height, fullScreen}); }

    // Collects the events since the last frame, `first` (one that ended a rest) before them; the window
    // closing asks the engine to quit. Whether any event came, of any kind.
    bool pollEvents(engine::Engine& engine, PixelSize size, std::optional<SDL_Event> first);
    // After a frame that heard the sound device went away: opens another output, and the next frame
    // hears which.
    void replaceLostSound(engine::Engine& engine);

    std::optional<SoundOutput> sound;
    Window window;
    DrawListRenderer renderer;
    EventTranslator translator;
    Gamepads gamepads;
    std::vector<engine::InputEvent> events;
};

namespace {
// Frames are paced to this rate, so that their times are steady where the display gives no vertical
// sync: the field moves by the smoothed frame time while the song moves with the clock.
constexpr double framesPerSecond = 60;

// The window's frames go on at the clock's pace, so long loads may run beside them.
engine::BackgroundLoads backgroundLoads;

// The sound device for the log: which, and the rate it runs at.
std::string describe(const AudioDevice& device) {
    if (device.fellBack()) return "No sound device (" + device.fallbackReason() + "); the game plays silently";
    std::string said = "Sound on ";
    said.append(device.name()).append(" (").append(device.driver()).append(") at ");
    said.append(std::to_string(device.rate())).append(" Hz");
    return said;
}

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sleeps to an absolute deadline on the monotonic clock, so that a late wake-up does not add up.
void sleepUntil(double deadline) {
    timespec until{};
    until.tv_sec = static_cast<time_t>(std::floor(deadline));
    until.tv_nsec = static_cast<long>((deadline - std::floor(deadline)) * 1e9);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// Blocks until an event comes or `seconds` pass; the event, which the next frame then hears first.
std::optional<SDL_Event> restUntilEvent(double seconds) {
    SDL_Event event;
    const int milliseconds = std::max(1, static_cast<int>(std::ceil(seconds * 1000)));
    if (SDL_WaitEventTimeout(&event, milliseconds) == 1) return event;
    return std::nullopt;
}
}  // namespace

SdlApp::SdlApp(const std::filesystem::path& assetFolder, audio::Mixer* mixer, int audioRate)
    : mixer_(mixer), parts_(std::make_unique<Parts>(assetFolder, mixer, audioRate)) {}

SdlApp::~SdlApp() = default;

std::optional<WindowPlace> SdlApp::windowPlace() const { return parts_->window.place(); }

void SdlApp::placeWindow(const WindowPlace& place) { parts_->window.moveTo(place); }

void SdlApp::run(engine::Engine& engine, const RunOptions& options) {
    const std::optional<SoundOutput>& sound = parts_->sound;
    Window& window = parts_->window;
    if (sound) engine.log().info(describe(sound->device()));
    engine.services().provide<system::Screen>(*parts_);
    engine.services().provide<engine::WallClock>(wallClock_);
    engine.services().provide<engine::BackgroundLoads>(backgroundLoads);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const double period = 1 / framesPerSecond;
    double nextFrame = monotonicSeconds() + period;
    FrameClock clock([ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; },
                     sound ? FrameClock::Seconds([this] { return mixer_->deviceSeconds(); }) : FrameClock::Seconds());
    FrameRest rest;
    // The picture on the screen: a frame that would draw the same list and heard no event keeps it.
    engine::DrawList shown;
    std::optional<SDL_Event> woken;
    // With KEYFALL_FRAME_TIMES set, the log gets the times between frames drawn in a row at the end.
    const bool timed = SDL_getenv("KEYFALL_FRAME_TIMES") != nullptr;
    FrameTimes times;
    bool following = false;
    bool rested = false;
    for (int frame = 1;; ++frame) {
        if (auto request = engine.takeResolutionRequest()) window.apply(*request);
        PixelSize size = window.pixelSize();
        const bool heard = parts_->pollEvents(engine, size, std::exchange(woken, std::nullopt));
        // The game sees only the column it is drawn in, at its portrait aspect.
        const PixelRect column = pillarboxColumn(size.width, size.height);
        engine.setScreenSize(column.width, column.height);

        engine.frame(static_cast<float>(clock.next()), parts_->events, rested);
        parts_->replaceLostSound(engine);

        engine::DrawList list = engine.draw();
        std::optional<std::filesystem::path> shot;
        if (options.screenshot && options.screenshot->frame == frame) shot = options.screenshot->file;
        std::optional<std::filesystem::path> wanted =
            options.screenshotWanted ? options.screenshotWanted() : std::nullopt;
        // Any event redraws, since the window may have been uncovered or resized behind the list's back.
        const bool changed = frame == 1 || heard || list != shown;
        bool presentWaited = false;
        if (changed || shot || wanted) {
            parts_->renderer.draw(list, column);
            if (shot) writePng(*shot, window.readPixels());
            if (wanted) writePng(*wanted, window.readPixels());
            const double presenting = monotonicSeconds();
            window.present();
            // A present that blocked for a good part of a frame waited for the display's vertical sync.
            const double presented = monotonicSeconds();
            presentWaited = presented - presenting > period / 4;
            times.presented(presented, following);
            shown = std::move(list);
        }
        following = changed || shot || wanted;
        if (engine.quitRequested() || (options.frameLimit && frame >= *options.frameLimit)) {
            if (timed) engine.log().info(times.summary());
            return;
        }
        const FrameRest::Wait wait = rest.after(monotonicSeconds(), changed, engine.secondsUntilWanted());
        if (!wait.paced) {
            following = false;
            rested = true;
            woken = restUntilEvent(wait.seconds);
            nextFrame = monotonicSeconds() + period;
            continue;
        }
        rested = false;
        if (!presentWaited) sleepUntil(nextFrame);
        // A frame that ran late starts the count again rather than rushing the frames after it.
        const double done = monotonicSeconds();
        nextFrame = done > nextFrame + period || presentWaited ? done + period : nextFrame + period;
    }
}

bool SdlApp::Parts::pollEvents(engine::Engine& engine, PixelSize size, std::optional<SDL_Event> first) {
    events.clear();
    bool heard = first.has_value();
    SDL_Event event;
    if (first) event = *first;
    while (std::exchange(first, std::nullopt) || SDL_PollEvent(&event)) {
        heard = true;
        if (event.type == SDL_QUIT) {
            engine.quit();
        } else if (gamepads.notice(event)) {
            // A gamepad came or went; its buttons arrive as events of their own.
        } else if (switchesFullScreen(event)) {
            window.switchFullScreen();
        } else if (auto input = translator.translate(event, size.width, size.height)) {
            events.push_back(std::move(*input));
        } else if (sound) {
            sound->notice(event);
        }
    }
    if (sound && sound->lost()) events.push_back(engine::InputEvent::soundOutputLost());
    return heard;
}

void SdlApp::Parts::replaceLostSound(engine::Engine& engine) {
    if (!sound) return;
    if (auto replaced = sound->replaceLost()) {
        const AudioDevice& device = sound->device();
        engine.log().info("The sound device went away. " + describe(device));
        engine.queueInput(std::move(*replaced));
    }
}

}  // namespace keyfall::sdl
