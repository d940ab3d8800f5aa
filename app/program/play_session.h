#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/automation/app_pauses.h"
#include "app/automation/autoplay_player.h"
#include "app/automation/sync_meter.h"
#include "app/program/options.h"
#include "catalog/song_info.h"

namespace keyfall::engine {
class Engine;
}
namespace keyfall::menu {
class MenuWrapper;
}
namespace keyfall::services {
struct DeploymentSettings;
}

namespace keyfall::app {

class PlatformServices;
class PlayerData;

// One catalog song played from the command line: the player's stores, the menu root, the song
// launched through the launcher, the app pauses asked for, and for unattended runs the automatic
// player, the sync meter and the run's report. Going home ends the program, as there is no menu to
// go back to.
class PlaySession {
public:
    // Opens the stores, finds the song and builds the menu root; the launch follows on the first
    // frame. An unknown song id is a std::runtime_error.
    PlaySession(const Options& options, const services::DeploymentSettings& settings, engine::Engine& engine,
                PlatformServices& platform);
    ~PlaySession();

    // The result screen has booked the run.
    bool booked() const { return booked_; }
    // Why the song could not be loaded, once that is known.
    const std::optional<std::string>& failure() const { return failure_; }
    // Unattended runs end when the run is booked or the song cannot be loaded.
    bool finished() const { return booked_ || failure_.has_value(); }
    // The program stops before the result screen has booked the run: `why` becomes its failure.
    void stopUnfinished(const std::string& why);

    // The run as it stands: score, perfect hits and their longest streak, level, laps, losses, the booked
    // record and totals, the sync error.
    nlohmann::ordered_json report() const;

private:
    void everyFrameBeforeUpdates();
    void everyFrameAfterwards();

    engine::Engine& engine_;
    std::unique_ptr<PlayerData> data_;
    catalog::SongInfoRef song_;
    menu::MenuWrapper* launcher_ = nullptr;
    AppPauses pauses_;
    std::optional<AutoplayPlayer> autoplay_;
    SyncMeter meter_;
    bool launched_ = false;
    bool resultShown_ = false;
    bool booked_ = false;
    bool lost_ = false;
    int frames_ = 0;
    int score_ = 0;
    int perfectHits_ = 0;
    int longestPerfectStreak_ = 0;
    int level_ = 0;
    int laps_ = 0;
    std::optional<std::string> failure_;
};

}  // namespace keyfall::app
