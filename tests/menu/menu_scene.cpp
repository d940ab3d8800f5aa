/*
 * Builds the scene that the menu tests share and moves it on frame by frame. The web client is
 * polled before each frame's update, so a test has to keep running frames for its requests to get
 * anywhere. A frame is 1/60 s of game time however long it really takes, and sound advances
 * separately, through renderAudio.
 */
#include "tests/menu/menu_scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <thread>

#include "platform/audio/audio_format.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/layout/rect_transform.h"

namespace keyfall::menu::testing {

MenuScene::MenuScene() {
    engine.log().setEcho(false);
    engine.setScreenSize(540, 960);
    engine.services().provide(mixer);
    engine.services().provide(web);
    engine.addSystem(engine::FramePhase::BeforeUpdate, [this] { web.poll(); });
    canvas = &engine.scene().createObject("Canvas");
    canvas->addComponent<ui::Canvas>();
    engine.scene().createObject("EventSystem").addComponent<ui::EventSystem>();
}

engine::Object& MenuScene::element(std::string name, engine::Object* parent, engine::Vec2 size) {
    engine::Object& o = (parent != nullptr ? *parent : *canvas).createChild(std::move(name));
    ui::RectTransform& rect = o.addComponent<ui::RectTransform>();
    // A zero size stands for filling the parent: the anchors go to its corners and the size adds
    // nothing to them.
    if (size.x == 0 && size.y == 0) {
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
    } else {
        rect.setSizeDelta(size);
    }
    return o;
}

void MenuScene::frame(std::vector<engine::InputEvent> events) { engine.frame(1 / 60.f, events); }

void MenuScene::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

bool MenuScene::runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Tested before the first frame, so a condition that already holds costs none.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Marks the test as failed without leaving it, so callers that depend on the outcome
            // wrap the call in ASSERT_TRUE.
            ADD_FAILURE() << "not reached in time";
            return false;
        }
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void MenuScene::runFor(std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MenuScene::renderAudio(float seconds) {
    // Two interleaved channels: the cast cuts to whole frames before doubling, so the size stays
    // even. The sound itself is dropped.
    std::vector<float> out(static_cast<std::size_t>(seconds * audio::defaultRate) * 2);
    mixer.render(out.data(), out.size() / 2);
}

}  // namespace keyfall::menu::testing
