#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/assets/asset_archive.h"
#include "platform/bytes.h"

namespace keyfall::assets {

// The asset archives open while a song is loaded. They stay open until unloadAll, which closes
// them all together with everything they hold.
class AssetArchives {
public:
    // Opens an archive from its bytes and keeps it; a damaged one is an AssetError and is not kept.
    AssetArchive& open(Bytes bytes);
    // Keeps an archive opened elsewhere, as open() would have.
    AssetArchive& keep(std::unique_ptr<AssetArchive> archive);
    // How many archives are open.
    std::size_t count() const { return archives_.size(); }
    // Closes every open archive; references handed out by open() are then dead.
    void unloadAll();

private:
    std::vector<std::unique_ptr<AssetArchive>> archives_;
};

}  // namespace keyfall::assets
