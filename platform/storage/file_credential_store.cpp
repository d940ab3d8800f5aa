#include "platform/storage/file_credential_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

[[noreturn]] void fail(const std::string& doing, const std::filesystem::path& path, int error) {
    throw StorageError(doing + " " + path.string() + ": " + std::generic_category().message(error));
}

// Reads the credential file through one descriptor that never follows a link and never waits on a
// pipe, and puts it back to owner-only if something widened its permissions since it was written:
// whatever stands at the name instead of a file of ours is damaged, and nothing it leads to is
// changed.
std::string readOwnFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ELOOP) throw CredentialFileDamaged("the credential file " + path.string() + " is a link");
    if (fd < 0) fail("cannot read", path, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail("cannot read", path, errno);
    if (!S_ISREG(info.st_mode)) throw CredentialFileDamaged("the credential file " + path.string() + " is not a file");
    if ((info.st_mode & 07777) != static_cast<mode_t>(ownerOnly) && ::fchmod(fd, static_cast<mode_t>(ownerOnly)) != 0) {
        fail("cannot restrict the permissions of", path, errno);
    }
    std::string text;
    std::array<char, 4096> chunk;
    while (true) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("cannot read", path, errno);
        if (got == 0) return text;
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path_, error);
    if (error && error != std::errc::no_such_file_or_directory) fail("cannot look for", path_, error.value());
    if (!std::filesystem::exists(status)) return;
    // The parser's own messages quote the text around a fault, which may be a secret.
    auto parsed = nlohmann::json::parse(readOwnFile(path_), nullptr, false);
    bool valid = parsed.is_object();
    for (auto it = parsed.begin(); valid && it != parsed.end(); ++it) {
        valid = it->is_string();
        if (valid) values_.emplace(it.key(), it->get<std::string>());
    }
    if (!valid) throw CredentialFileDamaged("the credential file " + path_.string() + " is damaged");
}

std::optional<std::string> FileCredentialStore::get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void FileCredentialStore::set(std::string_view key, std::string_view value) {
    // The change is made on a copy and taken over after save() returns, so a failed write leaves
    // the values in memory as they were.
    Values changed = values_;
    changed.insert_or_assign(std::string(key), std::string(value));
    save(changed);
    values_ = std::move(changed);
}

void FileCredentialStore::erase(std::string_view key) {
    // An absent key needs no write.
    if (values_.find(key) == values_.end()) return;
    Values changed = values_;
    changed.erase(changed.find(key));
    save(changed);
    values_ = std::move(changed);
}

void FileCredentialStore::save(const Values& values) {
    std::string text;
    try {
        // dump() throws on text that is not UTF-8; the message put in its place leaves out the
        // credential.
        text = nlohmann::json(values).dump();
    } catch (const nlohmann::json::type_error&) {
        throw StorageError("cannot store a credential in " + path_.string() + ": keys and values must be UTF-8 text");
    }
    writeWhole(path_, toBytes(text), ownerOnly);
}

}  // namespace keyfall::storage
