/*
 * Serves assets to the audio tests from a map of names to bytes, so that no files on disk are
 * needed.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/assets/asset_source.h"

namespace keyfall::audio::testing {

// Named files held in memory.
class MemoryAssetSource : public assets::AssetSource {
public:
    // A name that is already there gets the new bytes.
    void put(const std::string& name, Bytes bytes) { files_[name] = std::move(bytes); }

    bool contains(const std::string& name) const override { return files_.contains(name); }
    // Hands out a copy; an unknown name throws instead of giving empty bytes.
    Bytes read(const std::string& name) const override {
        auto it = files_.find(name);
        if (it == files_.end()) throw std::runtime_error("no file " + name);
        return it->second;
    }
    std::string describe() const override { return "memory of " + std::to_string(files_.size()) + " files"; }

private:
    std::map<std::string, Bytes> files_;
};

}  // namespace keyfall::audio::testing
