#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keyfall::storage {

// The platform's protected storage for secrets such as the user's password: kept apart from the
// preference store and readable only by the user. Values never appear in errors or logs.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The value stored under the key, if any.
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    // Stores the value under the key, replacing any earlier one, durably before returning.
    virtual void set(std::string_view key, std::string_view value) = 0;
    // Removes the key; an absent key is ignored.
    virtual void erase(std::string_view key) = 0;
};

}  // namespace keyfall::storage
