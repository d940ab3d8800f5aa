#include "songsheet/song_data.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/songsheet/split.h"

namespace keyfall::songsheet {
namespace {

using keyfall::testing::split;
using nlohmann::json;

struct Field {
    std::string_view name;
    std::string SongData::*text;
};

#define FIELD(name) Field{#name, &SongData::name}
// Every sheet field, in declaration order.
const Field fields[] = {
    FIELD(json), FIELD(jsonLittleStar), FIELD(jsonCanon), FIELD(jsonATimeForUs), FIELD(jsonSeeYouAgain),
    FIELD(jsonMyHeartWillGoOn), FIELD(jsonYesterdayOnceMore), FIELD(showMeTheMeaning), FIELD(aThousandYear),
    FIELD(lemonTree), FIELD(untilYou), FIELD(carolOfTheBell), FIELD(laSerenata), FIELD(solfeggietto),
    FIELD(theFirstNoel), FIELD(danceOfFirelies), FIELD(cravingForTheSpringWind), FIELD(aloneWorld), FIELD(korobeiniki),
    FIELD(jsonHappyNewYear), FIELD(jsonHappyBirthDay), FIELD(jsonWishMerryChristMas), FIELD(jsonTakeMeToYourHeart),
    FIELD(jsonLetHerGo), FIELD(jsonRightHereWaitingForYou), FIELD(jsonAuldSangSyne), FIELD(jsonRomeoJuliet),
    FIELD(jsonHotelCalifornia), FIELD(jsonBecauseILoveYou), FIELD(jsonSakura), FIELD(jsonFurellipse),
    FIELD(jsonCancan), FIELD(jsonCarnaval), FIELD(jsonDanceOfReed), FIELD(jsonBluestone), FIELD(jsonHabanera),
    FIELD(jsonMoonlight), FIELD(jsonSusana), FIELD(jsonSento), FIELD(jsonTwoTiger), FIELD(jsonLetItBe),
    FIELD(jsonSomeOneLikeYou), FIELD(jsonDollBearDancing), FIELD(jsonGMinorOrlen), FIELD(minuetInG),
    FIELD(scottishDance), FIELD(theBlueDanube), FIELD(gavotte), FIELD(habanera), FIELD(fisherSong), FIELD(santaLucia),
    FIELD(thePlanet), FIELD(theSwan), FIELD(threeBears), FIELD(wildHorseMan), FIELD(theSeasonOp37), FIELD(ruinOfAthen),
    FIELD(joyToTheWorld), FIELD(americanPatrol), FIELD(kissTheRain), FIELD(thatswhy), FIELD(proudOfYour),
    FIELD(loveParadise), FIELD(littleLove), FIELD(baby), FIELD(nguoitinhmuadong), FIELD(hello), FIELD(myLove),
    FIELD(nothingGonnaChangeMyLove), FIELD(minutes25), FIELD(weAreTheWorld), FIELD(healTheWorld), FIELD(betrayal),
    FIELD(caravanOfLife), FIELD(iWantItThatWay), FIELD(iWantItThatWayRock), FIELD(aloha), FIELD(theShow),
    FIELD(theDayYouWentAway), FIELD(iamYours), FIELD(onlyLove), FIELD(withinYouRemain), FIELD(soledad),
    FIELD(endlessLove), FIELD(sayYouWill), FIELD(benthuonghai), FIELD(shapeOfMyHeart), FIELD(asLongAsYouLoveMe),
    FIELD(sweetDream), FIELD(lambada), FIELD(ilaymyloveonyou), FIELD(killingmesoftly), FIELD(beoDatMayTroi),
    FIELD(longAgo), FIELD(londonBridgeIsFallingDown), FIELD(lapaloma), FIELD(porUnaCabeza), FIELD(fourSeasonSpring),
    FIELD(polka), FIELD(peerGyntSuit), FIELD(symphonyNo40), FIELD(danceOfSugarFairy), FIELD(yesterday),
    FIELD(weDontTalkAnymore), FIELD(rythymOfTheRain), FIELD(faded), FIELD(whatMakeYouBeautiful),
    FIELD(sealedWithTheKiss), FIELD(wakeMeUp), FIELD(seasonInTheSun), FIELD(secretOfGarden), FIELD(alohaOE),
    FIELD(amazingGrace), FIELD(albumLeaf), FIELD(eccosaises), FIELD(AlaClaireFonte), FIELD(arirang),
    FIELD(jingleBellChristmas), FIELD(silentNight), FIELD(turkishMarch), FIELD(troika), FIELD(blueDanube),
    FIELD(thanksToGod), FIELD(happyFarmer), FIELD(countryDances), FIELD(clarinetPolka), FIELD(elreencuentro),
    FIELD(flowerAndYouth), FIELD(horseRacing), FIELD(hunterChorus), FIELD(jesuschristIsRisenToday),
    FIELD(litteRedRidingHood), FIELD(loure), FIELD(neopolitandance), FIELD(birthdaySong), FIELD(bowwowwow),
    FIELD(decktheHalls), FIELD(theWayToGetYou), FIELD(dreamingOfHomeAndMother), FIELD(thePainter),
    FIELD(heidenroslein), FIELD(serenataop15no1), FIELD(simplegifts), FIELD(marchemilitaire), FIELD(tornaasurriento),
    FIELD(bolero), FIELD(canzonetta), FIELD(champagneBridge), FIELD(danceOfTheHours), FIELD(defendOfYellowRiver),
    FIELD(elvesOfNight), FIELD(forestPolka), FIELD(jasmine), FIELD(walkingDead), FIELD(seeYouAgainNewVersion),
    FIELD(pirateOfCarribean), FIELD(startwarimperialmarch), FIELD(gameOfThrones), FIELD(fadedNewVersion), FIELD(alone),
    FIELD(harryPorter), FIELD(superMarioTheme), FIELD(jurassicPark1), FIELD(jurassicPark2), FIELD(foreverAndYoung),
};
#undef FIELD

constexpr std::string_view converterOpening = R"({"baseBpm":116,"musics":[{"id":1,"baseBeats":0.20,"scores":[")";
constexpr std::string_view converterClosing = R"("]}]})";

