#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/bytes.h"
#include "platform/crypto/sha1.h"

namespace keyfall::gameplay {

// The archive key stream: SHA-1 applied 100 times to the pass phrase followed by the salt gives
// block 0; block k (k = 1, 2, ...) is SHA-1 of the decimal text of k followed by the 99th hash.
// The blocks make one continuous stream, read in pieces: 32 bytes and then 16 more are the same
// 48 bytes as 48 at once.
class KeyDerivation {
public:
    static constexpr std::size_t iterations = 100;
    static constexpr std::size_t maxExtensionBlocks = 999;

    KeyDerivation(std::string_view passPhrase, std::span<const std::uint8_t> salt);

    // The next `count` bytes of the stream; asking past its last block is an error.
    Bytes getBytes(std::size_t count);

private:
    crypto::Sha1Digest block(std::size_t index) const;

    crypto::Sha1Digest base_{};
    std::size_t position_ = 0;
};

}  // namespace keyfall::gameplay
