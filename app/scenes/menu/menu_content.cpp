/*
 * Lays out the middle of the menu: the song list with a bar above it, the search and settings
 * panels, and a progress ring. Each builder makes its objects under the content and writes their
 * addresses into the screen structure and its canvas and header controllers, which must exist
 * already. The song list's panel is left active, while the other panels and the ring start hidden.
 * The bar and the list take their shared edge from the same constant, so changing it moves both.
 */
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "app/scenes/menu/song_row_template.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/scrollbar.h"

namespace keyfall::app::menu_parts {

using engine::Object;
using engine::Vec2;
using namespace widgets;
namespace look = menu_look;

namespace {

constexpr float stickyHeight = 190;
constexpr float margin = 24;

void buildStickyBar(Object& content, MenuScreen& screen) {
    // Anchored to the content's top edge, the bar runs from 190 down to 24 below it, so it is 190
    // - 24 = 166 high.
    Object& sticky = stretched(content, "StickySong", {0, 1}, {1, 1}, {margin, -stickyHeight}, {-margin, -margin});
    ui::Image& back = sticky.addComponent<ui::Image>();
    back.shape = ui::ImageShape::RoundedRect;
    back.cornerRadius = 34;
    back.color = look::accent;
    ui::Text& caption =
        text(sticky, "Caption", "NOW PLAYING", {.anchor = {0, 0.7f}, .position = {300, 0}, .size = {540, 50}}, 30,
             engine::colors::white.withAlpha(0.8f), true);
    caption.horizontalAlign = engine::HorizontalAlign::Left;
    // The title's left edge lines up with the caption's: 400 - 740 / 2 and 300 - 540 / 2 are both
    // 30. A new width needs a new position to keep that.
    ui::Text& title = text(sticky, "Title", "", {.anchor = {0, 0.38f}, .position = {400, 0}, .size = {740, 80}}, 52,
                           engine::colors::white, true);
    title.horizontalAlign = engine::HorizontalAlign::Left;
    screen.header->stickSongText = &title;
    ui::Image& playFace = image(sticky, "PlayButton", {.anchor = {1, 0.5f}, .position = {-100, 0}, .size = {120, 120}},
                                ui::ImageShape::Ellipse, engine::colors::white);
    // The button below sits on this same object, so its face has to take the pointer's hits.
    playFace.raycastTarget = true;
    image(playFace.object(), "Icon", {.size = {56, 56}}, ui::ImageShape::Play, look::accent);
    auto& play = playFace.object().addComponent<ui::Button>();
    // The listener captures the controller and not `screen`, which the caller returns by value and
    // which the listener can outlive.
    menu::MenuController& header = *screen.header;
    play.onClick.addListener([&header] { header.playStickySong(); });
    screen.stickyPlay = &play;
    screen.canvas->stickySong = &sticky;
}

// The song list in its panel, with its scrollbar along the panel's right edge.
void buildSongList(Object& content, MenuScreen& screen) {
    // The panel's top edge meets the sticky bar's bottom edge; the list keeps a margin below it.
    Object& home = stretched(content, "PanelHome", {0, 0}, {1, 1}, {margin, margin}, {-margin, -stickyHeight});
    screen.canvas->panelHome = &home;
    // The 36 units left free on the right hold the scrollbar's track, 16 wide, and a gap of 20.
    Object& viewport = stretched(home, "SongList", {0, 0}, {1, 1}, {0, 0}, {-36, -margin});
    auto& list = viewport.addComponent<ui::LoopVerticalList>();
    list.rowTemplate = songRowTemplate(false);
    list.rowHeight = songRowHeight;
    list.spacing = songRowSpacing;
    // A row is counted with its spacing, so that a wheel line moves by the real distance between
    // rows. With rows 100 high, 10 apart and 2 to a line, that would be 220.
    list.scrollSensitivity = songRowsPerWheelLine * (songRowHeight + songRowSpacing);
    list.wheelGlide = songListWheelGlide;
    // The wheel works out to the content's edges too, over the margins round the rows.
    list.wheelArea = &stretched(home, "WheelArea", {0, 0}, {1, 1}, {-margin, -margin}, {margin, 0});
    screen.canvas->scrollRect = &list;
    screen.songList = &list;

    ui::Scrollbar& scrollbar = scrollbarBeside(home);
    // The list, the canvas and the header all work on this one scrollbar.
    list.scrollbar = &scrollbar;
    screen.canvas->scrollbar = &scrollbar;
    screen.header->scrollbar = &scrollbar;
}

// The ring the canvas shows while it loads a scene of its own.
void buildProgressRing(Object& content, MenuScreen& screen) {
    Object& ring = element(content, "ProgressBar", {.size = {420, 420}});
    ui::Image& circle = image(ring, "Circle", {.size = {420, 420}}, ui::ImageShape::Ring, look::accent);
    circle.ringWidth = 26;
    circle.fillMethod = engine::FillMethod::Radial;
    // Starts empty, to agree with the "0%" in the middle.
    circle.fillAmount = 0;
    Object& centre = element(ring, "Center", {.size = {300, 140}});
    text(centre, "Progress", "0%", {.size = {300, 140}}, 90, look::ink, true);
    ring.setActive(false);
    screen.canvas->progressBar = &ring;
}

}  // namespace

// Adds the track as a child of `panel`, inside its right edge, so the caller must keep 16 units
// free there. The track stops 24 below the panel's top, and its corner radius of 8 is half its
// width, which makes the ends round. The handle lies in an area that fills the track, and the
// scrollbar is given the handle's rectangle to work on.
ui::Scrollbar& scrollbarBeside(Object& panel) {
    Object& track = stretched(panel, "Scrollbar", {1, 0}, {1, 1}, {-16, 0}, {0, -margin});
    ui::Image& trackImage = track.addComponent<ui::Image>();
    trackImage.shape = ui::ImageShape::RoundedRect;
    trackImage.cornerRadius = 8;
    trackImage.color = look::unlit.withAlpha(0.6f);
    auto& scrollbar = track.addComponent<ui::Scrollbar>();
    scrollbar.direction = ui::Scrollbar::Direction::TopToBottom;
    Object& area = fill(track, "SlidingArea");
    Object& handle = fill(area, "Handle");
    ui::Image& handleImage = handle.addComponent<ui::Image>();
    handleImage.shape = ui::ImageShape::RoundedRect;
    handleImage.cornerRadius = 8;
    handleImage.color = look::quiet;
    scrollbar.handleRect = &ui::RectTransform::require(handle);
    return scrollbar;
}

void buildContent(Object& canvas, MenuScreen& screen, menu::MenuWrapper& launcher) {
    // The offsets keep 190 units free at the bottom of the canvas and 200 at the top.
    Object& content = stretched(canvas, "Content", {0, 0}, {1, 1}, {0, 190}, {0, -200});
    buildSongList(content, screen);
    buildStickyBar(content, screen);

    // The music panel gets no children here and is a strip only 4 units high along the top edge.
    Object& music = stretched(content, "PanelMusic", {0, 1}, {1, 1}, {0, -4}, {0, 0});
    screen.canvas->panelMusic = &music;
    music.setActive(false);

    Object& search = stretched(content, "PanelSearch", {0, 0}, {1, 1}, {margin, margin}, {-margin, -margin});
    screen.canvas->panelSearch = &search;
    buildSearchPanel(search, screen);
    search.setActive(false);

    Object& settings = stretched(content, "PanelSetting", {0, 0}, {1, 1}, {margin, margin}, {-margin, -margin});
    screen.canvas->panelSetting = &settings;
    // Gets the launcher as well as the screen, unlike the search panel.
    buildSettingsPanel(settings, screen, launcher);
    settings.setActive(false);

    buildProgressRing(content, screen);
}

}  // namespace keyfall::app::menu_parts
