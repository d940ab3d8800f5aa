#include "gameplay/song_controller.h"

#include <memory>

#include "catalog/game_stats.h"
#include "gameplay/click_melodies.h"
#include "gameplay/game_random.h"
#include "platform/audio/sound_event_player.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace keyfall::gameplay {

namespace {

constexpr const char* noteEventFolder = "event:/Sound/MainNotes/";

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, begin)) {
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

}  // namespace

SongController::SongController() : notesJingleBell(gameplay::notesJingleBell), notesSeeYouAgain(gameplay::notesSeeYouAgain) {
    notes = split(randomRange(1, 2) == 1 ? notesJingleBell : notesSeeYouAgain, ',');
}

SongController& SongController::getInstance() {
    // The static is built on first use and then kept, so the random choice of melody holds for the
    // rest of the run.
    static std::unique_ptr<SongController> instance(new SongController());
    return *instance;
}

void SongController::playNoteSAccordingClick(engine::Component& emitter) {
    if (!catalog::GameStats::isSoundOn()) return;
    audio::SoundEventPlayer& sounds = emitter.engine().services().get<audio::SoundEventPlayer>();
    const std::string& step = notes.at(static_cast<std::size_t>(currentPos));
    for (const std::string& note : split(step, '.')) sounds.play(noteEventFolder + note);
    if (++currentPos == static_cast<int>(notes.size())) currentPos = 0;
}

}  // namespace keyfall::gameplay
