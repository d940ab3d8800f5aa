/*
 * Stretches a pass phrase and salt into a byte stream by repeated SHA-1. The constructor does the
 * slow hashing once and keeps the result in base_; getBytes then builds blocks from it on demand
 * and remembers in position_ where the next call continues.
 */
#include "gameplay/archive_crypto/key_derivation.h"

#include <stdexcept>
#include <string>

namespace keyfall::gameplay {

KeyDerivation::KeyDerivation(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
    Bytes first(passPhrase.begin(), passPhrase.end());
    first.insert(first.end(), salt.begin(), salt.end());
    base_ = crypto::sha1(first);
    // With the hash above, 98 rounds make 99; block 0 adds the hundredth.
    for (std::size_t i = 1; i < iterations - 1; ++i) base_ = crypto::sha1(base_);
}

crypto::Sha1Digest KeyDerivation::block(std::size_t index) const {
    if (index == 0) return crypto::sha1(base_);
    if (index > maxExtensionBlocks)
        throw std::length_error("the archive key stream has no more than 999 extension blocks");
    std::string counter = std::to_string(index);
    Bytes message(counter.begin(), counter.end());
    message.insert(message.end(), base_.begin(), base_.end());
    return crypto::sha1(message);
}

Bytes KeyDerivation::getBytes(std::size_t count) {
    Bytes out;
    out.reserve(count);
    while (out.size() < count) {
        // A first call for 32 bytes takes block 0 and 12 bytes of block 1; a following 16 start at
        // index 1, offset 12.
        std::size_t index = position_ / crypto::Sha1Digest{}.size();
        std::size_t offset = position_ % crypto::Sha1Digest{}.size();
        crypto::Sha1Digest current = block(index);
        std::size_t take = std::min(current.size() - offset, count - out.size());
        out.insert(out.end(), current.begin() + static_cast<std::ptrdiff_t>(offset),
                   current.begin() + static_cast<std::ptrdiff_t>(offset + take));
        position_ += take;
    }
    return out;
}

}  // namespace keyfall::gameplay
