#pragma once

#include <string>

namespace keyfall::battle {

// The deployment's values for the battle mode, handed over once at start-up: the backend's two
// addresses, the user id that marks the computer opponent and a new user's password. Until then
// they are empty.
struct BattleSettings {
    std::string databaseUrl;
    std::string storageUrl;
    std::string botUserId;
    std::string defaultUserPassword;
};

void configure(BattleSettings settings);
const BattleSettings& settings();

}  // namespace keyfall::battle
