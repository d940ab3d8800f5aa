/*
 * Checks the plain records of a multiplayer battle and the settings some of them read. Guest
 * passwords, the bot id and the backend addresses come from process-wide values set by configure,
 * so the tests that need them use a fixture which installs known values first and clears them
 * afterwards. The player and room tests further down read none of these and run without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/battle_settings.h"
#include "battle/multiplayer_constant.h"
#include "battle/room_info.h"
#include "battle/user_battle.h"
#include "battle/user_info.h"

namespace keyfall::battle {
namespace {

// The deployment's battle values, handed over as the game's start-up does, and taken back after.
class BattleRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are matched by position: database address, storage address, bot id, guest
        // password. Reordering the fields of BattleSettings would mix them up without a compile
        // error, as all four are strings here.
        configure({"https://battle.example/db/", "battle-bucket.example", "104729", "guest-default"});
    }
    void TearDown() override { configure({}); }
};

TEST_F(BattleRecordsTest, AGuestIsNamedAfterTheEndOfItsIdAndGetsTheConfiguredPassword) {
    const UserInfo guest = UserInfo::generateRandomUser("abcdef1234");
    EXPECT_EQ(guest.userId, "abcdef1234");
    // The name takes the last five characters of the id, so "abcdef1234" gives "f1234". An id of
    // exactly five is used whole, and a shorter one throws instead of giving a shorter name.
    EXPECT_EQ(guest.username, "Guest_f1234");
    EXPECT_EQ(guest.password, "guest-default");
    EXPECT_EQ(guest.lose, 0);
    EXPECT_EQ(guest.win, 0);
    EXPECT_EQ(UserInfo::generateRandomUser("12345").username, "Guest_12345");
    EXPECT_THROW(UserInfo::generateRandomUser("1234"), std::invalid_argument);

    // Configuring again must affect the next guest, so the password has to be read at each call
    // and not kept from the first.
    BattleSettings another;
    another.defaultUserPassword = "another-deployment";
    configure(another);
    EXPECT_EQ(UserInfo::generateRandomUser("abcdef1234").password, "another-deployment");
}

TEST_F(BattleRecordsTest, TheBotIsKnownByTheConfiguredIdLetterForLetter) {
    struct Case {
        const char* userId;
        bool bot;
    };
    // The near misses rule out prefix matching, trimming and numeric comparison: one digit too
    // many, a different last digit, and a leading space.
    const Case cases[] = {{"104729", true}, {"", false}, {"1047290", false}, {"104728", false}, {" 104729", false}};
    EXPECT_EQ(UserBattle::defaultBotId(), "104729");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId);
        EXPECT_EQ(UserBattle(c.userId, "Opponent", 0, true, UserBattle::STATE_READY).isBot(), c.bot);
    }

    // With no bot id configured, both sides are empty and a plain comparison would match, so isBot
    // has to rule out the empty id itself.
    configure({});
    EXPECT_FALSE(UserBattle("", "Nobody", 0, true, UserBattle::STATE_READY).isBot())
        << "an empty id is no bot even when no bot id is configured";
}

TEST_F(BattleRecordsTest, TheBackendAddressesAreTheConfiguredOnesAndTheRoomStartsUnchosen) {
    EXPECT_EQ(MultiplayerConstant::BACKEND_DATABASE_URL(), "https://battle.example/db/");
    EXPECT_EQ(MultiplayerConstant::BACKEND_STORAGE_URL(), "battle-bucket.example");
    EXPECT_EQ(MultiplayerConstant::roomKey, "");
    EXPECT_EQ(MultiplayerConstant::songIndex, 0);
}

TEST(UserBattle, TheTogglesSetOneStateEachAndTheQuestionsReadIt) {
    UserBattle player("user-1", "Ana", 12, false, UserBattle::STATE_NOT_READY, "http://avatars/ana.png");
    EXPECT_EQ(player.userName, "Ana");
    EXPECT_EQ(player.avatarUrl, "http://avatars/ana.png");
    EXPECT_EQ(player.slotIndex, 0);
    EXPECT_EQ(player.desireBotScore, 0);

    // Pairs a toggle, held as a member function pointer, with the state it must leave and the
    // answers the three questions must then give.
    struct Step {
        void (UserBattle::*toggle)();
        std::int32_t state;
        bool ready, start, gameOver;
    };
    // The steps run in order on one player, each starting from the state the last one left. Every
    // toggle sets a fixed state and does not flip between two, and not ready answers no to all
    // three questions.
    const Step steps[] = {
        {&UserBattle::toggleReady, UserBattle::STATE_READY, true, false, false},
        {&UserBattle::toggleStart, UserBattle::STATE_START, false, true, false},
        {&UserBattle::toggleGameover, UserBattle::STATE_GAMEOVER, false, false, true},
        {&UserBattle::toggleNotReady, UserBattle::STATE_NOT_READY, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        (player.*step.toggle)();
        EXPECT_EQ(player.gameState, step.state);
        EXPECT_EQ(player.isUserReady(), step.ready);
        EXPECT_EQ(player.isUserStart(), step.start);
        EXPECT_EQ(player.isGameOver(), step.gameOver);
    }

    EXPECT_FALSE(player.isUserOnline());
    player.toggleOnline(false);
    EXPECT_TRUE(player.isUserOnline()) << "online whatever it is given";
    player.toggleOffline();
    EXPECT_FALSE(player.isUserOnline());
}

TEST(UserBattle, IsBiggerThanDesireScoreOnlyAboveIt) {
    struct Case {
        std::int32_t score;
        std::int32_t desire;
        bool bigger;
    };
    // The comparison is strict: 31 against 30 counts as bigger, and a tie at 30 does not.
    for (const Case& c : {Case{31, 30, true}, Case{30, 30, false}, Case{29, 30, false}}) {
        SCOPED_TRACE(c.score);
        UserBattle bot("104729", "Bot", c.score, true, UserBattle::STATE_START);
        bot.desireBotScore = c.desire;
        EXPECT_EQ(bot.isBiggerThanDesireScore(), c.bigger);
    }
}

TEST(RoomInfo, StartsWithNothingSetAndFourEmptySlots) {
    const RoomInfo room;
    EXPECT_EQ(room.roomKey, "");
    EXPECT_EQ(room.roomName, "");
    EXPECT_EQ(room.roomState, 0);
    EXPECT_EQ(room.numberUser, 0);
    EXPECT_EQ(room.hostIndex, 0);
    EXPECT_EQ(room.songIndex, 0);
    EXPECT_EQ(room.id, 0);
    // The slots are four separate optional members and not an array, so the loop goes over their
    // addresses.
    for (const auto* slot : {&room.User1, &room.User2, &room.User3, &room.User4}) EXPECT_FALSE(slot->has_value());
}

}  // namespace
}  // namespace keyfall::battle
