/*
 * Assembles the menu's root object in the scene and returns the launcher component that sits on
 * it. buildMenuRoot adds the components first and gives the launcher their addresses, then creates
 * the loading canvas, where buildProgressDisplay makes the ring, texts and buttons and stores
 * pointers to the changing ones in the launcher. Control comes back the other way through the
 * button callbacks, which hold the launcher by reference, so it has to live as long as the buttons
 * do.
 */
#include "app/scenes/menu/menu_root.h"

#include "app/scenes/controls_sheet.h"
#include "app/scenes/play_field/play_field_template.h"
#include "app/scenes/scene_widgets.h"
#include "gameplay/song/music_game_controller.h"
#include "menu/launcher/menu_wrapper.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/audio/music/music_player.h"
#include "platform/engine/ui/events/event_system.h"
#include "platform/engine/ui/layout/canvas.h"
#include "services/google_analytics_helper.h"

namespace keyfall::app {

namespace {

using namespace widgets;
using engine::Object;

// The progress display of a launch: a ring that fills, the percentage and a status line in its centre,
// and the retry button that a failed or stalled download shows.
void buildProgressDisplay(Object& canvasObject, menu::MenuWrapper& launcher) {
    Object& display = fill(canvasObject, "CircleLoading");
    display.addComponent<ui::Image>().color = palette::panel;
    Object& centre = element(display, "Center", {.anchor = {0.5f, 0.55f}, .size = {600, 600}});
    ui::Image& ring = image(centre, "Ring", {.size = {420, 420}}, ui::ImageShape::Ring, palette::startBlue);
    ring.ringWidth = 26;
    // A radial fill lets fillAmount draw part of the ring, and 0 matches the "0%" that the text in
    // its centre starts with.
    ring.fillMethod = engine::FillMethod::Radial;
    ring.fillAmount = 0;
    launcher.CircleProgress = &ring;
    launcher.percentText =
        &text(centre, "Progress", "0%", {.position = {0, 20}, .size = {400, 120}}, 90, engine::colors::black, true);
    launcher.status = &text(centre, "Text", "", {.position = {0, -330}, .size = {1000, 90}}, 50, {0.3f, 0.3f, 0.3f, 1});
    launcher.songText =
        &text(display, "SongTitle", "", {.anchor = {0.5f, 0.8f}, .size = {1000, 110}}, 64, engine::colors::black, true);
    ui::Button& retry = button(display, "Button", "Try again", {.anchor = {0.5f, 0.25f}, .size = {520, 140}},
                               palette::startBlue, {[&launcher] { launcher.restartDownloading(); }});
    // The launcher gets the button's object and not the Button component, so the whole control can
    // be switched on and off together with its label.
    launcher.button = &retry.object();
    // Always offered: a player may leave a download or a load for the menu at any time.
    button(display, "CancelButton", "Cancel", {.anchor = {0.5f, 0.13f}, .size = {420, 120}}, {0.55f, 0.55f, 0.55f, 1},
           {[&launcher] { launcher.stopDownloading(); }});
    launcher.circleLoading = &display;
    display.setActive(false);
}

}  // namespace

menu::MenuWrapper& buildMenuRoot(engine::Engine& engine, const std::filesystem::path& dataFolder,
                                 const std::string& storeLink) {
    engine::Scene& scene = engine.scene();
    scene.createObject("EventSystem").addComponent<ui::EventSystem>();

    Object& root = scene.createObject("MenuScene");
    root.addComponent<audio::AudioSource>();
    root.addComponent<audio::MusicPlayer>();
    // These references are used after more components have been added to the same object, so this
    // relies on a component keeping its address while others join it.
    auto& song = root.addComponent<gameplay::MusicGameController>();
    auto& analytics = root.addComponent<services::GoogleAnalyticsHelper>();
    auto& launcher = root.addComponent<menu::MenuWrapper>();
    launcher.mAudioScript = &song;
    launcher.analytics = &analytics;
    // The template takes the launcher by reference, so the launcher component has to exist before
    // this call.
    launcher.playSceneTemplate = playFieldTemplate(engine.camera(), storeLink, launcher);
    launcher.persistentDataPath = dataFolder;
    launcher.menuContent = &child(root, "MenuContent");

    Object& canvasObject = child(root, "LoadingCanvas");
    // Canvases are ordered by this number; 8 puts the launch display above the continue offer's
    // canvas, which uses 5.
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 8;
    buildProgressDisplay(canvasObject, launcher);
    buildControlsSheet(root);
    return launcher;
}

}  // namespace keyfall::app
