/*
 * Builds one song-list row as a tree of UI objects and hands out a factory that makes such rows. A
 * row has a card picture, a SongCell component and two faces filling the same area, one for an
 * unlocked song and one for a locked one. The face builders store pointers to their widgets in the
 * cell and leave the song's own texts empty. The card's click handler reaches the button
 * controllers through those pointers, so both faces must be built before a click can arrive. The
 * pointers lead into the row's own tree and hold only as long as the row does.
 */
#include "app/song_row_template.h"

#include "app/menu_look.h"
#include "app/scene_widgets.h"
#include "menu/button_controller.h"
#include "menu/scroll_index_callback.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/spin.h"

namespace keyfall::app {

namespace {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

constexpr engine::HorizontalAlign left = engine::HorizontalAlign::Left;

// The label starts with no text. The caller keeps its address in the cell, or sets a fixed caption
// through the returned reference.
ui::Text& leftText(Object& parent, std::string name, const Layout& layout, float size, engine::Color color,
                   bool bold = false) {
    ui::Text& label = text(parent, std::move(name), "", layout, size, color, bold);
    label.horizontalAlign = left;
    return label;
}

// A round button carrying a glyph, which is its picture: what a row swaps and a press darkens.
ui::Button& roundButton(Object& parent, std::string name, const Layout& layout, engine::Color back,
                        const ui::Sprite& glyph) {
    ui::Image& disc = image(parent, std::move(name), layout, ui::ImageShape::Ellipse, back);
    // The disc takes the pointer and carries the button, so a press counts anywhere on it and not
    // just on the glyph.
    disc.raycastTarget = true;
    // The glyph scales with the button: a 130 unit disc gets an icon of 59.8 units.
    ui::Image& icon = image(disc.object(), "Icon", {.size = layout.size * 0.46f}, glyph.shape, glyph.color);
    auto& pressable = disc.object().addComponent<ui::Button>();
    // The press tint goes to the icon, so the disc keeps its back colour.
    pressable.targetGraphic = &icon;
    return pressable;
}

void buildNormalFace(Object& row, menu::SongCell& cell) {
    Object& face = fill(row, "ItemListTemplate");
    cell.normalPanel = &face;
    cell.normalOrder =
        &text(face, "Number", "", {.anchor = {0, 0.5f}, .position = {70, 0}, .size = {110, 80}}, 44, look::quiet, true);
    Object& titlePanel = element(face, "TitlePanel", {.anchor = {0, 0.66f}, .position = {460, 0}, .size = {640, 80}});
    cell.normalTitleText = &leftText(titlePanel, "TitleText", {.size = {640, 80}}, 50, look::ink, true);
    // This caption is the same for every song, so the cell gets no pointer to it.
    leftText(face, "BestCaption", {.anchor = {0, 0.3f}, .position = {190, 0}, .size = {100, 60}}, 32, look::quiet)
        .text = "BEST";
    cell.normalScore =
        &leftText(face, "Score", {.anchor = {0, 0.3f}, .position = {320, 0}, .size = {160, 60}}, 40, look::ink);
    Object& stars = element(face, "Stars", {.anchor = {0, 0.3f}, .position = {540, 0}, .size = {200, 60}});
    for (int slot = 0; slot < 3; ++slot) {
        // Slots 0, 1 and 2 land at x = -62, 0 and 62 from the middle of the panel. With stars 52
        // wide that leaves 10 units between neighbours, and cell.stars runs from left to right.
        ui::Image& star = image(stars, "Star" + std::to_string(slot),
                                {.position = {static_cast<float>(slot - 1) * 62, 0}, .size = {52, 52}},
                                look::starUnlit.shape, look::starUnlit.color);
        cell.stars[static_cast<std::size_t>(slot)] = &star;
    }
    // The anchor is the right edge, so on a row 1000 wide the wrapper sits at x = 890 and would
    // follow that edge if the width changed.
    Object& wrapper = element(face, "ButtonWrapper", {.anchor = {1, 0.5f}, .position = {-110, 0}, .size = {160, 160}});
    ui::Button& play = roundButton(wrapper, "PlayButton", {.size = {130, 130}}, look::accent,
                                   {ui::ImageShape::Play, engine::colors::white});
    auto& playController = play.object().addComponent<menu::ButtonController>();
    playController.parent = &row;
    cell.btnController = &playController;
    // The listener may hold the controller by reference because both belong to the same button
    // object. These two calls are repeated in the card's handler in buildRow, so a change to what
    // play does belongs in both places.
    play.onClick.addListener([&playController] { playController.playNotesClick(); });
    play.onClick.addListener([&playController] { playController.startPlayingSong(); });
    // A song played at a speed of its own would get a second play button; the catalog has none.
    Object& custom = element(wrapper, "PlayButtonCustomSpeed", {.size = {1, 1}});
    custom.addComponent<menu::ButtonController>().parent = &row;
    custom.setActive(false);
}

void buildLockedFace(Object& row, menu::SongCell& cell) {
    Object& face = fill(row, "ItemLockedListTemplate");
    cell.lockedPanel = &face;
    cell.lockedOrder =
        &text(face, "Number", "", {.anchor = {0, 0.5f}, .position = {70, 0}, .size = {110, 80}}, 44, look::quiet, true);
    // The title ends where the preview button begins.
    Object& titlePanel = element(face, "TitlePanel", {.anchor = {0, 0.66f}, .position = {380, 0}, .size = {480, 80}});
    cell.lockedTitleText = &leftText(titlePanel, "TitleText", {.size = {480, 80}}, 50, look::ink, true);
    cell.lockedImg = &image(face, "Currency", {.anchor = {0, 0.3f}, .position = {215, 0}, .size = {48, 48}},
                            look::note.shape, look::note.color);
    cell.lockedPointUnlocked =
        &leftText(face, "Price", {.anchor = {0, 0.3f}, .position = {360, 0}, .size = {240, 60}}, 40, look::ink, true);

    ui::Button& preview =
        roundButton(face, "PreviewButton", {.anchor = {1, 0.5f}, .position = {-300, 0}, .size = {110, 110}},
                    {0.9f, 0.93f, 0.98f, 1}, look::play);
    cell.trailerButtonCpn = &preview;
    auto& previewController = preview.object().addComponent<menu::ButtonController>();
    // The card's handler calls through this pointer without a null check, as it does with
    // btnController, so neither may be left unset.
    cell.trailerPlayButton = &previewController;
    // At 140 units the ring is larger than the 110 unit disc and, being centred on it, reaches 15
    // units past it on each side.
    ui::Image& spinner =
        image(preview.object(), "Spinner", {.size = {140, 140}}, ui::ImageShape::Spinner, look::accent);
    spinner.ringWidth = 10;
    spinner.object().addComponent<ui::Spin>();
    // The spinner starts switched off; the controller gets its object below through circleLoading.
    spinner.object().setActive(false);
    previewController.circleLoading = &spinner.object();
    preview.onClick.addListener([&previewController] { previewController.downloadSongTrailer(); });

    // The action list is empty because the click goes to the cell, through the listener added
    // below.
    ui::Button& buy = button(face, "BuyButton", "Unlock",
                             {.anchor = {1, 0.5f}, .position = {-125, 0}, .size = {200, 100}}, look::buy, {});
    cell.lockedBtn = &buy;
    auto& buyController = buy.object().addComponent<menu::ButtonController>();
    cell.script = &buyController;
    buy.onClick.addListener([&cell] { cell.buy(); });
}

std::unique_ptr<Object> buildRow(bool searching) {
    auto row = std::make_unique<Object>(searching ? "SearchRow" : "SongRow");
    auto& rect = row->addComponent<ui::RectTransform>();
    rect.setSizeDelta({1000, songRowHeight});
    ui::Image& cardImage = row->addComponent<ui::Image>();
    cardImage.shape = ui::ImageShape::RoundedRect;
    cardImage.cornerRadius = 28;
    cardImage.color = look::card;
    // The cast gives both branches the type SongCell&, so the code below fills either kind of cell
    // through the base class.
    menu::SongCell& cell = searching
                               ? static_cast<menu::SongCell&>(row->addComponent<menu::ScrollIndexCallbackSearching>())
                               : row->addComponent<menu::ScrollIndexCallback1>();
    // The row lives on the heap, so this address stays right when the unique_ptr is returned and
    // moved.
    cell.rect = row.get();
    cell.diamond = look::diamond;
    cell.notes = look::note;
    cell.starHighLight = look::starLit;
    cell.starNormal = look::starUnlit;
    cell.crownHighlight = look::crownLit;
    cell.crownNormal = look::crownUnlit;
    cell.pause = look::pause;
    cell.play = look::play;
    buildNormalFace(*row, cell);
    buildLockedFace(*row, cell);
    // The whole card is a target as well: it plays an unlocked song and previews a locked one, as the
    // button on its face would; the card darkens while pressed.
    auto& card = row->addComponent<ui::Button>();
    card.targetGraphic = &cardImage;
    card.onClick.addListener([&cell] {
        // The face is checked at each click, not when the row is built, so the card follows
        // whichever face is showing then. Whenever the normal face is inactive, the click goes to
        // the preview.
        if (cell.normalPanel->activeInHierarchy()) {
            cell.btnController->playNotesClick();
            cell.btnController->startPlayingSong();
        } else {
            cell.trailerPlayButton->downloadSongTrailer();
        }
    });
    return row;
}

}  // namespace

// The flag is captured by value, so the factory can be kept and called long after this function
// returns. Each call builds a separate row with its own cell and listeners.
engine::Template songRowTemplate(bool searching) {
    return [searching] { return buildRow(searching); };
}

}  // namespace keyfall::app
