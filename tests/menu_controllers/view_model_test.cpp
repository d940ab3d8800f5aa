/*
 * Presses the start button in a headless engine and checks the log, the static game-over flag and
 * the active scene. With the scene registered, the click clears the flag and the swap follows in
 * later frames; without it, the click logs an error and leaves flag and scene alone.
 */
#include "menu/launcher/view_model.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/field/rectangle_parent.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_runner.h"

namespace keyfall::menu {
namespace {

using gameplay::RectangleParent;

class ViewModelTest : public ::testing::Test {
protected:
    ViewModelTest() {
        engine.log().setEcho(false);
        model = &engine.scene().createObject("StartButton").addComponent<ViewModel>();
        // Raised here so that a test can tell whether the click cleared it. The flag is static, so
        // the destructor resets it for the tests that follow.
        RectangleParent::isGameOver = true;
    }
    ~ViewModelTest() override { RectangleParent::reset(); }

    // The log must hold at least one line, which is why the tests read it after a click.
    const engine::Log::Line& lastLine() { return engine.log().lines().back(); }

    engine::Engine engine;
    headless::HeadlessRunner runner{engine, nullptr};
    ViewModel* model = nullptr;
};

TEST_F(ViewModelTest, StartLoadsThePlaySceneInTheBackgroundAndClearsTheGameOverFlag) {
    engine.scenes().add("Playscene", [](engine::Scene& scene) { scene.createObject("Field"); });
    runner.frames(1);
    model->buttonClickStart();
    EXPECT_EQ(lastLine().text, "button clicked 0");
    EXPECT_FALSE(RectangleParent::isGameOver);
    EXPECT_NE(engine.scene().find("StartButton"), nullptr) << "the load runs in the background";
    runner.frames(2);
    EXPECT_EQ(engine.scenes().activeScene(), "Playscene");
    EXPECT_NE(engine.scene().find("Field"), nullptr);
    // The button's object went with the old scene, so model must not be used from here on.
    EXPECT_EQ(engine.scene().find("StartButton"), nullptr);
}

TEST_F(ViewModelTest, AGameWithoutThePlaySceneLogsTheErrorAndChangesNothing) {
    // This name differs from the requested one by a capital S alone, so the test also shows that
    // the look-up respects case.
    engine.scenes().add("PlayScene", [](engine::Scene& scene) { scene.createObject("Field"); });
    runner.frames(1);
    model->buttonClickStart();
    EXPECT_EQ(lastLine().level, engine::Log::Level::Error);
    EXPECT_EQ(lastLine().text, "no scene named 'Playscene'");
    EXPECT_TRUE(RectangleParent::isGameOver);
    runner.frames(3);
    EXPECT_EQ(engine.scenes().activeScene(), "");
    EXPECT_NE(engine.scene().find("StartButton"), nullptr);
}

}  // namespace
}  // namespace keyfall::menu
