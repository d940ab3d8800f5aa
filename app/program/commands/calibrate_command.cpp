/*
 * Runs a timing calibration inside the ordinary menu program and turns its outcome into a report
 * and an exit status. The calibration hooks into the engine's late phase, waits for the menu,
 * opens its timing screen and copies the round's results as they appear. It asks the engine to
 * quit once the round is settled, which ends the frame loop in calibrateTiming. The ending is then
 * explained, reported and turned into the status, in that order.
 */
#include "app/program/commands/calibrate_command.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/program/commands/menu_command.h"
#include "app/program/game_program.h"
#include "app/program/menu_session.h"
#include "platform/engine/engine.h"
#include "timing/audio_offset.h"
#include "timing/timing_screen.h"

namespace keyfall::app {

namespace {

// An automatic tapper has its proposal in about ten seconds; a headless run that has none in two
// minutes never will.
constexpr int headlessFrameLimit = 2 * 60 * 60;

// Opens the Timing screen once the menu shows, and ends the program when the calibration is over.
class CalibrationRun {
public:
    CalibrationRun(engine::Engine& engine, MenuSession& session, const Options& options)
        : engine_(engine), session_(session), options_(options) {
        // The callback holds a raw pointer to this object, so the object must stay where it is for
        // as long as the engine runs frames.
        engine.addSystem(engine::FramePhase::Late, [this] { everyFrame(); });
    }

    int exitStatus() const { return offsetMs_ ? 0 : 1; }

    // Times are rounded to a tenth of a millisecond: 12.34 becomes 123.4, then 123, then 12.3. A
    // missing offset or failure is written as null, so both keys are present in each report.
    nlohmann::ordered_json report() const {
        nlohmann::ordered_json report;
        report["offsetMs"] = offsetMs_ ? nlohmann::ordered_json(*offsetMs_) : nullptr;
        report["previousOffsetMs"] = previousOffsetMs_;
        report["taps"] = summary_.kept + summary_.dropped;
        report["droppedTaps"] = summary_.dropped;
        report["spreadMs"] = std::round(summary_.spreadMs * 10) / 10;
        report["tooUneven"] = summary_.tooUneven;
        nlohmann::ordered_json taps = nlohmann::ordered_json::array();
        for (double ms : tapsMs_) taps.push_back(std::round(ms * 10) / 10);
        report["tapOffsetsMs"] = taps;
        report["saved"] = saved_;
        report["failure"] = failure_.empty() ? nullptr : nlohmann::ordered_json(failure_);
        return report;
    }

    // Gives a reason when the run ended without an offset and none was recorded, for example at
    // the frame limit. A reason set by everyFrame is kept, since it carries the measured spread.
    void noteEnd() {
        if (!offsetMs_ && failure_.empty()) {
            failure_ = !opened_             ? "the Timing screen did not open"
                       : summary_.tooUneven ? "the taps were too uneven to propose an offset"
                                            : "the taps proposed no offset";
        }
    }

private:
    void everyFrame() {
        if (finished_) return;
        MenuScreen* screen = session_.screen();
        if (screen == nullptr || screen->timing == nullptr) return;
        timing::TimingScreen& timing = *screen->timing;
        if (!opened_) {
            timing.open();
            if (options_.autotapLateMs) timing.autotap(*options_.autotapLateMs, options_.autotapSpreadMs);
            // Read before any step or save below, so the report can show the offset that was in
            // force beforehand.
            previousOffsetMs_ = timing.chosenMs();
            opened_ = true;
            return;
        }
        const std::optional<int> proposed = timing.proposedMs();
        // Results are copied while the screen still has them. A completed round without a proposal
        // also clears the offset of an earlier round, so the exit status follows the latest one.
        if (proposed || timing.round().complete()) {
            offsetMs_ = proposed;
            summary_ = timing.summary();
            tapsMs_ = timing.round().offsetsMs();
        }
        // This ends unattended runs alone; a person whose taps were too uneven stays on the screen
        // and may go on.
        if (options_.autotapLateMs && !proposed && timing.round().complete()) {
            failure_ = "the taps were too uneven to propose an offset: spread " +
                       std::to_string(std::lround(summary_.spreadMs)) + " ms, at most " +
                       std::to_string(std::lround(timing::mostSpreadMs)) + " ms";
            finish();
        } else if (proposed && options_.autotapLateMs) {
            if (options_.save) {
                // The step is a difference, not the new value: with 20 chosen and 35 proposed it
                // is 15.
                timing.step(*proposed - timing.chosenMs());
                timing.save();
                saved_ = true;
            }
            finish();
        } else if (!timing.isOpen()) {
            finish();
        }
    }

    void finish() {
        // Guards against handling the round again if another frame runs after the quit request.
        finished_ = true;
        engine_.quit();
    }

    engine::Engine& engine_;
    MenuSession& session_;
    const Options& options_;
    bool opened_ = false;
    bool finished_ = false;
    bool saved_ = false;
    int previousOffsetMs_ = 0;
    std::optional<int> offsetMs_;
    timing::TapSummary summary_;
    std::vector<double> tapsMs_;
    std::string failure_;
};

}  // namespace

int calibrateTiming(const Options& options, std::ostream& out) {
    GameProgram program(options);
    MenuSession session(options, program.settings, program.engine, program.platform);
    CalibrationRun calibration(program.engine, session, options);
    timing::followAudioOffset(program.engine, program.platform.mixer(), options.audioOffsetMs);
    runGameFrames(options, program, headlessFrameLimit);
    calibration.noteEnd();
    if (options.report) writeReport(calibration.report(), *options.report, out);
    return calibration.exitStatus();
}

}  // namespace keyfall::app
