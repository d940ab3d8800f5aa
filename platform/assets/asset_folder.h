#pragma once

#include <filesystem>

namespace keyfall::assets {

// The build's asset folder: $KEYFALL_ASSET_DIR when set, else the folder "assets" beside the
// running program.
std::filesystem::path defaultAssetFolder();

}  // namespace keyfall::assets
