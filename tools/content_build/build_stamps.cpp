/*
 * Tells whether a built file can be kept: a digest of its inputs is noted when it is made, and
 * compared with the present one before it would be made again.
 */
#include "tools/content_build/build_stamps.h"

#include "platform/crypto/sha1.h"
#include "platform/storage/files.h"
#include "tools/archives/hex_text.h"

namespace keyfall::tools {

namespace {

std::filesystem::path stampFile(const BuildOutput& output) {
    // The path is hashed so that outputs from nested folders fit side by side as plain file names.
    return stampsFolder(output.root) / hexText(crypto::sha1(toBytes(output.relative)));
}

}  // namespace

std::filesystem::path stampsFolder(const std::filesystem::path& root) { return root / ".stamps"; }

bool BuildOutput::isUpToDate() const {
    const std::filesystem::path stamp = stampFile(*this);
    return storage::exists(file()) && storage::exists(stamp) && toString(storage::readWhole(stamp)) == this->stamp;
}

void BuildOutput::write(const Bytes& bytes) const {
    std::filesystem::create_directories(file().parent_path());
    // The file goes before its stamp: if this write throws, the old stamp stays and still doesn't
    // match the new inputs.
    storage::writeWhole(file(), bytes);
    recordStamp();
}

void BuildOutput::recordStamp() const {
    const std::filesystem::path stamp = stampFile(*this);
    std::filesystem::create_directories(stamp.parent_path());
    storage::writeWhole(stamp, toBytes(this->stamp));
}

std::string stampOf(std::initializer_list<std::string_view> inputs) {
    crypto::Sha1 hash;
    for (std::string_view input : inputs) {
        // {"ab", "c"} is hashed as "2:ab1:c" and {"a", "bc"} as "1:a2:bc".
        const std::string length = std::to_string(input.size()) + ":";
        hash.update(toBytes(length));
        hash.update(std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
    }
    return hexText(hash.finish());
}

}  // namespace keyfall::tools
