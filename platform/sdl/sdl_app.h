#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/assets/asset_folder.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/wall_clock.h"
#include "platform/sdl/window/window_place.h"

namespace keyfall::audio {
class Mixer;
}

namespace keyfall::sdl {

// A frame to keep as a PNG file: its pixels once drawn, before they are shown.
struct Screenshot {
    int frame = 1;  // the first frame is 1
    std::filesystem::path file;
};

// How long the desktop loop runs and what it keeps.
struct RunOptions {
    std::optional<int> frameLimit;
    std::optional<Screenshot> screenshot;
    // Asked after each frame is drawn: a file to write that frame to, or nothing.
    std::function<std::optional<std::filesystem::path>()> screenshotWanted;
};

// The desktop backend: the window, its renderer, the sound device and SDL's events around one engine,
// frame after frame. Frames are paced to 60 a second; their times follow the sound device's clock
// while it plays.
class SdlApp {
public:
    // Opens a 540 x 960 window titled "Keyfall" and, given a mixer, the sound device playing it, at
    // `audioRate` or, given 0, at the device's own; throws when there is no display or a font is missing.
    explicit SdlApp(const std::filesystem::path& assetFolder = assets::defaultAssetFolder(),
                    audio::Mixer* mixer = nullptr, int audioRate = 0);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs frames until the engine quits, the window closes or the frame limit is reached; the engine's
    // screen service (system::Screen) is the window meanwhile, and its wall clock the machine's.
    void run(engine::Engine& engine, const RunOptions& options = {});

    // The window's place on the desktop, to remember; nothing while full screen.
    std::optional<WindowPlace> windowPlace() const;
    // Puts the window back where it was remembered, if that is still on a display.
    void placeWindow(const WindowPlace& place);

private:
    // The SDL parts, kept out of this header so that its users do not see SDL's.
    struct Parts;

    audio::Mixer* mixer_;
    engine::SteadyWallClock wallClock_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace keyfall::sdl
