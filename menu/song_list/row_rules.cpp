/*
 * Holds the payment and level picture rules as plain functions without state.
 */
#include "menu/song_list/row_rules.h"

namespace keyfall::menu {

using catalog::SongInfo;

// The price is inclusive: 3000 notes pay a price of 3000.
bool canPay(const SongInfo& song, std::int64_t score, std::int64_t diamonds) {
    const std::int64_t price = song.scoreUnlock;
    return (song.typeUnlock == SongInfo::TYPE_SCORE && score >= price) ||
           (song.typeUnlock == SongInfo::TYPE_DIAMOND && diamonds >= price);
}

// Level 5 lights crowns 0 and 1, since 5 - 3 = 2; levels 6 and 7 both light all three.
const ui::Sprite& levelSlot(int slot, int level, const LevelSprites& sprites) {
    if (level <= 3) return slot < level ? sprites.starLit : sprites.starUnlit;
    return slot < level - 3 ? sprites.crownLit : sprites.crownUnlit;
}

}  // namespace keyfall::menu
