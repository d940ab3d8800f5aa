/*
 * Runs the calibration screen from opening to a stored offset. `open` starts a voice on the click
 * track, and that voice is both the screen's clock and the sign that it is open. `update` drives
 * the flash and turns keys or the automatic tapper into taps, which pass through `tapAt` into the
 * round. The tap that completes a round may replace the chosen offset, but only `save` stores it.
 * Changes to the round or the chosen offset end in `show`, which rebuilds the texts and marks from
 * the current state.
 */
#include "timing/timing_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/game_stats.h"
#include "platform/audio/mixer/mixer.h"
#include "platform/audio/mixer/voice.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"
#include "timing/audio_offset.h"
#include "timing/click_track.h"

namespace keyfall::timing {

using catalog::GameStats;

namespace {

// Enough beats for a round with a few misses; the track starts again when it ends.
constexpr int trackBeats = 40;
constexpr double flashSeconds = 0.15;
constexpr int leastOffsetMs = LEAST_AUDIO_OFFSET_MS;
constexpr int mostOffsetMs = MOST_AUDIO_OFFSET_MS;
// The scale reaches half a beat each way: every tap is nearer one beat than the next.
constexpr double scaleReachMs = timing::beatSeconds * 500;

std::string tapCount(int count) { return std::to_string(count) + (count == 1 ? " tap" : " taps"); }

std::string moreTapsNeeded(int count) {
    return std::to_string(count) + (count == 1 ? " more tap" : " more taps") + " needed";
}

// Rounds before choosing the sign, so 0.4 reads "0 ms" without a plus, while 12.6 reads "+13 ms".
std::string signedMs(double ms) {
    const long rounded = std::lround(ms);
    std::string text = std::to_string(rounded) + " ms";
    if (rounded > 0) text.insert(0, 1, '+');
    return text;
}

}  // namespace

std::string timingRowText(int offsetMs) { return "Timing " + signedMs(offsetMs); }

TimingScreen::TimingScreen() = default;
TimingScreen::~TimingScreen() = default;

int TimingScreen::inEffectMs() const {
    const int offset = runOffsetMs.value_or(GameStats::getAudioOffsetMs());
    // The heard clock cannot run ahead of what is rendered, so an offset below the device's latency
    // takes off only that latency.
    const auto* mixer = engine().services().find<audio::Mixer>();
    // With a latency of 0.03 s the floor is -30, so an offset of -100 counts as -30. Without a
    // mixer the floor is 0.
    const int floor = mixer != nullptr ? -static_cast<int>(std::lround(mixer->outputLatency() * 1000)) : 0;
    return std::max(offset, floor);
}

void TimingScreen::open() {
    if (isOpen()) return;
    auto* mixer = engine().services().find<audio::Mixer>();
    if (mixer == nullptr) return;
    // The track is made on the first opening and kept for later ones; only the voice is new each
    // time.
    if (!track_) track_ = makeClickTrack(trackBeats, timing::beatSeconds);
    voice_ = mixer->createVoice();
    voice_->setClip(track_);
    voice_->play();
    chosenMs_ = runOffsetMs.value_or(GameStats::getAudioOffsetMs());
    saved_ = false;
    if (menuBack != nullptr) menuBack->setEnabled(false);
    if (panel != nullptr) panel->setActive(true);
    again();
}

void TimingScreen::close() {
    if (!isOpen()) return;
    // Dropping the voice is what marks the screen as closed, so `clock` must not be called after
    // this.
    voice_.reset();
    autotap_.reset();
    if (panel != nullptr) panel->setActive(false);
    // The menu's Escape comes back next frame, so the Escape that closed the screen does not quit.
    giveBackEscape_ = true;
    if (settingsLabel != nullptr) settingsLabel->text = timingRowText(GameStats::getAudioOffsetMs());
}

// Needs an open screen, as there is no voice to ask otherwise.
double TimingScreen::clock() const { return voice_->position(); }

void TimingScreen::tap() {
    if (isOpen()) tapAt(clock());
}

void TimingScreen::tapAt(double clockSeconds) {
    if (!isOpen() || round_.complete()) return;
    round_.add(clockSeconds);
    // Runs once a round, on its last counted tap, because later taps return above. An uneven round
    // leaves the chosen offset as it was.
    if (round_.complete()) {
        if (std::optional<int> proposed = proposedMs()) chosenMs_ = *proposed;
    }
    show();
}

void TimingScreen::again() {
    round_.clear();
    // Held for the whole round, because `proposedMs` adds the taps' median to the offset they were
    // timed with.
    roundOffsetMs_ = inEffectMs();
    show();
}

void TimingScreen::save() {
    // Must come before `again`, which reads the stored offset for the new round when none was
    // given for the run.
    GameStats::setAudioOffsetMs(chosenMs_);
    saved_ = true;
    // The taps so far were timed with the old offset: a new round checks the saved one.
    again();
}

void TimingScreen::step(int ms) {
    // Stops at the ends of the range: 495 plus 10 gives 500.
    chosenMs_ = std::clamp(chosenMs_ + ms, leastOffsetMs, mostOffsetMs);
    saved_ = false;
    show();
}

void TimingScreen::autotap(double lateMs, double spreadMs) { autotap_.emplace(lateMs, spreadMs); }

std::optional<int> TimingScreen::proposedMs() const {
    const timing::TapSummary taps = summary();
    if (!taps.medianMs || taps.tooUneven) return std::nullopt;
    // An offset of 40 in effect and a median of 12.4 propose 52.
    return std::clamp(static_cast<int>(std::lround(roundOffsetMs_ + *taps.medianMs)), leastOffsetMs, mostOffsetMs);
}

void TimingScreen::show() {
    const timing::TapSummary taps = summary();
    if (status != nullptr) {
        // The order matters: the last branch reads `proposedMs()` unchecked, which holds a value
        // only once the median exists and the taps are even enough.
        if (round_.warmUpLeft() > 0) {
            status->text = saved_ ? "Saved. Tap along again to check it."
                                  : "Tap along with the click: " + tapCount(round_.warmUpLeft()) + " to find the beat";
        } else if (!taps.medianMs) {
            status->text = moreTapsNeeded(taps.missing);
        } else if (taps.tooUneven) {
            status->text = "Too uneven \u2014 tap again (spread " + std::to_string(std::lround(taps.spreadMs)) + " ms)";
        } else {
            status->text = "Proposed " + signedMs(*proposedMs()) + ", spread " +
                           std::to_string(std::lround(taps.spreadMs)) + " ms" +
                           (taps.dropped > 0 ? ", " + std::to_string(taps.dropped) +
                                                   (taps.dropped == 1 ? " slip" : " slips") + " left out"
                                             : "");
        }
    }
    if (offsetLine != nullptr) {
        offsetLine->text =
            "Offset " + signedMs(chosenMs_) + (chosenMs_ == GameStats::getAudioOffsetMs() ? "" : " (not saved)");
    }
    const std::vector<double>& offsets = round_.offsetsMs();
    const auto placeOnScale = [this](engine::Object& mark, double ms, float y) {
        // Half the reach lands halfway out: 125 ms of 250 with a half width of 200 gives x = 100.
        // Larger distances stop at the end of the scale.
        const double x = std::clamp(ms, -scaleReachMs, scaleReachMs) / scaleReachMs * scaleHalfWidth;
        ui::RectTransform::require(mark).setAnchoredPosition({static_cast<float>(x), y});
    };
    // Taps beyond the number of dots are not drawn, and dots without a tap are hidden. The rows
    // lie at 24, 8, -8 and -24.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Object& dot = *dots[i];
        dot.setActive(i < offsets.size());
        // Dots in four rows, so that taps close together stay apart.
        if (i < offsets.size()) placeOnScale(dot, offsets[i], 24 - 16 * static_cast<float>(i % 4));
    }
    if (proposalMark != nullptr) {
        // The mark shows only with a proposal, though it is placed as soon as there is a median.
        proposalMark->setActive(proposedMs().has_value());
        if (taps.medianMs) placeOnScale(*proposalMark, *taps.medianMs, 0);
    }
}

