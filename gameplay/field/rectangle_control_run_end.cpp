/*
 * Ends a run, offers one continue, resumes from it, and prepares the next lap or a fresh run. A
 * missed tile goes through isGameOver and a short delay to gameover, while giveUp and a wrong tap
 * call gameover directly; from there a timed routine leads to the continue offer or the result.
 * isGameOverAlready blocks a second ending until doResume or resetEverything clears it. The field
 * height saved at the loss is where doResume slides the field back to.
 */
#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/interfaces/continue_offer.h"
#include "gameplay/interfaces/field_effects.h"
#include "gameplay/interfaces/run_ads.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/particle_emitter.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/tween/tween_manager.h"

namespace keyfall::gameplay {

namespace {

constexpr const char* gameOverSound = "event:/Sound/MainNotes/gameover";
constexpr engine::Vec3 errorTileAway{-100, -100, 0};
constexpr engine::Vec3 errorTileStart{15, 25, 0};
constexpr float backUpSpeed = -8;
constexpr float firstLapSpeed = 10;
constexpr float lapSpeedUp = 1.15f;

}  // namespace

// Returns true just once per loss. The flag is set before the delayed routine starts, so another
// tile dropping out during that half second cannot end the run again.
bool RectangleControl::isGameOver(Rectangle* rec) {
    if (rec->isHit || isGameOverAlready) return false;
    captureMissedPosition(rec);
    isGameOverAlready = true;
    const engine::Vec3 s = referenceSize();
    errorRec->transform().setPosition(rec->transform().position());
    // Scale is wanted size over the reference size: a width of 2 over a reference of 4 gives 0.5.
    errorRec->transform().localScale = {defaultWidth / s.x, rec->heightRecInWorld / s.y, 0};
    // The sign is opposite to the play speed; doResume puts savedSpeed back.
    speed = backUpSpeed;
    mAudio->forcePause();
    startRoutine(delayGameOver());
    return true;
}

engine::Routine RectangleControl::delayGameOver() {
    playSound(gameOverSound);
    co_await engine::seconds(0.5f);
    // Passes false because the sound has already played above, which also records the end as a
    // missed tile.
    gameover(false);
}

// Saves the height of the whole field, not of the tile, and must run before the field moves on.
void RectangleControl::captureMissedPosition(Rectangle*) { deltaGameOverPosition = transform().position().y; }

bool RectangleControl::giveUp() {
    // isGameOverAlready covers the half second after a miss, when the static flags still say that
    // the run is live.
    if (!RectangleParent::isGameStart || RectangleParent::isGameOver || isGameOverAlready) return false;
    runEnd_ = RunEnd::GaveUp;
    // The offer is only for a run lost in play.
    countFailed = 1;
    gameover(false);
    return true;
}

void RectangleControl::gameover(bool shoudPlaySound) {
    // giveUp sets its reason beforehand, and this test keeps it from being overwritten.
    if (runEnd_ != RunEnd::GaveUp) runEnd_ = shoudPlaySound ? RunEnd::WrongTap : RunEnd::MissedTile;
    RectangleParent::isGameOver = true;
    RectangleParent::isGameStart = false;
    catalog::GameStats::updateNumberStarReach(numberStarsReach);
    showScore();
    if (shoudPlaySound) playSound(gameOverSound);
    mAudio->forcePause();
    // The first loss gets an offer if the player can pay or a video is loaded; a second loss in
    // the same run goes straight to the result.
    if (countFailed < 1 &&
        (catalog::GameStats::getTotalDiamonds() >= continuePrice || mMenuWrapper->isRewardVideoLoaded())) {
        startRoutine(startCountdownTimer(0.8f));
        ++countFailed;
    } else {
        startRoutine(waitingfor(0.8f));
        countFailed = 0;
    }
}

engine::Routine RectangleControl::startCountdownTimer(float second) {
    co_await engine::seconds(second);
    mTestScript->setParentActive();
}

engine::Routine RectangleControl::waitingfor(float second) {
    co_await engine::seconds(second);
    // Tested after the wait, since the flag may have changed meanwhile; the score is stored only
    // if the run is still over.
    if (RectangleParent::isGameOver) catalog::GameStats::setCurrentScore(score);
    mMenuWrapper->showInterstialAds();
    if (particleController != nullptr) particleController->stopAll();
    mTestScript->starGameOverState();
    btnStart->object().setActive(false);
}

// Ends the run at once, with no delay, no continue offer and no change to runEnd_, and stops the
// music instead of pausing it.
void RectangleControl::resetAllVariables() {
    RectangleParent::isGameOver = true;
    RectangleParent::isGameStart = false;
    catalog::GameStats::setCurrentScore(score);
    mMenuWrapper->showInterstialAds();
    if (particleController != nullptr) particleController->stopAll();
    mAudio->stop();
    btnStart->object().setActive(false);
}

void RectangleControl::doResume() {
    if (!isPause) {
        isPause = true;
        // While this is false, judgeTouches ignores taps that hit no tile and
        // reuseRectangleAndPosition leaves the volume alone.
        canPauseMusic = false;
    }
    speed = savedSpeed;
    errorRec->transform().setPosition(errorTileAway);
    const engine::Vec3 at = transform().position();
    // Stays true for the 0.3 second slide and is cleared by its completion callback, which uses
    // this object, so the object must outlive the tween.
    resumeSlideRunning_ = true;
    engine()
        .tweens()
        .move(object(), {at.x, deltaGameOverPosition, at.z}, 0.3f)
        .onComplete([this] { animateWholeRectangleResumeComplete(); })
        .play();
    mAudio->resume();
    parkPlayedMarkers();
    setContinueGameState();
    isGameOverAlready = false;
}

void RectangleControl::setContinueGameState() {
    RectangleParent::isGameOver = false;
    RectangleParent::isGameStart = true;
}

void RectangleControl::animateWholeRectangleResumeComplete() {
    resumeSlideRunning_ = false;
    // Runs once the field has settled, so tiles left at the bottom edge go back to the pool rather
    // than count as new misses.
    clearBottomNotes();
}

void RectangleControl::reset() {
    // Tested before the increment, so the first finished lap gives no crown. Lap one raises the
    // count to 3 stars, lap two finds the flag at 1 and moves 3 to 4, the first crown.
    if (flagShouldIncreaseCrown > 0) checkAndIncreaseCrowns();
    ++flagShouldIncreaseCrown;
    transform().setPosition({startPosition.x, orginalPosY, startPosition.z});
    // Tiles go back to the pool before CheckSpawnNext runs below, so the new lap can use them.
    returnTrackNotesToPool();
    mAudio->Restart();
    parkPlayedMarkers();
    if (!isAlreadyAnimatedStar) {
        forceAnimateStars();
        isAlreadyAnimatedStar = true;
    }
    animateTextEndlessChallenge();
    mAudio->reset(lapSpeedUp);
    // The field takes the song's new speed, so that the two stay one speed even where the song's voice
    // holds its pitch at its bound.
    speed = firstLapSpeed * mAudio->speedFactor();
    // A continue later in this lap resumes at the lap's speed, not the first one.
    savedSpeed = speed;
    rectanglesExtra.clear();
    mAudio->CheckSpawnNext();
    // Cleared after the refill, as this flag stops tile recycling.
    isEndSong = false;
}

// Returns the run's score, stars, streaks, speeds and end state to their starting values, but
// leaves the static flags in RectangleParent as they are. Tiles return to the pool before the
// music restarts and CheckSpawnNext fills the field again.
void RectangleControl::resetEverything() {
    transform().setPosition(startPosition);
    isBtnStartPressed = false;
    parkPlayedMarkers();
    speed = firstLapSpeed;
    score = 0;
    shouldAnimatedEndlessText = true;
    numberStarsReach = 0;
    flagShouldIncreaseCrown = 0;
    mScoreText->text = std::to_string(score);
    errorRec->transform().setPosition(errorTileStart);
    if (footer != nullptr) footer->reset();
    btnStart->object().setActive(true);
    if (auto* pressed = btnStart->object().getComponent<engine::Animator>()) pressed->reset();
    initFooter(playingSong, false);
    isAlreadyAnimatedStar = false;
    setupPositionButtonStart();
    isPause = false;
    canPauseMusic = true;
    isEndSong = false;
    returnTrackNotesToPool();
    rectanglesExtra.clear();
    if (particlePerfect != nullptr) particlePerfect->object().setActive(false);
    mAudio->resetToOrginalSpeed();
    mAudio->Restart();
    mAudio->CheckSpawnNext();
    savedSpeed = firstLapSpeed;
    countFailed = 0;
    isVideoRewarded = false;
    totalPerfect = 0;
    perfectHitsInRun_ = 0;
    longestPerfectStreak_ = 0;
    runEnd_ = RunEnd::MissedTile;
    isGameOverAlready = false;
}

void RectangleControl::showVideoAds() {
    // If no video could be shown, no close callback can be counted on, so the run ends here.
    if (!mMenuWrapper->showVideoAdsInGamePlay()) mTestScript->stopGameAndStartGameOver();
}

void RectangleControl::onHandleVideoRewarded() {
    // A reward later than half a second after its video closed finds the run ended and the offer
    // gone; paying it would resume the run under the result panel.
    if (isVideoRewarded || mTestScript->isStopGameAlready()) return;
    isVideoRewarded = true;
    mTestScript->onVideoReward();
}

void RectangleControl::onHandleVideoClosed() { startRoutine(ieVideoClosed()); }

engine::Routine RectangleControl::ieVideoClosed() {
    // Waits because the reward may arrive after the close; the flag is then used up, so the next
    // video can pay again.
    co_await engine::seconds(0.5f);
    if (isVideoRewarded) {
        isVideoRewarded = false;
    } else {
        mTestScript->stopGameAndStartGameOver();
    }
}

}  // namespace keyfall::gameplay
