#pragma once

#include <cstddef>
#include <vector>

namespace keyfall::engine {
class Engine;
}

namespace keyfall::app {

// App pauses at chosen song times, for runs that try the field's pause handling: when the playing
// song reaches the next of those times, the app goes to the background before the frame's updates,
// as a phone's pause notification arrives, and is back in the next frame. Each time pauses once.
class AppPauses {
public:
    explicit AppPauses(std::vector<double> songSeconds);

    // Once a frame, before the components' updates.
    void beforeUpdates(engine::Engine& engine);

private:
    std::vector<double> songSeconds_;
    std::size_t next_ = 0;
    bool comingBack_ = false;
};

}  // namespace keyfall::app
