/*
 * Each frame, observe() notes how high each tile's bottom edge stands above the hit line, together
 * with the song clock, and compares this with the note kept from the frame before. A tile that
 * came down to or through the line in between adds one signed error to errorsMs_. summary() sorts
 * a copy of the sizes, so the errors keep their order of arrival.
 */
#include "app/automation/sync_meter.h"

#include <algorithm>
#include <cmath>

#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/objects/object.h"

namespace keyfall::app {

void SyncMeter::observe(const gameplay::RectangleControl& field, const gameplay::MusicGameController& song) {
    const bool moving = gameplay::RectangleParent::isGameStart && !gameplay::RectangleParent::isGameOver &&
                        !field.isPause && !field.isGameOverAlready && song.audioCom != nullptr &&
                        song.audioCom->isPlaying() && song.timeline() != nullptr;
    if (!moving) {
        // Without this, the first frame after a pause would be joined to the last one before it.
        lastSeen_.clear();
        return;
    }
    const double clock = song.audioCom->reallyHeardTime() * song.timeline()->sampleRate();
    const float hitLine = (field.defaultRecY - 0.5f) * field.worldHeight;
    const double samplesPerMs = song.timeline()->sampleRate() * static_cast<double>(song.speedFactor()) / 1000;

    std::map<TileNote, Sighting> seen;
    for (const gameplay::MyRectObj& entry : field.trackNotes) {
        // The note's time is part of the key, so a rectangle given another time starts without a
        // previous sighting.
        const TileNote note{entry.rec, entry.rec->eventTimeSample};
        const Sighting now{entry.obj->transform().position().y - hitLine, clock};
        auto before = lastSeen_.find(note);
        if (before != lastSeen_.end() && before->second.height > 0 && now.height <= 0 &&
            now.clock >= before->second.clock) {
            const Sighting& then = before->second;
            // Heights 3 then -1 give 3 / 4 = 0.75; with clocks 1000 and 1800 the crossing falls at
            // 1600. The divisor is above zero, since the first height is positive and the second
            // is not.
            const double fraction = then.height / (static_cast<double>(then.height) - now.height);
            const double crossing = then.clock + (now.clock - then.clock) * fraction;
            // Above zero means the tile arrived late, below zero early.
            errorsMs_.push_back((crossing - note.second) / samplesPerMs);
        }
        seen.emplace(note, now);
    }
    lastSeen_ = std::move(seen);
}

SyncMeter::Summary SyncMeter::summary() const {
    Summary summary;
    summary.tiles = errorsMs_.size();
    if (errorsMs_.empty()) return summary;
    std::vector<double> sizes;
    sizes.reserve(errorsMs_.size());
    for (double e : errorsMs_) sizes.push_back(std::fabs(e));
    std::sort(sizes.begin(), sizes.end());
    auto at = [&](double q) {
        // Nearest rank, counted from zero: of 10 sizes, 0.5 picks index 4 and 0.99 picks index 9.
        const auto index = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sizes.size()))) - 1;
        return sizes[std::min(index, sizes.size() - 1)];
    };
    summary.p50 = at(0.5);
    summary.p99 = at(0.99);
    summary.max = sizes.back();
    return summary;
}

}  // namespace keyfall::app
