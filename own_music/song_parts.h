#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace keyfall::own_music {

// A stretch of a song's frames, [from, to), that one thread analyses.
struct SongPart {
    std::size_t from = 0;
    std::size_t to = 0;
};

// How many parts a song is analysed in side by side: one a core, at most sixteen.
inline std::size_t songPartCount() { return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 16); }

// The results of `analyse(part)` for `frames` cut into `songPartCount()` parts of about equal length,
// in order, each computed on a thread of its own.
template <typename Analyse>
auto analyseInParts(std::size_t frames, Analyse analyse) {
    const std::size_t count = std::max<std::size_t>(1, std::min(songPartCount(), frames));
    using Result = decltype(analyse(SongPart{}));
    std::vector<std::future<Result>> running;
    for (std::size_t i = 0; i < count; ++i) {
        const SongPart part{frames * i / count, frames * (i + 1) / count};
        running.push_back(std::async(std::launch::async, analyse, part));
    }
    std::vector<Result> results;
    for (auto& result : running) results.push_back(result.get());
    return results;
}

}  // namespace keyfall::own_music
