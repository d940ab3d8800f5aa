/*
 * Builds battle participants and tells the computer opponent apart by comparing ids with the
 * configured one.
 */
#include "battle/user_battle.h"

#include <utility>

#include "battle/battle_settings.h"

namespace keyfall::battle {

const std::string& UserBattle::defaultBotId() { return settings().botUserId; }

UserBattle::UserBattle(std::string userId, std::string username, std::int32_t score, bool isOnline,
                       std::int32_t gameState)
    : userId(std::move(userId)),
      userName(std::move(username)),
      score(score),
      gameState(gameState),
      isOnline(isOnline) {}

// Delegates to the shorter constructor and then adds the avatar, so the common fields are set in
// one place.
UserBattle::UserBattle(std::string userId, std::string username, std::int32_t score, bool isOnline,
                       std::int32_t gameState, std::string avatarUrl)
    : UserBattle(std::move(userId), std::move(username), score, isOnline, gameState) {
    this->avatarUrl = std::move(avatarUrl);
}

void UserBattle::toggleOnline(bool) { isOnline = true; }

// Before the settings are configured the bot's id is empty; the first check keeps a participant
// without an id from matching it.
bool UserBattle::isBot() const { return !userId.empty() && userId == defaultBotId(); }

}  // namespace keyfall::battle
