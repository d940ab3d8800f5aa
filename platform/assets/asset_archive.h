#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_source.h"
#include "platform/bytes.h"

namespace keyfall::assets {

// A zip archive opened read-only from bytes in memory, such as a decrypted song archive. It keeps
// the bytes itself, so the caller's buffer may go. Entries read from it are the caller's copies.
// Anything that is not a whole, readable zip is an AssetError, at open or at read.
class AssetArchive : public AssetSource {
public:
    // Opens the zip held in `bytes`.
    explicit AssetArchive(Bytes bytes);
    ~AssetArchive() override;
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    // The entry names as the archive lists them.
    std::vector<std::string> entryNames() const;
    bool contains(const std::string& name) const override;
    // The whole entry, checked against its recorded size and CRC.
    Bytes read(const std::string& name) const override;
    std::string describe() const override;

private:
    [[noreturn]] void damaged(const std::string& problem) const;

    struct Zip;
    std::unique_ptr<Zip> zip_;
};

}  // namespace keyfall::assets