// The items of a note line, across its groups; a line may end with the ";" that closes its last group.
std::vector<std::string_view> itemsOf(std::string_view line) {
    if (line.ends_with(';')) line.remove_suffix(1);
    std::vector<std::string_view> items;
    for (std::string_view group : split(line, ';')) {
        for (std::string_view item : split(group, ',')) items.push_back(item);
    }
    return items;
}

class SongDataTest : public ::testing::Test {
protected:
    const SongData songData;
};

TEST_F(SongDataTest, EverySheetIsASongSheet) {
    ASSERT_EQ(std::size(fields), 165u);
    std::set<std::string> texts;
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        const std::string& text = songData.*field.text;
        EXPECT_TRUE(texts.insert(text).second) << "the same text as another sheet";
        const json sheet = json::parse(text, nullptr, false);
        ASSERT_FALSE(sheet.is_discarded());
        ASSERT_TRUE(sheet.is_object());
        ASSERT_TRUE(sheet.contains("baseBpm") && sheet["baseBpm"].is_number_integer());
        EXPECT_GE(sheet["baseBpm"].get<int>(), 60);
        EXPECT_LE(sheet["baseBpm"].get<int>(), 300);
        ASSERT_TRUE(sheet.contains("musics") && sheet["musics"].is_array());
        EXPECT_GE(sheet["musics"].size(), 1u);
        EXPECT_LE(sheet["musics"].size(), 4u);
        for (const json& part : sheet["musics"]) {
            ASSERT_TRUE(part["id"].is_number_integer());
            ASSERT_TRUE(part["baseBeats"].is_number());
            EXPECT_GT(part["baseBeats"].get<double>(), 0.0);
            ASSERT_TRUE(part["scores"].is_array());
            EXPECT_FALSE(part["scores"].empty());
            for (const json& line : part["scores"]) {
                ASSERT_TRUE(line.is_string());
                EXPECT_FALSE(line.get<std::string>().empty());
            }
        }
    }
}

TEST_F(SongDataTest, DataHoldsEverySheetButAloneWorldInOrder) {
    std::vector<std::string> expected;
    for (const Field& field : fields) {
        if (field.name != "aloneWorld") expected.push_back(songData.*field.text);
    }

    EXPECT_EQ(songData.data.size(), 164u);
    EXPECT_EQ(songData.data, expected);
    EXPECT_EQ(std::find(songData.data.begin(), songData.data.end(), songData.aloneWorld), songData.data.end());
}

TEST_F(SongDataTest, TwoTigerIsARoundOfThreeParts) {
    const json sheet = json::parse(songData.jsonTwoTiger);

    EXPECT_EQ(sheet["baseBpm"], 145);
    ASSERT_EQ(sheet["musics"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const json& part = sheet["musics"][i];
        EXPECT_EQ(part["id"], i + 1);
        EXPECT_DOUBLE_EQ(part["baseBeats"].get<double>(), 0.25);
        EXPECT_EQ(part["scores"].size(), 2u);
    }
    const std::string tune = sheet["musics"][0]["scores"][0];
    EXPECT_EQ(tune.rfind("c2[K],d2[K],e2[K],c2[K];c2[K],d2[K],e2[K],c2[K];e2[K],f2[K],g2[J];", 0), 0u);
    const std::regex lowEighth(R"(#?([A-G]-1|[a-g])\[L\])");
    const std::string accompaniment = sheet["musics"][0]["scores"][1];
    for (std::string_view item : itemsOf(accompaniment)) {
        EXPECT_TRUE(std::regex_match(item.begin(), item.end(), lowEighth)) << item;
    }
}

TEST_F(SongDataTest, TheLastTwelveAreConverterSheets) {
    const std::size_t first = std::size(fields) - 12;
    ASSERT_EQ(fields[first].name, "walkingDead");
    for (std::size_t i = first; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].name);
        const std::string_view text = songData.*fields[i].text;
        ASSERT_EQ(text.substr(0, converterOpening.size()), converterOpening);
        ASSERT_EQ(text.substr(text.size() - converterClosing.size()), converterClosing);
        const json sheet = json::parse(text);
        EXPECT_EQ(sheet["baseBpm"], 116);
        ASSERT_EQ(sheet["musics"].size(), 1u);
        ASSERT_EQ(sheet["musics"][0]["scores"].size(), 2u);
        const std::string notes = sheet["musics"][0]["scores"][0];
        const std::string rests = sheet["musics"][0]["scores"][1];
        const std::vector<std::string_view> noteItems = itemsOf(notes);
        const std::vector<std::string_view> restItems = itemsOf(rests);
        EXPECT_EQ(noteItems.size(), restItems.size());
        EXPECT_GT(noteItems.size(), 1u);
        for (std::string_view item : noteItems) {
            EXPECT_TRUE(item.ends_with("[L]")) << item;
        }
        for (std::string_view item : restItems) {
            EXPECT_EQ(item, "U");
        }
    }
}

}  // namespace
}  // namespace keyfall::songsheet
