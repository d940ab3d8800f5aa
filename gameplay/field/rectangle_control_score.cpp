/*
 * Keeps the score and shows everything the player earns: stars, crowns, the footer's record, the
 * two timing words and the endless banner. A hit adds to the score and, at most twice a second,
 * refreshes the text and checks for new stars; finished laps add the third star and then crowns.
 * numberStarsReach holds both on one scale, 1 to 3 for stars and above 3 for crowns. Timed effects
 * run as routines, while the word animations are built once and replayed.
 */
#include <algorithm>

#include "catalog/game_stats.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/interfaces/field_effects.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/audio/sound_events/sound_event_player.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/drawing/particle_emitter.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tween_manager.h"

namespace keyfall::gameplay {

namespace {

void setAlpha(engine::TextMesh& text, float alpha) { text.color.a = alpha; }

void setActiveAll(std::initializer_list<engine::Object*> groups, bool active) {
    // Null groups are skipped, so a scene need not supply all of them.
    for (engine::Object* group : groups) {
        if (group != nullptr) group->setActive(active);
    }
}

}  // namespace

void RectangleControl::playSound(const std::string& path) {
    engine().services().get<audio::SoundEventPlayer>().play(path);
}

void RectangleControl::initScore(int deltaScore) {
    // The score is added before the time test, so no point is lost when the display is held back.
    // Hits at 0, 0.2 and 0.6 seconds refresh the text at 0 and 0.6, the second showing all three
    // points.
    score += deltaScore;
    if (time().time() - timeLastTriggerScore <= 0.5f) return;
    timeLastTriggerScore = time().time();
    mScoreText->text = std::to_string(score);
    if (animScoreText != nullptr) animScoreText->setTrigger("Score");
    doAnimateStars();
}

// Writes the final total, which initScore may have left off the screen during its half second.
void RectangleControl::showScore() { mScoreText->text = std::to_string(score); }

void RectangleControl::doAnimateStars() {
    // Stars from score stop once a lap has been finished, and a run in custom speed mode gets none
    // from score.
    if (isAlreadyAnimatedStar || playingSong->isPlayCustomSpeedMode) return;
    // The score gives stars only; crowns are for laps, even where a short track's formula goes past 3.
    const int a = std::min(mAudio->getStarsReach(score), 3);
    // The count only climbs here, so an equal or lower result starts no animation. A jump from 1
    // to 3 plays once.
    if (numberStarsReach < a) {
        numberStarsReach = a;
        startRoutine(animateStars());
        if (numberStarsReach == 2 && particleController != nullptr) particleController->animateStars();
    }
}

// Finishing a lap grants all three stars whatever the score; a count already at 3 or more is left
// alone.
void RectangleControl::forceAnimateStars() {
    if (numberStarsReach <= 2) {
        numberStarsReach = 3;
        startRoutine(animateStars());
    }
}

void RectangleControl::checkAndIncreaseCrowns() {
    // Needs all three stars first. Each call moves the count up one, from 3 as far as 7.
    if (3 <= numberStarsReach && numberStarsReach <= 6) {
        ++numberStarsReach;
        catalog::GameStats::updateNumberStarReach(numberStarsReach);
        startRoutine(animateCrowns());
    }
}

// Two stars have their own group and icon list. A single star starts at icon 1 instead of 0, and
// three stars start at 0.
engine::Routine RectangleControl::animateStars() {
    const bool two = numberStarsReach == 2;
    // The star count is read again before each icon: a later star can come while these are pressed.
    return pressIcons(two ? *starsHighScoreTwo : *starsHighScore, two ? animsStar2 : animsStar1,
                      two || numberStarsReach != 1 ? 0 : 1, [this] { return numberStarsReach; });
}

engine::Routine RectangleControl::animateCrowns() {
    const bool two = numberStarsReach == 5;
    // Taken as a fixed number, unlike the star count: a count of 5 means two crowns and uses the
    // separate pair.
    const int crowns = numberStarsReach - 3;
    return pressIcons(two ? *crownsHighScoreTwo : *crownsHighScore, two ? animsCrown2 : animsCrown1,
                      two || numberStarsReach != 4 ? 0 : 1, [crowns] { return crowns; });
}

// The routine keeps its own copy of count across waits, but group and icons are references and
// must outlive it. With first 1 and a count of 1, just icon 1 is pressed; the size test stops a
// larger count from running past the list.
engine::Routine RectangleControl::pressIcons(engine::Object& group, const std::vector<engine::Animator*>& icons,
                                             int first, std::function<int()> count) {
    group.setActive(true);
    for (int i = first; i < first + count() && i < static_cast<int>(icons.size()); ++i) {
        icons[static_cast<std::size_t>(i)]->setTrigger("Pressed");
        co_await engine::seconds(0.2f);
    }
    // resetEverything can zero the count during the waits above; the test keeps a sound from
    // playing then.
    if (numberStarsReach > 0) playOneshotSound(numberStarsReach);
    startRoutine(hideStarsAndCrownsLater());
}

engine::Routine RectangleControl::hideStarsAndCrownsLater() {
    co_await engine::seconds(4.0f);
    hideStarsAndCrowns();
}

void RectangleControl::playOneshotSound(int numberStars) {
    static constexpr const char* sounds[] = {"event:/Sound/MainNotes/PassPageThree",
                                             "event:/Sound/MainNotes/PassPageOne",
                                             "event:/Sound/MainNotes/PassPageTwo"};
    // The remainder picks the sound, so crowns repeat the star sounds: 1 and 4 use index 1, 2 and
    // 5 index 2, 3 and 6 index 0.
    playSound(sounds[numberStars % 3]);
}

void RectangleControl::hideStarsAndCrowns() {
    setActiveAll({starsHighScore, crownsHighScore, starsHighScoreTwo, crownsHighScoreTwo}, false);
}

void RectangleControl::initFooter(const catalog::SongInfoRef& info, bool) {
    title->text = info->songName;
    bestScore->text = "Best score: " + std::to_string(info->bestScore);
    startRoutine(animateStars(info->numberStarsReach, footerStars));
}

// The icon list is passed by value, so it stays valid while the routine waits. Up to 3 highlights
// that many icons; above 3, all icons change to crowns and the excess lights up, so 5 lights two.
engine::Routine RectangleControl::animateStars(int numberStars, std::vector<engine::Animator*> animator) {
    if (numberStars <= 3) {
        for (int i = 0; i < numberStars && i < static_cast<int>(animator.size()); ++i) {
            co_await engine::seconds(0.1f);
            animator[static_cast<std::size_t>(i)]->setTrigger("Highlight");
        }
        co_return;
    }
    for (engine::Animator* icon : animator) icon->setTrigger("CrownNormal");
    // A count of 7 would give four crowns, so it is held at three.
    const int crowns = std::min(numberStars - 3, 3);
    for (int i = 0; i < crowns && i < static_cast<int>(animator.size()); ++i) {
        co_await engine::seconds(0.1f);
        animator[static_cast<std::size_t>(i)]->setTrigger("CrownHighlight");
    }
}

// Builds the sequence without starting it; the caller keeps it and plays it. The word grows and
// rises to 2.5 for 0.3 seconds, then settles at 2.2 by 0.7 while it fades and shrinks by 0.5.
engine::Sequence RectangleControl::buildWordSequence(engine::TextMesh& word, engine::Object& mover,
                                                     bool rewindWordAfter) {
    engine::TweenManager& tweens = engine().tweens();
    setAlpha(word, 1);
    engine::Object& wordObject = word.object();
    const engine::Vec3 rememberedScale = wordObject.transform().localScale;
    engine::Sequence sequence = tweens.sequence();
    sequence.insert(0, tweens.scale(wordObject, engine::Vec3{1, 1, 1}, 0.3f))
        .insert(0, tweens.moveLocalY(mover, 2.5f, 0.3f))
        .insert(0.3f, tweens.moveLocalY(mover, 2.2f, 0.4f))
        .insert(0.3f, tweens.fade(word, 0, 0.2f))
        .insert(0.3f, tweens.scale(wordObject, engine::Vec3{0.7f, 0.7f, 0.7f}, 0.2f));
    sequence.onComplete([this, &wordObject, rememberedScale, rewindWordAfter] {
        // The last tween leaves the word at 0.7, so the scale it had before is put back for the
        // next showing.
        wordObject.transform().localScale = rememberedScale;
        if (rewindWordAfter) engine().tweens().rewind(wordObject);
    });
    return sequence;
}

// totalPerfect is the current streak, which animateAmazeText sets to zero; perfectHitsInRun_ keeps
// counting through the run. The two words trade places between the visible and the hidden
// position, so one covers the other's exit.
void RectangleControl::animatePerfectText() {
    ++totalPerfect;
    ++perfectHitsInRun_;
    longestPerfectStreak_ = std::max(longestPerfectStreak_, totalPerfect);
    animatedTextAmaze->transform().localPosition = textHiddenPos;
    animatedTextPf->transform().localPosition = textOriginalPos;
    if (particlePerfect != nullptr) {
        // resetEverything switches the particles off, so they may need switching on before they
        // can play.
        if (!particlePerfect->object().activeSelf()) particlePerfect->object().setActive(true);
        particlePerfect->clear();
        particlePerfect->play();
    }
    // The first call builds the word and returns before the counter code, so the streak number
    // comes up from later calls.
    if (!textPfSeq) {
        textPfSeq = buildWordSequence(*textPerfect, *animatedTextPf, false);
        textPfSeq.play();
        return;
    }
    engine::Object& counter = textTotalPerfect->object();
    if (totalPerfect > 1) {
        textTotalPerfect->text = std::string("x").append(std::to_string(totalPerfect));
        if (counter.activeInHierarchy()) {
            setAlpha(*textTotalPerfect, 1);
            // Set before the sequence is built, so the number grows from 0.1 to 1.
            counter.transform().localScale = {0.1f, 0.1f, 0.1f};
        }
        if (totalPfSeq) {
            totalPfSeq.rewind();
        } else {
            engine::TweenManager& tweens = engine().tweens();
            totalPfSeq = tweens.sequence();
            totalPfSeq.insert(0, tweens.scale(counter, engine::Vec3{1, 1, 1}, 0.3f))
                .insert(0.8f, tweens.fade(*textTotalPerfect, 0, 0.4f));
        }
        totalPfSeq.play();
    } else if (counter.activeInHierarchy()) {
        textTotalPerfect->text.clear();
    }
    // Rewinding first makes a quick second hit restart the word from the beginning.
    textPfSeq.rewind();
    textPfSeq.play();
}

void RectangleControl::animateAmazeText() {
    totalPerfect = 0;
    animatedTextAmaze->transform().localPosition = textOriginalPos;
    animatedTextPf->transform().localPosition = textHiddenPos;
    if (tAmazeSeq) {
        tAmazeSeq.rewind();
        tAmazeSeq.play();
        return;
    }
    tAmazeSeq = buildWordSequence(*textAmaze, *animatedTextAmaze, true);
    tAmazeSeq.play();
}

void RectangleControl::animateTextEndlessChallenge() {
    // The active test prevents a second banner while one is up, and the flag stays false after a
    // showing until resetEverything sets it.
    if (shouldAnimatedEndlessText && !endlessTextAnim->object().activeSelf()) startRoutine(showEndlessBanner());
}

engine::Routine RectangleControl::showEndlessBanner() {
    endlessTextAnim->object().setActive(true);
    endlessTextAnim->setTrigger("Display");
    // Fades in over ten steps in one second, holds for 0.8, then drops from 0.8 to 0 in five steps
    // of 0.05 seconds.
    for (int step = 1; step <= 10; ++step) {
        setAlpha(*endlessText, static_cast<float>(step) * 0.1f);
        co_await engine::seconds(0.1f);
    }
    co_await engine::seconds(0.8f);
    for (int step = 4; step >= 0; --step) {
        setAlpha(*endlessText, static_cast<float>(step) * 0.2f);
        co_await engine::seconds(0.05f);
    }
    endlessText->object().setActive(false);
    shouldAnimatedEndlessText = false;
}

engine::Routine RectangleControl::disableEndlessText() {
    co_await engine::seconds(2.0f);
    endlessTextAnim->object().setActive(false);
}

}  // namespace keyfall::gameplay
