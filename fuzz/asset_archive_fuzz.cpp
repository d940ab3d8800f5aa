// The bytes of a decrypted archive: opened, then every entry it lists read whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/assets/asset_archive.h"
#include "platform/assets/asset_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const keyfall::assets::AssetArchive archive(keyfall::Bytes(data, data + size));
        for (const std::string& name : archive.entryNames()) {
            if (!archive.contains(name)) continue;
            try {
                archive.read(name);
            } catch (const keyfall::assets::AssetError&) {
            }
        }
    } catch (const keyfall::assets::AssetError&) {
    }
    return 0;
}
