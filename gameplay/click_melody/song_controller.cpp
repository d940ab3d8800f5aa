/*
 * Plays a melody one step per click. The constructor picks a tune and cuts it at the commas into
 * notes; each click then cuts its step at the full stops and starts one sound event per name.
 */
#include "gameplay/click_melody/song_controller.h"

#include <memory>

#include "catalog/game_stats.h"
#include "gameplay/click_melody/click_melodies.h"
#include "gameplay/field/game_random.h"
#include "platform/audio/sound_events/sound_event_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/component.h"
#include "platform/text.h"

namespace keyfall::gameplay {

namespace {

constexpr const char* noteEventFolder = "event:/Sound/MainNotes/";
}  // namespace

SongController::SongController()
    : notesJingleBell(gameplay::notesJingleBell), notesSeeYouAgain(gameplay::notesSeeYouAgain) {
    for (std::string_view step : split(randomRange(1, 2) == 1 ? notesJingleBell : notesSeeYouAgain, ',')) {
        notes.emplace_back(step);
    }
}

SongController& SongController::getInstance() {
    // Built on the first call, which is also when the tune is drawn from the shared random source.
    static std::unique_ptr<SongController> instance(new SongController());
    return *instance;
}

void SongController::playNoteSAccordingClick(engine::Component& emitter) {
    // Leaves before currentPos moves, so the melody resumes at the same step once sound is back
    // on.
    if (!catalog::GameStats::isSoundOn()) return;
    audio::SoundEventPlayer& sounds = emitter.engine().services().get<audio::SoundEventPlayer>();
    const std::string& step = notes.at(static_cast<std::size_t>(currentPos));
    for (std::string_view note : split(step, '.')) sounds.play(noteEventFolder + std::string(note));
    if (++currentPos == static_cast<int>(notes.size())) currentPos = 0;
}

}  // namespace keyfall::gameplay
