/*
 * Checks the order in which the engine calls components and how the object tree behaves when it is
 * built, switched off, destroyed, searched or moved. Probe components write their calls into one
 * shared journal, and the call-order tests compare it with an exact list, so a missing call fails
 * as surely as an extra one. Those tests clear the journal between steps to see only the calls of
 * the step in question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

// Global so that probes made inside the template can reach it. It outlives each test, hence the
// clear in the fixture.
std::vector<std::string> journal;

// Records each lifecycle call it receives, with the name of its object.
class Probe : public Component {
public:
    void awake() override { record("awake"); }
    void start() override { record("start"); }
    void update() override { record("update"); }
    void onApplicationPause(bool paused) override { record(paused ? "pause" : "resume"); }
    void onDestroy() override { record("destroy"); }

private:
    void record(const std::string& what) { journal.push_back(what + " " + object().name()); }
};

// Checks in its awake that the whole tree it belongs to is already built and placed.
class SeesItsTree : public Component {
public:
    void awake() override {
        childCount = object().childCount();
        positionAtAwake = transform().position();
    }
    std::size_t childCount = 0;
    Vec3 positionAtAwake;
};

// Builds a detached tree: no component awakes until the tree enters the scene, so a caller can
// still switch objects off first. Instantiate takes the function itself, and each call of it
// returns a new tree.
std::unique_ptr<Object> tileTemplate() {
    auto root = std::make_unique<Object>("tile");
    root->addComponent<Probe>();
    root->addComponent<SeesItsTree>();
    root->createChild("glow").addComponent<Probe>();
    root->createChild("label").addComponent<Probe>();
    return root;
}

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        journal.clear();
        engine.log().setEcho(false);
    }
    Engine engine;
};

TEST_F(LifecycleTest, InstantiatedTreeAwakesWholeThenStartsBeforeItsFirstUpdate) {
    Object& tile = engine.scene().instantiate(tileTemplate, Vec3{3, 4, 0}, 0);
    EXPECT_EQ(tile.getComponent<SeesItsTree>()->childCount, 2u);
    EXPECT_EQ(tile.getComponent<SeesItsTree>()->positionAtAwake, (Vec3{3, 4, 0}));
    // Parents come before children, and siblings in creation order. In the frame below the whole
    // tree starts before its first update, so an update can rely on the other components having
    // started.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake tile", "awake glow", "awake label"}));
    journal.clear();
    engine.frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"start tile", "start glow", "start label", "update tile",
                                                 "update glow", "update label"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    auto tree = tileTemplate();
    tree->child(0).setActive(false);
    engine.scene().add(std::move(tree));
    EXPECT_EQ(journal, (std::vector<std::string>{"awake tile", "awake label"}));
    engine.frame(1.0f / 60);
    journal.clear();
    // Activation awakes the object inside this call; its start waits for the next frame.
    engine.scene().find("tile/glow")->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake glow"}));
    engine.frame(1.0f / 60);
    // Updates follow the order in which components came alive.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake glow", "start glow", "update tile", "update label", "update glow"}));
}

TEST_F(LifecycleTest, DeactivatedParentStopsUpdatesOfItsChildren) {
    Object& tile = engine.scene().instantiate(tileTemplate);
    engine.frame(1.0f / 60);
    tile.setActive(false);
    journal.clear();
    engine.frame(1.0f / 60);
    EXPECT_TRUE(journal.empty());
    // The child's own switch is still on; it is inactive only through its parent.
    EXPECT_FALSE(tile.child(0).activeInHierarchy());
    EXPECT_TRUE(tile.child(0).activeSelf());
}

TEST_F(LifecycleTest, DestroyedTreeStopsAtOnceAndGoesAtTheEndOfTheFrame) {
    Object& tile = engine.scene().instantiate(tileTemplate);
    engine.frame(1.0f / 60);
    engine.scene().destroy(tile);
    // destroy marks the whole tree at once but leaves it in the scene, so references to it stay
    // usable until the next frame removes it, with no further update.
    EXPECT_TRUE(tile.child(1).isDestroyed());
    EXPECT_EQ(engine.scene().roots().size(), 1u);
    journal.clear();
    engine.frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy tile", "destroy glow", "destroy label"}));
    EXPECT_TRUE(engine.scene().roots().empty());
}

TEST_F(LifecycleTest, PauseNotificationsReachActiveComponents) {
    engine.scene().instantiate(tileTemplate).child(1).setActive(false);
    engine.frame(1.0f / 60);
    journal.clear();
    std::vector<InputEvent> events{InputEvent::pause()};
    engine.frame(1.0f / 60, events);
    // The pause reaches components before the updates of the same frame, and the inactive label
    // gets neither.
    EXPECT_EQ(journal, (std::vector<std::string>{"pause tile", "pause glow", "update tile", "update glow"}));
}

TEST_F(LifecycleTest, LookupsUpAndDownTheHierarchy) {
    Object& root = engine.scene().createObject("root");
    auto& rootProbe = root.addComponent<Probe>();
    Object& panel = root.createChild("panel");
    Object& first = panel.createChild("first");
    auto& firstProbe = first.addComponent<Probe>();
    Object& second = panel.createChild("second");
    second.setActive(false);
    auto& secondProbe = second.addComponent<Probe>();

    // The search upward starts at the object itself and climbs only when there is no match.
    EXPECT_EQ(first.findInParents<Probe>(), &firstProbe);
    EXPECT_EQ(panel.findInParents<Probe>(), &rootProbe);
    EXPECT_EQ(panel.findInChildren<Probe>(), &firstProbe);
    // Inactive objects are included unless false is passed.
    EXPECT_EQ(panel.findAllInChildren<Probe>(), (std::vector<Probe*>{&firstProbe, &secondProbe}));
    EXPECT_EQ(panel.findAllInChildren<Probe>(false), (std::vector<Probe*>{&firstProbe}));
    EXPECT_EQ(root.find("panel/second"), &second);
    EXPECT_EQ(root.find("panel/third"), nullptr);
    // A scene path names the root as well, while Object::find starts below the object.
    EXPECT_EQ(engine.scene().find("root/panel/first"), &first);
    EXPECT_EQ(engine.scene().findComponent<SeesItsTree>(), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    Object& field = engine.scene().createObject("field");
    field.transform().localPosition = {0, 10, 0};
    field.transform().localScale = {2, 2, 1};
    Object& kept = engine.scene().createObject("kept");
    kept.transform().localPosition = {-15, -25, 0};
    Object& local = engine.scene().createObject("local");
    local.transform().localPosition = {-15, -15, -15};

    kept.setParent(&field, true);
    local.setParent(&field, false);

    EXPECT_EQ(kept.transform().position(), (Vec3{-15, -25, 0}));
    // To keep its world size under a parent scaled by 2, the object's own scale drops to 1 / 2.
    EXPECT_EQ(kept.transform().localScale, (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(local.transform().localPosition, (Vec3{-15, -15, -15}));
    // Local values are read through the parent: -15 * 2 + 0 = -30 across and -15 * 2 + 10 = -20
    // up.
    EXPECT_EQ(local.transform().position(), (Vec3{-30, -20, -15}));
    EXPECT_EQ(field.childCount(), 2u);
    EXPECT_EQ(engine.scene().roots().size(), 1u);
    // kept is already a child of field, so this would close a loop in the tree.
    EXPECT_THROW(field.setParent(&kept), std::logic_error);
}

TEST_F(LifecycleTest, InstantiateUnderAParentPlacesTheRootInWorldSpace) {
    Object& field = engine.scene().createObject("field");
    field.transform().localPosition = {1, 2, 0};
    Object& tile = engine.scene().instantiate(tileTemplate, Vec3{5, 5, 0}, 30, &field);
    EXPECT_EQ(tile.parent(), &field);
    // World (5, 5) less the parent's (1, 2) leaves local (4, 3).
    EXPECT_EQ(tile.transform().localPosition, (Vec3{4, 3, 0}));
    EXPECT_FLOAT_EQ(tile.transform().rotation(), 30);
}

}  // namespace
}  // namespace keyfall::engine
