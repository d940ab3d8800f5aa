/*
 * Checks how a catalog key is turned into a content name, an asset name, an event id and a file
 * name. Two tests compare literal spellings, first for keys that follow the general rules and then
 * for keys with an exception. The last one holds the exception table against the keys of the
 * catalog and upgrade rows and against what the rules alone would give.
 */
#include "catalog/content_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "catalog/catalog_rows.h"

namespace keyfall::catalog {
namespace {

struct Spelling {
    const char* key;
    const char* contentName;
    const char* assetName;
    const char* eventId;
    const char* fileName;
};

// The trace adds the key to each failure, since the cases run in a loop and would otherwise look
// alike.
void expectSpelling(const Spelling& expected) {
    SCOPED_TRACE(expected.key);
    const ContentNames names = contentNamesOf(expected.key);
    EXPECT_EQ(names.contentName, expected.contentName);
    EXPECT_EQ(names.assetName, expected.assetName);
    EXPECT_EQ(names.eventId, expected.eventId);
    EXPECT_EQ(names.fileName, expected.fileName);
}

// For SuperHeroThemeSong1 the asset name is the key in lower case, the event id is the key plus
// Track, and the file name is split before each capital and before the number, giving
// super_hero_theme_song_1.
TEST(ContentNamesTest, TheRulesSpellAKeyFourWays) {
    const Spelling cases[] = {
        {"Summit", "Summit", "summit", "SummitTrack", "summit"},
        {"HappyBirthday", "HappyBirthday", "happybirthday", "HappyBirthdayTrack", "happy_birthday"},
        // A number is a word of its own, however many digits it has.
        {"SuperHeroThemeSong1", "SuperHeroThemeSong1", "superherothemesong1", "SuperHeroThemeSong1Track",
         "super_hero_theme_song_1"},
        {"Whalien52Velto", "Whalien52Velto", "whalien52velto", "Whalien52VeltoTrack", "whalien_52_velto"},
        // Every capital starts a word, so one-letter words stand alone.
        {"INeedUVelto", "INeedUVelto", "ineeduvelto", "INeedUVeltoTrack", "i_need_u_velto"},
        {"ANewBeginning", "ANewBeginning", "anewbeginning", "ANewBeginningTrack", "a_new_beginning"},
    };
    for (const Spelling& spelling : cases) expectSpelling(spelling);
}

// A name the exception leaves empty still comes from the rules. JingleBell changes just its event
// id, and DNAVelto just its file name, which the rules would split into d_n_a_velto.
TEST(ContentNamesTest, AnExceptionReplacesOnlyTheNameItGives) {
    const Spelling cases[] = {
        {"JingleBell", "JingleBell", "jinglebell", "MyFirstSongTrack", "jingle_bell"},
        {"KissTheRain", "KissTheRain", "kisstherain", "KissTheRain", "kiss_the_rain"},
        {"DNAVelto", "DNAVelto", "dnavelto", "DNAVeltoTrack", "dna_velto"},
        // An archive of its own for another row's content: asset and track follow the content.
        {"FelizNavidadDogPiano", "FelizNavidad", "feliznavidad", "FelizNavidadTrack", "feliz_navidad_dog_piano"},
    };
    for (const Spelling& spelling : cases) expectSpelling(spelling);
}

// Upgrade groups may also hold entries that are not a CatalogRow; these are skipped because they
// bring no key of their own here. The set stores views, so the text behind the keys must outlive
// it.
std::set<std::string_view> writtenKeys() {
    std::set<std::string_view> keys;
    for (const CatalogRow& row : catalogRows()) keys.insert(row.key);
    for (const UpgradeGroupRows& group : upgradeGroupRows()) {
        for (const GroupRow& row : group.rows) {
            if (const auto* own = std::get_if<CatalogRow>(&row)) keys.insert(own->key);
        }
    }
    return keys;
}

// A stale or needless exception would hide a row whose names changed.
TEST(ContentNamesTest, EachExceptionNamesARowAndDiffersFromTheRules) {
    const std::set<std::string_view> keys = writtenKeys();
    std::set<std::string_view> excepted;
    for (const ContentNameException& exception : contentNameExceptions()) {
        SCOPED_TRACE(std::string(exception.key));
        EXPECT_TRUE(keys.contains(exception.key));
        EXPECT_TRUE(excepted.insert(exception.key).second) << "listed twice";
        // An exception that gives none of the three names would change nothing. The asset name has
        // no field here because it follows the content name.
        EXPECT_FALSE(exception.contentName.empty() && exception.eventId.empty() && exception.fileName.empty());

        // Each name an exception gives must differ from the rule's result; an equal one is
        // needless and fails.
        const ContentNames byRule = namesByRule(exception.key);
        if (!exception.contentName.empty()) {
            EXPECT_NE(exception.contentName, byRule.contentName);
        }
        if (!exception.eventId.empty()) {
            EXPECT_NE(exception.eventId, byRule.eventId);
        }
        if (!exception.fileName.empty()) {
            EXPECT_NE(exception.fileName, byRule.fileName);
        }
    }
}

}  // namespace
}  // namespace keyfall::catalog
