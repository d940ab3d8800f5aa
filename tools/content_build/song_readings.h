#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace keyfall::tools {

// What the stats read of one song: where its tiles start and how long its clip lasts as the game
// decodes it.
struct SongReading {
    std::vector<int> startSamples;
    int sampleRate = 0;
    float clipSeconds = 0;
};

// The readings of a content set's songs, kept in one file between builds, each under a digest of
// the file it was read from (see fileIdentity) and of how it was read: a song whose archive is as
// it was need not be decrypted and decoded again.
class KeptSongReadings {
public:
    // Reads the file; a missing or unreadable file keeps nothing.
    explicit KeptSongReadings(std::filesystem::path file);

    // The reading kept for the content under `identity`; none when it was kept under another.
    std::optional<SongReading> find(const std::string& contentName, const std::string& identity) const;
    void keep(const std::string& contentName, const std::string& identity, const SongReading& reading);
    void forget(const std::string& contentName);
    // Writes the file whole, if anything changed since it was read.
    void save() const;

private:
    std::filesystem::path file_;
    nlohmann::json songs_ = nlohmann::json::object();
    bool changed_ = false;
};

// What tells a file apart from the same file written again or replaced: its path, device, inode,
// size, and the times of its last change and of its content's.
std::string fileIdentity(const std::filesystem::path& file);

}  // namespace keyfall::tools
