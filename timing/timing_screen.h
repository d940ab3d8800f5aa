#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/objects/component.h"
#include "timing/timing_autotap.h"
#include "timing/timing_calibration.h"

namespace keyfall::audio {
class Clip;
class Voice;
}  // namespace keyfall::audio
namespace keyfall::ui {
class Image;
class Text;
}  // namespace keyfall::ui

namespace keyfall::timing {

// What the settings row of the Timing screen says: the stored offset.
std::string timingRowText(int offsetMs);

// The Timing screen over the menu: a click on every beat at 120 a minute and a flash as it is heard;
// the player taps along with a lane key, Space or the circle. After the warm-up, each tap shows as a
// dot on an early/late scale, and a full round proposes an offset. The stepper moves the offset by
// hand, Save stores it (the game follows it from the next frame), Again starts a new round, Back (or
// Escape) goes back to the settings.
//
// Taps are timed on the heard clock the play field follows, which already takes off the offset in
// effect, so a round measures what is left over: the proposal is the offset in effect plus the taps'
// median, and a player who calibrates again comes back to the same value.
class TimingScreen : public engine::Component {
public:
    // Scene references.
    engine::Object* panel = nullptr;
    ui::Image* flash = nullptr;
    ui::Text* status = nullptr;
    ui::Text* offsetLine = nullptr;
    ui::Text* settingsLabel = nullptr;
    // The counted taps' dots on the scale, the proposal's mark, and the scale's half width.
    std::vector<engine::Object*> dots;
    engine::Object* proposalMark = nullptr;
    float scaleHalfWidth = 0;
    // The menu's Escape, which would quit the game while the screen is open.
    engine::Component* menuBack = nullptr;
    // An offset given for the program's run, which stands instead of the stored one.
    std::optional<int> runOffsetMs;

    TimingScreen();
    ~TimingScreen() override;

    void open();
    void close();
    bool isOpen() const { return voice_ != nullptr; }
    // A tap now, or at a time of the heard clock.
    void tap();
    void tapAt(double clockSeconds);
    void again();
    void save();
    void step(int ms);
    // Lets an automatic tapper tap `lateMs` after each click as it is really heard, `spreadMs` early
    // and late of that in turn.
    void autotap(double lateMs, double spreadMs = 0);

    const timing::TapRound& round() const { return round_; }
    timing::TapSummary summary() const { return round_.summary(); }
    // The offset a complete round proposes, in ms; none for a round too uneven.
    std::optional<int> proposedMs() const;
    // The offset shown, which Save stores; the offset the heard clock takes off now.
    int chosenMs() const { return chosenMs_; }
    int inEffectMs() const;

    void update() override;

private:
    void show();
    double clock() const;

    std::shared_ptr<audio::Clip> track_;
    std::unique_ptr<audio::Voice> voice_;
    timing::TapRound round_;
    std::optional<TimingAutotap> autotap_;
    // The offset the round's taps were timed with.
    int roundOffsetMs_ = 0;
    int chosenMs_ = 0;
    bool saved_ = false;
    bool giveBackEscape_ = false;
    double lastBeat_ = -1;
};

}  // namespace keyfall::timing
