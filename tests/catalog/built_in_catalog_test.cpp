/*
 * Pins down the song catalog that getListSong1 builds from a base address, row by row and in
 * totals. Some tests check a rule over every row, such as which rows are unlocked or how addresses
 * are formed, and compare whole tallies so that a row moving between groups is noticed. Others
 * spell out chosen rows field by field. The last ones check that addresses follow the base they
 * are given and that each call returns records of its own. Row numbers start at 1, while the
 * vectors and catalogEntries() are indexed from 0.
 */
#include "catalog/built_in_catalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/catalog/catalog_columns.h"
#include "tests/catalog/record_reading.h"

namespace keyfall::catalog {
namespace {

using keyfall::testing::contentBaseUrl;
using keyfall::testing::contentNameOf;
using keyfall::testing::priceCode;
using keyfall::testing::splitAddress;

// Decides by title ending which rows must use the "catdog" addresses. "Feliz Navidad - Dog Piano"
// does, while plain "Feliz Navidad " does not.
bool isDogOrCatPiano(const std::string& title) { return title.ends_with("Dog Piano") || title.ends_with("Cat Piano"); }

class BuiltInCatalogTest : public ::testing::Test {
protected:
    // Built anew for each test because googletest constructs a fixture per test, so a test may
    // change these records without affecting the others.
    std::vector<SongInfoRef> songs_ = getListSong1(contentBaseUrl);

