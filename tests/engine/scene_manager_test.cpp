/*
 * Follows an asynchronous scene load through two engine frames: the first only reports progress,
 * the second swaps the old scene's objects for the new one's. Marker counts destroyed components
 * in a counter shared by the whole process.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace keyfall::engine {
namespace {

int destroyed = 0;

class Marker : public Component {
public:
    void onDestroy() override { ++destroyed; }
};

TEST(SceneManager, LoadReportsProgressThenReplacesEveryObject) {
    Engine engine;
    engine.scenes().add("MenuScene", [](Scene& scene) { scene.createObject("menu").addComponent<Marker>(); });
    engine.scenes().add("PlayScene", [](Scene& scene) { scene.createObject("field"); });
    engine.scene().createObject("splash").addComponent<Marker>();
    // Zeroed once the splash object stands, so the later 1 is its Marker alone; the menu's Marker
    // is still alive then.
    destroyed = 0;

    auto load = engine.scenes().loadAsync("MenuScene");
    EXPECT_FALSE(load->isDone);
    engine.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_NE(engine.scene().find("splash"), nullptr);
    engine.frame(1.0f / 60);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.scenes().activeScene(), "MenuScene");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine.scene().find("splash"), nullptr);
    EXPECT_NE(engine.scene().find("menu"), nullptr);
    // A name that was not added is refused at the call, before any frame runs.
    EXPECT_THROW(engine.scenes().loadAsync("BattleScene"), std::invalid_argument);
}

}  // namespace
}  // namespace keyfall::engine
