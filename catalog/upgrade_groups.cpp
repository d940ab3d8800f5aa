/*
 * Holds fixed song lists for numbered upgrade groups and hands them out as one read-only table.
 * Each list is a constexpr array of rows, an entry in groups ties it to a first and a last number,
 * and upgradeGroupRows returns a span over those entries. A RepeatedRow gives a song id and a
 * price, and two of them add a title as third value. Hope in the first list is the only
 * CatalogRow; it also states its own archive and preview locations.
 */
#include "catalog/catalog_rows.h"

namespace keyfall::catalog {

namespace {

using enum ArchiveLocation;
using enum PreviewLocation;

// A row that repeats a catalog song plays that row's content under the group's own title and price.
constexpr GroupRow group25To26[] = {
    RepeatedRow{"BeFearless", Price::unlocked()},
    RepeatedRow{"WinterSonata", Price::unlocked()},
    RepeatedRow{"BackInTime", Price::score(5000)},
    RepeatedRow{"ChineseFolkSong1", Price::score(5000)},
    RepeatedRow{"ChineseFolkSong2", Price::score(5000)},
    RepeatedRow{"StrikeOfKingTheme", Price::score(5000), "Strike Of King Theme 1"},
    RepeatedRow{"WildCard", Price::score(5000)},
    CatalogRow{"Hope", Price::score(5000), "Hope", BetaArchive, TesterTrailer},
    RepeatedRow{"HungarianSonata", Price::score(5000)},
    RepeatedRow{"Solstice", Price::score(5000)},
    RepeatedRow{"SummerTime", Price::score(5000)},
    RepeatedRow{"TopOfTheWorld", Price::score(5000)},
};

// OpenDiary and ThinkingAlone, at 20 each, are the only rows in these lists priced in diamonds.
// The array runs left to right and then down, two rows to a line, so a row inserted in the middle
// shifts the ones after it.
constexpr GroupRow group27To28[] = {
    RepeatedRow{"HappyLife", Price::unlocked()},        RepeatedRow{"DayInTheSun", Price::score(5000)},
    RepeatedRow{"DontGiveUp", Price::score(5000)},      RepeatedRow{"HappyWedding", Price::score(5000)},
    RepeatedRow{"MyDearSleepWell", Price::score(5000)}, RepeatedRow{"RelaxMusic", Price::score(5000)},
    RepeatedRow{"OpenDiary", Price::diamonds(20)},      RepeatedRow{"ThinkingAlone", Price::diamonds(20)},
};

// FlowerDance uses unlockedScore, which carries an amount, where plain unlocked takes none. Rows
// are not sorted by price: two songs at 3000 stand before WayBackHome at 4000.
constexpr GroupRow group29To30[] = {
    RepeatedRow{"FlowerDance", Price::unlockedScore(5000)},   RepeatedRow{"DontWannaKnow", Price::score(4000)},
    RepeatedRow{"LoveMeLikeYouDo", Price::score(4000)},       RepeatedRow{"OnMyWay", Price::score(4000)},
    RepeatedRow{"SomethingJustLikeThis", Price::score(3000)}, RepeatedRow{"Symphony", Price::score(3000)},
    RepeatedRow{"WayBackHome", Price::score(4000)},
};

// Amounts are set per row, not per group: 5000 for BoyWithLuvVelto, 1500 for the two
// SuperHeroThemeSong rows and 4000 for the other score rows.
constexpr GroupRow group38To39[] = {
    RepeatedRow{"BaaBaaBlackSheep", Price::unlocked()},
    RepeatedRow{"BabySharkVariousInstruments", Price::score(4000)},
    RepeatedRow{"BabySharkPiano", Price::score(4000)},
    RepeatedRow{"BoyWithLuvVelto", Price::score(5000)},
    RepeatedRow{"IdolVelto", Price::score(4000)},
    RepeatedRow{"SideBySide", Price::score(4000)},
    RepeatedRow{"SneakySnitch", Price::score(4000)},
    RepeatedRow{"OldMacdonald", Price::score(4000)},
    RepeatedRow{"SuperHeroThemeSong1", Price::score(1500)},
    RepeatedRow{"SuperHeroThemeSong2", Price::score(1500)},
};

// The only list with no unlocked or unlockedScore row: all seven songs are priced at score 4000.
constexpr GroupRow group40To42[] = {
    RepeatedRow{"AllFallsDown", Price::score(4000)},        RepeatedRow{"DoTaKhongDoNang", Price::score(4000)},
    RepeatedRow{"GirlsLikeYou", Price::score(4000)},        RepeatedRow{"AsIfItsYourLastSunmeri", Price::score(4000)},
    RepeatedRow{"KillThisLoveSunmeri", Price::score(4000)}, RepeatedRow{"SoloSunmeri", Price::score(4000)},
    RepeatedRow{"WorkFromHome", Price::score(4000)},
};

// One unlocked row leads, and the five after it share score 4000.
constexpr GroupRow group43To44[] = {
    RepeatedRow{"LuckyYou", Price::unlocked()},          RepeatedRow{"LoveYourself", Price::score(4000)},
    RepeatedRow{"NoTearsLeftToCry", Price::score(4000)}, RepeatedRow{"Perfect", Price::score(4000)},
    RepeatedRow{"SadPianoLoveBeat", Price::score(4000)}, RepeatedRow{"Senorita", Price::score(4000)},
};

// The id is all that links a RepeatedRow to its song, so a misspelt one would name another song or
// none. HopeHalvenor, for example, is an id apart from Hope and HopeRemix in other lists.
constexpr GroupRow group45To47[] = {
    RepeatedRow{"SpringTimeHalvenor", Price::unlocked()},
    RepeatedRow{"Stiches", Price::unlocked()},
    RepeatedRow{"CloseToYou", Price::score(3000)},
    RepeatedRow{"HopeHalvenor", Price::score(3000)},
    RepeatedRow{"LoveMeHalvenor", Price::score(3000)},
    RepeatedRow{"PassingByHalvenor", Price::score(3000)},
    RepeatedRow{"ReminiscentHalvenor", Price::score(3000)},
    RepeatedRow{"ThinkOfMeHalvenor", Price::score(3000)},
    RepeatedRow{"WhenTheLoveFallsHalvenor", Price::score(3000)},
    RepeatedRow{"ComeLittleChildren", Price::score(4000)},
    RepeatedRow{"Friends", Price::score(4000)},
    RepeatedRow{"WhatMakesYouBeautiful", Price::score(4000)},
};

// HappyBirthday and its rap and saxophone rows are three separate ids, so each keeps its own
// price: the first is unlocked, the other two take score 2500.
constexpr GroupRow group48To49[] = {
    RepeatedRow{"PianoAmbient", Price::unlocked()},
    RepeatedRow{"HappyBirthday", Price::unlocked()},
    RepeatedRow{"EnergeticMotivation", Price::score(4000)},
    RepeatedRow{"FiveNightsAtFreddys3ThemeSong", Price::score(3000)},
    RepeatedRow{"HappyBirthdayRap", Price::score(2500)},
    RepeatedRow{"HappyBirthdaySaxophone", Price::score(2500)},
    RepeatedRow{"InspiringStory", Price::score(3000)},
    RepeatedRow{"PianoCinematic", Price::score(3000)},
    RepeatedRow{"RomanticInspiration", Price::score(3000)},
    RepeatedRow{"SummerUplifting", Price::score(3000)},
    RepeatedRow{"TooGoodAtGoodbyes", Price::score(3000)},
};

// A group of a single number, entered in groups as {50, 50}.
constexpr GroupRow group50[] = {
    RepeatedRow{"HappyNewYear", Price::unlocked()},
    RepeatedRow{"MaryDidYouKnow", Price::unlocked()},
    RepeatedRow{"AllIWantForChristmasIsYou", Price::score(2000)},
    RepeatedRow{"AuldLangSyne", Price::score(2000)},
    RepeatedRow{"MaryDidYouKnowViolin", Price::score(2000)},
    RepeatedRow{"RockingAroundTheChristmasTree", Price::score(2000)},
};

// The two unlockedScore rows carry the same 3000 as the seven score rows, so a new price for the
// whole group has to be changed in both kinds.
constexpr GroupRow group51To57[] = {
    RepeatedRow{"AstronomiaCoffinDance", Price::unlockedScore(3000)},
    RepeatedRow{"DoYouHalvenor", Price::unlockedScore(3000)},
    RepeatedRow{"DanceMonkey", Price::score(3000)},
    RepeatedRow{"DreamHalvenor", Price::score(3000)},
    RepeatedRow{"IfICouldSeeYouAgainHalvenor", Price::score(3000)},
    RepeatedRow{"ItsYourDayHalvenor", Price::score(3000)},
    RepeatedRow{"MemoriesInMyEyesHalvenor", Price::score(3000)},
    RepeatedRow{"TimeForgetsHalvenor", Price::score(3000)},
    RepeatedRow{"WaitThereHalvenor", Price::score(3000)},
};

// Two unlocked rows, then ten at score 2500; the four numbers 58 to 61 share all twelve.
constexpr GroupRow group58To61[] = {
    RepeatedRow{"SoundOfTheShire", Price::unlocked()},
    RepeatedRow{"PlasticMemories", Price::unlocked()},
    RepeatedRow{"DontKnowWhatToDoSunmeri", Price::score(2500)},
    RepeatedRow{"PlayingWithFireSunmeri", Price::score(2500)},
    RepeatedRow{"BestOfMeVelto", Price::score(2500)},
    RepeatedRow{"EuphoriaVelto", Price::score(2500)},
    RepeatedRow{"StayGoldVelto", Price::score(2500)},
    RepeatedRow{"YouNeverWalkAloneVelto", Price::score(2500)},
    RepeatedRow{"MistyMountainCold", Price::score(2500)},
    RepeatedRow{"Memories", Price::score(2500)},
    RepeatedRow{"SweetMemories", Price::score(2500)},
    RepeatedRow{"ItsOver", Price::score(2500)},
};

// The shortest list: two unlocked rows and two at score 2000, for number 62 alone.
constexpr GroupRow group62[] = {
    RepeatedRow{"CarolTheBellDogPiano", Price::unlocked()},
    RepeatedRow{"FelizNavidadDogPiano", Price::unlocked()},
    RepeatedRow{"AloneDogPiano", Price::score(2000)},
    RepeatedRow{"HarkTheHeraldAngelsSingDogPiano", Price::score(2000)},
};

constexpr GroupRow group63To65[] = {
    RepeatedRow{"Faded", Price::unlocked()},
    RepeatedRow{"Nevada", Price::unlocked()},
    RepeatedRow{"CandyLand2", Price::score(3000)},
    RepeatedRow{"Force", Price::score(3000)},
    RepeatedRow{"HeroesTonight", Price::score(3000)},
    RepeatedRow{"Mesmerize", Price::score(3000)},
    RepeatedRow{"NaturalHigh", Price::score(3000)},
    RepeatedRow{"HelloKelvar", Price::score(3000)},
    RepeatedRow{"SomeoneYouLoved", Price::score(3000)},
};

// Five rows use unlockedScore and five use score, all with 2000. HopeRemix passes its own title,
// "Hope (Remix)", because the group shows that text for it.
constexpr GroupRow group66To71[] = {
    RepeatedRow{"HopeRemix", Price::unlockedScore(2000), "Hope (Remix)"},
    RepeatedRow{"Tolvane", Price::unlockedScore(2000)},
    RepeatedRow{"BadRomanceCatPiano", Price::unlockedScore(2000)},
    RepeatedRow{"SymphonyCatPiano", Price::unlockedScore(2000)},
    RepeatedRow{"OldTownRoad", Price::unlockedScore(2000)},
    RepeatedRow{"BlindingLights", Price::score(2000)},
    RepeatedRow{"CakeByTheOcean", Price::score(2000)},
    RepeatedRow{"Circles", Price::score(2000)},
    RepeatedRow{"CrazyOverYou", Price::score(2000)},
    RepeatedRow{"LoveToHateMe", Price::score(2000)},
};

// Both numbers belong to the range, as {50, 50} and {62, 62} show, and the ranges ascend without
// overlap. Numbers 31 to 37 have no entry, so a search has to allow for a number that matches
// none. A new list is reached only once it is entered here, after its array is declared.
constexpr UpgradeGroupRows groups[] = {
    {25, 26, group25To26}, {27, 28, group27To28}, {29, 30, group29To30}, {38, 39, group38To39}, {40, 42, group40To42},
    {43, 44, group43To44}, {45, 47, group45To47}, {48, 49, group48To49}, {50, 50, group50},     {51, 57, group51To57},
    {58, 61, group58To61}, {62, 62, group62},     {63, 65, group63To65}, {66, 71, group66To71},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole program, and its entries
// come lowest numbers first.
std::span<const UpgradeGroupRows> upgradeGroupRows() { return groups; }

}  // namespace keyfall::catalog
