#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keyfall::songsheet {

// One part of a song sheet: its number, its beat length and one note line per hand or voice.
struct MusicItem {
    float baseBeats = 0.0f;
    std::int32_t id = 0;
    std::vector<std::string> scores;
};

}  // namespace keyfall::songsheet
