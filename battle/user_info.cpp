/*
 * Builds the player identity records of the battle mode. The constructors take their strings by
 * value and move them into the fields, and a guest is made from nothing but its user id.
 */
#include "battle/user_info.h"

#include <stdexcept>
#include <utility>

#include "battle/battle_settings.h"

namespace keyfall::battle {

namespace {
constexpr std::size_t guestSuffixLength = 5;
}

UserInfo::UserInfo(std::string userId, std::string userName, std::string password, std::int32_t lose, std::int32_t win)
    : userId(std::move(userId)), username(std::move(userName)), password(std::move(password)), lose(lose), win(win) {}

// Delegates to the constructor above. A delegating constructor can't initialise members itself, so
// the avatar is assigned in the body.
UserInfo::UserInfo(std::string userId, std::string userName, std::string password, std::int32_t lose, std::int32_t win,
                   std::string avatarUrl)
    : UserInfo(std::move(userId), std::move(userName), std::move(password), lose, win) {
    this->avatarUrl = std::move(avatarUrl);
}

UserInfo::UserInfo(std::string userName, std::string password, std::int32_t lose, std::int32_t win)
    : username(std::move(userName)), password(std::move(password)), lose(lose), win(win) {}

UserInfo UserInfo::generateRandomUser(const std::string& userID) {
    // Checked before the subtraction below, which is unsigned and would wrap for a shorter id. The
    // id "player12345" gives "Guest_12345", and an id of exactly five characters is used whole.
    if (userID.size() < guestSuffixLength) {
        throw std::invalid_argument("a guest's user id needs at least five characters, not '" + userID + "'");
    }
    return UserInfo(userID, "Guest_" + userID.substr(userID.size() - guestSuffixLength), settings().defaultUserPassword,
                    0, 0);
}

}  // namespace keyfall::battle
