/*
 * Encrypts, decrypts and lists asset archives for a command-line tool. Reading goes through
 * `openArchive`, which decrypts the file and then parses the result, so a wrong key is reported
 * with the file's name whichever step notices it. Failures leave as `std::runtime_error`, and the
 * two writing commands check their input before they touch the output.
 */
#include "tools/archives/archive_commands.h"

#include <iomanip>
#include <stdexcept>

#include "gameplay/archive_crypto/encryption.h"
#include "platform/assets/asset_archive.h"
#include "platform/audio/music/timeline_loader.h"
#include "platform/storage/files.h"

namespace keyfall::tools {

namespace {

constexpr std::string_view timelineSuffix = ".timeline.json";

}  // namespace

// Returns the parsed archive and also fills `plain` with the decrypted bytes, which
// `decryptArchive` writes out and `inspectArchive` counts.
assets::AssetArchive openArchive(const ArchiveKey& key, const std::filesystem::path& in, Bytes& plain) {
    if (!storage::exists(in)) throw std::runtime_error(in.string() + ": no such file");
    // The key is configured before the cipher is used, here as in `encryptArchive`.
    key.configure();
    try {
        plain = gameplay::Encryption::Decrypt(in, key.passPhrase);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(in.string() + ": does not decrypt with this pass phrase and salt (" + e.what() + ")");
    }
    if (plain.empty()) throw std::runtime_error(in.string() + ": empty file");
    // Decryption can yield bytes without an error and still be wrong. Parsing them is the second
    // test of the key, hence the hint in the message.
    try {
        return assets::AssetArchive(plain);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(in.string() + ": does not decrypt to an archive (" + e.what() +
                                 "): a wrong pass phrase or salt?");
    }
}

void encryptArchive(const ArchiveKey& key, const std::filesystem::path& in, const std::filesystem::path& out) {
    // Checked before encryption, so an empty input leaves `out` as it was.
    if (storage::readWhole(in).empty()) throw std::runtime_error(in.string() + ": empty file, nothing to encrypt");
    key.configure();
    gameplay::Encryption::Encrypt(in, out, key.passPhrase);
}

void decryptArchive(const ArchiveKey& key, const std::filesystem::path& in, const std::filesystem::path& out) {
    Bytes plain;
    // The returned archive is not needed; opening it proves that the bytes parse. If they do not,
    // this throws before anything is written to `out`.
    openArchive(key, in, plain);
    storage::writeWhole(out, plain);
}

void inspectArchive(const ArchiveKey& key, const std::filesystem::path& archivePath, std::ostream& out) {
    Bytes plain;
    const assets::AssetArchive archive = openArchive(key, archivePath, plain);
    const std::vector<std::string> names = archive.entryNames();
    out << archivePath.string() << ": " << names.size() << " files, " << plain.size() << " bytes decrypted\n";
    for (const std::string& name : names) out << "  " << name << "\n";
    for (const std::string& name : names) {
        if (!name.ends_with(timelineSuffix)) continue;
        // The loader takes the name without the suffix: "song.timeline.json" is loaded as "song".
        const std::string assetName = name.substr(0, name.size() - timelineSuffix.size());
        const auto timeline = audio::loadTimeline(archive, assetName);
        // The clip length prints with two decimals, so 12.5 reads "12.50 s".
        out << "timeline " << timeline->name() << ": sample rate " << timeline->sampleRate() << ", clip "
            << timeline->sourceClip()->name() << " of " << std::fixed << std::setprecision(2)
            << timeline->sourceClip()->length() << " s\n";
        for (const audio::TimelineTrack& track : timeline->tracks()) {
            out << "  track " << track.id << ": " << track.events.size() << " events\n";
        }
    }
}

}  // namespace keyfall::tools
