/*
 * Holds the one process-wide settings value, which configure() replaces whole and settings() hands
 * out by reference.
 */
#include "battle/battle_settings.h"

#include <utility>

namespace keyfall::battle {

namespace {
BattleSettings configured;
}

void configure(BattleSettings settings) { configured = std::move(settings); }

const BattleSettings& settings() { return configured; }

}  // namespace keyfall::battle
