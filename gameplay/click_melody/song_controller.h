#pragma once

#include <string>
#include <vector>

namespace keyfall::engine {
class Component;
}

namespace keyfall::gameplay {

// The click melody of the interface: every click of a bound control plays the next step of one of
// two built-in melodies, chosen at random once per program run.
class SongController {
public:
    static SongController& getInstance();

    std::string notesJingleBell;
    std::string notesSeeYouAgain;
    // The chosen melody, one step each.
    std::vector<std::string> notes;
    // The step the next click plays.
    static inline int currentPos = 0;

    // Plays the next step (a chord's notes together) through the sound bank of the clicked control's
    // engine, and moves on, back to the first step after the last. Nothing happens while the sound
    // setting is off.
    void playNoteSAccordingClick(engine::Component& emitter);

private:
    SongController();
};

}  // namespace keyfall::gameplay
