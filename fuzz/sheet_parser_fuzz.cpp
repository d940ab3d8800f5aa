// A song sheet's JSON text, as content sheets arrive. A sheet that reads is one the game can play:
// its times are real numbers from the start on, its notes are MIDI notes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/rule.h"
#include "songsheet/sheet_parser.h"

namespace {

bool isTime(double seconds) { return std::isfinite(seconds) && seconds >= 0; }

void checkPlayable(const keyfall::songsheet::Sheet& sheet) {
    using keyfall::fuzz::requireRule;
    requireRule(isTime(sheet.duration()), "a sheet lasts a real time");
    for (const keyfall::songsheet::Part& part : sheet.parts) {
        requireRule(isTime(part.onset) && isTime(part.duration), "a part starts and lasts a real time");
        for (const keyfall::songsheet::NoteLine& line : part.lines) {
            for (const keyfall::songsheet::TimedItem& item : line.items) {
                requireRule(isTime(item.onset) && isTime(item.duration), "an item starts and lasts a real time");
                for (const keyfall::songsheet::Stroke& stroke : item.strokes) {
                    requireRule(isTime(stroke.offset), "a stroke falls at a real time");
                    for (int pitch : stroke.pitches) requireRule(pitch >= 0 && pitch <= 127, "a pitch is a MIDI note");
                }
            }
        }
    }
    if (sheet.audition) {
        requireRule(isTime(sheet.onsetOf(sheet.audition->start)) && isTime(sheet.onsetOf(sheet.audition->end)),
                    "an audition starts and ends at real times");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        checkPlayable(keyfall::songsheet::parseSheet(text, "fuzzed"));
    } catch (const keyfall::songsheet::SheetError&) {
    }
    return 0;
}
