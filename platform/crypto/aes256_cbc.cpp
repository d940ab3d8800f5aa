/*
 * Encrypts and decrypts AES-256-CBC through OpenSSL's EVP interface. A transform checks its key
 * and IV and sets up a context once, then takes data through `process`, directly or by way of
 * `update`, and ends with a single `finish`. The `finished_` flag closes it after that call or
 * after a failed update. The whole-message functions run the same sequence on a transform of their
 * own, one of them inside the caller's buffer.
 */
#include "platform/crypto/aes256_cbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/crypto/crypto_error.h"
#include "platform/crypto/openssl_error.h"

namespace keyfall::crypto {

namespace {

// EVP lengths are ints; larger inputs go through in pieces of this size.
constexpr std::size_t maxPiece = std::size_t{1} << 30;

// Fetched once: OpenSSL 3 otherwise looks the algorithm up again for every new transform.
const EVP_CIPHER* aes256CbcMethod() {
    // Concurrent first calls still initialise this once, and the method is kept until the process
    // ends.
    static EVP_CIPHER* const method = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (method == nullptr) throwOpenSslError("looking up AES-256-CBC");
    return method;
}

// OpenSSL gets bare pointers without lengths, so a short key or IV would be read past its end;
// this check has to come first.
void requireSize(std::span<const std::uint8_t> value, std::size_t expected, const char* what) {
    if (value.size() != expected) {
        throw CryptoError("AES-256-CBC " + std::string(what) + " must be " + std::to_string(expected) + " bytes, not " +
                          std::to_string(value.size()));
    }
}

Bytes finishInto(CipherTransform& transform, Bytes output) {
    Bytes tail = transform.finish();
    output.insert(output.end(), tail.begin(), tail.end());
    return output;
}

}  // namespace

// Sole owner of the OpenSSL context. Copying is deleted because two owners would free it twice.
struct CipherTransform::Context {
    Context() : cipher(EVP_CIPHER_CTX_new()) {
        if (cipher == nullptr) throwOpenSslError("creating an AES-256-CBC context");
    }
    ~Context() { EVP_CIPHER_CTX_free(cipher); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EVP_CIPHER_CTX* cipher;
};

CipherTransform::CipherTransform(CipherDirection direction, std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> iv)
    : direction_(direction) {
    requireSize(key, aes256KeySize, "key");
    requireSize(iv, aesBlockSize, "IV");
    // Owned by the member before the cipher starts, so the context is freed if starting throws.
    context_ = std::make_unique<Context>();
    int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context_->cipher, aes256CbcMethod(), key.data(), iv.data(), encrypt, nullptr) != 1) {
        throwOpenSslError("starting AES-256-CBC");
    }
}

// Defaulted here, where `Context` is complete, as `unique_ptr` needs that to delete it.
CipherTransform::~CipherTransform() = default;
// The source is left without a context; it may only be destroyed or assigned to.
CipherTransform::CipherTransform(CipherTransform&& other) noexcept = default;
CipherTransform& CipherTransform::operator=(CipherTransform&& other) noexcept = default;

void CipherTransform::requireUnfinished() const {
    if (finished_) throw CryptoError("AES-256-CBC transform used after it finished");
}

Bytes CipherTransform::update(std::span<const std::uint8_t> data) {
    // Up to one block more than the input can come out: the block held back from the last call.
    Bytes output(data.size() + aesBlockSize);
    // Trims the buffer to what came out. An encryptor given 10 bytes returns none; 10 more
    // complete one block of 16 and leave 4 held inside OpenSSL.
    output.resize(process(data, output.data()));
    return output;
}

std::size_t CipherTransform::process(std::span<const std::uint8_t> data, std::uint8_t* out) {
    requireUnfinished();
    std::size_t written = 0;
    while (!data.empty()) {
        // The piece size fits an int; 2.5 GiB goes through as 1, 1 and 0.5 GiB. Empty input skips
        // the loop and writes nothing.
        std::span<const std::uint8_t> piece = data.first(std::min(data.size(), maxPiece));
        int pieceOut = 0;
        if (EVP_CipherUpdate(context_->cipher, out + written, &pieceOut, piece.data(),
                             static_cast<int>(piece.size())) != 1) {
            // Set before the throw, which does not return here.
            finished_ = true;
            throwOpenSslError("AES-256-CBC update");
        }
        written += static_cast<std::size_t>(pieceOut);
        bytesIn_ += piece.size();
        data = data.subspan(piece.size());
    }
    return written;
}

Bytes CipherTransform::finish() {
    requireUnfinished();
    // Set before the checks, so the transform is spent whichever way this call ends.
    finished_ = true;
    // Only ciphertext has a length to check: encryption takes any length, and empty input yields
    // one block of padding.
    if (direction_ == CipherDirection::Decrypt) {
        // Said in our words: OpenSSL would only report a "wrong final block length".
        if (bytesIn_ == 0) throw CryptoError("AES-256-CBC ciphertext is empty; it needs at least the padding block");
        if (bytesIn_ % aesBlockSize != 0) {
            throw CryptoError("AES-256-CBC ciphertext of " + std::to_string(bytesIn_) +
                              " bytes is not a multiple of 16 (truncated?)");
        }
    }
    Bytes output(aesBlockSize);
    int written = 0;
    if (EVP_CipherFinal_ex(context_->cipher, output.data(), &written) != 1) {
        // Encryption has no padding to find wrong, so here OpenSSL's own reason is the useful one.
        if (direction_ == CipherDirection::Encrypt) throwOpenSslError("AES-256-CBC finish");
        clearOpenSslErrors();
        throw CryptoError("AES-256-CBC decryption failed: bad padding (wrong key or damaged data)");
    }
    // An encryptor gives 16 bytes here; a decryptor gives 0 to 15, and 0 when the last block was
    // all padding.
    output.resize(static_cast<std::size_t>(written));
    return output;
}

Bytes aes256CbcEncrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
    CipherTransform transform(CipherDirection::Encrypt, key, iv);
    // The argument is evaluated before `finishInto` runs, so the update comes before the finish.
    return finishInto(transform, transform.update(data));
}

Bytes aes256CbcDecrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key,
                       std::span<const std::uint8_t> iv) {
    CipherTransform transform(CipherDirection::Decrypt, key, iv);
    return finishInto(transform, transform.update(data));
}

Bytes aes256CbcDecrypt(Bytes&& data, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    CipherTransform transform(CipherDirection::Decrypt, key, iv);
    // Taken over only after the key and IV were accepted, so a wrong size leaves the caller's data
    // intact. A later failure loses it.
    Bytes plaintext = std::move(data);
    std::size_t written = transform.process(plaintext, plaintext.data());
    // The held-back last block, unpadded, fits in the space it came from.
    Bytes tail = transform.finish();
    // For 20 bytes of plaintext in 32 of ciphertext, `process` writes 16, the tail of 4 lands at
    // offset 16, and the buffer shrinks to 20.
    std::copy(tail.begin(), tail.end(), plaintext.begin() + static_cast<std::ptrdiff_t>(written));
    plaintext.resize(written + tail.size());
    return plaintext;
}

}  // namespace keyfall::crypto
