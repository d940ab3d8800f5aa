#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace keyfall::storage {

// Integers, floats and texts by key, in an SQLite file of their own. Each key holds one value of one
// type: setting it again, of any type, replaces it, and reading it as another type than it holds
// gives the default, as an absent key does. Every setter has the value on the disk before it returns.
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace keyfall::storage
