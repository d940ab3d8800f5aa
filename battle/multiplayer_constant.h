#pragma once

#include <cstdint>
#include <string>

namespace keyfall::battle {

// Where the battle backend lives, from the deployment's settings, and the room the player is in.
class MultiplayerConstant {
public:
    static const std::string& BACKEND_DATABASE_URL();
    static const std::string& BACKEND_STORAGE_URL();

    static inline std::string roomKey;
    static inline std::int32_t songIndex = 0;
};

}  // namespace keyfall::battle
