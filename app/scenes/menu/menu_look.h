/*
 * Gathers the colours and the shape-and-colour pairs that the menu's builders draw with, so that a
 * change here reaches each place using the name. The sprites are built from the colours above them
 * and must stay below those.
 */
#pragma once

#include "platform/engine/math.h"
#include "platform/engine/ui/widgets/sprite.h"

// The menu's colours and the pictures its rows and buttons show.
namespace keyfall::app::menu_look {

inline constexpr engine::Color background{0.94f, 0.95f, 0.97f, 1};
inline constexpr engine::Color bar{0.11f, 0.13f, 0.24f, 1};
inline constexpr engine::Color barText{1, 1, 1, 1};
inline constexpr engine::Color card{1, 1, 1, 1};
// Key navigation swaps a row's card between this tint and `card`, so the two must stay
// distinguishable.
inline constexpr engine::Color highlightCard{0.87f, 0.93f, 1, 1};
inline constexpr engine::Color ink{0.12f, 0.13f, 0.18f, 1};
inline constexpr engine::Color quiet{0.48f, 0.5f, 0.58f, 1};
inline constexpr engine::Color accent{0.18f, 0.52f, 0.96f, 1};
inline constexpr engine::Color buy{0.13f, 0.66f, 0.42f, 1};
inline constexpr engine::Color gold{0.98f, 0.72f, 0.1f, 1};
inline constexpr engine::Color unlit{0.8f, 0.82f, 0.86f, 1};
inline constexpr engine::Color diamondBlue{0.25f, 0.74f, 0.97f, 1};
inline constexpr engine::Color noteRed{0.93f, 0.3f, 0.36f, 1};
inline constexpr engine::Color iconIdle{0.62f, 0.66f, 0.78f, 1};
// Black at partial alpha, so whatever lies beneath is darkened but still shows through.
inline constexpr engine::Color shade{0, 0, 0, 0.55f};

// Lit and unlit pairs share a shape and differ only in colour; changing `gold` alters both the
// star and the crown.
inline constexpr ui::Sprite starLit{ui::ImageShape::Star, gold};
inline constexpr ui::Sprite starUnlit{ui::ImageShape::Star, unlit};
inline constexpr ui::Sprite crownLit{ui::ImageShape::Crown, gold};
inline constexpr ui::Sprite crownUnlit{ui::ImageShape::Crown, unlit};
inline constexpr ui::Sprite diamond{ui::ImageShape::Diamond, diamondBlue};
inline constexpr ui::Sprite note{ui::ImageShape::Note, noteRed};
inline constexpr ui::Sprite play{ui::ImageShape::Play, accent};
inline constexpr ui::Sprite pause{ui::ImageShape::Pause, accent};
inline constexpr ui::Sprite soundOn{ui::ImageShape::Music, accent};
inline constexpr ui::Sprite soundOff{ui::ImageShape::Music, unlit};

}  // namespace keyfall::app::menu_look
