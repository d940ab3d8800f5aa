/*
 * Makes, reads and saves the pass phrase and salt that archives are encrypted with. Text from the
 * command line and from a settings file passes through the same checks in fromText, while generate
 * draws both values from the kernel's random source. settingsKeyForBuild joins the two ways: it
 * takes the key of an existing settings file, or makes one and saves it there, so the next build
 * with that file gets the same key.
 */
#include "tools/archives/archive_key.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "gameplay/archive_crypto/encryption.h"
#include "platform/crypto/sha1.h"
#include "platform/storage/files.h"
#include "services/deployment_settings.h"
#include "tools/archives/hex_text.h"

namespace keyfall::tools {

namespace {

constexpr std::size_t passPhraseLength = 8;
constexpr std::string_view passPhraseAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

// Answers -1 for anything that is not a hex digit, so the caller can test the sign of both halves
// before joining them.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Bytes secureRandom(std::size_t count) {
    Bytes bytes(count);
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from what is filled until the count is met.
    while (filled < count) {
        const ssize_t got = ::getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("cannot read the secure random source: ") + std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string absoluteUrl(const std::filesystem::path& folder) {
    return "file://" + std::filesystem::absolute(folder).lexically_normal().string() + "/";
}

}  // namespace

ArchiveKey ArchiveKey::fromText(const std::string& passPhrase, const std::string& saltHex) {
    if (passPhrase.size() != passPhraseLength ||
        passPhrase.find_first_not_of(passPhraseAlphabet) != std::string::npos) {
        throw std::runtime_error("the pass phrase must be 8 characters of a-z and 0-9");
    }
    // Checked before the loop, which reads digits in pairs and relies on an even length.
    if (saltHex.size() != 2 * gameplay::Encryption::saltSize) {
        throw std::runtime_error("the salt must be 13 bytes written as 26 hex digits");
    }
    ArchiveKey key{passPhrase, {}};
    for (std::size_t i = 0; i < saltHex.size(); i += 2) {
        const int high = hexDigit(saltHex[i]);
        const int low = hexDigit(saltHex[i + 1]);
        if (high < 0 || low < 0) throw std::runtime_error("the salt must be 13 bytes written as 26 hex digits");
        // The first digit is the high half: "3f" gives 3 << 4 | 15, which is 63.
        key.salt.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return key;
}

ArchiveKey ArchiveKey::fromSettings(const std::filesystem::path& file) {
    services::DeploymentSettings defaults;
    defaults.contentBaseUrl = "/";
    const services::DeploymentSettings settings = services::DeploymentSettings::read(file, defaults);
    if (settings.archivePassPhrase.empty() || settings.archiveSaltHex.empty()) {
        throw std::runtime_error("settings " + file.string() + ": no archivePassPhrase and archiveSaltHex");
    }
    return fromText(settings.archivePassPhrase, settings.archiveSaltHex);
}

ArchiveKey ArchiveKey::generate() {
    ArchiveKey key;
    // Bytes past the largest multiple of the alphabet's size are dropped, so each character is equally likely.
    constexpr std::size_t usable = 256 / passPhraseAlphabet.size() * passPhraseAlphabet.size();
    // With 36 characters usable is 7 * 36 = 252, so bytes 252 to 255 are dropped. A round that
    // drops some leaves the phrase short and another round is drawn; surplus bytes are ignored
    // once it is full.
    while (key.passPhrase.size() < passPhraseLength) {
        for (std::uint8_t byte : secureRandom(passPhraseLength)) {
            if (byte < usable && key.passPhrase.size() < passPhraseLength) {
                key.passPhrase += passPhraseAlphabet[byte % passPhraseAlphabet.size()];
            }
        }
    }
    key.salt = secureRandom(gameplay::Encryption::saltSize);
    return key;
}

std::string ArchiveKey::saltHex() const { return hexText(salt); }

std::string ArchiveKey::fingerprint() const {
    // Changing this text or its layout changes the fingerprint of every key, so stamps made
    // earlier no longer match.
    Bytes material = toBytes("keyfall archive key " + passPhrase + " ");
    material.insert(material.end(), salt.begin(), salt.end());
    return hexText(crypto::sha1(material));
}

void ArchiveKey::configure() const { gameplay::Encryption::configure(passPhrase, salt); }

ArchiveKey settingsKeyForBuild(const std::filesystem::path& settingsFile, const std::filesystem::path& contentDir) {
    // An existing file is never overwritten: if it holds no key, fromSettings throws instead of a
    // new key taking its place.
    if (storage::exists(settingsFile)) return ArchiveKey::fromSettings(settingsFile);
    const ArchiveKey key = ArchiveKey::generate();
    const nlohmann::ordered_json settings = {
        {"contentBaseUrl", absoluteUrl(contentDir)},
        {"archivePassPhrase", key.passPhrase},
        {"archiveSaltHex", key.saltHex()},
    };
    // A bare file name has no parent folder to make.
    if (settingsFile.has_parent_path()) std::filesystem::create_directories(settingsFile.parent_path());
    // Saved before the key is returned, so an error thrown here keeps the build from using a key
    // that was not kept.
    storage::writeWhole(settingsFile, toBytes(settings.dump(2) + "\n"),
                        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return key;
}

}  // namespace keyfall::tools
