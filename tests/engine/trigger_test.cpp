/*
 * Drives a whole engine frame by frame and checks when a trigger box reports another box coming
 * in. The fixture puts a trigger area with a listener and a movable box into one scene. Each test
 * changes position, scale, flags or activity, runs a frame, and reads the names the listener
 * gathered. Entries are found while a frame runs, so a change counts only after the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/collision/box_collider_2d.h"
#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

// Keeps the names of the objects whose boxes entered its object's trigger, and can destroy them.
class EntryLog : public Component, public TriggerListener2D {
public:
    // Holds copies of the names, so the log stays readable after an entrant is destroyed.
    std::vector<std::string> entered;
    bool destroyEntrant = false;

    void onTriggerEnter2D(BoxCollider2D& other) override {
        entered.push_back(other.object().name());
        if (destroyEntrant) engine().scene().destroy(other.object());
    }
};

// A trigger 2 × 2 around the origin and a unit box that the test moves about.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        Object& areaObject = engine.scene().createObject("Area");
        area = &areaObject.addComponent<BoxCollider2D>();
        area->size = {2, 2};
        area->isTrigger = true;
        log = &areaObject.addComponent<EntryLog>();
        mover = &engine.scene().createObject("Tile");
        moverBox = &mover->addComponent<BoxCollider2D>();
    }

    // Moves first and then runs one frame, so the overlap is judged at the new position.
    void frameWithMoverAt(Vec3 position) {
        mover->transform().setPosition(position);
        engine.frame(1 / 60.f);
    }

    Engine engine;
    // These pointers refer to objects in the engine's scene and are good only while those objects
    // exist.
    BoxCollider2D* area = nullptr;
    EntryLog* log = nullptr;
    Object* mover = nullptr;
    BoxCollider2D* moverBox = nullptr;
};

TEST_F(TriggerTest, ABoxIsReportedOncePerEntry) {
    struct Step {
        float y;
        std::size_t entries;  // heard so far
    };
    // The unit box around y overlaps the area while |y| < 1.5; touching edges do not overlap.
    const Step steps[] = {{5, 0}, {1.5f, 0}, {1.4f, 1}, {0, 1}, {-1.4f, 1}, {-1.6f, 1}, {-1, 2}, {-1, 2}};
    // The count adds up over the steps: y 1.4 enters, 0 and -1.4 stay inside, -1.6 leaves without
    // a report, and -1 is the second entry.
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "at y " << step.y);
        frameWithMoverAt({0, step.y, 0});
        EXPECT_EQ(log->entered.size(), step.entries);
    }
    EXPECT_EQ(log->entered.front(), "Tile");
}

TEST_F(TriggerTest, BoxesFollowTheirObjectsScaleAndOffset) {
    struct Case {
        Vec3 scale;
        Vec2 offset;
        Vec3 position;
        bool enters;
    };
    const Case cases[] = {
        {{1, 1, 1}, {0, 0}, {3, 0, 0}, false},    {{5, 1, 1}, {0, 0}, {3, 0, 0}, true},  // 5 wide: reaches x 0.5
        {{-5, 1, 1}, {0, 0}, {3, 0, 0}, true},     // a mirrored object keeps its width
        {{1, 1, 1}, {-2, 0}, {3, 0, 0}, true},     // moved to x 1
        {{2, 2, 1}, {-1, 0}, {3.5f, 0, 0}, true},  // the offset scales too: centred at 1.5, 2 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at x " << c.position.x << " scaled " << c.scale.x);
        log->entered.clear();
        // Parking the box far away ends the previous case's overlap. Without this frame the next
        // overlapping case would be a continued stay and report nothing.
        frameWithMoverAt({50, 50, 0});
        mover->transform().localScale = c.scale;
        moverBox->offset = c.offset;
        // With offset -1 and scale 2 the box is centred at 3.5 - 2 = 1.5 and starts at 0.5, inside
        // the area's edge at 1. An unscaled offset would start it at 1.5, outside.
        frameWithMoverAt(c.position);
        EXPECT_EQ(log->entered.size(), c.enters ? 1u : 0u);
    }
}

TEST_F(TriggerTest, OnlyActiveTriggerBoxesHearAndOnlyActiveBoxesEnter) {
    frameWithMoverAt({0, 0, 0});
    ASSERT_EQ(log->entered.size(), 1u);
    mover->setActive(false);
    frameWithMoverAt({0, 0, 0});
    mover->setActive(true);
    frameWithMoverAt({0, 0, 0});
    EXPECT_EQ(log->entered.size(), 2u) << "coming back on inside the area is a new entry";

    area->isTrigger = false;
    // Leaving and coming back makes a fresh entry possible, so silence afterwards is due to the
    // flag and not to an overlap that never ended.
    frameWithMoverAt({50, 0, 0});
    frameWithMoverAt({0, 0, 0});
    EXPECT_EQ(log->entered.size(), 2u) << "a plain box hears nothing";

    moverBox->isTrigger = true;
    auto& moverLog = mover->addComponent<EntryLog>();
    frameWithMoverAt({50, 0, 0});
    frameWithMoverAt({0, 0, 0});
    EXPECT_EQ(moverLog.entered, std::vector<std::string>{"Area"}) << "a trigger hears plain boxes come in";
}

TEST_F(TriggerTest, AListenerMayDestroyWhatEntered) {
    log->destroyEntrant = true;
    // The listener destroys the tile from inside its callback, so mover and moverBox must not be
    // used after this frame.
    frameWithMoverAt({0, 0, 0});
    EXPECT_EQ(engine.scene().find("Tile"), nullptr);
    Object& next = engine.scene().createObject("Next");
    next.addComponent<BoxCollider2D>();
    engine.frame(1 / 60.f);
    // The second entry shows that the area still hears newcomers after an entrant was destroyed
    // during a report.
    EXPECT_EQ(log->entered, (std::vector<std::string>{"Tile", "Next"}));
}

}  // namespace
}  // namespace keyfall::engine
