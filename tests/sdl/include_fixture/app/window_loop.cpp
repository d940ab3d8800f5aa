#include <SDL.h>

#include "platform/sdl/sdl_app.h"
