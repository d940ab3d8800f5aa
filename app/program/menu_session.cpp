/*
 * Sets up the player's stores, game-wide settings and scenes, then follows the menu through two
 * engine callbacks. The scene builder hands back the menu's screen and launcher, and the accessors
 * offer them while the menu scene is active. The callback before updates drives the automatic
 * player during a run; the late one watches for the result screen, counts the run and, when
 * unattended, leaves for home.
 */
#include "app/program/menu_session.h"

#include "app/program/platform_services.h"
#include "app/program/player_data.h"
#include "app/program/player_volumes.h"
#include "app/scenes/game_scenes.h"
#include "catalog/game_stats.h"
#include "catalog/song_figures.h"
#include "end_of_run/game_over_controller.h"
#include "gameplay/archive_crypto/encryption.h"
#include "gameplay/field/game_random.h"
#include "gameplay/field/rectangle_parent.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "services/deployment_settings.h"
#include "timing/timing_screen.h"

namespace keyfall::app {

MenuSession::MenuSession(const Options& options, const services::DeploymentSettings& settings, engine::Engine& engine,
                         PlatformServices& platform)
    : engine_(engine) {
    // The stores open first because the volumes and scenes set up below draw on the player's data.
    data_ = std::make_unique<PlayerData>(platform.dataFolder(), settings, engine.log());
    catalog::SongFigures::use(
        catalog::SongFigures::read(platform.assetFolder() / catalog::SongFigures::FILE_NAME, engine.log()));
    applyPlayerVolumes(platform.mixer());
    if (!settings.archivePassPhrase.empty())
        gameplay::Encryption::configure(settings.archivePassPhrase, settings.archiveSalt());
    if (options.seed) gameplay::seedGameRandom(*options.seed);
    gameplay::RectangleParent::reset();
    if (options.autoplay) autoplayChoices_ = AutoplayPlayer::Choices{options.missAfter, options.laps, options.atOffer};

    // The callback stores into this session when the menu is built, so the session must neither
    // move nor go away while the engine can still build scenes.
    addGameScenes(engine,
                  {*data_, platform.dataFolder(), settings.storeLinkPrefix + settings.packageName, options.fullscreen,
                   [this, runOffsetMs = options.audioOffsetMs](MenuScreen& screen, menu::MenuWrapper& launcher) {
                       if (screen.timing != nullptr) screen.timing->runOffsetMs = runOffsetMs;
                       screen_ = screen;
                       launcher_ = &launcher;
                   }});
    engine.scenes().loadAsync("SplashScreen");
    engine.addSystem(engine::FramePhase::BeforeUpdate, [this] { everyFrameBeforeUpdates(); });
    engine.addSystem(engine::FramePhase::Late, [this] { everyFrameAfterwards(); });
}

MenuSession::~MenuSession() = default;

MenuScreen* MenuSession::screen() {
    // The stored screen and launcher are not cleared when the menu is left, so the active scene's
    // name decides whether they may be handed out.
    return engine_.scenes().activeScene() == "MenuScene" && screen_ ? &*screen_ : nullptr;
}

menu::MenuWrapper* MenuSession::launcher() { return screen() != nullptr ? launcher_ : nullptr; }

// True once a run's object exists, or while the progress display is active and its button is not.
// With both active the launch has failed and is waiting for the player, so the answer is false.
bool MenuSession::runUnderWay() {
    menu::MenuWrapper* root = launcher();
    if (root == nullptr) return false;
    if (root->instantiedTemplateMultiplayer != nullptr) return true;
    // A launch under way shows the progress display; one that failed waits for the player there.
    return root->circleLoading != nullptr && root->circleLoading->activeSelf() &&
           (root->button == nullptr || !root->button->activeSelf());
}

void MenuSession::everyFrameBeforeUpdates() {
    menu::MenuWrapper* root = launcher();
    if (root == nullptr || root->instantiedTemplateMultiplayer == nullptr) {
        // Dropping the automatic player between runs means each run starts with a fresh one built
        // from the same choices.
        autoplay_.reset();
        return;
    }
    if (autoplayChoices_ && !autoplay_) autoplay_.emplace(engine_, *autoplayChoices_);
    if (autoplay_) autoplay_->play();
}

void MenuSession::everyFrameAfterwards() {
    menu::MenuWrapper* root = launcher();
    auto* result = root != nullptr && root->instantiedTemplateMultiplayer != nullptr
                       ? root->instantiedTemplateMultiplayer->findInChildren<end_of_run::GameOverController>(false)
                       : nullptr;
    if (result == nullptr) {
        resultFrames_ = 0;
        return;
    }
    // The result screen books the run on its first frame; an unattended player then goes home.
    if (++resultFrames_ == 2) {
        ++runsBooked_;
        if (autoplayChoices_) result->backToHome();
    }
}

}  // namespace keyfall::app
