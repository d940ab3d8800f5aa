#include "platform/engine/log.h"

#include <iostream>

#include "platform/url_text.h"

namespace keyfall::engine {

void Log::info(std::string_view text) { write(Level::Info, text); }

void Log::error(std::string_view text) { write(Level::Error, text); }

bool Log::contains(std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::write(Level level, std::string_view text) {
    // A content address may carry a user name and password; neither is ever written.
    std::string line = withoutUserInfo(text);
    if (echo_) std::cerr << (level == Level::Error ? "keyfall error: " : "keyfall: ") << line << '\n';
    if (lines_.size() == keptLines_) lines_.pop_front();
    lines_.push_back({level, std::move(line)});
}

}  // namespace keyfall::engine
