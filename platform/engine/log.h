#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace keyfall::engine {

// The engine log: ordinary and error lines, echoed to standard error and kept for inspection. The
// user name and password of an address in a line are left out.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    // Writes an ordinary line.
    void info(std::string_view text);
    // Writes an error line.
    void error(std::string_view text);
    // The most recent lines, oldest first.
    const std::deque<Line>& lines() const { return lines_; }
    // True when some kept line holds the given text.
    bool contains(std::string_view text) const;
    // Whether lines also go to standard error (they do by default).
    void setEcho(bool echo) { echo_ = echo; }

private:
    void write(Level level, std::string_view text);

    static constexpr std::size_t keptLines_ = 2000;
    std::deque<Line> lines_;
    bool echo_ = true;
};

}  // namespace keyfall::engine
