#pragma once

#include "catalog/song_info.h"
#include "platform/engine/objects/component.h"

namespace keyfall::engine {
class Object;
}
namespace keyfall::ui {
class Scrollbar;
class Text;
}  // namespace keyfall::ui

namespace keyfall::menu {

class DialogController;

// The menu header's two totals, the sticky last-played song, and the charge of a purchase.
class MenuController : public engine::Component {
public:
    // Set by the scene.
    ui::Text* diamondStats = nullptr;
    ui::Text* scoreStats = nullptr;
    ui::Text* stickSongText = nullptr;
    ui::Scrollbar* scrollbar = nullptr;
    DialogController* dialogScript = nullptr;
    // The sticky song, chosen on the first frame.
    catalog::SongInfoRef songInfo;

    // Shows both totals.
    void awake() override;
    // Chooses the sticky song: the one played last, else the first unlocked one.
    void start() override;

    // Opens the not-enough-funds dialog.
    void showDialog();
    void playStickySong();
    void startPlayScene();
    // Charges the song's price in its currency and shows the new total.
    void updateDiamondOrNotes(const catalog::SongInfo& songInfo);
    // Charges the price and turns an older-layout row to its normal face.
    void BuyItem(const catalog::SongInfoRef& info, engine::Object& rectParent);
    void reinstantiateNormalItem(const catalog::SongInfoRef& info, engine::Object& rect);
    // The sticky bar shows this song from now on.
    void showStickySong(const catalog::SongInfoRef& song);
    void showTotals();
};

}  // namespace keyfall::menu
