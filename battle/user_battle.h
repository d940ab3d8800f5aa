#pragma once

#include <cstdint>
#include <string>

namespace keyfall::battle {

// One participant of a battle: a player or the computer opponent.
class UserBattle {
public:
    static constexpr std::int32_t STATE_NOT_READY = 3;
    static constexpr std::int32_t STATE_READY = 4;
    static constexpr std::int32_t STATE_GAMEOVER = 5;
    static constexpr std::int32_t STATE_START = 6;
    // The user id of the computer opponent, from the deployment's settings.
    static const std::string& defaultBotId();

    std::string userId;
    std::string userName;
    std::int32_t score = 0;
    std::int32_t gameState = 0;
    bool isOnline = false;
    std::string avatarUrl;
    std::int32_t slotIndex = 0;
    std::int32_t desireBotScore = 0;

    UserBattle(std::string userId, std::string username, std::int32_t score, bool isOnline, std::int32_t gameState);
    UserBattle(std::string userId, std::string username, std::int32_t score, bool isOnline, std::int32_t gameState,
               std::string avatarUrl);

    bool isUserOnline() const { return isOnline; }
    // Marks the participant online whatever it is given.
    void toggleOnline(bool online);
    void toggleOffline() { isOnline = false; }

    void toggleReady() { gameState = STATE_READY; }
    void toggleStart() { gameState = STATE_START; }
    void toggleNotReady() { gameState = STATE_NOT_READY; }
    void toggleGameover() { gameState = STATE_GAMEOVER; }
    bool isUserReady() const { return gameState == STATE_READY; }
    bool isUserStart() const { return gameState == STATE_START; }
    bool isGameOver() const { return gameState == STATE_GAMEOVER; }

    // Whether this is the computer opponent: its id is the bot's, letter for letter.
    bool isBot() const;
    bool isBiggerThanDesireScore() const { return desireBotScore < score; }
};

}  // namespace keyfall::battle