void TimingScreen::update() {
    // Stands before the open check because the screen is already closed when this is due.
    if (giveBackEscape_) {
        if (menuBack != nullptr) menuBack->setEnabled(true);
        giveBackEscape_ = false;
    }
    if (!isOpen()) return;
    // The track starts again when it ends; the beats keep their places on the clock.
    if (!voice_->isPlaying()) voice_->play();
    const double now = clock();
    const double beat = std::floor(now / timing::beatSeconds);
    // Beat 0 has no click and is passed over.
    if (beat >= 1 && beat != lastBeat_) lastBeat_ = beat;
    if (flash != nullptr) {
        const double since = now - lastBeat_ * timing::beatSeconds;
        // When the track starts again, `lastBeat_` still holds a late beat and `since` is
        // negative, so the flash stays dim until beat 1.
        const bool lit = lastBeat_ >= 1 && since >= 0 && since < flashSeconds;
        // Alpha falls from 1 towards 0.4 during the flash, being 0.7 at 0.075 s, and rests at 0.25
        // between flashes.
        flash->color.a = lit ? static_cast<float>(1 - 0.6 * since / flashSeconds) : 0.25f;
    }
    const engine::Input& keys = input();
    if (keys.backPressed()) {
        close();
        // The voice is gone now, and the taps below would need its clock.
        return;
    }
    bool tapped = keys.keyDown(engine::Key::Space);
    // Keys that go down in the same frame count as one tap. The digits 1 to 4 work whatever the
    // lane keys are, and the cast relies on `Key` using their character codes.
    for (std::int32_t key : GameStats::getLaneKeys()) tapped = tapped || keys.keyDown(static_cast<engine::Key>(key));
    for (int key = '1'; key <= '4'; ++key) tapped = tapped || keys.keyDown(static_cast<engine::Key>(key));
    if (tapped) tap();
    if (autotap_) {
        // The tapper finds the click by the really heard position but answers on the heard clock,
        // so its taps are measured like a player's.
        if (std::optional<double> at = autotap_->tapIn(voice_->reallyHeardPosition(), now)) tapAt(*at);
    }
}

}  // namespace keyfall::timing
