/*
 * Turns a sheet into what the synthesizer plays and what the timeline marks. noteEvents walks
 * parts, lines, items and strokes and gives a press and a release for each pitch, then sorts them
 * by frame; stepFrames takes one frame per sounding item of each part's first line. Both go
 * through the same ClipTiming, so steps and notes land on the same grid.
 */
#include "tools/audio/note_events.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/audio/music/timeline_loader.h"

namespace keyfall::tools {

namespace {

constexpr int melodyVelocity = 100;
constexpr int accompanimentVelocity = 68;
constexpr int channelCount = 16;
constexpr int drumChannel = 9;

int channelOfLine(std::size_t line) {
    const int channel = static_cast<int>(line % (channelCount - 1));
    return channel >= drumChannel ? channel + 1 : channel;
}

}  // namespace

std::vector<NoteEvent> noteEvents(const songsheet::Sheet& sheet, const ClipTiming& timing) {
    std::vector<NoteEvent> events;
    for (const songsheet::Part& part : sheet.parts) {
        for (std::size_t l = 0; l < part.lines.size(); ++l) {
            const int channel = channelOfLine(l);
            const int velocity = l == 0 ? melodyVelocity : accompanimentVelocity;
            for (const songsheet::TimedItem& item : part.lines[l].items) {
                for (std::size_t s = 0; s < item.strokes.size(); ++s) {
                    const songsheet::Stroke& stroke = item.strokes[s];
                    // A stroke lasts until the next one of its item begins, and the last until the
                    // item ends. Offsets and duration both count from the item's onset.
                    const double end = s + 1 < item.strokes.size() ? item.strokes[s + 1].offset : item.duration;
                    const int down = timing.frameOf(item.onset + stroke.offset);
                    // A note as long as one block still sounds for one block.
                    const int up = std::max(timing.frameOf(item.onset + end), down + ClipTiming::blockFrames);
                    for (int key : stroke.pitches) {
                        events.push_back({down, channel, key, velocity});
                        events.push_back({up, channel, key, 0});
                    }
                }
            }
        }
    }
    // At one frame false sorts before true, so releases come first; otherwise a key struck again
    // just as it ends would be silenced by its own earlier release. Stable, so other ties keep
    // sheet order.
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return std::tuple(a.frame, a.velocity != 0) < std::tuple(b.frame, b.velocity != 0);
    });
    return events;
}

std::vector<int> stepFrames(const songsheet::Sheet& sheet, const ClipTiming& timing) {
    std::vector<int> frames;
    for (const songsheet::Part& part : sheet.parts) {
        // Every part must have at least one line, as front() on an empty list is undefined.
        for (const songsheet::TimedItem& item : part.lines.front().items) {
            if (!item.isRest()) frames.push_back(timing.frameOf(item.onset));
        }
    }
    if (frames.size() > audio::MOST_TIMELINE_EVENTS) {
        throw std::runtime_error("the sheet has " + std::to_string(frames.size()) + " tiles, more than the " +
                                 std::to_string(audio::MOST_TIMELINE_EVENTS) + " a timeline may hold");
    }
    return frames;
}

}  // namespace keyfall::tools
