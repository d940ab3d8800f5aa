#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace keyfall::app {

// One step of a menu script, as a player would take it.
struct MenuStep {
    enum class Kind {
        Tab,
        Type,
        Scroll,
        Press,
        Sticky,
        Video,
        Rating,
        Sound,
        Timing,
        Autotap,
        Back,
        Wait,
        Screenshot,
        Wheel
    };

    Kind kind;
    int line;
    // The tab, the typed text, the pressed button (play, buy, preview), the video's reward, the
    // rating answer, or the screenshot's file.
    std::string word;
    // scroll and press: the item index of the current list; autotap: how late, in ms; wheel: notches,
    // positive down the list
    int index = 0;
    double seconds = 0;  // wait
    // wheel: where the pointer stands, in window pixels from the top-left; the list's middle when not given
    bool at = false;
    int x = 0;
    int y = 0;
};

// A script the menu cannot follow: the message names the line.
class MenuScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a script's steps, one a line; blank lines and lines starting with '#' are skipped.
// `windowed` tells whether screenshots can be taken.
std::vector<MenuStep> parseMenuScript(const std::string& text, bool windowed);
std::vector<MenuStep> readMenuScript(const std::filesystem::path& file, bool windowed);

}  // namespace keyfall::app
