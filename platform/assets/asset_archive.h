#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_source.h"
#include "platform/bytes.h"

namespace keyfall::assets {

// What an archive may hold, checked against its directory when it is opened, before anything is
// inflated: a song archive is a timeline and one clip, and a few hundred bytes of a crafted zip can
// claim to inflate to gigabytes.
struct ArchiveLimits {
    // A clip of ten minutes as 48 kHz stereo 24-bit WAV, with room to spare.
    std::uint64_t maxEntryBytes = 192ull << 20;
    // Every entry together: the clip, its timeline and anything beside them.
    std::uint64_t maxTotalBytes = 256ull << 20;
    // Audio and timelines deflate by a few times at most; only bombs reach a hundred.
    std::uint64_t maxInflationRatio = 100;
    // Entries up to this size may inflate by any ratio: they cost nothing.
    std::uint64_t anyRatioBytes = 1ull << 20;
};

// A zip archive opened read-only from bytes in memory, such as a decrypted song archive. It keeps
// the bytes itself, so the caller's buffer may go. Entries read from it are the caller's copies.
// Anything that is not a whole, readable zip is an AssetError, at open or at read.
class AssetArchive : public AssetSource {
public:
    // Opens the zip held in `bytes`; one that claims more than `limits` allow is refused.
    explicit AssetArchive(Bytes bytes, const ArchiveLimits& limits = {});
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
    void checkLimits(const ArchiveLimits& limits) const;

    struct Zip;
    std::unique_ptr<Zip> zip_;
};

}  // namespace keyfall::assets
