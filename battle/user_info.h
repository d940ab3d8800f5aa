#pragma once

#include <cstdint>
#include <string>

namespace keyfall::battle {

// The player's identity for the battle mode, stored by GameStats.
class UserInfo {
public:
    std::string userId;
    std::string username;
    std::string password;
    std::string avatarUrl;
    std::int32_t lose = 0;
    std::int32_t win = 0;
    std::int64_t lastConnected = 0;

    UserInfo() = default;
    UserInfo(std::string userId, std::string userName, std::string password, std::int32_t lose, std::int32_t win);
    UserInfo(std::string userId, std::string userName, std::string password, std::int32_t lose, std::int32_t win,
             std::string avatarUrl);
    UserInfo(std::string userName, std::string password, std::int32_t lose, std::int32_t win);

    // A guest named after the last five characters of its id, with the deployment's default
    // password; an id shorter than five characters is an error.
    static UserInfo generateRandomUser(const std::string& userID);
};

}  // namespace keyfall::battle
