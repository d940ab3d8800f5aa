/*
 * Readies a recycled tile for its next note and moves it out of sight between uses.
 */
#include "gameplay/field/rectangle.h"

#include "platform/engine/objects/object.h"

namespace keyfall::gameplay {

namespace {
constexpr engine::Vec3 parkingPlace{-50, -50, 0};
}

// Leaves reachEndPoint and currentPosPlayingSound alone; a reused tile needs reset for those.
void Rectangle::init(float defaultHeight) {
    heightRectangleInRow = 1;
    heightRecInWorld = defaultHeight;
    isHit = false;
    compareHeightInWorld = defaultHeight;
}

void Rectangle::init(float defaultHeight, float evt) {
    init(defaultHeight);
    eventTimeSample = evt;
}

void Rectangle::reset() {
    isHit = false;
    reachEndPoint = false;
    currentPosPlayingSound = 0;
}

void Rectangle::resetPosition() { transform().setPosition(parkingPlace); }

}  // namespace keyfall::gameplay
