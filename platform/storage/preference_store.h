#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace keyfall::storage {

struct StoreShape;

// Integers, 64-bit integers, floats and texts by key, in an SQLite file of their own. Each key holds
// one value of one type: setting it again, of any type, replaces it, and reading it as another type
// than it holds gives the default, as an absent key does. Every setter has the value on the disk
// before it returns, unless it runs inside inOneCommit.
class PreferenceStore {
public:
    // Opens the store, creating the file when missing; a damaged file is a DatabaseDamaged.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The integer under the key, else the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    // Stores an integer under the key.
    void setInt(std::string_view key, int value);
    // The 64-bit integer under the key, else the default.
    std::int64_t getInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    // Stores a 64-bit integer under the key, exactly.
    void setInt64(std::string_view key, std::int64_t value);
    // The float under the key, else the default.
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Stores a float under the key, exactly as a single-precision value.
    void setFloat(std::string_view key, float value);
    // The text under the key, else the default.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    // Stores a text under the key.
    void setString(std::string_view key, std::string_view value);
    // True when the key holds a value of any type.
    bool hasKey(std::string_view key) const;
    // Removes the key and its value; an absent key is ignored.
    void deleteKey(std::string_view key);

    // Runs `writes` (setters of this store) as one commit: after a crash or an exception, either all
    // of them are stored or none. Calls may nest; the outermost one commits.
    void inOneCommit(const std::function<void()>& writes);

    // The table, the checks of its values and the measure by which start-up checks a preference
    // file against its good copy; the keys' owners add checks and measures of their own.
    static const StoreShape& shape();

    // Commits a write that changes no value, so that a store that cannot be written now shows
    // before work depends on it (a StoreUnavailable naming the cause).
    void proveWritable();

    // Replaces the good copy with the store as it is now, and from then on applies every commit to
    // it as well, so the copy a damaged store is restored from is never older than the last write.
    // A usable copy that holds more of the player than the store is left as it was, and the answer
    // is false. A copy that cannot follow a commit is removed (the next start makes it anew) and
    // `lost` is told why; the store's own write has succeeded all the same.
    // `storeShape` is the shape start-up checks the file by.
    bool keepGoodCopy(std::filesystem::path goodCopy, std::function<void(const std::string& why)> lost,
                      const StoreShape& storeShape = shape());

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace keyfall::storage
