/*
 * Checks the camera's conversions between screen pixels, viewport fractions and world units. Each
 * sample point is written in all three spaces and converted along six routes, so an error in one
 * direction can't hide behind its inverse.
 */
#include "platform/engine/drawing/camera.h"

#include <gtest/gtest.h>

namespace keyfall::engine {
namespace {

// One point in three spaces. The z of screen and viewport is the depth in front of the camera,
// which stands at world z -10, so depth 10 lands on world z 0.
struct Conversion {
    Vec3 screen;
    Vec3 viewport;
    Vec3 world;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << "screen (" << c.screen.x << ", " << c.screen.y << ")"; }

// A 540 x 960 window with orthographic size 5 sees 5.625 x 10 world units around the origin.
class CameraConversion : public ::testing::TestWithParam<Conversion> {
protected:
    CameraConversion() { camera.setPixelSize(540, 960); }
    Camera camera;
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_P(CameraConversion, AgreesInEveryDirection) {
    const Conversion c = GetParam();
    expectNear(camera.screenToViewportPoint(c.screen), c.viewport);
    expectNear(camera.viewportToScreenPoint(c.viewport), c.screen);
    expectNear(camera.viewportToWorldPoint(c.viewport), c.world);
    expectNear(camera.worldToViewportPoint(c.world), c.viewport);
    expectNear(camera.screenToWorldPoint(c.screen), c.world);
    expectNear(camera.worldToScreenPoint(c.world), c.screen);
}

// In the last point 135 / 540 is 0.25 of the width, and (0.25 - 0.5) * 5.625 gives x = -1.40625.
INSTANTIATE_TEST_SUITE_P(Points, CameraConversion,
                         ::testing::Values(Conversion{{270, 480, 10}, {0.5f, 0.5f, 10}, {0, 0, 0}},
                                           Conversion{{0, 0, 10}, {0, 0, 10}, {-2.8125f, -5, 0}},
                                           Conversion{{540, 960, 0}, {1, 1, 0}, {2.8125f, 5, -10}},
                                           Conversion{{135, 240, 10}, {0.25f, 0.25f, 10}, {-1.40625f, -2.5f, 0}}));

TEST(Camera, AspectFollowsTheWindow) {
    Camera camera;
    camera.setPixelSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5625f);
    camera.setPixelSize(960, 540);
    // The visible height stays 10 units, so a wider window shows more to the sides: the right edge
    // is 5 * 16 / 9, about 8.89.
    EXPECT_FLOAT_EQ(camera.viewportToWorldPoint({1, 1, 10}).x, 5 * 960.0f / 540.0f);
}

}  // namespace
}  // namespace keyfall::engine
