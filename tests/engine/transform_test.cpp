/*
 * Checks how a transform resolves its place, rotation and scale through a parent, and how a world
 * value written to it turns back into a local one. Table rows drive the position checks through a
 * parent and one child. A separate test covers how rotations and scales combine.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/object.h"

namespace keyfall::engine {
namespace {

// Compares within 1e-4 per axis, because positions that pass through a rotation need not come out
// exact.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Placement {
    Vec3 parentPosition;
    Vec3 parentScale;
    float parentRotation;
    Vec3 childLocal;
    Vec3 expectedWorld;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << "child (" << p.childLocal.x << ", " << p.childLocal.y << ") under rotation " << p.parentRotation;
}

class WorldPosition : public ::testing::TestWithParam<Placement> {};

TEST_P(WorldPosition, FollowsScaleThenRotationThenMoveOfEachParent) {
    const Placement p = GetParam();
    Object parent("parent");
    parent.transform().localPosition = p.parentPosition;
    parent.transform().localScale = p.parentScale;
    parent.transform().localRotation = p.parentRotation;
    Object& child = parent.createChild("child");
    child.transform().localPosition = p.childLocal;

    // The last row shows the order: (1, 1, 5) scaled by 2, 2, 1 is (2, 2, 5), turned by 180 it is
    // (-2, -2, 5), and moved by 2 along x it is (0, -2, 5).
    expectNear(child.transform().position(), p.expectedWorld);
    expectNear(child.transform().inverseTransformPoint(child.transform().position()), Vec3{});
    // A world position must be stored as the local one that leads back to it under the same
    // parent.
    child.transform().setPosition({7, -3, 2});
    expectNear(child.transform().position(), {7, -3, 2});
}

INSTANTIATE_TEST_SUITE_P(Placements, WorldPosition,
                         ::testing::Values(Placement{{0, 0, 0}, {1, 1, 1}, 0, {1, 2, 3}, {1, 2, 3}},
                                           Placement{{0, 10, 0}, {1, 1, 1}, 0, {-15, -15, -15}, {-15, -5, -15}},
                                           Placement{{1, 1, 0}, {2, 3, 1}, 0, {1, 1, 0}, {3, 4, 0}},
                                           Placement{{0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}},
                                           Placement{{2, 0, 0}, {2, 2, 1}, 180, {1, 1, 5}, {0, -2, 5}}));

TEST(Transform, WorldRotationAndScaleAddUpTheHierarchy) {
    Object root("root");
    root.transform().localRotation = 30;
    root.transform().localScale = {2, 4, 1};
    Object& child = root.createChild("child");
    child.transform().localRotation = -720;
    child.transform().localScale = {0.5f, 0.5f, 1};
    // Rotations are summed without wrapping: 30 - 720 stays -690.
    EXPECT_FLOAT_EQ(child.transform().rotation(), -690);
    EXPECT_EQ(child.transform().lossyScale(), (Vec3{1, 2, 1}));
    child.transform().setRotation(45);
    // The parent's 30 is taken off the world angle: 45 - 30 = 15.
    EXPECT_FLOAT_EQ(child.transform().localRotation, 15);
}

}  // namespace
}  // namespace keyfall::engine
