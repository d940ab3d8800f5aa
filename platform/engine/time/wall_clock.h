#pragma once

namespace keyfall::engine {

class Engine;

// The time of the world outside the game. In a window game time keeps pace with it; headless, frames
// run as fast as they can and game time runs far ahead of it. Whatever waits on the outside (a
// download, another thread) is timed by this clock, never by game time. The backends provide it as an
// engine service, and tests may provide one that they move on themselves.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since a fixed moment; never goes back.
    virtual double now() const = 0;
};

// The machine's steady clock.
class SteadyWallClock : public WallClock {
public:
    double now() const override;
};

// A clock that moves only when told.
class ManualWallClock : public WallClock {
public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

// The engine's wall clock: the one provided, else the machine's steady clock.
const WallClock& wallClock(Engine& engine);

}  // namespace keyfall::engine
