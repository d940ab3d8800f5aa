/*
 * Turns the text of a menu script into a list of checked steps, or throws a MenuScriptError at the
 * first line that breaks the form. The text is cut into lines, blank and comment lines drop out,
 * and what is left of each line goes to one parser that picks the step by its first word. Word
 * counts, names and number ranges are all checked here, before the first step is carried out, so a
 * typing error near the end of a script costs no run.
 */
#include "app/automation/menu_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <sstream>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::app {

namespace {

using Kind = MenuStep::Kind;

[[noreturn]] void fail(int line, const std::string& why) {
    throw MenuScriptError("line " + std::to_string(line) + ": " + why);
}

// Hands the word back when it is allowed. Otherwise the message lists the choices, as in "tab
// takes home|music|search|settings, not 'shop'".
std::string oneOf(int line, const std::string& verb, const std::string& word,
                  std::initializer_list<const char*> allowed) {
    for (const char* a : allowed) {
        if (word == a) return word;
    }
    std::string list;
    for (const char* a : allowed) {
        if (!list.empty()) list += '|';
        list += a;
    }
    fail(line, verb + " takes " + list + ", not '" + word + "'");
}

int itemIndex(int line, const std::string& verb, const std::string& text) {
    int index = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The number must use up the whole word: "3x" stops at the x and is refused, and so is "+3",
    // because from_chars takes no plus sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || index < 0)
        fail(line, verb + " needs an item index of at least 0, not '" + text + "'");
    return index;
}

int pixel(int line, const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty word needs no test of its own, since from_chars reports an error for it.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 100000)
        fail(line, "wheel at needs window pixels from 0, not '" + text + "'");
    return value;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> found;
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

void expectWords(int line, const std::string& verb, const std::vector<std::string>& w, std::size_t count,
                 const char* form) {
    if (w.size() != count) fail(line, verb + " is written '" + form + "'");
}

// The text must hold at least one word and start with it, or w.front() has nothing to refer to;
// parseMenuScript sees to both.
MenuStep parseLine(int line, const std::string& text, bool windowed) {
    const std::vector<std::string> w = words(text);
    const std::string& verb = w.front();
    // Starts out as a Tab step, which is why the tab branch sets no kind.
    MenuStep step{Kind::Tab, line, "", 0, 0};
    if (verb == "tab") {
        expectWords(line, verb, w, 2, "tab home|music|search|settings");
        step.word = oneOf(line, verb, w[1], {"home", "music", "search", "settings"});
    } else if (verb == "type") {
        // The whole rest of the line, spaces inside it included; nothing after "type" types an empty box.
        step.kind = Kind::Type;
        // The verb opens the line, so start is 4, and one separator after it is dropped. "type
        // abc" with two spaces types " abc", and spaces at the end are kept as well.
        const std::size_t start = text.find("type") + 4;
        step.word = start < text.size() ? text.substr(start + 1) : "";
    } else if (verb == "scroll") {
        expectWords(line, verb, w, 2, "scroll INDEX");
        step.kind = Kind::Scroll;
        step.index = itemIndex(line, verb, w[1]);
    } else if (verb == "press") {
        expectWords(line, verb, w, 3, "press INDEX play|buy|preview");
        step.kind = Kind::Press;
        step.index = itemIndex(line, verb, w[1]);
        step.word = oneOf(line, verb, w[2], {"play", "buy", "preview"});
    } else if (verb == "sticky" || verb == "sound" || verb == "back") {
        expectWords(line, verb, w, 1, verb.c_str());
        step.kind = verb == "sticky" ? Kind::Sticky : verb == "sound" ? Kind::Sound : Kind::Back;
    } else if (verb == "video") {
        expectWords(line, verb, w, 2, "video diamonds|points");
        step.kind = Kind::Video;
        step.word = oneOf(line, verb, w[1], {"diamonds", "points"});
    } else if (verb == "rating") {
        expectWords(line, verb, w, 2, "rating close|dont-ask|rate|thank-you");
        step.kind = Kind::Rating;
        step.word = oneOf(line, verb, w[1], {"close", "dont-ask", "rate", "thank-you"});
    } else if (verb == "timing") {
        expectWords(line, verb, w, 1, "timing");
        step.kind = Kind::Timing;
    } else if (verb == "autotap") {
        expectWords(line, verb, w, 2, "autotap LATE_MS");
        step.kind = Kind::Autotap;
        const std::string& value = w[1];
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step.index);
        // Whole milliseconds: "12.5" stops at the point and is refused.
        if (error != std::errc() || end != value.data() + value.size() || step.index < 0 || step.index > 250)
            fail(line, "autotap needs a number of milliseconds from 0 to 250, not '" + value + "'");
    } else if (verb == "wait") {
        expectWords(line, verb, w, 2, "wait SECONDS");
        step.kind = Kind::Wait;
        const std::string& value = w[1];
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step.seconds);
        // from_chars also reads "inf" and "nan". A NaN would slip through both range comparisons,
        // as it compares false with everything, so isfinite has to turn it away.
        if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(step.seconds) ||
            step.seconds < 0 || step.seconds > 3600)
            fail(line, "wait needs a number of seconds from 0 to 3600, not '" + value + "'");
    } else if (verb == "wheel") {
        // Two words, or five with "at" in the third place, as in "wheel -3 at 400 300".
        if (w.size() != 2 && !(w.size() == 5 && w[2] == "at")) fail(line, "wheel is written 'wheel NOTCHES [at X Y]'");
        step.kind = Kind::Wheel;
        const std::string& value = w[1];
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step.index);
        // Zero is refused because the runner takes a count of 0 as no turning left to do. The sign
        // stays as written: -3 goes up the list.
        if (error != std::errc() || end != value.data() + value.size() || step.index == 0 || step.index < -1000 ||
            step.index > 1000)
            fail(line, "wheel needs a number of notches from -1000 to 1000 other than 0, not '" + value + "'");
        if (w.size() == 5) {
            step.at = true;
            step.x = pixel(line, w[3]);
            step.y = pixel(line, w[4]);
        }
    } else if (verb == "screenshot") {
        expectWords(line, verb, w, 2, "screenshot FILE");
        // Refused while reading, so a run without a window ends before any step is taken.
        if (!windowed) fail(line, "screenshot needs the window, not --headless");
        step.kind = Kind::Screenshot;
        step.word = w[1];
    } else {
        fail(line, "unknown step '" + verb + "'");
    }
    return step;
}

}  // namespace

