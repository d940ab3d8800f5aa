#include "end_of_run/game_over_controller.h"

#include "catalog/game_stats.h"
#include "end_of_run/run_booking.h"
#include "end_of_run/test_script.h"
#include "gameplay/play_field_host.h"
#include "gameplay/song_controller.h"
#include "platform/audio/sound_event_player.h"
#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/ui/text.h"
#include "services/android_utils.h"
#include "services/google_analytics_helper.h"

namespace keyfall::end_of_run {

void GameOverController::start() {
    catalog::SongInfoRef s = catalog::GameStats::getCurrentPlayingSong();
    songTitle->text = s->songName;
    currentScoreText->text = std::to_string(s->currentScore);
    const int n = s->temporaryNumberStarsReach;
    // The best line compares with the best the store held, which the record may be behind.
    const std::int32_t bestBefore = bookRun(*s);
    bestScore->text = bestBefore < s->currentScore ? "New Best: " + std::to_string(s->currentScore)
                                                   : "Best Score: " + std::to_string(bestBefore);
    if (lightObj != nullptr) lightObj->setActive(s->currentScore != 0);
    catalog::GameStats::updateNumberStarReach(0);
    scoreStats->text = std::to_string(catalog::GameStats::getTotalScore());
    diamondStats->text = std::to_string(catalog::GameStats::getTotalDiamonds());
    startRoutine(animateStars(n, s->isPlayCustomSpeedMode));
    reportEvent(services::GoogleAnalyticsHelper::GAME_OVER_SCENE);
}

engine::Routine GameOverController::animateStars(int numberStars, bool isPlayCustomMode) {
    const int n = numberStars;
    if (n > 0 && (!isPlayCustomMode || n > 3)) playOneshotSound(n);
    if (n > 3 || isPlayCustomMode) {
        stars->setActive(false);
        crowns->setActive(true);
        const std::vector<engine::Animator*> animators = crowns->findAllInChildren<engine::Animator>();
        const int t = n - 4;
        for (int i = 0; i < 3; ++i) {
            co_await engine::seconds(0.5f);
            if (i <= t && i < static_cast<int>(animators.size())) {
                animators[static_cast<std::size_t>(i)]->setTrigger("CrownPressed");
            }
        }
        co_return;
    }
    stars->setActive(true);
    crowns->setActive(false);
    const std::vector<engine::Animator*> animators = stars->findAllInChildren<engine::Animator>();
    for (int i = 0; i < n && i < static_cast<int>(animators.size()); ++i) {
        co_await engine::seconds(0.5f);
        animators[static_cast<std::size_t>(i)]->setTrigger("Pressed");
    }
}

void GameOverController::playOneshotSound(int numberStars) {
    static constexpr const char* sounds[] = {"event:/Sound/MainNotes/ThreeCrown", "event:/Sound/MainNotes/OneCrown",
                                             "event:/Sound/MainNotes/TwoCrown"};
    engine().services().get<audio::SoundEventPlayer>().play(sounds[numberStars % 3]);
}

void GameOverController::reload() {
    offer->reloadPlayScene();
    reportEvent(services::GoogleAnalyticsHelper::PLAY_SCENE);
}

void GameOverController::backToHome() { host->detach(); }

void GameOverController::share() { services::AndroidUtils::share("", storeLink); }

void GameOverController::reportEvent(const std::string& name) {
    if (analytics != nullptr) analytics->logScreen(name);
}

void GameOverController::playNotesClick() { gameplay::SongController::getInstance().playNoteSAccordingClick(*this); }

}  // namespace keyfall::end_of_run
