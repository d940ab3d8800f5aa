/*
 * Keeps what was read of each song in one JSON file, so that a later build can look a reading up
 * by content name. An entry counts only while the identity stored with it equals the one asked
 * for. Lookups and changes work on the parsed JSON in memory, and the file is written only by an
 * explicit save.
 */
#include "tools/content_build/song_readings.h"

#include <sys/stat.h>

#include <stdexcept>

#include "platform/storage/files.h"

namespace keyfall::tools {

namespace {

// Joined without zero padding: 5 s and 7 ns give "5.7", a label to compare and not a decimal
// number.
std::string nanoseconds(const timespec& time) {
    return std::to_string(time.tv_sec) + "." + std::to_string(time.tv_nsec);
}

}  // namespace

KeptSongReadings::KeptSongReadings(std::filesystem::path file) : file_(std::move(file)) {
    if (!storage::exists(file_)) return;
    try {
        nlohmann::json kept = nlohmann::json::parse(toString(storage::readWhole(file_)));
        // Without an object under "songs", songs_ stays the empty object that find and keep rely
        // on.
        if (kept.is_object() && kept.contains("songs") && kept["songs"].is_object()) songs_ = std::move(kept["songs"]);
    } catch (const std::exception&) {
        // Read again then, and written anew.
        changed_ = true;
    }
}

std::optional<SongReading> KeptSongReadings::find(const std::string& contentName, const std::string& identity) const {
    const auto entry = songs_.find(contentName);
    if (entry == songs_.end()) return std::nullopt;
    try {
        if (entry->at("identity").get<std::string>() != identity) return std::nullopt;
        SongReading reading;
        reading.startSamples = entry->at("starts").get<std::vector<int>>();
        reading.sampleRate = entry->at("sampleRate").get<int>();
        reading.clipSeconds = static_cast<float>(entry->at("clipSeconds").get<double>());
        return reading;
    } catch (const nlohmann::json::exception&) {
        // An entry with a missing field or a wrong type counts as not kept, so one bad entry
        // doesn't stop the caller.
        return std::nullopt;
    }
}

void KeptSongReadings::keep(const std::string& contentName, const std::string& identity, const SongReading& reading) {
    songs_[contentName] = {{"identity", identity},
                           {"starts", reading.startSamples},
                           {"sampleRate", reading.sampleRate},
                           {"clipSeconds", static_cast<double>(reading.clipSeconds)}};
    changed_ = true;
}

void KeptSongReadings::forget(const std::string& contentName) {
    // Forgetting a name that was not kept leaves changed_ alone and causes no write.
    if (songs_.erase(contentName) > 0) changed_ = true;
}

void KeptSongReadings::save() const {
    if (!changed_) return;
    std::filesystem::create_directories(file_.parent_path());
    storage::writeWhole(file_, toBytes(nlohmann::json{{"songs", songs_}}.dump()));
}

std::string fileIdentity(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) throw std::runtime_error(file.string() + ": cannot be read");
    return file.string() + "|" + std::to_string(info.st_dev) + "|" + std::to_string(info.st_ino) + "|" +
           std::to_string(info.st_size) + "|" + nanoseconds(info.st_mtim) + "|" + nanoseconds(info.st_ctim);
}

}  // namespace keyfall::tools
