/*
 * Keeps credentials as items in the desktop keyring, found by two attributes, the data folder and
 * the key. connect probes the session bus, the service and its default keyring, and only then
 * hands out a store; every refusal comes back as a null pointer with a reason. After that get, set
 * and erase each make one blocking libsecret call, and a libsecret error becomes a StorageError
 * through fail.
 */
#include "platform/storage/secret_service_credential_store.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "platform/storage/storage_error.h"

namespace keyfall::storage {

namespace {

// Every call passes this one schema, so the attribute names and types given to get, set and erase
// must match it. Changing either would leave items already stored out of reach.
const SecretSchema& credentialSchema() {
    static const SecretSchema schema = [] {
        // Zeroed first, so the attribute slot after the last one used has a null name, which ends
        // the list for libsecret.
        SecretSchema made{};
        made.name = "org.keyfall.Credential";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return schema;
}

// Takes the error of a libsecret call; its message names the call's trouble, never a value.
[[noreturn]] void fail(const std::string& doing, GError* error) {
    // Copied before the error is freed, since the message belongs to it.
    std::string message = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw StorageError("cannot " + doing + " in the Secret Service: " + message);
}

// Empty when the default keyring takes new items: it exists and is unlocked, or the service unlocked it
// (on a desktop, after asking the player); else why not. A keyring we cannot write to at open would
// only fail the first store of the password.
std::string usableDefaultCollection(SecretService* service) {
    GError* error = nullptr;
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    // A null collection without an error means that no keyring carries the default alias.
    if (collection == nullptr) {
        std::string why =
            error ? std::string("the Secret Service cannot find its default keyring (") + error->message + ")"
                  : "the Secret Service has no default keyring";
        if (error) g_error_free(error);
        return why;
    }
    std::string why;
    if (secret_collection_get_locked(collection)) {
        GList* locked = g_list_append(nullptr, collection);
        gint unlocked = secret_service_unlock_sync(service, locked, nullptr, nullptr, &error);
        g_list_free(locked);
        // One keyring was asked for, so success is 1. A dismissed prompt gives 0 with no error
        // set, and the reason then stands without a detail in brackets.
        if (unlocked < 1) {
            why = "the default keyring of the Secret Service is locked";
            if (error) why += std::string(" (") + error->message + ")";
        }
        if (error) g_error_free(error);
    }
    g_object_unref(collection);
    return why;
}

}  // namespace

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::connect(
    const std::filesystem::path& dataFolder, std::string& whyNot) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0') {
        whyNot = "there is no session bus";
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service == nullptr) {
        whyNot = std::string("the session bus offers no Secret Service (") + (error ? error->message : "") + ")";
        if (error) g_error_free(error);
        return nullptr;
    }
    whyNot = usableDefaultCollection(service);
    g_object_unref(service);
    if (!whyNot.empty()) return nullptr;
    // The folder's text is compared literally: "data" and "./data" would be two separate sets of
    // credentials.
    return std::unique_ptr<SecretServiceCredentialStore>(new SecretServiceCredentialStore(dataFolder.string()));
}

std::optional<std::string> SecretServiceCredentialStore::get(std::string_view key) const {
    GError* error = nullptr;
    const std::string name(key);
    gchar* found = secret_password_lookup_sync(&credentialSchema(), nullptr, &error, "folder", folder_.c_str(), "key",
                                               name.c_str(), nullptr);
    if (error) fail("read " + name, error);
    // Null without an error means no such item, which is an ordinary answer and not a failure.
    if (found == nullptr) return std::nullopt;
    std::string value(found);
    secret_password_free(found);
    return value;
}

void SecretServiceCredentialStore::set(std::string_view key, std::string_view value) {
    GError* error = nullptr;
    const std::string name(key);
    const std::string secret(value);
    // The label is only what keyring programs display; lookups go by the attributes. Storing again
    // under the same folder and key replaces the item.
    const std::string label = "Keyfall " + name + " (" + folder_ + ")";
    gboolean stored =
        secret_password_store_sync(&credentialSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, &error, "folder", folder_.c_str(), "key", name.c_str(), nullptr);
    if (!stored || error) fail("store " + name, error);
}

void SecretServiceCredentialStore::erase(std::string_view key) {
    GError* error = nullptr;
    const std::string name(key);
    secret_password_clear_sync(&credentialSchema(), nullptr, &error, "folder", folder_.c_str(), "key", name.c_str(),
                               nullptr);
    // The call's false result also covers an item that was not there, so only the error counts and
    // erasing an absent key succeeds.
    if (error) fail("remove " + name, error);
}

}  // namespace keyfall::storage
