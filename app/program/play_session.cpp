/*
 * Plays one catalog song from launch to booked result. The constructor opens the player's stores,
 * finds the song, builds the menu root and adds two systems to the engine: one acts before the
 * updates (launch, pauses, automatic player), the other copies the play field's state late in the
 * frame. Because of these copies report() can still give the score when the field is gone. The run
 * is finished once it is booked or a failure is recorded. The systems and a launcher callback
 * capture `this`, so the session must stay in place while the engine runs.
 */
#include "app/program/play_session.h"

#include <stdexcept>

#include "app/program/platform_services.h"
#include "app/program/player_data.h"
#include "app/program/player_volumes.h"
#include "app/scenes/menu/menu_root.h"
#include "catalog/database_helper.h"
#include "catalog/game_stats.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/song/music_game_controller.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/url_text.h"
#include "services/deployment_settings.h"
#include "services/device_info.h"

namespace keyfall::app {

PlaySession::PlaySession(const Options& options, const services::DeploymentSettings& settings, engine::Engine& engine,
                         PlatformServices& platform)
    : engine_(engine), pauses_(options.pauseAt) {
    // Comes first because building PlayerData attaches GameStats and configures DatabaseHelper,
    // and both are used through static calls below.
    data_ = std::make_unique<PlayerData>(platform.dataFolder(), settings, engine.log());
    applyPlayerVolumes(platform.mixer());
    services::DesktopDeviceInfo device;
    data_->startCatalog(device, [&engine](const auto&) { engine.log().info("The changelog dialog is shown"); });
    // With an empty pass phrase the encryption is not configured here at all.
    if (!settings.archivePassPhrase.empty())
        gameplay::Encryption::configure(settings.archivePassPhrase, settings.archiveSalt());
    if (options.seed) gameplay::seedGameRandom(*options.seed);

    // 0 is the default of Options::songId and means that no song was asked for.
    const std::int64_t songId = options.songId != 0 ? options.songId : catalog::GameStats::getLastestPlayingSongId();
    song_ = catalog::DatabaseHelper::getInstance().getSongAt(songId);
    // Thrown before the systems are added, so the engine is not left with callbacks into a session
    // that was never completed.
    if (!song_) throw std::runtime_error("there is no song with id " + std::to_string(songId));
    catalog::GameStats::setCurrentPlayingSong(song_);
    gameplay::RectangleParent::reset();

    launcher_ = &buildMenuRoot(engine, platform.dataFolder(), settings.storeLinkPrefix + settings.packageName);
    launcher_->onDetached = [&engine] { engine.quit(); };
    // Recording a failure makes finished() true and adds the "failure" entry to the report.
    launcher_->onLoadFailed = [this](const std::string& message) {
        failure_ = withoutUserInfo(message);
        engine_.log().error("\"" + song_->songName + "\" cannot be played: " + message);
    };
    // Left empty without --autoplay; the frame code and report() both test for that.
    if (options.autoplay)
        autoplay_.emplace(engine, AutoplayPlayer::Choices{options.missAfter, options.laps, options.atOffer});
    engine.addSystem(engine::FramePhase::BeforeUpdate, [this] { everyFrameBeforeUpdates(); });
    engine.addSystem(engine::FramePhase::Late, [this] { everyFrameAfterwards(); });
}

// Defined here because the header only declares PlayerData, and destroying the unique_ptr needs
// the full type.
PlaySession::~PlaySession() = default;

void PlaySession::everyFrameBeforeUpdates() {
    // Counted before the test, so the first frame is 1 and the launch happens on the second call.
    // launched_ keeps it to one launch.
    ++frames_;
    // The launcher takes its advertising and its widgets on its first frame; the launch follows it.
    if (!launched_ && frames_ == 2) {
        launched_ = true;
        launcher_->startPlayScene(song_);
    }
    pauses_.beforeUpdates(engine_);
    if (autoplay_) autoplay_->play();
}

void PlaySession::everyFrameAfterwards() {
    auto* field = engine_.scene().findComponent<gameplay::RectangleControl>();
    // Without a field and its audio the last copied values stay as they are. The search for the
    // result screen below is skipped too, so booking is noticed only while the field is still in
    // the scene.
    if (field == nullptr || field->mAudio == nullptr) return;
    meter_.observe(*field, *field->mAudio);
    score_ = field->score;
    perfectHits_ = field->perfectHitsInRun();
    longestPerfectStreak_ = field->longestPerfectStreak();
    // The level is the highest seen, and lost_ below stays true once set, even if the field's
    // flags are cleared later. The score and hits simply follow the field.
    level_ = std::max(level_, field->numberStarsReach);
    // Used as the number of completed laps, although the name reads like a flag.
    laps_ = field->flagShouldIncreaseCrown;
    lost_ = lost_ || field->isGameOverAlready || gameplay::RectangleParent::isGameOver;
    // The result screen books the run on its first frame, the frame after it appears.
    if (engine_.scene().findComponent<end_of_run::GameOverController>() != nullptr) {
        // Takes the old value of resultShown_ before it is set. On the first frame that sees the
        // screen booked_ becomes false and resultShown_ true; on the next booked_ becomes true.
        // Swapping the two lines would report the booking one frame early.
        booked_ = resultShown_;
        resultShown_ = true;
    }
}

void PlaySession::stopUnfinished(const std::string& why) {
    // Keeps a booked run from turning into a failed one, and an earlier failure from being
    // replaced by this reason.
    if (finished()) return;
    failure_ = why;
    engine_.log().error("The run of \"" + song_->songName + "\" did not reach its result screen: " + why);
}

nlohmann::ordered_json PlaySession::report() const {
    const SyncMeter::Summary sync = meter_.summary();
    // Looked up afresh instead of read from song_, so the best score and stars are what the store
    // gives at this moment. If nothing is found, both are reported as 0.
    const catalog::SongInfoRef stored = catalog::DatabaseHelper::getInstance().getSongAt(song_->songId);
    auto* field = engine_.scene().findComponent<gameplay::RectangleControl>();
    const AutoplayPlayer::Seen seen = autoplay_ ? autoplay_->seen() : AutoplayPlayer::Seen{};
    // ordered_json keeps the entries in the order written here.
    nlohmann::ordered_json report = {
        {"songId", song_->songId},
        {"score", score_},
        {"perfectHits", perfectHits_},
        {"longestPerfectStreak", longestPerfectStreak_},
        {"level", level_},
        {"lapsCompleted", laps_},
        {"lost", lost_},
        {"offerShown", seen.offerShown},
        {"offerLayout", seen.offerLayout ? nlohmann::ordered_json(*seen.offerLayout) : nullptr},
        {"continued", seen.continued},
        {"notes", field != nullptr && field->mAudio != nullptr ? field->mAudio->events.size() : 0},
        {"frames", frames_},
        {"booked", booked_},
        {"bestScore", stored ? stored->bestScore : 0},
        {"numberStarsReach", stored ? stored->numberStarsReach : 0},
        {"totalScore", catalog::GameStats::getTotalScore()},
        {"totalDiamonds", catalog::GameStats::getTotalDiamonds()},
        {"syncErrorMs", {{"tiles", sync.tiles}, {"p50", sync.p50}, {"p99", sync.p99}, {"max", sync.max}}},
    };
    // The key exists only for a failed run, so readers of the report must test for it.
    if (failure_) report["failure"] = *failure_;
    return report;
}

}  // namespace keyfall::app
