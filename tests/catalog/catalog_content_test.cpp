/*
 * Checks the raw catalog tables for consistency before any song record is built from them. Most
 * tests walk the catalog rows together with the rows of the upgrade groups, and gather them in
 * maps of sets or lists so that a conflict shows up as an entry of the wrong size. The others deal
 * with file name spelling, composer counts and the version ranges of the groups.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/built_in_catalog.h"

namespace keyfall::catalog {
namespace {

// Every row the game can insert: the catalog, then each group.
std::vector<const CatalogEntry*> allEntries() {
    // Holds pointers to the rows and not copies, so the tables behind catalogEntries() and
    // upgradeGroups() must outlive this call.
    std::vector<const CatalogEntry*> entries;
    for (const CatalogEntry& entry : catalogEntries()) entries.push_back(&entry);
    for (const UpgradeGroup& group : upgradeGroups()) {
        for (const CatalogEntry& entry : group.rows) entries.push_back(&entry);
    }
    return entries;
}

using Content = std::tuple<std::string, std::string, std::string>;  // content name, asset name, track

// Copies the three fields into strings, so that sets compare them by value.
Content contentOf(const CatalogEntry& entry) {
    return {std::string(entry.contentName), std::string(entry.assetName), std::string(entry.eventId)};
}

// The content builder makes one archive per address, so no address may be claimed by two timelines.
TEST(CatalogContentTest, EachArchiveAddressHoldsOneContent) {
    std::map<std::string, std::set<Content>> contentsByArchive;
    // Several rows may use one address if they agree on all three fields, since the set then keeps
    // a single element. A second element means two contents claim the same archive.
    for (const CatalogEntry* entry : allEntries()) contentsByArchive[archivePath(*entry)].insert(contentOf(*entry));
    for (const auto& [path, contents] : contentsByArchive) EXPECT_EQ(contents.size(), 1u) << path;
}

TEST(CatalogContentTest, RowsOfOneContentShareItsAssetAndTrack) {
    // The check in the other direction: one content name may appear in many rows, but must bring
    // the same asset and track each time.
    std::map<std::string, std::set<Content>> byName;
    for (const CatalogEntry* entry : allEntries()) byName[std::string(entry->contentName)].insert(contentOf(*entry));
    for (const auto& [name, contents] : byName) EXPECT_EQ(contents.size(), 1u) << name;
}

TEST(CatalogContentTest, CatalogRowsShareAContentOnlyInTheTwoKnownPairs) {
    std::map<std::string, std::vector<int>> rowsByContent;
    const auto entries = catalogEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Stored as row numbers from 1, so index 42 is recorded as row 43.
        rowsByContent[std::string(entries[i].contentName)].push_back(static_cast<int>(i) + 1);
    }
    std::map<std::string, std::vector<int>> shared;
    for (const auto& [name, rows] : rowsByContent) {
        if (rows.size() > 1) shared[name] = rows;
    }
    const std::map<std::string, std::vector<int>> expected = {{"CarolTheBell", {98, 189}}, {"FelizNavidad", {43, 190}}};
    EXPECT_EQ(shared, expected);
    // Each pair plays one timeline from two archives, told apart by their file names.
    EXPECT_NE(entries[42].fileName, entries[189].fileName);
    // Index 97 is row 98 and index 188 is row 189, the two rows of "CarolTheBell".
    EXPECT_NE(entries[97].fileName, entries[188].fileName);
}

TEST(CatalogContentTest, FileNamesAreLowerCaseWordsJoinedByUnderscores) {
    // Accepts "old_macdonald" and refuses capitals, spaces, an empty name, and underscores that
    // are doubled or stand at either end.
    const std::regex words("[a-z0-9]+(_[a-z0-9]+)*");
    for (const CatalogEntry* entry : allEntries()) {
        EXPECT_TRUE(std::regex_match(std::string(entry->fileName), words)) << entry->fileName;
    }
}

TEST(CatalogContentTest, SevenCatalogRowsAndSevenGroupRowsNameAComposer) {
    int catalogComposers = 0;
    for (const CatalogEntry& entry : catalogEntries()) catalogComposers += entry.composer.empty() ? 0 : 1;
    int groupComposers = 0;
    for (const UpgradeGroup& group : upgradeGroups()) {
        for (const CatalogEntry& entry : group.rows) groupComposers += entry.composer.empty() ? 0 : 1;
    }
    EXPECT_EQ(catalogComposers, 7);
    EXPECT_EQ(groupComposers, 7);
}

TEST(CatalogContentTest, GroupsCoverDisjointVersionRangesInAscendingOrder) {
    // Starting from 0 forces the first group to begin at version 1 or later. Each group must then
    // start after the last version of the one before, so ranges cannot overlap, though gaps
    // between them are allowed.
    int previousLast = 0;
    for (const UpgradeGroup& group : upgradeGroups()) {
        EXPECT_GT(group.firstVersion, previousLast);
        EXPECT_LE(group.firstVersion, group.lastVersion);
        previousLast = group.lastVersion;
    }
    EXPECT_EQ(upgradeGroups().size(), 14u);
}

}  // namespace
}  // namespace keyfall::catalog
