/*
 * Carries the window's place to and from the stored player data as x, y, width and height, in that
 * order; when there is no place, nothing is done.
 */
#include "app/program/window_memory.h"

#include "catalog/game_stats.h"
#include "platform/sdl/sdl_app.h"

namespace keyfall::app {

using catalog::GameStats;

void restoreWindowPlace(sdl::SdlApp& window) {
    if (const auto place = GameStats::getWindowPlace())
        window.placeWindow({(*place)[0], (*place)[1], (*place)[2], (*place)[3]});
}

void rememberWindowPlace(const sdl::SdlApp& window) {
    if (const auto place = window.windowPlace())
        GameStats::setWindowPlace({place->x, place->y, place->width, place->height});
}

}  // namespace keyfall::app
