#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/bytes.h"

namespace keyfall::crypto {

inline constexpr std::size_t aes256KeySize = 32;
inline constexpr std::size_t aesBlockSize = 16;

enum class CipherDirection { Encrypt, Decrypt };

// AES-256-CBC with PKCS#7 padding over data given in pieces. Encryption always pads, so its output
// is 16 * (n / 16 + 1) bytes for n bytes in; decryption checks and strips the padding in finish().
// Any failure is a CryptoError; a transform that has failed or finished is spent.
class CipherTransform {
public:
    // Key must be 32 bytes and IV 16 bytes.
    CipherTransform(CipherDirection direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
    ~CipherTransform();
    CipherTransform(CipherTransform&& other) noexcept;
    CipherTransform& operator=(CipherTransform&& other) noexcept;
    CipherTransform(const CipherTransform&) = delete;
    CipherTransform& operator=(const CipherTransform&) = delete;

    // Feeds the next piece; returns the whole blocks it completes (a decryptor holds the last one back).
    Bytes update(std::span<const std::uint8_t> data);
    // Completes the final block: the padding when encrypting, the unpadded tail when decrypting.
    Bytes finish();

private:
    friend Bytes aes256CbcDecrypt(Bytes&& data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

    // Writes the completed blocks to `out`: room for data.size() + 16 bytes, or data itself when
    // it is the whole input of a single call.
    std::size_t process(std::span<const std::uint8_t> data, std::uint8_t* out);
    void requireUnfinished() const;

    struct Context;
    std::unique_ptr<Context> context_;
    CipherDirection direction_;
    std::uint64_t bytesIn_ = 0;
    bool finished_ = false;
};

// The padded AES-256-CBC ciphertext of `data`.
Bytes aes256CbcEncrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);
// The plaintext of a padded AES-256-CBC ciphertext; bad padding or a partial block is a CryptoError.
Bytes aes256CbcDecrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv);
// The same, decrypting in the given buffer: no second buffer of the archive's size is allocated.
Bytes aes256CbcDecrypt(Bytes&& data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);

}  // namespace keyfall::crypto
