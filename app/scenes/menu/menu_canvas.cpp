/*
 * Assembles the menu's object tree, joins its controllers to each other and to the launcher, and
 * returns pointers to the parts. The controllers come first, because the builders of the visible
 * parts reach them through the screen structure. Whatever depends on those parts is joined
 * afterwards, and the finished tree goes to the launcher last.
 */
#include "app/scenes/menu/lane_key_binder.h"
#include "app/scenes/menu/menu_keys.h"
#include "app/scenes/menu/menu_look.h"
#include "app/scenes/menu/menu_parts.h"
#include "menu/launcher/menu_wrapper.h"
#include "menu/previews/song_trailer_controller.h"
#include "menu/screens/canvas_controller.h"
#include "menu/screens/menu_controller.h"
#include "menu/screens/screen_controllers.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/ui/layout/canvas.h"
#include "platform/engine/ui/widgets/image.h"
#include "timing/timing_screen.h"

namespace keyfall::app {

using engine::Object;
using namespace widgets;
namespace look = menu_look;

MenuScreen buildMenuCanvas(menu::MenuWrapper& launcher, const std::filesystem::path& dataFolder,
                           SeedCatalog seedCatalog) {
    MenuScreen screen;
    // Built apart and added whole, so that every controller wakes with its scene references set.
    auto tree = std::make_unique<Object>("MenuCanvas");
    Object& canvasObject = *tree;
    canvasObject.addComponent<ui::Canvas>().sortingOrder = 2;
    auto& quitOnBack = canvasObject.addComponent<menu::HandleBackButtonUtils>();
    auto& timing = canvasObject.addComponent<timing::TimingScreen>();
    timing.menuBack = &quitOnBack;
    screen.timing = &timing;
    canvasObject.addComponent<audio::AudioSource>();
    auto& preview = canvasObject.addComponent<menu::SongTrailerController>();
    preview.pause = look::pause;
    preview.play = look::play;
    preview.persistentDataPath = dataFolder;
    screen.preview = &preview;
    auto& header = canvasObject.addComponent<menu::MenuController>();
    screen.header = &header;
    auto& canvas = canvasObject.addComponent<menu::CanvasController>();
    canvas.songTrailerController = &preview;
    screen.canvas = &canvas;
    // The canvas calls its seeding function without arguments, while the caller's takes the
    // canvas; the lambda owns the caller's function and supplies the reference.
    canvas.seedCatalog = [seed = std::move(seedCatalog), &canvas] { return seed(canvas); };
    launcher.canvasController = &canvas;
    launcher.menuController = &header;
    // The launcher redraws a played song's row with the rows' own pictures.
    launcher.starHighLight = look::starLit;
    launcher.starNormal = look::starUnlit;
    launcher.crownHighlight = look::crownLit;
    launcher.crownNormal = look::crownUnlit;

    fill(canvasObject, "Background").addComponent<ui::Image>().color = look::background;
    // The content builder dereferences screen.header and screen.canvas, so both must be set by
    // now.
    menu_parts::buildContent(canvasObject, screen, launcher);
    menu_parts::buildHeader(canvasObject, screen, launcher);
    menu_parts::buildFooter(canvasObject, screen, launcher);
    menu_parts::buildDialogs(canvasObject, screen, launcher);
    menu_parts::buildTimingScreen(canvasObject, timing);
    // The binder can only be there once the parts are built, so it gets the back handler here and
    // not with the other controllers.
    if (screen.laneKeys != nullptr) screen.laneKeys->menuBack = &quitOnBack;
    // Added after the parts, so that the screen it is given is already filled in.
    canvasObject.addComponent<MenuKeys>(screen);
    // The launcher's menuContent must be set before this call. Moving the owning pointer does not
    // move the objects, so the pointers in `screen` stay good.
    launcher.menuContent->addChild(std::move(tree));
    return screen;
}

}  // namespace keyfall::app
