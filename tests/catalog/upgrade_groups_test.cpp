#include "catalog/built_in_catalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/catalog/catalog_columns.h"
#include "tests/catalog/record_reading.h"

namespace keyfall::catalog {
namespace {

using keyfall::testing::contentBaseUrl;
using keyfall::testing::contentNameOf;
using keyfall::testing::priceCode;
using keyfall::testing::splitAddress;

using Listing = std::vector<std::pair<std::string, std::string>>;  // title, price code

Listing listingOf(const std::vector<SongInfoRef>& songs) {
    Listing listing;
    for (const SongInfoRef& song : songs) listing.emplace_back(song->songName, priceCode(*song));
    return listing;
}

// Every group's rows, each group under the lowest version code that receives it.
std::map<int, Listing> listedGroups() {
    struct Row {
        int firstVersion;
        const char* title;
        const char* priceCode;
    };
    const Row rows[] = {
        {25, "Be Fearless", "free"},
        {25, "Winter Sonata", "free"},
        {25, "Back In Time", "S 5000"},
        {25, "Chinese Folk Song 1", "S 5000"},
        {25, "Chinese Folk Song 2", "S 5000"},
        {25, "Strike Of King Theme 1", "S 5000"},
        {25, "Wild Card", "S 5000"},
        {25, "Hope", "S 5000"},
        {25, "Hungarian Sonata", "S 5000"},
        {25, "Solstice", "S 5000"},
        {25, "Summer Time", "S 5000"},
        {25, "Top Of The World", "S 5000"},
        {27, "Happy Life", "free"},
        {27, "Day in The Sun", "S 5000"},
        {27, "Dont Give Up", "S 5000"},
        {27, "Happy Wedding", "S 5000"},
        {27, "My Dear Sleep Well", "S 5000"},
        {27, "Relax Music", "S 5000"},
        {27, "Open Diary", "D 20"},
        {27, "Thinking Alone", "D 20"},
        {29, "Flower Dance", "free, S 5000"},
        {29, "Dont Wanna Know", "S 4000"},
        {29, "Love Me Like You Do", "S 4000"},
        {29, "On My Way", "S 4000"},
        {29, "Something Just Like This", "S 3000"},
        {29, "Symphony", "S 3000"},
        {29, "Way Back Home", "S 4000"},
        {38, "Baa Baa Black Sheep", "free"},
        {38, "Baby Shark (Various Instruments)", "S 4000"},
        {38, "Baby Shark (Piano)", "S 4000"},
        {38, "Boy With Luv (Velto)", "S 5000"},
        {38, "Idol (Velto)", "S 4000"},
        {38, "Side By Side", "S 4000"},
        {38, "Sneaky Snitch", "S 4000"},
        {38, "Old Macdonald", "S 4000"},
        {38, "Super Hero Theme Song 1", "S 1500"},
        {38, "Super Hero Theme Song 2", "S 1500"},
        {40, "All Falls Down", "S 4000"},
        {40, "Do Ta Khong Do Nang", "S 4000"},
        {40, "Girls Like You", "S 4000"},
        {40, "As If Its Your Last (Sunmeri)", "S 4000"},
        {40, "Kill This Love (Sunmeri)", "S 4000"},
        {40, "Solo (Sunmeri)", "S 4000"},
        {40, "Work From Home", "S 4000"},
        {43, "Lucky You", "free"},
        {43, "Love Yourself", "S 4000"},
        {43, "No Tears Left To Cry", "S 4000"},
        {43, "Perfect", "S 4000"},
        {43, "Sad Piano Love Beat", "S 4000"},
        {43, "Señorita", "S 4000"},
        {45, "Spring Time (Halvenor)", "free"},
        {45, "Stiches", "free"},
        {45, "Close To You", "S 3000"},
        {45, "Hope (Halvenor)", "S 3000"},
        {45, "Love Me (Halvenor)", "S 3000"},
        {45, "Passing By (Halvenor)", "S 3000"},
        {45, "Reminiscent (Halvenor)", "S 3000"},
        {45, "Think Of Me (Halvenor)", "S 3000"},
        {45, "When The Love Falls (Halvenor)", "S 3000"},
        {45, "Come Little Children", "S 4000"},
        {45, "Friends", "S 4000"},
        {45, "What Makes You Beautiful", "S 4000"},
        {48, "Piano Ambient", "free"},
        {48, "Happy Birthday", "free"},
        {48, "Energetic Motivation", "S 4000"},
        {48, "Five Nights at Freddy's 3 Theme Song", "S 3000"},
        {48, "Happy Birthday (Rap)", "S 2500"},
        {48, "Happy Birthday (Saxophone)", "S 2500"},
        {48, "Inspiring Story", "S 3000"},
        {48, "Piano Cinematic", "S 3000"},
        {48, "Romantic Inspiration", "S 3000"},
        {48, "Summer Uplifting", "S 3000"},
        {48, "Too Good At Goodbyes", "S 3000"},
        {50, "Happy New Year", "free"},
        {50, "Mary Did You Know", "free"},
        {50, "All I Want For Christmas Is You", "S 2000"},
        {50, "Auld Lang Syne", "S 2000"},
        {50, "Mary Did You Know (Violin)", "S 2000"},
        {50, "Rocking Around The Christmas Tree", "S 2000"},
        {51, "Astronomia - Coffin Dance", "free, S 3000"},
        {51, "Do You (Halvenor)", "free, S 3000"},
        {51, "Dance Monkey", "S 3000"},
        {51, "Dream (Halvenor)", "S 3000"},
        {51, "If I Could See You Again (Halvenor)", "S 3000"},
        {51, "It's Your Day (Halvenor)", "S 3000"},
        {51, "Memories In My Eyes (Halvenor)", "S 3000"},
        {51, "Time Forgets (Halvenor)", "S 3000"},
        {51, "Wait There (Halvenor)", "S 3000"},
        {58, "Sound Of The Shire", "free"},
        {58, "Plastic Memories", "free"},
        {58, "Dont Know What To Do (Sunmeri)", "S 2500"},
        {58, "Playing With Fire (Sunmeri)", "S 2500"},
        {58, "Best Of Me (Velto)", "S 2500"},
        {58, "Euphoria (Velto)", "S 2500"},
        {58, "Stay Gold (Velto)", "S 2500"},
        {58, "You Never Walk Alone (Velto)", "S 2500"},
        {58, "Misty Mountain Cold", "S 2500"},
        {58, "Memories", "S 2500"},
        {58, "Sweet Memories", "S 2500"},
        {58, "It's Over", "S 2500"},
        {62, "Carol The Bell - Dog Piano", "free"},
        {62, "Feliz Navidad - Dog Piano", "free"},
        {62, "Alone - Dog Piano", "S 2000"},
        {62, "Hark The Herald Angels Sing - Dog Piano", "S 2000"},
        {63, "Faded", "free"},
        {63, "Nevada", "free"},
        {63, "Candy Land 2", "S 3000"},
        {63, "Force", "S 3000"},
        {63, "Heroes Tonight", "S 3000"},
        {63, "Mesmerize", "S 3000"},
        {63, "Natural High", "S 3000"},
        {63, "Hello (Kelvar)", "S 3000"},
        {63, "Someone You Loved", "S 3000"},
        {66, "Hope (Remix)", "free, S 2000"},
        {66, "Tolvane", "free, S 2000"},
        {66, "Bad Romance - Cat Piano", "free, S 2000"},
        {66, "Symphony - Cat Piano", "free, S 2000"},
        {66, "Old Town Road", "free, S 2000"},
        {66, "Blinding Lights", "S 2000"},
        {66, "Cake By The Ocean", "S 2000"},
        {66, "Circles", "S 2000"},
        {66, "Crazy Over You", "S 2000"},
        {66, "Love To Hate Me", "S 2000"},
    };
    std::map<int, Listing> groups;
    for (const Row& row : rows) groups[row.firstVersion].emplace_back(row.title, row.priceCode);
    return groups;
}

std::vector<SongInfoRef> allGroupRows() {
    std::vector<SongInfoRef> songs;
    for (const UpgradeGroup& group : upgradeGroups()) {
        for (SongInfoRef& song : upgradeGroupFor(group.firstVersion, contentBaseUrl)) songs.push_back(std::move(song));
    }
    return songs;
}

TEST(CatalogUpgradeGroupTest, EachGroupHoldsItsListedRowsInOrder) {
    std::map<int, Listing> built;
    for (const UpgradeGroup& group : upgradeGroups()) {
        built[group.firstVersion] = listingOf(upgradeGroupFor(group.firstVersion, contentBaseUrl));
    }
    EXPECT_EQ(built, listedGroups());
}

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
        if (c.size > 0) {
            EXPECT_EQ(songs.front()->songName, c.firstTitle);
        }
    }
}

