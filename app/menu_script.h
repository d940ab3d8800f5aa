#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace keyfall::app {

// One step of a menu script, as a player would take it.
struct MenuStep {
    enum class Kind { Tab, Type, Scroll, Press, Sticky, Video, Rating, Sound, Timing, Autotap, Back, Wait, Screenshot };

    Kind kind;
    int line;
    // The tab, the typed text, the pressed button (play, buy, preview), the video's reward, the
    // rating answer, or the screenshot's file.
    std::string word;
    int index = 0;       // scroll and press: the item index of the current list; autotap: how late, in ms
    double seconds = 0;  // wait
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