    // Rows are numbered from 1, as the catalog lists them.
    const SongInfo& row(int number) const { return *songs_.at(number - 1); }
    // Returned as int so that loops over row numbers compare int with int.
    int rowCount() const { return static_cast<int>(songs_.size()); }
};

TEST_F(BuiltInCatalogTest, HoldsTwoHundredFiftyRowsMatchingTheEntries) {
    // Both sizes are asserted before the loop, which indexes the two lists by the same position
    // and would otherwise run past a shorter one.
    ASSERT_EQ(rowCount(), 250);
    ASSERT_EQ(catalogEntries().size(), 250u);
    for (int number = 1; number <= rowCount(); ++number) {
        EXPECT_EQ(row(number).songName, catalogEntries()[number - 1].songName) << "row " << number;
    }
}

TEST_F(BuiltInCatalogTest, EveryRowFollowsTheCatalogColumns) {
    for (const SongInfoRef& song : songs_) keyfall::testing::expectCatalogColumns(*song);
}

TEST_F(BuiltInCatalogTest, OnlyTheFirstThreeRowsAreBuiltIn) {
    for (int number = 1; number <= rowCount(); ++number) {
        // Row 3 is the last that needs no download, and row 4 the first that does.
        EXPECT_EQ(row(number).isNeedDownload, number > 3) << "row " << number;
    }
}

TEST_F(BuiltInCatalogTest, TheFirstFortyFourRowsAreUnlockedAndSevenOfThemCarryAPrice) {
    // Keyed by row number, so the comparison below checks which rows carry a price as well as
    // which price.
    std::map<int, std::string> pricedFreeRows;
    int freeRows = 0;
    for (int number = 1; number <= rowCount(); ++number) {
        EXPECT_EQ(row(number).isUnlock, number <= 44) << "row " << number;
        // Locked rows are left to the next test, which tallies their prices.
        if (!row(number).isUnlock) continue;
        const std::string code = priceCode(row(number));
        if (code == "free") {
            ++freeRows;
        } else {
            pricedFreeRows[number] = code;
        }
    }
    // 37 plainly free rows and the 7 listed below make up the 44 unlocked ones.
    EXPECT_EQ(freeRows, 37);
    const std::map<int, std::string> expected = {
        {6, "free, S 2000"},  {7, "free, S 2000"}, {10, "free, S 2000"}, {27, "free, S 3000"},
        {28, "free, S 3000"}, {42, "free, D 30"},  {44, "free, S 2000"},
    };
    EXPECT_EQ(pricedFreeRows, expected);
}

TEST_F(BuiltInCatalogTest, LockedRowsCostScorePointsOrDiamondsInTheListedAmounts) {
    std::map<std::string, int> prices;
    for (const SongInfoRef& song : songs_) {
        if (!song->isUnlock) ++prices[priceCode(*song)];
    }
    // The counts add up to 195 rows paid with score and 11 with diamonds, 206 in all, which is 250
    // less the 44 unlocked. Changing one row's price therefore alters two entries, or adds one.
    const std::map<std::string, int> expected = {
        {"S 1000", 3},  {"S 2000", 45}, {"S 2500", 16}, {"S 3000", 81}, {"S 4000", 31},
        {"S 5000", 19}, {"D 10", 2},    {"D 15", 5},    {"D 20", 4},
    };
    EXPECT_EQ(prices, expected);
}

TEST_F(BuiltInCatalogTest, ArchiveAddressesFollowTheirPatterns) {
    std::map<std::string, int> patterns;
    for (int number = 1; number <= rowCount(); ++number) {
        const SongInfo& song = row(number);
        // Splits the address into a pattern and the name taken out of it:
        // "asset_bundle/asset_sq_summit_encrypted" gives "asset_bundle/asset_sq_<name>_encrypted"
        // and "summit".
        const auto address = splitAddress(song.urlSoundTrack);
        ++patterns[address.pattern];
        // Row 1 points at a fixed file whose pattern has no place for a name, so an empty name is
        // expected there.
        const std::string expectedName = number == 1 ? "" : std::string(catalogEntries()[number - 1].fileName);
        EXPECT_EQ(address.name, expectedName) << "row " << number;
        // Compares two booleans, so it fails both when a dog or cat title uses another pattern and
        // when any other title uses this one.
        EXPECT_EQ(address.pattern == "asset_bundle/catdog/songs/asset_sq_<name>_encrypted",
                  isDogOrCatPiano(song.songName))
            << song.songName;
    }
    // The four counts add up to 250, so each row falls under one of these patterns.
    const std::map<std::string, int> expected = {
        {"asset_bundle/beta/asset_sq_<name>_encrypted", 221},
        {"asset_bundle/asset_sq_<name>_encrypted", 22},
        {"asset_bundle/catdog/songs/asset_sq_<name>_encrypted", 6},
        {"jingle_bell.mp3", 1},
    };
    EXPECT_EQ(patterns, expected);
    EXPECT_EQ(row(1).urlSoundTrack, contentBaseUrl + "jingle_bell.mp3");
}

TEST_F(BuiltInCatalogTest, PreviewAddressesFollowTheirPatterns) {
    std::map<std::string, int> patterns;
    for (int number = 1; number <= rowCount(); ++number) {
        const SongInfo& song = row(number);
        std::string url = song.urlTrailer;
        if (url.empty()) {
            // Rows without a preview are tallied under a label of their own, which lets the totals
            // below still account for all 250 rows.
            ++patterns["no preview"];
            continue;
        }
        // Row 35's stored preview address ends in a space, and it is the only one. The space is
        // removed from the local copy before splitting, so the row counts under the usual pattern,
        // while the record itself keeps it.
        EXPECT_EQ(url.ends_with(' '), number == 35) << "row " << number;
        if (number == 35) url.pop_back();
        const auto address = splitAddress(url);
        ++patterns[address.pattern];
        // The shared file carries no song name, so the two checks below do not apply to it. Rows
        // 19 and 29 are the ones that use it.
        if (address.pattern == "jingle_bell.mp3") continue;
        // A preview is cut from the song it previews, so it carries the archive's name.
        EXPECT_EQ(address.name, splitAddress(song.urlSoundTrack).name) << "row " << number;
        EXPECT_EQ(address.pattern == "asset_bundle/catdog/trailers/<name>_trailer.mp3", isDogOrCatPiano(song.songName))
            << song.songName;
    }
    // 216 + 6 + 2 + 26 = 250. The 6 matches the number of dog and cat archives, so none of those
    // songs lacks a preview.
    const std::map<std::string, int> expected = {
        {"asset_bundle/tester/<name>_trailer.mp3", 216},
        {"asset_bundle/catdog/trailers/<name>_trailer.mp3", 6},
        {"jingle_bell.mp3", 2},
        {"no preview", 26},
    };
    EXPECT_EQ(patterns, expected);
    EXPECT_EQ(row(19).urlTrailer, contentBaseUrl + "jingle_bell.mp3");
    EXPECT_EQ(row(29).urlTrailer, contentBaseUrl + "jingle_bell.mp3");
}

TEST_F(BuiltInCatalogTest, SevenRowsNameTheirTrackOtherwiseThanTheirContent) {
    std::map<int, std::string> deviating;
    for (int number = 1; number <= rowCount(); ++number) {
        const SongInfo& song = row(number);
        // The usual track name is the content name followed by "Track", as in "SummitTrack". Rows
        // that differ are collected with the name they really carry.
        if (song.eventId != contentNameOf(song) + "Track") deviating[number] = song.eventId;
    }
    // The size is checked before the lookups, because operator[] on a missing row would insert an
    // empty entry and change the count.
    ASSERT_EQ(deviating.size(), 7u);
    EXPECT_EQ(deviating[4], "MyFirstSongTrack");
    EXPECT_EQ(deviating[32], "KissTheRain");
}

TEST_F(BuiltInCatalogTest, TitlesAreStoredByteForByte) {
    // Unusual spellings and the trailing space in row 190 are part of the stored titles, so
    // tidying them in the catalog breaks this test. The bytes C3 B1 are the UTF-8 form of ñ. The
    // escape ends where it should because the next letter, o, is not a hexadecimal digit.
    const std::map<int, std::string> titles = {
        {9, "Stiches"},
        {11, "Brasket SpringWaltz"},
        {35, "Old Macdonald"},
        {153, "Se\xC3\xB1orita"},
        {173, "Hark! The Herald Angels Sing"},
        {190, "Feliz Navidad "},
        {206, "Five Nights at Freddy's 3 Theme Song"},
        {235, "Day in The Sun"},
        {249, "There's Is Nothing Holding Me Back"},
    };
    for (const auto& [number, title] : titles) EXPECT_EQ(row(number).songName, title) << "row " << number;
}

// The expected values of one row as literals, so that these checks do not rest on the rules the
// other tests apply.
struct TellingRow {
    int number;
    std::string songName;
    std::string priceCode;
    bool isNeedDownload;
    std::string pathInEditor;
    std::string assetName;
    std::string eventId;
    // Both paths are relative to the content base address, which the test puts in front.
    std::string archivePath;
    std::string previewPath;  // empty for a row without preview
};

TEST_F(BuiltInCatalogTest, TellingRowsFieldByField) {
    // Rows 1 to 3 show the built-in form with "AudioClips/" paths, and the rest the "sq/" form.
    // Row 6 is titled "Hope" but plays HopeRemix, so a title cannot be used to derive the content.
    // Rows 43 and 190, and likewise 98 and 189, share path, asset and track but differ in archive
    // and preview. Row 35 keeps the space at the end of its preview.
    const TellingRow rows[] = {
        {1, "First Snow", "free", false, "AudioClips/FirstSnow", "firstsnow", "FirstSnowTrack", "jingle_bell.mp3", ""},
        {2, "Time To Grow", "free", false, "AudioClips/TimeToGrow", "timetogrow", "TimeToGrowTrack",
         "asset_bundle/asset_sq_time_to_grow_encrypted", ""},
        {3, "Summit", "free", false, "AudioClips/Summit", "summit", "SummitTrack",
         "asset_bundle/asset_sq_summit_encrypted", ""},
        {4, "Jingle Bell", "free", true, "sq/JingleBell", "jinglebell", "MyFirstSongTrack",
         "asset_bundle/asset_sq_jingle_bell_encrypted", "asset_bundle/tester/jingle_bell_trailer.mp3"},
        {6, "Hope", "free, S 2000", true, "sq/HopeRemix", "hoperemix", "HopeRemixTrack",
         "asset_bundle/beta/asset_sq_hope_remix_encrypted", "asset_bundle/tester/hope_remix_trailer.mp3"},
        {35, "Old Macdonald", "free", true, "sq/OldMacdonald", "oldmacdonald", "OldMacdonaldTrack",
         "asset_bundle/beta/asset_sq_old_macdonald_encrypted", "asset_bundle/tester/old_macdonald_trailer.mp3 "},
        {42, "Look What You Made Me Do", "free, D 30", true, "sq/LookWhatYouMadeMeDo", "lookwhatyoumademedo",
         "LookWhatYouMadeMeDoTrack", "asset_bundle/beta/asset_sq_look_what_you_made_me_do_encrypted",
         "asset_bundle/tester/look_what_you_made_me_do_trailer.mp3"},
        {43, "Feliz Navidad - Dog Piano", "free", true, "sq/FelizNavidad", "feliznavidad", "FelizNavidadTrack",
         "asset_bundle/catdog/songs/asset_sq_feliz_navidad_dog_piano_encrypted",
         "asset_bundle/catdog/trailers/feliz_navidad_dog_piano_trailer.mp3"},
        {190, "Feliz Navidad ", "D 15", true, "sq/FelizNavidad", "feliznavidad", "FelizNavidadTrack",
         "asset_bundle/beta/asset_sq_feliz_navidad_encrypted", "asset_bundle/tester/feliz_navidad_trailer.mp3"},
        {98, "Carol The Bell - Dog Piano", "S 2000", true, "sq/CarolTheBell", "carolthebell", "CarolTheBellTrack",
         "asset_bundle/catdog/songs/asset_sq_carol_the_bell_dog_piano_encrypted",
         "asset_bundle/catdog/trailers/carol_the_bell_dog_piano_trailer.mp3"},
        {189, "Carol The Bell", "S 2000", true, "sq/CarolTheBell", "carolthebell", "CarolTheBellTrack",
         "asset_bundle/beta/asset_sq_carol_the_bell_encrypted", "asset_bundle/tester/carol_the_bell_trailer.mp3"},
        {58, "Mic Drop (Velto)", "D 20", true, "sq/MicDropVelto", "micdropvelto", "MicDropVeltoTrack",
         "asset_bundle/beta/asset_sq_mic_drop_velto_encrypted", "asset_bundle/tester/mic_drop_velto_trailer.mp3"},
        {81, "Baby Dont Cry (Ostrel)", "D 20", true, "sq/BabyDontCryOstrel", "babydontcryostrel",
         "BabyDontCryOstrelTrack", "asset_bundle/beta/asset_sq_baby_dont_cry_ostrel_encrypted",
         "asset_bundle/tester/baby_dont_cry_ostrel_trailer.mp3"},
        {240, "Open Diary", "D 20", true, "sq/OpenDiary", "opendiary", "OpenDiaryTrack",
         "asset_bundle/beta/asset_sq_open_diary_encrypted", "asset_bundle/tester/open_diary_trailer.mp3"},
        {241, "Thinking Alone", "D 20", true, "sq/ThinkingAlone", "thinkingalone", "ThinkingAloneTrack",
         "asset_bundle/beta/asset_sq_thinking_alone_encrypted", "asset_bundle/tester/thinking_alone_trailer.mp3"},
    };
    for (const TellingRow& expected : rows) {
        SCOPED_TRACE("row " + std::to_string(expected.number));
        const SongInfo& song = row(expected.number);
        EXPECT_EQ(song.songName, expected.songName);
        EXPECT_EQ(priceCode(song), expected.priceCode);
        EXPECT_EQ(song.isNeedDownload, expected.isNeedDownload);
        EXPECT_EQ(song.pathInEditor, expected.pathInEditor);
        EXPECT_EQ(song.assetName, expected.assetName);
        EXPECT_EQ(song.eventId, expected.eventId);
        EXPECT_EQ(song.urlSoundTrack, contentBaseUrl + expected.archivePath);
        // A row without a preview must hold an empty address, not the bare base address.
        EXPECT_EQ(song.urlTrailer, expected.previewPath.empty() ? "" : contentBaseUrl + expected.previewPath);
    }
}

TEST_F(BuiltInCatalogTest, AddressesUseTheBaseUrlGiven) {
    const std::string localBase = "file:///srv/keyfall-content/";
    const std::vector<SongInfoRef> local = getListSong1(localBase);
    ASSERT_EQ(local.size(), songs_.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        // Cuts the old base off and puts the new one in front, so everything after the base must
        // be the same in both lists.
        EXPECT_EQ(local[i]->urlSoundTrack, localBase + songs_[i]->urlSoundTrack.substr(contentBaseUrl.size()));
        // Empty previews are skipped because substr throws when its start lies past the end of the
        // string.
        if (!songs_[i]->urlTrailer.empty()) {
            EXPECT_EQ(local[i]->urlTrailer, localBase + songs_[i]->urlTrailer.substr(contentBaseUrl.size()));
        }
    }
    // Index 3 is row 4. The literal checks one result without relying on the cutting above.
    EXPECT_EQ(local[3]->urlSoundTrack, "file:///srv/keyfall-content/asset_bundle/asset_sq_jingle_bell_encrypted");
}

TEST_F(BuiltInCatalogTest, EveryCallBuildsFreshRecords) {
    std::vector<SongInfoRef> again = getListSong1(contentBaseUrl);
    ASSERT_EQ(again.size(), songs_.size());
    // Collects addresses, where a record shared within a list or between the two would appear once
    // and leave fewer than 2 * 250 = 500. Both lists are alive throughout, so no address can be
    // reused for a second record.
    std::set<const SongInfo*> distinct;
    for (std::size_t i = 0; i < songs_.size(); ++i) {
        distinct.insert(songs_[i].get());
        distinct.insert(again[i].get());
    }
    EXPECT_EQ(distinct.size(), 2 * songs_.size());

    // A purchase or a run changes one list's record, never a later list's.
    songs_[44]->isUnlock = true;
    songs_[0]->bestScore = 300;
    songs_[0]->urlTrailer = "changed";
    // Index 44 is row 45, the first locked one, and index 0 is row 1. The list made after the
    // changes must still show the original values.
    const std::vector<SongInfoRef> third = getListSong1(contentBaseUrl);
    EXPECT_FALSE(third[44]->isUnlock);
    EXPECT_EQ(third[0]->bestScore, 0);
    EXPECT_EQ(third[0]->urlTrailer, "");
    // This list was built before the change, so it would show the new value if the two shared
    // records.
    EXPECT_FALSE(again[44]->isUnlock);
}

}  // namespace
}  // namespace keyfall::catalog
