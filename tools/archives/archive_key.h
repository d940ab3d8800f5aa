#pragma once

#include <filesystem>
#include <string>

#include "platform/bytes.h"

namespace keyfall::tools {

// The pass phrase and salt the archives of one content set are encrypted with.
struct ArchiveKey {
    std::string passPhrase;  // 8 characters, a-z and 0-9
    Bytes salt;              // 13 bytes

    // From the command line's --pass and --salt-hex; a malformed value is an error saying which.
    static ArchiveKey fromText(const std::string& passPhrase, const std::string& saltHex);
    // From a settings file's archivePassPhrase and archiveSaltHex; a file without them is an error.
    static ArchiveKey fromSettings(const std::filesystem::path& file);
    // A fresh key from the system's secure random source.
    static ArchiveKey generate();

    std::string saltHex() const;
    // A digest that tells keys apart without showing them, for build stamps.
    std::string fingerprint() const;
    // Hands the key to the archive encryption.
    void configure() const;
};

// The key of the content set at `contentDir`: from the settings file, or, when the file does not
// exist, a fresh key written into a new settings file (mode 0600) whose content base URL points
// at the set ("file://<absolute contentDir>/").
ArchiveKey settingsKeyForBuild(const std::filesystem::path& settingsFile, const std::filesystem::path& contentDir);

}  // namespace keyfall::tools
