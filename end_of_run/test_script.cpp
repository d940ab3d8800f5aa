/*
 * Shows the continue offer, takes the payment and either resumes the run or ends it with the
 * result panel. setParentActive opens the offer and update empties the ring. A payment by diamonds
 * or video leads through exitTryAgainPanel to hideTryAgainPanel, which resumes the field and
 * clears the flags for the next offer; an emptied ring or the stop button leads to
 * stopGameAndStartGameOver.
 */
#include "end_of_run/test_script.h"

#include <string>

#include "catalog/game_stats.h"
#include "gameplay/click_melody/song_controller.h"
#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/drawing/sprite_renderer.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/time.h"
#include "platform/engine/tween/tween_manager.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/text.h"

namespace keyfall::end_of_run {

void TestScript::update() {
    // An empty ring takes no further steps, so exitTryAgainPanel can set the fill to 0 without the
    // next frames taking it for time run out.
    if (shouldStopCountDown || circleImg == nullptr || !circleImg->isActiveAndEnabled() || circleImg->fillAmount <= 0) {
        return;
    }
    const float frameTime = time().deltaTime();
    lastTimeScale += frameTime;
    if (lastTimeScale > 0.05f) {
        lastTimeScale = 0;
        circleImg->fillAmount -= 0.01f;
        if (circleImg->fillAmount <= 0) stopGameAndStartGameOver();
    }
    lastTimeScale += frameTime;
}

void TestScript::setParentActive() {
    circleObject->setActive(true);
    circleParent->setActive(true);
    // Both grow from nothing, the text from 0.3 to 0.6 s and the bottom from 0.5 to 0.7 s. The
    // zero scale matters after an offer that was stopped, which leaves them at full size.
    circleText->transform().localScale = {0, 0, 0};
    circleBottom->transform().localScale = {0, 0, 0};
    circleText->setActive(true);
    engine::TweenManager& tweens = engine().tweens();
    tweens.scale(*circleText, 1, 0.3f).setDelay(0.3f).play();
    tweens.scale(*circleBottom, 1, 0.2f).setDelay(0.5f).play();
    // The layout picked here is also the record of how the offer is paid: paysByVideo and
    // stopGameAndStartGameOver read it back.
    const bool diamonds = IsEnoughDiamondForContinueGame();
    LayoutVideoAds->setActive(!diamonds);
    LayoutNoVideoAds->setActive(diamonds);
}

void TestScript::continueGame() {
    // A second press before the offer closes is ignored, or the price could be taken twice.
    if (isContinueGame) return;
    isContinueGame = true;
    shouldStopCountDown = true;
    if (substractDiamondAndDoAnimation(gameplay::continuePrice, false)) {
        playNotesClick();
        canContinue = true;
    } else {
        rectangleScript->showVideoAds();
    }
}

bool TestScript::IsEnoughDiamondForContinueGame() {
    return catalog::GameStats::getTotalDiamonds() >= gameplay::continuePrice;
}

bool TestScript::isOfferShown() const { return circleObject->activeSelf(); }

bool TestScript::paysByVideo() const { return LayoutVideoAds->activeSelf(); }

bool TestScript::substractDiamondAndDoAnimation(int diamond, bool isVideoRewarded) {
    if (!IsEnoughDiamondForContinueGame()) return false;
    catalog::GameStats::setTotalDiamonds(-diamond);
    if (isVideoRewarded) {
        diamondAnimationComplete();
        return true;
    }
    engine::TweenManager& tweens = engine().tweens();
    engine::Object& icon = animateImgDiamondNoVideoAds->object();
    engine::Object& price = animateTextDiamondNoVideoAds->object();
    // Kept in a member so that diamondAnimationComplete can rewind it: the moves are relative, and
    // without the rewind the next payment would start 80 higher.
    sequence5 = tweens.sequence();
    sequence5.insert(0, tweens.moveLocalY(icon, 80, 0.3f).setRelative())
        .insert(0, tweens.moveLocalY(price, 80, 0.3f).setRelative())
        .onComplete([this] { diamondAnimationComplete(); });
    sequence5.play();
    tweens.fade(*animateImgDiamondNoVideoAds, 0.5f, 0.3f).play();
    tweens.fade(*animateTextDiamondNoVideoAds, 0.5f, 0.3f).play();
    return true;
}

void TestScript::onVideoReward() {
    canContinue = true;
    // The reward is added before the price is taken, so the balance test in the next call sees it.
    catalog::GameStats::increaseBy6Diamonds();
    substractDiamondAndDoAnimation(gameplay::continuePrice, true);
}

void TestScript::diamondAnimationComplete() {
    // A video payment builds no sequence, so sequence5 may still be empty here.
    if (sequence5) sequence5.rewind();
    exitTryAgainPanel();
}

void TestScript::exitTryAgainPanel() {
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence closing = tweens.sequence();
    // The text shrinks until 0.3 s and the bottom from 0.2 to 0.4 s, so hideTryAgainPanel runs 0.4
    // s after the start.
    closing.insert(0, tweens.scale(*circleText, 0, 0.3f))
        .insert(0.2f, tweens.scale(*circleBottom, 0, 0.2f))
        .onComplete([this] { animationComplete(); });
    closing.play();
    circleImg->fillAmount = 0;
}

void TestScript::hideTryAgainPanel() {
    if (canContinue) {
        rectangleScript->doResume();
        canContinue = false;
    }
    shouldStopCountDown = false;
    isContinueGame = false;
    circleImg->fillAmount = 1;
    circleObject->setActive(false);
}

void TestScript::stopGameAndStartGameOver() {
    if (isStopGameAlready()) return;
    // Once diamonds are paid the run can't be ended here; while a video is awaited it still can.
    if (isContinueGame && !LayoutVideoAds->activeSelf()) return;
    // Hiding comes first: from then on isStopGameAlready is true and a repeated call does nothing.
    hideTryAgainPanel();
    rectangleScript->resetAllVariables();
    starGameOverState();
}

bool TestScript::isStopGameAlready() const { return !circleObject->activeSelf(); }

void TestScript::starGameOverState() {
    engine::Scene& scene = engine().scene();
    if (obj != nullptr) scene.destroy(*obj);
    const engine::Vec3 at = transform().position();
    obj = &scene.instantiate(gameOver, at, transform().rotation(), &object());
    textScore->text = std::to_string(0);
    textScore->object().setActive(false);
    lines->setActive(false);
    shouldStopCountDown = false;
    isContinueGame = false;
}

void TestScript::reloadPlayScene() {
    rectangleScript->resetEverything();
    gameplay::RectangleParent::isGameOver = false;
    if (obj != nullptr) {
        engine().scene().destroy(*obj);
        // Cleared so that the next starGameOverState does not destroy the same panel again.
        obj = nullptr;
    }
    textScore->object().setActive(true);
    lines->setActive(true);
}

void TestScript::resetStateGame() {
    shouldStopCountDown = false;
    isContinueGame = false;
}

void TestScript::playNotesClick() { gameplay::SongController::getInstance().playNoteSAccordingClick(*this); }

}  // namespace keyfall::end_of_run
