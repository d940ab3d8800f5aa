#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace keyfall::gameplay {
class MusicGameController;
class Rectangle;
class RectangleControl;
}  // namespace keyfall::gameplay

namespace keyfall::app {

// How well the tiles arrive on the music. For every tile it takes the song as really heard at the moment the
// tile's bottom edge crosses the hit line, interpolated within the frame, and compares it with the
// note's own time; the difference is in milliseconds of real time (song time over its pitch).
// Crossings while the field is not moving with the song (before the start, paused, backing up after
// a miss, at the turn of a lap) are not counted.
class SyncMeter {
public:
    struct Summary {
        std::size_t tiles = 0;
        double p50 = 0;
        double p99 = 0;
        double max = 0;
    };

    // Looks at the field once a frame, after it has moved.
    void observe(const gameplay::RectangleControl& field, const gameplay::MusicGameController& song);
    // Absolute errors, median, 99th percentile and largest.
    Summary summary() const;
    const std::vector<double>& errorsMs() const { return errorsMs_; }

private:
    struct Sighting {
        float height;  // of the tile's bottom above the hit line, world units
        double clock;  // song samples
    };
    using TileNote = std::pair<const gameplay::Rectangle*, float>;

    std::map<TileNote, Sighting> lastSeen_;
    std::vector<double> errorsMs_;
};

}  // namespace keyfall::app