std::vector<MenuStep> parseMenuScript(const std::string& text, bool windowed) {
    std::vector<MenuStep> steps;
    std::istringstream in(text);
    int line = 0;
    for (std::string content; std::getline(in, content);) {
        // Counted before lines are skipped, so the number in a message is the line's place in the
        // whole text.
        ++line;
        // getline cuts at the line feed alone. In text with Windows line ends the carriage return
        // would otherwise become part of what a type step enters.
        if (!content.empty() && content.back() == '\r') content.pop_back();
        const auto first =
            std::find_if_not(content.begin(), content.end(), [](unsigned char c) { return std::isspace(c); });
        // A '#' counts as a comment just at the start of a line. "tab home # first" has four words
        // and fails.
        if (first == content.end() || *first == '#') continue;
        content.erase(content.begin(), first);
        steps.push_back(parseLine(line, content, windowed));
    }
    return steps;
}

std::vector<MenuStep> readMenuScript(const std::filesystem::path& file, bool windowed) {
    // Far more than any script a person writes or a test generates.
    constexpr std::size_t mostScriptBytes = 1 << 20;
    std::string text;
    try {
        text = toString(storage::readWholeFile(file, mostScriptBytes));
    } catch (const storage::StorageError& e) {
        // Callers then handle an unreadable file and a malformed script through the same exception
        // type; this message has no line number.
        throw MenuScriptError("cannot read the menu script: " + std::string(e.what()));
    }
    return parseMenuScript(text, windowed);
}

}  // namespace keyfall::app
