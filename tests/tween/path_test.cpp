/*
 * Flies an object along waypoints and checks where it passes, how evenly it moves and where it
 * lands. The fixture runs the engine a frame at a time while the flight plays and records the
 * positions, which the tests then measure. Linear easing is set throughout, so that distance along
 * the path is proportional to time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/tween/frames.h"

namespace keyfall::engine {
namespace {

using testing::frameTime;
using testing::runFor;

class PathTest : public ::testing::Test {
protected:
    // Positions at every frame until the flight calls back.
    std::vector<Vec3> fly(const Tweener& flight) {
        // Ends when the flight completes or its callback rewinds it. The position before the first
        // frame is not recorded, and a flight that loops for ever would never return.
        std::vector<Vec3> positions;
        while (flight.isPlaying()) {
            engine.frame(frameTime);
            positions.push_back(object.transform().position());
        }
        return positions;
    }

    Engine engine;
    TweenManager& tweens = engine.tweens();
    Object& object = engine.scene().createObject("Flyer");
};

float closestApproach(const std::vector<Vec3>& positions, Vec3 point) {
    // An empty list gives the largest float, which fails any sensible upper bound.
    float closest = std::numeric_limits<float>::max();
    for (Vec3 p : positions) closest = std::min(closest, distance(p, point));
    return closest;
}

TEST_F(PathTest, AFlightWaitsPassesThroughItsWaypointsAndEndsOnTheLast) {
    const Vec3 start{-400, -575, 2};
    const Vec3 middle{-401.6646f, -573.4635f, 2};
    const Vec3 last{-390.9327f, -571.9512f, 3};
    object.transform().setPosition(start);
    Vec3 landed;
    Tweener flight;
    flight = tweens.path(object, {middle, last}, 7, 10).setEase(Ease::Linear).setDelay(4).onComplete([&] {
        // Stored before the rewind, which moves the object back to the start within the same
        // frame.
        landed = object.transform().position();
        flight.rewind();
    });
    runFor(engine, 4);
    EXPECT_EQ(object.transform().position(), start);

    std::vector<Vec3> positions = fly(flight);
    // 7 s make about 420 frames; two frames of slack cover rounding in the summed time.
    EXPECT_NEAR(static_cast<float>(positions.size()) * frameTime, 7, 2 * frameTime);
    float longestStep = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        longestStep = std::max(longestStep, distance(positions[i - 1], positions[i]));
    }
    EXPECT_LT(closestApproach(positions, middle), longestStep);
    EXPECT_EQ(landed, last);
    EXPECT_EQ(object.transform().position(), start);  // the callback rewound it
}

TEST_F(PathTest, WalksTheCurveByLengthSoThatTheSpeedIsSteady) {
    // A short span and a long one, which a walk by curve parameter would cross at very different speeds.
    Tweener flight = tweens.path(object, {{1, 1, 0}, {9, 0, 0}}, 2, 100).setEase(Ease::Linear);
    std::vector<Vec3> positions = fly(flight);
    std::vector<float> steps;
    // Leaves out the last step, which may be cut short by the end of the path.
    for (std::size_t i = 1; i + 1 < positions.size(); ++i) steps.push_back(distance(positions[i - 1], positions[i]));
    auto [slowest, fastest] = std::minmax_element(steps.begin(), steps.end());
    // The straight spans measure about 1.4 and 8.1, so equal time for each would make the second
    // over five times as fast.
    EXPECT_LT(*fastest / *slowest, 1.05f);
}

TEST_F(PathTest, OneWaypointIsAStraightFlight) {
    object.transform().localPosition = {1, 1, 0};
    tweens.path(object, {{3, 5, 0}}, 2).setEase(Ease::Linear);
    // Half of the 2 s from (1, 1) to (3, 5) gives (2, 3).
    runFor(engine, 1);
    Vec3 p = object.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_NEAR(p.y, 3, 1e-3f);
}

}  // namespace
}  // namespace keyfall::engine
