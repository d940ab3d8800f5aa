#pragma once

#include <filesystem>
#include <ostream>

#include "platform/assets/asset_archive.h"
#include "tools/archives/archive_key.h"

namespace keyfall::tools {

// The archive decrypted into `plain` and opened, or an error that says the key or the file is wrong.
assets::AssetArchive openArchive(const ArchiveKey& key, const std::filesystem::path& in, Bytes& plain);

// Encrypts a file as a song archive, written whole.
void encryptArchive(const ArchiveKey& key, const std::filesystem::path& in, const std::filesystem::path& out);

// Decrypts a song archive. Nothing is written unless it decrypts and opens as an archive: a wrong
// key is an error saying so.
void decryptArchive(const ArchiveKey& key, const std::filesystem::path& in, const std::filesystem::path& out);

// Prints an archive's files, and for each timeline its sample rate, its tracks with their event
// counts and its clip's length, read the way the game reads them.
void inspectArchive(const ArchiveKey& key, const std::filesystem::path& archive, std::ostream& out);

}  // namespace keyfall::tools
