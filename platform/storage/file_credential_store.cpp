/*
 * Keeps credentials in memory as a map and on disk as one JSON object, which the constructor loads
 * and each change writes out whole. Reads are answered from memory, so an edit made to the file
 * from outside is not seen until the store is opened again, and the next change here overwrites
 * it.
 */
#include "platform/storage/file_credential_store.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/storage/files.h"
#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

constexpr auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Puts the file back to owner-only if something widened its permissions since it was written.
void restrictToOwner(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (error) throw StorageError("cannot check the permissions of " + path.string() + ": " + error.message());
    if ((status.permissions() & std::filesystem::perms::mask) == ownerOnly) return;
    std::filesystem::permissions(path, ownerOnly, std::filesystem::perm_options::replace, error);
    if (error) throw StorageError("cannot restrict the permissions of " + path.string() + ": " + error.message());
}

}  // namespace

FileCredentialStore::FileCredentialStore(std::filesystem::path path) : path_(std::move(path)) {
    if (!storage::exists(path_)) return;
    restrictToOwner(path_);
    // The parser's own messages quote the text around a fault, which may be a secret.
    auto parsed = nlohmann::json::parse(readWhole(path_), nullptr, false);
    // With exceptions off, a faulty text parses to a discarded value, which is no object. One
    // value that is not a string also makes the whole file damaged: {"a":"x","b":3} fails at b,
    // and the entry already taken goes with the failed constructor.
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
