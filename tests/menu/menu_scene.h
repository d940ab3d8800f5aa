#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/mixer/mixer.h"
#include "platform/engine/engine.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/objects/object.h"
#include "platform/net/web_client.h"

namespace keyfall::menu::testing {

// A headless 540 × 960 screen with a UI canvas and its event system, the mixer and a web client polled
// every frame, as the menu scene has them.
class MenuScene {
public:
    MenuScene();

    // A new UI object under a parent (the canvas unless given), filling it unless a size is given.
    engine::Object& element(std::string name, engine::Object* parent = nullptr, engine::Vec2 size = {0, 0});

    void frame(std::vector<engine::InputEvent> events = {});
    void frames(int count);
    // Runs frames until `done`, giving the web client's thread real time between them; fails the test
    // after a few seconds.
    bool runUntil(const std::function<bool()>& done);
    // Runs frames for a while of real time, for what must not happen however long it is given.
    void runFor(std::chrono::milliseconds wall);
    // Renders audio as the device would, so playing voices move on.
    void renderAudio(float seconds);

    audio::Mixer mixer;
    net::WebClient web;
    engine::Engine engine;
    engine::Object* canvas = nullptr;
};

}  // namespace keyfall::menu::testing
