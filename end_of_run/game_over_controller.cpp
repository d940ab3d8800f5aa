/*
 * Fills the result screen as it starts, books the run, and then reveals stars or crowns over the
 * next moments. Score and level come from the current song, while hits, streak and ending come
 * from the field reached through the offer. The amounts earned are measured as the stored totals
 * after booking minus those before, so the order of steps in start matters. The button methods
 * hand their work to the offer, the host or a service.
 */
#include "end_of_run/game_over_controller.h"

#include "catalog/game_stats.h"
#include "end_of_run/run_booking.h"
#include "end_of_run/test_script.h"
#include "gameplay/click_melody/song_controller.h"
#include "gameplay/interfaces/play_field_host.h"
#include "platform/audio/sound_events/sound_event_player.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/widgets/text.h"
#include "services/android_utils.h"
#include "services/google_analytics_helper.h"

namespace keyfall::end_of_run {

// Without a finished lap a wrong tap gives "Ended by a wrong tap", while giving up has its own
// wording because "Ended by given up" would not read. With two laps, giving up gives "Song
// finished 2 times, then given up". An ending that is neither GaveUp nor WrongTap reads as a
// missed tile.
std::string runEndText(gameplay::RunEnd end, int lapsCompleted) {
    const char* loss = end == gameplay::RunEnd::GaveUp     ? "given up"
                       : end == gameplay::RunEnd::WrongTap ? "a wrong tap"
                                                           : "a missed tile";
    if (lapsCompleted <= 0) return end == gameplay::RunEnd::GaveUp ? "Given up" : std::string("Ended by ") + loss;
    const std::string song =
        lapsCompleted == 1 ? "Song finished" : "Song finished " + std::to_string(lapsCompleted) + " times";
    return song + ", then " + loss;
}

namespace {

// Zero reads "+0"; a negative number brings its own minus sign from to_string.
std::string signedCount(std::int64_t n) { return (n >= 0 ? "+" : "") + std::to_string(n); }

}  // namespace

void GameOverController::start() {
    // The song is dereferenced at once, so a current song must be set before this screen starts.
    catalog::SongInfoRef s = catalog::GameStats::getCurrentPlayingSong();
    songTitle->text = s->songName;
    currentScoreText->text = std::to_string(s->currentScore);
    // Copied now because updateNumberStarReach(0) below resets the run's level, and the reveal
    // still needs it.
    const int n = s->temporaryNumberStarsReach;
    // Both totals must be read before bookRun, or the differences would come out as zero. With
    // 1200 before and 1350 after, the screen shows "+150"; a total stopped at its limit shows just
    // what was really added.
    const std::int64_t pointsBefore = catalog::GameStats::getTotalScore();
    const std::int64_t diamondsBefore = catalog::GameStats::getTotalDiamonds();
    // The best line compares with the best the store held, which the record may be behind.
    const std::int32_t bestBefore = bookRun(*s);
    if (earnedScore != nullptr) earnedScore->text = signedCount(catalog::GameStats::getTotalScore() - pointsBefore);
    if (earnedDiamonds != nullptr) {
        earnedDiamonds->text = signedCount(catalog::GameStats::getTotalDiamonds() - diamondsBefore);
    }
    // With no offer or no field, the figures and the ending keep the text the scene gave them.
    if (const gameplay::RectangleControl* field = offer != nullptr ? offer->rectangleScript : nullptr) {
        if (runFigures != nullptr) {
            runFigures->text = "Hits " + std::to_string(field->score) + "    Perfect " +
                               std::to_string(field->perfectHitsInRun()) + "    Best streak " +
                               std::to_string(field->longestPerfectStreak());
        }
        if (runEnd != nullptr) runEnd->text = runEndText(field->runEnd(), field->lapsCompleted());
    }
    // Equalling the best is not a new one: with 300 stored, a run of 300 shows "Best Score: 300"
    // and 301 shows "New Best: 301".
    bestScore->text = bestBefore < s->currentScore ? "New Best: " + std::to_string(s->currentScore)
                                                   : "Best Score: " + std::to_string(bestBefore);
    if (lightObj != nullptr) lightObj->setActive(s->currentScore != 0);
    catalog::GameStats::updateNumberStarReach(0);
    scoreStats->text = std::to_string(catalog::GameStats::getTotalScore());
    diamondStats->text = std::to_string(catalog::GameStats::getTotalDiamonds());
    startRoutine(animateStars(n, s->isPlayCustomSpeedMode));
    reportEvent(services::GoogleAnalyticsHelper::GAME_OVER_SCENE);
}

// Levels 1 to 3 press that many stars; from 4 up they press crowns, so 5 gives t = 1 and presses
// the first two. Custom speed mode shows the crowns at any level, but at 3 or below t is negative,
// so none is pressed and no sound plays. The crown loop waits its three half seconds whatever the
// level, while the star loop waits just for the stars it presses.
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

// The remainder makes stars and crowns share sounds: 1 and 4 play OneCrown, 2 and 5 TwoCrown, 3
// and 6 ThreeCrown, which is why ThreeCrown stands first. The count must not be negative, since
// the remainder is used as an index.
void GameOverController::playOneshotSound(int numberStars) {
    static constexpr const char* sounds[] = {"event:/Sound/MainNotes/ThreeCrown", "event:/Sound/MainNotes/OneCrown",
                                             "event:/Sound/MainNotes/TwoCrown"};
    engine().services().get<audio::SoundEventPlayer>().play(sounds[numberStars % 3]);
}

// Needs the offer, which start can do without.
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
