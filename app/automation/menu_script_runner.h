#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/automation/menu_script.h"
#include "platform/engine/math.h"

namespace keyfall::engine {
class Engine;
}
namespace keyfall::ui {
class Button;
class LoopVerticalList;
}  // namespace keyfall::ui

namespace keyfall::app {

class MenuSession;
struct MenuScreen;

// Performs a menu script's steps as a player would, through the engine's input, each once the menu
// has settled: no run or launch under way, nothing loading, and a quarter of a second of quiet after
// the step before. Then it ends the program and reports what the menu shows.
class MenuScriptRunner {
public:
    MenuScriptRunner(engine::Engine& engine, MenuSession& session, std::vector<MenuStep> steps);

    bool finished() const { return finished_; }
    // Why the script could not go on, naming the line.
    const std::optional<std::string>& failure() const { return failure_; }
    // A screenshot a step asked for, once: the window writes the frame just drawn.
    std::optional<std::filesystem::path> takeScreenshot();
    nlohmann::ordered_json report();

private:
    void everyFrame();
    bool settled();
    void perform(const MenuStep& step);
    MenuScreen& menu(const MenuStep& step);
    void requireTab(const MenuStep& step, const char* tab);
    ui::LoopVerticalList& currentList(MenuScreen& screen);
    void press(const MenuStep& step);
    void click(const ui::Button& button, const MenuStep& step);
    std::string shownTab();
    nlohmann::ordered_json rowsOnScreen();

    engine::Engine& engine_;
    MenuSession& session_;
    std::vector<MenuStep> steps_;
    std::size_t next_ = 0;
    int quietFrames_ = 0;
    double unsettledSince_ = -1;
    std::optional<engine::Vec2> releaseAt_;
    bool releaseBack_ = false;
    // Wheel notches still to send, one a frame, and where the pointer stands for them.
    int wheelLeft_ = 0;
    engine::Vec2 wheelAt_;
    double waitUntil_ = 0;
    std::optional<std::filesystem::path> screenshot_;
    std::optional<std::string> failure_;
    bool finished_ = false;
};

}  // namespace keyfall::app
