/*
 * Finds the asset folder; an empty environment variable counts as unset, and a failing link lookup
 * throws std::filesystem::filesystem_error.
 */
#include "platform/assets/asset_folder.h"

#include <cstdlib>

namespace keyfall::assets {

std::filesystem::path defaultAssetFolder() {
    if (const char* fromEnvironment = std::getenv("KEYFALL_ASSET_DIR"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace keyfall::assets
