#include "platform/sdl/sdl_app.h"
#include <SDL.h>
