#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/user_battle.h"

namespace keyfall::battle {

// One battle room with its four participant slots, each empty until someone takes it.
struct RoomInfo {
    std::string roomKey;
    std::int32_t roomState = 0;
    std::string roomName;
    std::int32_t numberUser = 0;
    std::int32_t hostIndex = 0;
    std::int32_t songIndex = 0;
    std::int64_t id = 0;
    std::optional<UserBattle> User1;
    std::optional<UserBattle> User2;
    std::optional<UserBattle> User3;
    std::optional<UserBattle> User4;
};

}  // namespace keyfall::battle