TEST(CatalogUpgradeGroupTest, EveryRowFollowsTheCatalogColumnsAndIsDownloaded) {
    for (const SongInfoRef& song : allGroupRows()) {
        keyfall::testing::expectCatalogColumns(*song);
        EXPECT_TRUE(song->isNeedDownload) << song->songName;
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
        ++archives[archive.pattern];
        EXPECT_EQ(archive.pattern == "asset_bundle/catdog/songs/asset_sq_<name>_encrypted", dogOrCatPiano);

        std::string url = song->urlTrailer;
        ASSERT_FALSE(url.empty());
        EXPECT_EQ(url.ends_with(' '), song->songName == "Old Macdonald");
        if (url.ends_with(' ')) url.pop_back();
        const auto preview = splitAddress(url);
        ++previews[preview.pattern];
        EXPECT_EQ(preview.name, archive.name);
        EXPECT_EQ(preview.pattern == "asset_bundle/catdog/trailers/<name>_trailer.mp3", dogOrCatPiano);
    }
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
    for (const SongInfoRef& song : catalog) catalogByTitle.emplace(song->songName, song);
    // Two rows were renamed in their group; one group brought a content of its own under a catalog title.
    catalogByTitle["Strike Of King Theme 1"] = catalog[231];
    catalogByTitle["Hope (Remix)"] = catalog[5];
    const std::string newContent = "Hope";

    std::set<std::string> catalogContents;
    for (const SongInfoRef& song : catalog) catalogContents.insert(contentNameOf(*song));

    for (const SongInfoRef& song : allGroupRows()) {
        SCOPED_TRACE(song->songName);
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
