#pragma once

namespace keyfall::sdl {

// How the window's loop waits for the next frame. While anything moves it runs at the full rate, paced
// to frame deadlines; once the picture has stood still for `settleSeconds` and the engine wants no frame
// soon, it rests until input comes or the engine's next wake-up, but never longer than `longestRest`,
// so that game time keeps step with the clock and a change the engine could not foresee shows soon.
class FrameRest {
public:
    static constexpr double settleSeconds = 0.5;
    static constexpr double longestRest = 0.1;

    struct Wait {
        // True: sleep to the next frame's deadline. False: rest, waking for input, at most `seconds`.
        bool paced;
        double seconds;
    };

    // After a frame that ended at `now` (seconds): whether its picture or its input differed from the
    // frame before (`changed`), and how long the engine may rest (`wantedIn`, seconds; 0 for at once).
    Wait after(double now, bool changed, double wantedIn);

private:
    double lastBusy_ = -1e300;
};

}  // namespace keyfall::sdl
