/*
 * Gathers the catalog's rows into one record per content name, so that rows sharing a name lead to
 * one song with all its paths. The first pass merges each row into its record and sets the odd
 * Jingle Bell path aside; the second hands that path to the record it belongs to. Prices are
 * ranked on the way, so a record ends up with its cheapest row's.
 */
#include "tools/content_build/catalog_contents.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "catalog/built_in_catalog.h"

namespace keyfall::tools {

namespace {

using catalog::ArchiveLocation;
using catalog::CatalogEntry;
using catalog::PreviewLocation;

constexpr std::string_view jingleBellFile = "jingle_bell";

void addOnce(std::vector<std::string>& paths, std::string path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

// Free, points, diamonds; then the amount.
std::tuple<int, std::int32_t> priceOrder(const catalog::Price& price) {
    // An unlocked row's amount is dropped, so free rows tie. 20 diamonds give {2, 20} and come
    // after 3000 points, {1, 3000}, since the currency is compared first.
    if (price.isUnlock) return {0, 0};
    return {price.typeUnlock == catalog::SongInfo::TYPE_DIAMOND ? 2 : 1, price.scoreUnlock};
}

}  // namespace

bool cheaper(const catalog::Price& a, const catalog::Price& b) { return priceOrder(a) < priceOrder(b); }

std::string priceText(const catalog::Price& price) {
    if (price.isUnlock) return "free";
    const bool diamonds = price.typeUnlock == catalog::SongInfo::TYPE_DIAMOND;
    return std::to_string(price.scoreUnlock) + (diamonds ? " diamonds" : " points");
}

std::vector<CatalogContent> catalogContents() {
    std::vector<const CatalogEntry*> entries;
    for (const CatalogEntry& entry : catalog::catalogEntries()) entries.push_back(&entry);
    for (const catalog::UpgradeGroup& group : catalog::upgradeGroups()) {
        for (const CatalogEntry& entry : group.rows) entries.push_back(&entry);
    }
    std::vector<CatalogContent> contents;
    std::map<std::string, std::size_t, std::less<>> indexByName;
    auto contentOf = [&](const CatalogEntry& entry) -> CatalogContent& {
        // try_emplace stores the index the new record is about to get, or leaves a known name's
        // index alone. The reference returned holds only until the next record is added, as that
        // may move the vector.
        auto [it, added] = indexByName.try_emplace(std::string(entry.contentName), contents.size());
        if (added) {
            contents.push_back({std::string(entry.contentName),
                                std::string(entry.assetName),
                                std::string(entry.eventId),
                                false,
                                entry.price,
                                {},
                                {}});
        }
        return contents[it->second];
    };
    std::string jingleBellPreview;
    for (const CatalogEntry* entry : entries) {
        CatalogContent& content = contentOf(*entry);
        content.builtIn = content.builtIn || entry->timeline == catalog::TimelineSource::BuiltIn;
        if (cheaper(entry->price, content.price)) content.price = entry->price;
        if (entry->archive == ArchiveLocation::JingleBellMp3) {
            jingleBellPreview = archivePath(*entry);
        } else {
            addOnce(content.archivePaths, archivePath(*entry));
        }
        if (entry->preview == PreviewLocation::JingleBellPreview) {
            jingleBellPreview = previewPath(*entry);
        } else if (entry->preview != PreviewLocation::NoPreview) {
            addOnce(content.previewPaths, previewPath(*entry));
        }
    }
    // This waits for a second pass because the row that names the path may come after the row
    // whose file it is. contentOf adds no record here, since each row was seen above.
    for (const CatalogEntry* entry : entries) {
        if (entry->fileName == jingleBellFile && !jingleBellPreview.empty()) {
            addOnce(contentOf(*entry).previewPaths, jingleBellPreview);
            break;
        }
    }
    return contents;
}

}  // namespace keyfall::tools
