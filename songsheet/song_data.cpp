#include "songsheet/song_data.h"

namespace keyfall::songsheet {

// data is declared first, so it is filled here, once every sheet field holds its text.
SongData::SongData() {
    // A list, laid out as one.
    // clang-format off
    data = {
        json, jsonLittleStar, jsonCanon, jsonATimeForUs, jsonSeeYouAgain, jsonMyHeartWillGoOn,
        jsonYesterdayOnceMore, showMeTheMeaning, aThousandYear, lemonTree, untilYou, carolOfTheBell,
        laSerenata, solfeggietto, theFirstNoel, danceOfFirelies, cravingForTheSpringWind, korobeiniki,
        jsonHappyNewYear, jsonHappyBirthDay, jsonWishMerryChristMas, jsonTakeMeToYourHeart, jsonLetHerGo,
        jsonRightHereWaitingForYou, jsonAuldSangSyne, jsonRomeoJuliet, jsonHotelCalifornia,
        jsonBecauseILoveYou, jsonSakura, jsonFurellipse, jsonCancan, jsonCarnaval, jsonDanceOfReed,
        jsonBluestone, jsonHabanera, jsonMoonlight, jsonSusana, jsonSento, jsonTwoTiger, jsonLetItBe,
        jsonSomeOneLikeYou, jsonDollBearDancing, jsonGMinorOrlen, minuetInG, scottishDance, theBlueDanube,
        gavotte, habanera, fisherSong, santaLucia, thePlanet, theSwan, threeBears, wildHorseMan,
        theSeasonOp37, ruinOfAthen, joyToTheWorld, americanPatrol, kissTheRain, thatswhy, proudOfYour,
        loveParadise, littleLove, baby, nguoitinhmuadong, hello, myLove, nothingGonnaChangeMyLove,
        minutes25, weAreTheWorld, healTheWorld, betrayal, caravanOfLife, iWantItThatWay,
        iWantItThatWayRock, aloha, theShow, theDayYouWentAway, iamYours, onlyLove, withinYouRemain,
        soledad, endlessLove, sayYouWill, benthuonghai, shapeOfMyHeart, asLongAsYouLoveMe, sweetDream,
        lambada, ilaymyloveonyou, killingmesoftly, beoDatMayTroi, longAgo, londonBridgeIsFallingDown,
        lapaloma, porUnaCabeza, fourSeasonSpring, polka, peerGyntSuit, symphonyNo40, danceOfSugarFairy,
        yesterday, weDontTalkAnymore, rythymOfTheRain, faded, whatMakeYouBeautiful, sealedWithTheKiss,
        wakeMeUp, seasonInTheSun, secretOfGarden, alohaOE, amazingGrace, albumLeaf, eccosaises,
        AlaClaireFonte, arirang, jingleBellChristmas, silentNight, turkishMarch, troika, blueDanube,
        thanksToGod, happyFarmer, countryDances, clarinetPolka, elreencuentro, flowerAndYouth,
        horseRacing, hunterChorus, jesuschristIsRisenToday, litteRedRidingHood, loure, neopolitandance,
        birthdaySong, bowwowwow, decktheHalls, theWayToGetYou, dreamingOfHomeAndMother, thePainter,
        heidenroslein, serenataop15no1, simplegifts, marchemilitaire, tornaasurriento, bolero,
        canzonetta, champagneBridge, danceOfTheHours, defendOfYellowRiver, elvesOfNight, forestPolka,
        jasmine, walkingDead, seeYouAgainNewVersion, pirateOfCarribean, startwarimperialmarch,
        gameOfThrones, fadedNewVersion, alone, harryPorter, superMarioTheme, jurassicPark1,
        jurassicPark2, foreverAndYoung
    };
    // clang-format on
}

}  // namespace keyfall::songsheet
