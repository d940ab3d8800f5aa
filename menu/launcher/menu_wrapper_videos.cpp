#include "menu/launcher/menu_wrapper.h"
#include "platform/engine/objects/object.h"
#include "services/ads_helper.h"

// The menu's rewarded videos, which pay diamonds or score points.
namespace keyfall::menu {

namespace {

void setActive(engine::Object* object, bool active) {
    if (object != nullptr) object->setActive(active);
}

}  // namespace

void MenuWrapper::requestDiamondByViewingVideoAds() {
    startRoutine(videoRoutine());
    isDiamondRequested = true;
}

void MenuWrapper::requestPointByViewingVideoAds() {
    startRoutine(videoRoutine());
    isDiamondRequested = false;
}

engine::Routine MenuWrapper::videoRoutine() {
    setActive(dialogLoadingVideoAds, true);
    setActive(circleErrorLoading, true);
    // A request after one that failed starts with the spinner alone.
    setActive(dialogErrorContent, false);
    bool shown = false;
    for (int check = 0; check < 8 && !shown; ++check) {
        co_await engine::seconds(1.0f);
        if (isVideoAdsLoaded) {
            showVideoAds();
            shown = true;
        }
    }
    setActive(circleErrorLoading, false);
    if (shown) {
        setActive(dialogLoadingVideoAds, false);
    } else {
        setActive(dialogErrorContent, true);
        mAdshelper->requestRewardVideo();
    }
}

void MenuWrapper::hideLoadingAndDialogErrorContent() {
    setActive(circleErrorLoading, false);
    setActive(dialogErrorContent, false);
    // The dialog goes with its content: left open it would be an empty box over the menu.
    setActive(dialogLoadingVideoAds, false);
}

}  // namespace keyfall::menu
