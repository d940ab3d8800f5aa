#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/pillarbox.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/sound_output.h"
#include "platform/sdl/window.h"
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

    // Collects the events since the last frame; the window closing asks the engine to quit.
    void pollEvents(engine::Engine& engine, PixelSize size);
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

// The sound device for the log: which, and the rate it runs at.
std::string describe(const AudioDevice& device) {
    if (device.fellBack()) return "No sound device (" + device.fallbackReason() + "); the game plays silently";
    std::string said = "Sound on ";
    said.append(device.name()).append(" (").append(device.driver()).append(") at ");
    said.append(std::to_string(device.rate())).append(" Hz");
    return said;
}

// Waits until `deadline`: sleeps while more than two milliseconds remain, then spins.
void waitUntil(Uint64 deadline, double ticksPerSecond) {
    for (Uint64 now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter()) {
        const double left = static_cast<double>(deadline - now) / ticksPerSecond;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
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
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto period = static_cast<Uint64>(ticksPerSecond / framesPerSecond);
    Uint64 nextFrame = SDL_GetPerformanceCounter() + period;
    FrameClock clock([ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; },
                     sound ? FrameClock::Seconds([this] { return mixer_->deviceSeconds(); }) : FrameClock::Seconds());
    for (int frame = 1;; ++frame) {
        if (auto request = engine.takeResolutionRequest()) window.apply(*request);
        PixelSize size = window.pixelSize();
        parts_->pollEvents(engine, size);
        // The game sees only the column it is drawn in, at its portrait aspect.
        const PixelRect column = pillarboxColumn(size.width, size.height);
        engine.setScreenSize(column.width, column.height);

        engine.frame(static_cast<float>(clock.next()), parts_->events);
        parts_->replaceLostSound(engine);

        parts_->renderer.draw(engine.draw(), column);
        if (options.screenshot && options.screenshot->frame == frame) {
            writePng(options.screenshot->file, window.readPixels());
        }
        if (options.screenshotWanted) {
            if (std::optional<std::filesystem::path> file = options.screenshotWanted())
                writePng(*file, window.readPixels());
        }
        window.present();
        if (engine.quitRequested() || (options.frameLimit && frame >= *options.frameLimit)) return;
        waitUntil(nextFrame, ticksPerSecond);
        // A frame that ran late starts the count again rather than rushing the frames after it.
        const Uint64 done = SDL_GetPerformanceCounter();
        nextFrame = done > nextFrame + period ? done + period : nextFrame + period;
    }
}

void SdlApp::Parts::pollEvents(engine::Engine& engine, PixelSize size) {
    events.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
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
