#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "catalog/song_figures.h"
#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/ui/lists/scroll_cell.h"
#include "platform/engine/ui/widgets/sprite.h"

namespace keyfall::engine {
class Object;
}
namespace keyfall::ui {
class Button;
class Image;
class Text;
}  // namespace keyfall::ui

namespace keyfall::menu {

class ButtonController;
class SongTrailerController;

// One row of a song list: bound to the song at an item index, it shows the normal face of a playable
// song (position, title, best score, three star or crown slots, play button) or the locked face of a
// song still to be bought (position, title, price and currency, buy and preview buttons). The two
// lists differ only in where the songs come from.
class SongCell : public engine::Component, public ui::ScrollCell {
public:
    // Set by the row template.
    ui::Sprite diamond;
    ui::Sprite notes;
    ui::Sprite starHighLight;
    ui::Sprite starNormal;
    ui::Sprite crownNormal;
    ui::Sprite crownHighlight;
    engine::Object* lockedPanel = nullptr;
    engine::Object* normalPanel = nullptr;
    engine::Object* rect = nullptr;
    ui::Text* lockedTitleText = nullptr;
    ui::Text* lockedPointUnlocked = nullptr;
    ui::Text* lockedOrder = nullptr;
    ui::Button* lockedBtn = nullptr;
    ui::Image* lockedImg = nullptr;
    ButtonController* script = nullptr;
    ButtonController* trailerPlayButton = nullptr;
    ui::Button* trailerButtonCpn = nullptr;
    ui::Sprite pause;
    ui::Sprite play;
    ui::Text* normalTitleText = nullptr;
    ui::Text* normalOrder = nullptr;
    ui::Text* normalScore = nullptr;
    ButtonController* btnController = nullptr;
    std::array<ui::Image*, 3> stars{};
    // The song's length and its difficulty in notes, on both faces; empty for a song without figures.
    ui::Text* lengthText = nullptr;
    std::array<ui::Image*, catalog::SongFigures::MOST_NOTES> difficultyNotes{};
    ui::Sprite difficultyLit;
    ui::Sprite difficultyUnlit;

    // Kept by the code.
    catalog::SongInfoRef songInfo;
    std::int32_t songIndex = -1;
    SongTrailerController* songTrailerController = nullptr;

    void ScrollCellIndex(int idx) override;
    void instantiateNormalItem(int index, const catalog::SongInfoRef& info);
    void instantiateLockedItem(int index, const catalog::SongInfoRef& info);
    // Shows the song's figures from the table the catalog keeps beside its records.
    void showFigures(const catalog::SongInfo& song);
    // Buys the bound song with the currency of its price, if the player has enough of it.
    void buy();
    // Finds the preview player before the row is bound, which may happen before its first frame.
    void awake() override;

    // The sprite a star or crown slot shows for a level from 0 to 7.
    ui::Sprite slotSprite(int slot, int level) const;

protected:
    // The songs this row's list shows, or none when the row is not under its list's owner.
    virtual const std::vector<catalog::SongInfoRef>* songList() const = 0;
    // Whether an index past the list's end leaves the row as it was instead of being a misuse.
    virtual bool keepsRowPastTheEnd() const = 0;

private:
    void showPreviewButton(const catalog::SongInfo& song);
};

// A row of the main list, which shows the songs of the menu's current tab.
class ScrollIndexCallback1 final : public SongCell {
protected:
    const std::vector<catalog::SongInfoRef>* songList() const override;
    bool keepsRowPastTheEnd() const override { return false; }
};

// A row of the search list, which shows the search's results.
class ScrollIndexCallbackSearching final : public SongCell {
protected:
    const std::vector<catalog::SongInfoRef>* songList() const override;
    bool keepsRowPastTheEnd() const override { return true; }
};

}  // namespace keyfall::menu
