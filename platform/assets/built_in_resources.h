#pragma once

#include <filesystem>
#include <string>

#include "platform/assets/asset_folder.h"
#include "platform/assets/asset_source.h"

namespace keyfall::assets {

// The resources shipped in the build's asset folder, named by relative paths with '/'
// ("AudioClips/FirstSnow.timeline.json"). A name that is absolute or climbs out of the folder is
// an AssetError, never looked up.
class BuiltInResources : public AssetSource {
public:
    explicit BuiltInResources(std::filesystem::path folder = defaultAssetFolder());

    bool contains(const std::string& name) const override;
    Bytes read(const std::string& name) const override;
    std::string describe() const override;

private:
    // Where the named resource lives inside the folder; rejects names that would leave it.
    std::filesystem::path pathOf(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace keyfall::assets
