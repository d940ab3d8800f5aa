#pragma once

namespace keyfall::gameplay {

// Diamonds a continue costs: what the field checks before it offers one and what the offer takes.
inline constexpr int continuePrice = 3;

// What the field asks of the continue offer after a loss. The offer and the result panel it opens
// live above the field; the scene hands the field the one it shows.
class ContinueOffer {
public:
    // Shows the offer with the layout the player can pay by.
    virtual void setParentActive() = 0;
    // Shows the result panel of a run that is not continued.
    virtual void starGameOverState() = 0;
    // Ends the run: the offer was refused, ran out, or its video could not pay.
    virtual void stopGameAndStartGameOver() = 0;
    // True once the offer is gone, so a late reward finds nothing to pay.
    virtual bool isStopGameAlready() const = 0;
    // The rewarded video of a continue paid its reward.
    virtual void onVideoReward() = 0;
    // True while the offer is on screen.
    virtual bool isOfferShown() const = 0;
    // True when the offer shown is paid by a video rather than by diamonds.
    virtual bool paysByVideo() const = 0;
    // The continue button: pays by the layout shown.
    virtual void continueGame() = 0;
    // The give-up button.
    virtual void buttonClickStopGame() = 0;

protected:
    ~ContinueOffer() = default;
};

}  // namespace keyfall::gameplay
