/*
 * Holds the state of one continue offer at a time and the scene objects it shows. setParentActive
 * opens the offer; continueGame, buttonClickStopGame or the emptied ring settles it. Payment and
 * closing finish in tween callbacks that hold a plain pointer to this object, so it must outlive
 * them.
 */
#pragma once

#include "gameplay/interfaces/continue_offer.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/objects/scene.h"
#include "platform/engine/tween/tween.h"

namespace keyfall::engine {
class TextMesh;
}
namespace keyfall::ui {
class Image;
class Text;
}  // namespace keyfall::ui
namespace keyfall::gameplay {
class RectangleControl;
}

namespace keyfall::end_of_run {

// The continue offer after the first loss of a run, with its countdown ring, and the owner of the
// result panel that follows a run that is not continued.
class TestScript : public engine::Component, public gameplay::ContinueOffer {
public:
    // Set by the scene.
    engine::Template gameOver;
    // The result panel made last, or null once reloadPlayScene has removed it.
    engine::Object* obj = nullptr;
    engine::TextMesh* textScore = nullptr;
    engine::Object* lines = nullptr;
    engine::Object* circleObject = nullptr;
    engine::Object* circleParent = nullptr;
    engine::Object* circleText = nullptr;
    engine::Object* circleBottom = nullptr;
    ui::Text* animateTextDiamondNoVideoAds = nullptr;
    ui::Image* animateImgDiamondNoVideoAds = nullptr;
    engine::Object* LayoutVideoAds = nullptr;
    engine::Object* LayoutNoVideoAds = nullptr;
    ui::Image* circleImg = nullptr;
    gameplay::RectangleControl* rectangleScript = nullptr;

    float lastTimeScale = 0;
    // Freezes the ring once continueGame has been called.
    bool shouldStopCountDown = false;
    // Set when the continue is paid; hideTryAgainPanel turns it into a resume and clears it.
    bool canContinue = false;
    // Set by the first call of continueGame, and blocks further ones until the flags are reset.
    bool isContinueGame = false;
    // The rise of the diamond icon and price, empty until a first payment by diamonds.
    engine::Sequence sequence5;

    void update() override;

    void setParentActive() override;
    void continueGame() override;
    void buttonClickStopGame() override { stopGameAndStartGameOver(); }
    bool isOfferShown() const override;
    bool paysByVideo() const override;
    static bool IsEnoughDiamondForContinueGame();
    bool substractDiamondAndDoAnimation(int diamond, bool isVideoRewarded);
    void onVideoReward() override;
    void diamondAnimationComplete();
    void exitTryAgainPanel();
    void animationComplete() { hideTryAgainPanel(); }
    void hideTryAgainPanel();
    void stopGameAndStartGameOver() override;
    bool isStopGameAlready() const override;
    void starGameOverState() override;
    void reloadPlayScene();
    void resetStateGame();
    void playNotesClick();
};

}  // namespace keyfall::end_of_run
