#pragma once

#include <cstddef>
#include <optional>

#include "platform/engine/drawing/draw_list.h"

namespace keyfall::sdl {

// The last command of a sorted list that hides all before it: an opaque, upright, whole rectangle that
// covers a screen of `width` x `height` pixels, unclipped or clipped to no less. Nothing when none does.
// Most screens start with one, and a software rasteriser would shade the screen twice.
std::optional<std::size_t> lastCoveringCommand(const engine::DrawList& list, float width, float height);

}  // namespace keyfall::sdl
