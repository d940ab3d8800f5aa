/*
 * Sends the scene a pause notification once the playing song reaches the next listed time, and the
 * matching return at the start of the following call.
 */
#include "app/automation/app_pauses.h"

#include <algorithm>
#include <utility>

#include "gameplay/field/rectangle_control.h"
#include "gameplay/field/rectangle_parent.h"
#include "gameplay/song/music_game_controller.h"
#include "platform/audio/mixer/audio_source.h"
#include "platform/engine/engine.h"

namespace keyfall::app {

AppPauses::AppPauses(std::vector<double> songSeconds) : songSeconds_(std::move(songSeconds)) {
    // Ascending order lets next_ walk the times without a search.
    std::sort(songSeconds_.begin(), songSeconds_.end());
}

void AppPauses::beforeUpdates(engine::Engine& engine) {
    // Ahead of the early returns, which would hold the return back while the field is paused.
    if (comingBack_) {
        comingBack_ = false;
        engine.scene().notifyApplicationPause(false);
    }
    if (next_ == songSeconds_.size()) return;
    const auto* field = engine.scene().findComponent<gameplay::RectangleControl>();
    if (field == nullptr || field->mAudio == nullptr || field->mAudio->audioCom == nullptr) return;
    if (!gameplay::RectangleParent::isGameStart || gameplay::RectangleParent::isGameOver || field->isPause) return;
    const audio::AudioSource& song = *field->mAudio->audioCom;
    // A second time already passed waits until the song plays again.
    if (!song.isPlaying() || song.time() < songSeconds_[next_]) return;
    ++next_;
    engine.scene().notifyApplicationPause(true);
    comingBack_ = true;
}

}  // namespace keyfall::app
