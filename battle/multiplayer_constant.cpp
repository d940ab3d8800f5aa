/*
 * Forwards to the battle settings on each call, so a later configure() shows through here too.
 */
#include "battle/multiplayer_constant.h"

#include "battle/battle_settings.h"

namespace keyfall::battle {

const std::string& MultiplayerConstant::BACKEND_DATABASE_URL() { return settings().databaseUrl; }

const std::string& MultiplayerConstant::BACKEND_STORAGE_URL() { return settings().storageUrl; }

}  // namespace keyfall::battle
