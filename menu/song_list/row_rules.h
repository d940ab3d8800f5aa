#pragma once

#include <cstdint>

#include "catalog/song_info.h"
#include "platform/engine/ui/widgets/sprite.h"

// The rules every song row follows, whichever layout shows it.
namespace keyfall::menu {

// Whether the totals pay the song's price in its own currency; a price in any other currency never is.
bool canPay(const catalog::SongInfo& song, std::int64_t score, std::int64_t diamonds);

// The pictures a row's three star or crown slots choose from.
struct LevelSprites {
    const ui::Sprite& starLit;
    const ui::Sprite& starUnlit;
    const ui::Sprite& crownLit;
    const ui::Sprite& crownUnlit;
};

// What slot 0, 1 or 2 shows for a level from 0 to 7: up to three lit stars, then up to three lit crowns.
const ui::Sprite& levelSlot(int slot, int level, const LevelSprites& sprites);

}  // namespace keyfall::menu
