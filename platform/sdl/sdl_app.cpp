#include "platform/sdl/sdl_app.h"

#include <algorithm>

#include "platform/sdl/png_writer.h"

namespace keyfall::sdl {

namespace {
// A stall (a debugger, a dragged window) must not throw the game forward by more than this.
constexpr double longestFrame = 0.1;
}  // namespace

SdlApp::SdlApp(const std::filesystem::path& assetFolder, audio::Mixer* mixer)
    : window_("Keyfall", 540, 960), renderer_(window_.renderer(), assetFolder) {
    // Opened before the game decodes any sound, so that the device owns SDL's audio.
    if (mixer) audioDevice_.emplace(*mixer);
}

void SdlApp::run(engine::Engine& engine, const RunOptions& options) {
    if (audioDevice_ && audioDevice_->fellBack()) {
        engine.log().info("No sound device (" + audioDevice_->fallbackReason() + "); the game plays silently");
    }
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1;; ++frame) {
        if (auto request = engine.takeResolutionRequest()) window_.apply(*request);
        PixelSize size = window_.pixelSize();
        pollEvents(engine, size);
        engine.setScreenSize(size.width, size.height);

        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(static_cast<double>(now - last) / ticksPerSecond, longestFrame);
        last = now;
        engine.frame(static_cast<float>(dt), events_);

        renderer_.draw(engine.draw());
        if (options.screenshot && options.screenshot->frame == frame) {
            writePng(options.screenshot->file, window_.readPixels());
        }
        window_.present();
        if (engine.quitRequested() || (options.frameLimit && frame >= *options.frameLimit)) return;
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
