#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "catalog/built_in_catalog.h"

namespace keyfall::catalog {

// A catalog row as written: its four content names come from key (see content_names.h).
struct CatalogRow {
    std::string_view songName;
    Price price;
    std::string_view key;
    ArchiveLocation archive;
    PreviewLocation preview;
    TimelineSource timeline = TimelineSource::Download;
    std::string_view composer = {};
};

// An upgrade row that repeats the catalog row with this key, under its own price and, if set, its own title.
struct RepeatedRow {
    std::string_view key;
    Price price;
    std::string_view songName = {};
};

// An upgrade row repeats a catalog row or brings a content of its own.
using GroupRow = std::variant<RepeatedRow, CatalogRow>;

struct UpgradeGroupRows {
    std::int32_t firstVersion;
    std::int32_t lastVersion;
    std::span<const GroupRow> rows;
};

// The 250 built-in rows, in catalog order.
std::span<const CatalogRow> catalogRows();
// Every upgrade group, by ascending version range.
std::span<const UpgradeGroupRows> upgradeGroupRows();

}  // namespace keyfall::catalog
