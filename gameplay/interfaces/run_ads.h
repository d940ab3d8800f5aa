#pragma once

namespace keyfall::gameplay {

// The ads a run asks for: an interstitial when it ends and a rewarded video that pays for a continue.
// Whoever owns the game's advertising implements it and tells the field how the video went
// (onHandleVideoRewarded, onHandleVideoClosed).
class RunAds {
public:
    virtual bool isRewardVideoLoaded() const = 0;
    virtual void showInterstialAds() = 0;
    // Shows the rewarded video of a continue; false when none is ready.
    virtual bool showVideoAdsInGamePlay() = 0;

protected:
    ~RunAds() = default;
};

}  // namespace keyfall::gameplay
