#include "platform/sdl/window/window_place.h"

#include <algorithm>
#include <cstdint>

namespace keyfall::sdl {

WindowPlace centredPlace(const DisplayArea& display, const Borders& borders, int width, int height) {
    const WindowPlace& usable = display.usable;
    const std::int64_t roomWidth = std::max<std::int64_t>(1, std::int64_t{usable.width} - borders.left - borders.right);
    const std::int64_t roomHeight =
        std::max<std::int64_t>(1, std::int64_t{usable.height} - borders.top - borders.bottom);
    std::int64_t w = std::max(1, width);
    std::int64_t h = std::max(1, height);
    // Cut the side that overflows most, and the other at the same ratio, so that the aspect holds.
    if (w * roomHeight > h * roomWidth) {
        if (w > roomWidth) {
            h = std::max<std::int64_t>(1, h * roomWidth / w);
            w = roomWidth;
        }
    } else if (h > roomHeight) {
        w = std::max<std::int64_t>(1, w * roomHeight / h);
        h = roomHeight;
    }
    const std::int64_t outerWidth = w + borders.left + borders.right;
    const std::int64_t outerHeight = h + borders.top + borders.bottom;
    return {static_cast<int>(usable.x + (usable.width - outerWidth) / 2 + borders.left),
            static_cast<int>(usable.y + (usable.height - outerHeight) / 2 + borders.top), static_cast<int>(w),
            static_cast<int>(h)};
}

bool hasFullScreenSize(std::span<const DisplayArea> displays, const WindowPlace& place) {
    return std::any_of(displays.begin(), displays.end(), [&](const DisplayArea& display) {
        return place.width >= display.whole.width && place.height >= display.whole.height;
    });
}

std::optional<WindowPlace> storedPlaceToTake(std::span<const DisplayArea> displays, const Borders& borders,
                                             const WindowPlace& stored) {
    if (stored.width <= 0 || stored.height <= 0 || hasFullScreenSize(displays, stored)) return std::nullopt;
    // In 64 bits: a stored place at the ends of an int reaches beyond them.
    const std::int64_t left = std::int64_t{stored.x} - borders.left;
    const std::int64_t top = std::int64_t{stored.y} - borders.top;
    const std::int64_t right = std::int64_t{stored.x} + stored.width + borders.right;
    const std::int64_t bottom = std::int64_t{stored.y} + stored.height + borders.bottom;
    for (const DisplayArea& display : displays) {
        const WindowPlace& usable = display.usable;
        if (left >= usable.x && top >= usable.y && right <= std::int64_t{usable.x} + usable.width &&
            bottom <= std::int64_t{usable.y} + usable.height)
            return stored;
    }
    return std::nullopt;
}

}  // namespace keyfall::sdl
