/*
 * Holds each archive on the heap, so references from open() and keep() survive growth of the list,
 * until unloadAll() or the list's own end.
 */
#include "platform/assets/asset_archives.h"

#include <utility>

namespace keyfall::assets {

AssetArchive& AssetArchives::open(Bytes bytes) {
    archives_.push_back(std::make_unique<AssetArchive>(std::move(bytes)));
    return *archives_.back();
}

AssetArchive& AssetArchives::keep(std::unique_ptr<AssetArchive> archive) {
    archives_.push_back(std::move(archive));
    return *archives_.back();
}

void AssetArchives::unloadAll() { archives_.clear(); }

}  // namespace keyfall::assets
