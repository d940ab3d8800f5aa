/*
 * Turns whole files into ciphertext and back in memory, with a key and IV derived afresh on each
 * call. The overloads without a key fetch the configured pass phrase and hand on to those with
 * one. Both directions read the same salt and draw from the key stream in the same order, which is
 * what lets Decrypt read what Encrypt wrote. The settings are shared by all calls, so configure
 * has to come first.
 */
#include "gameplay/archive_crypto/encryption.h"

#include <stdexcept>

#include "gameplay/archive_crypto/key_derivation.h"
#include "platform/crypto/aes256_cbc.h"
#include "platform/storage/files.h"

namespace keyfall::gameplay {

namespace {

std::string configuredPassPhrase;
Bytes configuredSalt;

// Each getBytes call moves the stream on, so the key must be drawn before the IV. Swapping them
// changes both, and existing archives would no longer decrypt.
crypto::CipherTransform transformFor(crypto::CipherDirection direction, const std::string& skey, const Bytes& salt) {
    KeyDerivation stream(skey, salt);
    Bytes key = stream.getBytes(crypto::aes256KeySize);
    Bytes iv = stream.getBytes(crypto::aesBlockSize);
    return crypto::CipherTransform(direction, key, iv);
}

}  // namespace

void Encryption::configure(std::string passPhrase, Bytes salt) {
    // Checked before either assignment, so a refused salt leaves the earlier settings whole.
    if (salt.size() != saltSize) {
        throw std::invalid_argument("the archive salt must be 13 bytes, not " + std::to_string(salt.size()));
    }
    configuredPassPhrase = std::move(passPhrase);
    configuredSalt = std::move(salt);
}

const Bytes& Encryption::salt() {
    // An empty salt marks missing configuration, since configure accepts no other length than 13.
    if (configuredSalt.empty()) throw std::logic_error("no archive pass phrase and salt are configured");
    return configuredSalt;
}

const std::string& Encryption::passPhrase() {
    // Called for its exception: an empty pass phrase is accepted, so it can't show that
    // configuration is missing.
    salt();
    return configuredPassPhrase;
}

Bytes Encryption::Decrypt(const std::filesystem::path& input) { return Decrypt(input, passPhrase()); }

Bytes Encryption::Decrypt(const std::filesystem::path& input, const std::string& skey) {
    Bytes archive = storage::readWhole(input);
    if (!CanPerformCryptography(archive)) return {};
    KeyDerivation stream(skey, salt());
    Bytes key = stream.getBytes(crypto::aes256KeySize);
    Bytes iv = stream.getBytes(crypto::aesBlockSize);
    // In the file's own buffer: a second buffer of the archive's size costs more than the cipher.
    return crypto::aes256CbcDecrypt(std::move(archive), key, iv);
}

void Encryption::Encrypt(const std::filesystem::path& input, const std::filesystem::path& output) {
    Encrypt(input, output, passPhrase());
}

void Encryption::Encrypt(const std::filesystem::path& input, const std::filesystem::path& output,
                         const std::string& skey) {
    Bytes plain = storage::readWhole(input);
    if (!CanPerformCryptography(plain)) return;
    crypto::CipherTransform encryptor = transformFor(crypto::CipherDirection::Encrypt, skey, salt());
    storage::writeWhole(output, PerformCryptography(encryptor, plain));
}

Bytes Encryption::PerformCryptography(crypto::CipherTransform& cryptoTransform, std::span<const std::uint8_t> data) {
    Bytes out = cryptoTransform.update(data);
    // The padded final block comes only from here: encrypting 16 bytes gives 32.
    Bytes last = cryptoTransform.finish();
    out.insert(out.end(), last.begin(), last.end());
    return out;
}

}  // namespace keyfall::gameplay
