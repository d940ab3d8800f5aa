#include "catalog/content_addresses.h"

#include <set>

#include "catalog/built_in_catalog.h"

namespace keyfall::catalog {

namespace {

// Every address relative to the content base that a catalog or upgrade row may carry.
const std::set<std::string>& relativeAddresses() {
    static const std::set<std::string> addresses = [] {
        std::set<std::string> found;
        auto add = [&found](std::span<const CatalogEntry> rows) {
            for (const CatalogEntry& row : rows) {
                found.insert(archivePath(row));
                if (std::string preview = previewPath(row); !preview.empty()) found.insert(std::move(preview));
            }
        };
        add(catalogEntries());
        for (const UpgradeGroup& group : upgradeGroups()) add(group.rows);
        return found;
    }();
    return addresses;
}

}  // namespace

std::string rebasedContentAddress(const std::string& address, const std::string& contentBaseUrl) {
    // The longest match: "jingle_bell.mp3" also ends other addresses than its own.
    const std::string* relative = nullptr;
    for (const std::string& candidate : relativeAddresses()) {
        if (address.ends_with(candidate) && (!relative || candidate.size() > relative->size())) relative = &candidate;
    }
    if (!relative) return address;
    return contentBaseUrl + *relative;
}

}  // namespace keyfall::catalog
