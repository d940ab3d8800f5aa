/*
 * Builds the rows of the song lists, each one object with a SongCell and two faces laid over each
 * other: a normal one with score, stars and play button, and a locked one with price, preview and
 * unlock buttons. buildRow creates the cell first, then the face and figure builders store
 * pointers to their parts in it, so that the cell can fill in a song later. Clicks go through the
 * ButtonControllers on the buttons or through the cell, and a click on the card itself is sent to
 * whichever face is showing.
 */
#include "app/scenes/menu/song_row_template.h"

#include "app/scenes/menu/menu_look.h"
#include "app/scenes/scene_widgets.h"
#include "menu/song_list/button_controller.h"
#include "menu/song_list/scroll_index_callback.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/spin.h"

namespace keyfall::app {

namespace {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

constexpr engine::HorizontalAlign left = engine::HorizontalAlign::Left;

// The text starts empty; the caller either sets it or keeps the reference in the cell to be filled
// in per song.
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
    disc.raycastTarget = true;
    // The glyph takes 46% of the disc: about 60 units on the 130-unit play button and 51 on the
    // 110-unit preview button.
    ui::Image& icon = image(disc.object(), "Icon", {.size = layout.size * 0.46f}, glyph.shape, glyph.color);
    auto& pressable = disc.object().addComponent<ui::Button>();
    pressable.targetGraphic = &icon;
    return pressable;
}

// The heights of a row's three lines, from its bottom: title, best score or price, figures.
constexpr float titleLine = 0.76f;
// In a row 190 units high the three lines lie about 144, 86 and 32 units above the bottom.
constexpr float secondLine = 0.45f;
constexpr float figuresLine = 0.17f;
// Where each face's buttons begin, from the row's right edge, with a margin before them.
constexpr float normalButtonsWidth = 210;
// The preview button is centred 300 units from the right edge and is 110 wide, so it begins at
// 355; 20 more are the margin. The normal face adds up the same way: 110 + 80 + 20 = 210. Moving
// or resizing those buttons means changing these widths.
constexpr float lockedButtonsWidth = 375;
// The number's box is centred at 70 and 110 wide, so it ends at 125 and leaves 15 units before the
// text.
constexpr float textStart = 140;

// A title stretched from the number to the buttons, shrinking and then cut with "…" to fit.
ui::Text& titleText(Object& face, float buttonsWidth) {
    // Anchored to both edges of the face, so the width follows the row: at 1000 units a normal
    // title gets 1000 - 140 - 210 = 650 and a locked one 485. The vertical offsets make it 80 high
    // around the title line.
    Object& panel =
        stretched(face, "TitlePanel", {0, titleLine}, {1, titleLine}, {textStart, -40}, {-buttonsWidth, 40});
    auto& title = stretched(panel, "TitleText", {0, 0}, {1, 1}, {0, 0}, {0, 0}).addComponent<ui::Text>();
    title.fontSize = 50;
    title.bold = true;
    title.color = look::ink;
    title.horizontalAlign = left;
    return title;
}

// The song's length and its difficulty in notes, over both faces.
void buildFigures(Object& row, menu::SongCell& cell) {
    // The position is the centre of a box 420 wide, so adding half of that, 210, puts its left
    // edge at textStart, in line with the title.
    Object& figures =
        element(row, "Figures", {.anchor = {0, figuresLine}, .position = {textStart + 210, 0}, .size = {420, 44}});
    cell.lengthText = &leftText(figures, "Length", {.anchor = {0, 0.5f}, .position = {50, 0}, .size = {100, 44}}, 32,
                                look::quiet, true);
    // Notes 30 wide at a pitch of 36 leave gaps of 6; slot 2 is centred at 130 + 72 = 202. The
    // cell's difficultyNotes needs room for MOST_NOTES entries.
    for (int slot = 0; slot < catalog::SongFigures::MOST_NOTES; ++slot) {
        ui::Image& note =
            image(figures, "Note" + std::to_string(slot),
                  {.anchor = {0, 0.5f}, .position = {130 + static_cast<float>(slot) * 36, 0}, .size = {30, 30}},
                  look::note.shape, look::unlit);
        cell.difficultyNotes[static_cast<std::size_t>(slot)] = &note;
    }
    // Both states share one shape and differ in colour alone, so lighting a note does not change
    // its outline.
    cell.difficultyLit = look::note;
    cell.difficultyUnlit = {look::note.shape, look::unlit};
}

void buildNormalFace(Object& row, menu::SongCell& cell) {
    Object& face = fill(row, "ItemListTemplate");
    cell.normalPanel = &face;
    cell.normalOrder =
        &text(face, "Number", "", {.anchor = {0, 0.5f}, .position = {70, 0}, .size = {110, 80}}, 44, look::quiet, true);
    // The title ends where the play button's place begins, at any width of the row.
    cell.normalTitleText = &titleText(face, normalButtonsWidth);
    leftText(face, "BestCaption", {.anchor = {0, secondLine}, .position = {190, 0}, .size = {100, 60}}, 32, look::quiet)
        .text = "BEST";
    cell.normalScore =
        &leftText(face, "Score", {.anchor = {0, secondLine}, .position = {320, 0}, .size = {160, 60}}, 40, look::ink);
    Object& stars = element(face, "Stars", {.anchor = {0, secondLine}, .position = {540, 0}, .size = {200, 60}});
    // Offsets of -62, 0 and 62 centre the three stars in their box, with stars[0] the leftmost.
    for (int slot = 0; slot < 3; ++slot) {
        ui::Image& star = image(stars, "Star" + std::to_string(slot),
                                {.position = {static_cast<float>(slot - 1) * 62, 0}, .size = {52, 52}},
                                look::starUnlit.shape, look::starUnlit.color);
        cell.stars[static_cast<std::size_t>(slot)] = &star;
    }
    Object& wrapper = element(face, "ButtonWrapper", {.anchor = {1, 0.5f}, .position = {-110, 0}, .size = {160, 160}});
    ui::Button& play = roundButton(wrapper, "PlayButton", {.size = {130, 130}}, look::accent,
                                   {ui::ImageShape::Play, engine::colors::white});
    auto& playController = play.object().addComponent<menu::ButtonController>();
    // The button lies two levels below the row's face, so its controller is told directly which
    // row it belongs to.
    playController.parent = &row;
    cell.btnController = &playController;
    // The card's handler in buildRow makes the same two calls in the same order; keep them alike,
    // so that the button and the card act the same.
    play.onClick.addListener([&playController] { playController.playNotesClick(); });
    play.onClick.addListener([&playController] { playController.startPlayingSong(); });
    // A song played at a speed of its own would get a second play button; the catalog has none.
    Object& custom = element(wrapper, "PlayButtonCustomSpeed", {.size = {1, 1}});
    custom.addComponent<menu::ButtonController>().parent = &row;
    custom.setActive(false);
}

// This face covers the same area as the normal one and neither is hidden here; the cell holds both
// panels so that one can be shown at a time.
void buildLockedFace(Object& row, menu::SongCell& cell) {
    Object& face = fill(row, "ItemLockedListTemplate");
    cell.lockedPanel = &face;
    cell.lockedOrder =
        &text(face, "Number", "", {.anchor = {0, 0.5f}, .position = {70, 0}, .size = {110, 80}}, 44, look::quiet, true);
    // The title ends where the preview button begins.
    cell.lockedTitleText = &titleText(face, lockedButtonsWidth);
    // The note is a starting picture; buildRow also gives the cell the diamond sprite for the
    // other currency.
    cell.lockedImg = &image(face, "Currency", {.anchor = {0, secondLine}, .position = {215, 0}, .size = {48, 48}},
                            look::note.shape, look::note.color);
    cell.lockedPointUnlocked = &leftText(
        face, "Price", {.anchor = {0, secondLine}, .position = {360, 0}, .size = {240, 60}}, 40, look::ink, true);

    ui::Button& preview =
        roundButton(face, "PreviewButton", {.anchor = {1, 0.5f}, .position = {-300, 0}, .size = {110, 110}},
                    {0.9f, 0.93f, 0.98f, 1}, look::play);
    cell.trailerButtonCpn = &preview;
    auto& previewController = preview.object().addComponent<menu::ButtonController>();
    cell.trailerPlayButton = &previewController;
    // At 140 units the spinner stands 15 outside the 110-unit button on each side, circling it. It
    // starts hidden, and the controller holds its object so that it can be shown during a
    // download.
    ui::Image& spinner =
        image(preview.object(), "Spinner", {.size = {140, 140}}, ui::ImageShape::Spinner, look::accent);
    spinner.ringWidth = 10;
    spinner.object().addComponent<ui::Spin>();
    spinner.object().setActive(false);
    previewController.circleLoading = &spinner.object();
    preview.onClick.addListener([&previewController] { previewController.downloadSongTrailer(); });

    // Made without a handler, which is added below. Its left edge lies 225 units from the row's
    // right edge and the preview button ends at 245, leaving a gap of 20.
    ui::Button& buy = button(face, "BuyButton", "Unlock",
                             {.anchor = {1, 0.5f}, .position = {-125, 0}, .size = {200, 100}}, look::buy, {});
    cell.lockedBtn = &buy;
    auto& buyController = buy.object().addComponent<menu::ButtonController>();
    cell.script = &buyController;
    buy.onClick.addListener([&cell] { cell.buy(); });
}

// The row lives on the heap, so the addresses kept by the cell, the controllers and the click
// handlers stay valid when the unique_ptr moves to the caller.
std::unique_ptr<Object> buildRow(bool searching) {
    auto row = std::make_unique<Object>(searching ? "SearchRow" : "SongRow");
    auto& rect = row->addComponent<ui::RectTransform>();
    rect.setSizeDelta({1000, songRowHeight});
    ui::Image& cardImage = row->addComponent<ui::Image>();
    cardImage.shape = ui::ImageShape::RoundedRect;
    cardImage.cornerRadius = 28;
    cardImage.color = look::card;
    // The cast gives both branches the common base type, so the conditional yields a reference to
    // the component itself and not to a copy.
    menu::SongCell& cell = searching
                               ? static_cast<menu::SongCell&>(row->addComponent<menu::ScrollIndexCallbackSearching>())
                               : row->addComponent<menu::ScrollIndexCallback1>();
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
    // The figures are a child of the row and not of a face, so length and difficulty stay visible
    // whichever face is showing.
    buildFigures(*row, cell);
    // The whole card is a target as well: it plays an unlocked song and previews a locked one, as the
    // button on its face would; the card darkens while pressed.
    auto& card = row->addComponent<ui::Button>();
    card.targetGraphic = &cardImage;
    card.onClick.addListener([&cell] {
        // Checked at the moment of the click, because one row carries both faces and the cell may
        // have switched them since it was built.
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

// The flag is captured by value, so the template can outlive this call; each invocation builds a
// separate row that the caller owns.
engine::Template songRowTemplate(bool searching) {
    return [searching] { return buildRow(searching); };
}

}  // namespace keyfall::app
