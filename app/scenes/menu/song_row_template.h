#pragma once

#include "platform/engine/objects/scene.h"

namespace keyfall::app {

// Row height and gap of the song lists, in canvas units.
inline constexpr float songRowHeight = 190;
inline constexpr float songRowSpacing = 14;
// Rows one wheel line moves a song list, as desktop lists do.
inline constexpr float songRowsPerWheelLine = 3;
// The share of the way to the wheel's target a song list closes each tenth of a second.
inline constexpr float songListWheelGlide = 0.7f;

// A row of a song list with its normal and locked faces; `searching` rows show the search's results.
engine::Template songRowTemplate(bool searching);

}  // namespace keyfall::app
