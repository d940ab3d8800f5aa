#include "platform/sdl/sdl_app.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/png_writer.h"

namespace keyfall::sdl {

namespace {
// Frames are paced to this rate, so that their times are steady where the display gives no vertical
// sync: the field moves by the smoothed frame time while the song moves with the clock.
constexpr double framesPerSecond = 60;

// Waits until `deadline`: sleeps while more than two milliseconds remain, then spins.
void waitUntil(Uint64 deadline, double ticksPerSecond) {
    for (Uint64 now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter()) {
        const double left = static_cast<double>(deadline - now) / ticksPerSecond;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
}
}  // namespace

SdlApp::SdlApp(const std::filesystem::path& assetFolder, audio::Mixer* mixer)
    : mixer_(mixer), window_("Keyfall", 540, 960), renderer_(window_.renderer(), assetFolder) {
    // Opened before the game decodes any sound, so that the device owns SDL's audio.
    if (mixer) audioDevice_.emplace(*mixer);
}

void SdlApp::run(engine::Engine& engine, const RunOptions& options) {
    if (audioDevice_ && audioDevice_->fellBack()) {
        engine.log().info("No sound device (" + audioDevice_->fallbackReason() + "); the game plays silently");
    }
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto period = static_cast<Uint64>(ticksPerSecond / framesPerSecond);
    Uint64 nextFrame = SDL_GetPerformanceCounter() + period;
    FrameClock clock([ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; },
                     audioDevice_ ? FrameClock::Seconds([this] { return mixer_->deviceSeconds(); }) : FrameClock::Seconds());
    for (int frame = 1;; ++frame) {
        if (auto request = engine.takeResolutionRequest()) window_.apply(*request);
        PixelSize size = window_.pixelSize();
        pollEvents(engine, size);
        engine.setScreenSize(size.width, size.height);

        engine.frame(static_cast<float>(clock.next()), events_);

        renderer_.draw(engine.draw());
        if (options.screenshot && options.screenshot->frame == frame) {
            writePng(options.screenshot->file, window_.readPixels());
        }
        window_.present();
        if (engine.quitRequested() || (options.frameLimit && frame >= *options.frameLimit)) return;
        waitUntil(nextFrame, ticksPerSecond);
        // A frame that ran late starts the count again rather than rushing the frames after it.
        const Uint64 done = SDL_GetPerformanceCounter();
        nextFrame = done > nextFrame + period ? done + period : nextFrame + period;
    }
}

void SdlApp::pollEvents(engine::Engine& engine, PixelSize size) {
    events_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine.quit();
        } else if (auto input = translator_.translate(event, size.width, size.height)) {
            events_.push_back(std::move(*input));
        }
    }
}

}  // namespace keyfall::sdl
