/*
 * Checks the song groups that are chosen by a stored version code. One test compares the written
 * group rows, index by index, with the entries made from them and with the catalog rows they
 * repeat. The others look at the records upgradeGroupFor builds: which group a code selects, what
 * their columns and addresses hold, and that no two calls share a record. Some expectations are
 * totals over all groups or positions in the catalog, so adding or moving songs means updating
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "catalog/built_in_catalog.h"
#include "catalog/catalog_rows.h"
#include "tests/catalog/catalog_columns.h"
#include "tests/catalog/record_reading.h"

namespace keyfall::catalog {
namespace {

using keyfall::testing::contentBaseUrl;
using keyfall::testing::contentNameOf;
using keyfall::testing::splitAddress;

// Asks for each group by its own first version, so the sweep takes the same lookup by code that
// the version test checks. The totals expected further down put the result at 123 records.
std::vector<SongInfoRef> allGroupRows() {
    std::vector<SongInfoRef> songs;
    for (const UpgradeGroup& group : upgradeGroups()) {
        // The loop keeps the returned vector alive until it ends, and the non-const reference
        // allows each handle to be moved out of it.
        for (SongInfoRef& song : upgradeGroupFor(group.firstVersion, contentBaseUrl)) songs.push_back(std::move(song));
    }
    return songs;
}

// Title and price are not compared here, since a group may change both; the caller checks them on
// its own.
void expectSameContent(const CatalogEntry& row, const CatalogEntry& twin) {
    EXPECT_EQ(row.contentName, twin.contentName);
    EXPECT_EQ(row.assetName, twin.assetName);
    EXPECT_EQ(row.eventId, twin.eventId);
    EXPECT_EQ(row.fileName, twin.fileName);
    EXPECT_EQ(row.archive, twin.archive);
    EXPECT_EQ(row.preview, twin.preview);
    EXPECT_EQ(row.timeline, twin.timeline);
    EXPECT_EQ(row.composer, twin.composer);
}

void expectPrice(const Price& actual, const Price& expected) {
    EXPECT_EQ(actual.typeUnlock, expected.typeUnlock);
    EXPECT_EQ(actual.scoreUnlock, expected.scoreUnlock);
    EXPECT_EQ(actual.isUnlock, expected.isUnlock);
}

// A group row that repeats a catalog song names that row by its key and gives only what it changes.
TEST(CatalogUpgradeGroupTest, ARepeatedRowIsItsCatalogRowUnderTheGroupsPriceAndTitle) {
    // Maps a key to its position in catalogRows(). The same position is later used in
    // catalogEntries(), so the two lists must run in the same order. A failed emplace means the
    // key was already taken.
    std::map<std::string_view, std::size_t> catalogIndex;
    for (std::size_t i = 0; i < catalogRows().size(); ++i) {
        EXPECT_TRUE(catalogIndex.emplace(catalogRows()[i].key, i).second) << "two rows share " << catalogRows()[i].key;
    }
    // The loops below use one index for both lists, so a difference in length has to end the test
    // before anything is read out of range.
    ASSERT_EQ(upgradeGroups().size(), upgradeGroupRows().size());
    for (std::size_t g = 0; g < upgradeGroupRows().size(); ++g) {
        const auto written = upgradeGroupRows()[g].rows;
        const auto built = upgradeGroups()[g].rows;
        ASSERT_EQ(built.size(), written.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            const CatalogEntry& row = built[i];
            SCOPED_TRACE(std::string(row.songName));
            // A row written out in full must have a key the catalog lacks. It has no catalog row
            // to be compared with, so the loop moves on.
            if (const auto* own = std::get_if<CatalogRow>(&written[i])) {
                EXPECT_FALSE(catalogIndex.contains(own->key)) << "a catalog row is copied instead of repeated";
                continue;
            }
            const RepeatedRow& repeated = std::get<RepeatedRow>(written[i]);
            const auto twin = catalogIndex.find(repeated.key);
            ASSERT_NE(twin, catalogIndex.end()) << repeated.key << " names no catalog row";
            const CatalogEntry& catalogRow = catalogEntries()[twin->second];
            expectSameContent(row, catalogRow);
            expectPrice(row.price, repeated.price);
            // An empty title means the catalog title is kept. A title that is given must really
            // differ, otherwise the row should have left it empty.
            if (repeated.songName.empty()) {
                EXPECT_EQ(row.songName, catalogRow.songName);
            } else {
                EXPECT_EQ(row.songName, repeated.songName);
                EXPECT_NE(row.songName, catalogRow.songName) << "a renaming that keeps the title";
            }
        }
    }
}

// The codes sit on the edges of the ranges, where an off-by-one would show: 30 still selects seven
// songs, 31 and 37 select none, and 38 selects ten. The groups at 50 and 62 answer to a single
// code each.
TEST(CatalogUpgradeGroupTest, StoredVersionCodesChooseTheirGroup) {
    struct Case {
        int storedVersion;
        std::size_t size;  // 0: no group for this code
        std::string firstTitle;
    };
    const Case cases[] = {
        {-1, 0, ""},
        {0, 0, ""},
        {24, 0, ""},
        {25, 12, "Be Fearless"},
        {26, 12, "Be Fearless"},
        {27, 8, "Happy Life"},
        {28, 8, "Happy Life"},
        {29, 7, "Flower Dance"},
        {30, 7, "Flower Dance"},
        {31, 0, ""},
        {37, 0, ""},
        {38, 10, "Baa Baa Black Sheep"},
        {39, 10, "Baa Baa Black Sheep"},
        {40, 7, "All Falls Down"},
        {42, 7, "All Falls Down"},
        {43, 6, "Lucky You"},
        {44, 6, "Lucky You"},
        {45, 12, "Spring Time (Halvenor)"},
        {47, 12, "Spring Time (Halvenor)"},
        {48, 11, "Piano Ambient"},
        {49, 11, "Piano Ambient"},
        {50, 6, "Happy New Year"},
        {51, 9, "Astronomia - Coffin Dance"},
        {57, 9, "Astronomia - Coffin Dance"},
        {58, 12, "Sound Of The Shire"},
        {61, 12, "Sound Of The Shire"},
        {62, 4, "Carol The Bell - Dog Piano"},
        {63, 9, "Faded"},
        {65, 9, "Faded"},
        {66, 10, "Hope (Remix)"},
        {71, 10, "Hope (Remix)"},
        {72, 0, ""},
        {1000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored version " + std::to_string(c.storedVersion));
        const std::vector<SongInfoRef> songs = upgradeGroupFor(c.storedVersion, contentBaseUrl);
        ASSERT_EQ(songs.size(), c.size);
        // front() is undefined on an empty vector, so codes without a group stop at the size
        // check.
        if (c.size > 0) {
            EXPECT_EQ(songs.front()->songName, c.firstTitle);
        }
    }
}

TEST(CatalogUpgradeGroupTest, EveryRowFollowsTheCatalogColumnsAndIsDownloaded) {
    for (const SongInfoRef& song : allGroupRows()) {
        keyfall::testing::expectCatalogColumns(*song);
        EXPECT_TRUE(song->isNeedDownload) << song->songName;
        // The event id is derived from the last part of the path: "sq/Hope" must come with
        // "HopeTrack".
        EXPECT_EQ(song->eventId, contentNameOf(*song) + "Track") << song->songName;
    }
}

TEST(CatalogUpgradeGroupTest, EveryRowHasAnArchiveAndAPreview) {
    std::map<std::string, int> archives;
    std::map<std::string, int> previews;
    for (const SongInfoRef& song : allGroupRows()) {
        SCOPED_TRACE(song->songName);
        const bool dogOrCatPiano = song->songName.ends_with("Dog Piano") || song->songName.ends_with("Cat Piano");
        const auto archive = splitAddress(song->urlSoundTrack);
        // An address that fits no pattern is counted under the empty string, which the expected
        // map does not contain, so it fails the comparison at the end.
        ++archives[archive.pattern];
        // Comparing two booleans checks both directions: a Dog Piano or Cat Piano title must use
        // the catdog folder, and no other title may.
        EXPECT_EQ(archive.pattern == "asset_bundle/catdog/songs/asset_sq_<name>_encrypted", dogOrCatPiano);

        std::string url = song->urlTrailer;
        ASSERT_FALSE(url.empty());
        // Exactly this title carries a trailing space in its preview address. The space is removed
        // before the split, because the pattern must match up to ".mp3" at the very end.
        EXPECT_EQ(url.ends_with(' '), song->songName == "Old Macdonald");
        if (url.ends_with(' ')) url.pop_back();
        const auto preview = splitAddress(url);
        ++previews[preview.pattern];
        EXPECT_EQ(preview.name, archive.name);
        EXPECT_EQ(preview.pattern == "asset_bundle/catdog/trailers/<name>_trailer.mp3", dogOrCatPiano);
    }
    // Both maps add up to 123, one archive and one preview per row, so a song added to a group
    // changes a count in each.
    const std::map<std::string, int> expectedArchives = {
        {"asset_bundle/beta/asset_sq_<name>_encrypted", 117},
        {"asset_bundle/catdog/songs/asset_sq_<name>_encrypted", 6},
    };
    const std::map<std::string, int> expectedPreviews = {
        {"asset_bundle/tester/<name>_trailer.mp3", 117},
        {"asset_bundle/catdog/trailers/<name>_trailer.mp3", 6},
    };
    EXPECT_EQ(archives, expectedArchives);
    EXPECT_EQ(previews, expectedPreviews);
}

TEST(CatalogUpgradeGroupTest, ARowRepeatingACatalogSongPlaysThatRowsContent) {
    const std::vector<SongInfoRef> catalog = getListSong1(contentBaseUrl);
    std::map<std::string, SongInfoRef> catalogByTitle;
    // emplace keeps the first record when a title occurs twice in the catalog, so later ones are
    // ignored.
    for (const SongInfoRef& song : catalog) catalogByTitle.emplace(song->songName, song);
    // Two rows were renamed in their group; one group brought a content of its own under a catalog title.
    catalogByTitle["Strike Of King Theme 1"] = catalog[231];
    // This is a position in the list, so a row inserted ahead of it would tie the title to another
    // song.
    catalogByTitle["Hope (Remix)"] = catalog[5];
    const std::string newContent = "Hope";

    std::set<std::string> catalogContents;
    for (const SongInfoRef& song : catalog) catalogContents.insert(contentNameOf(*song));

    for (const SongInfoRef& song : allGroupRows()) {
        SCOPED_TRACE(song->songName);
        // Handled before the title lookup, which would otherwise compare this row with the catalog
        // song of the same title and different content.
        if (song->songName == newContent) {
            EXPECT_EQ(song->pathInEditor, "sq/Hope");
            EXPECT_FALSE(catalogContents.contains(contentNameOf(*song)));
            continue;
        }
        const auto twin = catalogByTitle.find(song->songName);
        ASSERT_NE(twin, catalogByTitle.end());
        EXPECT_EQ(song->pathInEditor, twin->second->pathInEditor);
        EXPECT_EQ(song->assetName, twin->second->assetName);
        EXPECT_EQ(song->eventId, twin->second->eventId);
        EXPECT_EQ(song->urlSoundTrack, twin->second->urlSoundTrack);
        EXPECT_EQ(song->urlTrailer, twin->second->urlTrailer);
    }
}

// Codes 45 and 46 fall in the same group, so the lists match record for record. Both stay alive
// during the pointer comparison, so equal addresses could only mean a shared record. The change to
// the first list must then reach neither the second nor a later call.
TEST(CatalogUpgradeGroupTest, EveryCallBuildsFreshRecords) {
    const std::vector<SongInfoRef> first = upgradeGroupFor(45, contentBaseUrl);
    const std::vector<SongInfoRef> second = upgradeGroupFor(46, contentBaseUrl);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NE(first[i].get(), second[i].get());
    first[0]->isUnlock = false;
    EXPECT_TRUE(second[0]->isUnlock);
    EXPECT_TRUE(upgradeGroupFor(45, contentBaseUrl)[0]->isUnlock);
}

}  // namespace
}  // namespace keyfall::catalog
